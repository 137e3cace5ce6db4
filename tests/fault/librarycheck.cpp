// Reads a library file as the program does at start and prints how many slots
// it holds; exits 1 with the reason when the program could not start on it.

#include "library.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: librarycheck FILE\n");
        return 2;
    }
    Library library(QString::fromLocal8Bit(argv[1]));
    if (const auto error = library.LoadLibrary()) {
        std::fprintf(stderr, "line %d: %s\n", error->line, qPrintable(error->what));
        return 1;
    }
    std::printf("%d\n", library.LibraryCount());
    return 0;
}
