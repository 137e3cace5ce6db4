// Helper of tst_library: takes the lock a library save takes and holds it
// until it is killed.
//
//   lockholder <library file>
//
// Prints one line once it holds the lock; a failure ends it with status 1.

#include "library.h"

#include <QLockFile>

#include <cstdio>

#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lockholder <library file>\n");
        return 2;
    }
    const Library library(QString::fromLocal8Bit(argv[1]));
    QLockFile lock(library.lockFileName());
    if (!lock.tryLock(0)) {
        std::fprintf(stderr, "cannot take %s\n", qPrintable(library.lockFileName()));
        return 1;
    }
    std::puts("locked");
    std::fflush(stdout);
    for (;;)
        pause();
}
