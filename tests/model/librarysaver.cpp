// Helper of tst_library: saves two libraries into one file by turns, for ever,
// so that the test can kill it in the middle of a save.
//
//   librarysaver <library file> <content A> <content B>
//
// Prints one line once both contents have been saved once; any failure ends it
// with status 1 and the reason on stderr.

#include "library.h"

#include <QFile>

#include <cstdio>

// The library's own write of its slots as they stand, without the lock.
struct LibraryTestAccess
{
    static std::optional<LibraryError> save(const Library &library) { return library.SaveLibrary(); }
};

namespace {

bool loadInto(Library &library, const char *contentFile)
{
    QFile file(QString::fromLocal8Bit(contentFile));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", contentFile);
        return false;
    }
    if (const auto error = library.loadContent(file.readAll())) {
        std::fprintf(stderr, "%s, line %d: %s\n", contentFile, error->line, qPrintable(error->what));
        return false;
    }
    return true;
}

bool save(const Library &library)
{
    if (const auto error = LibraryTestAccess::save(library)) {
        std::fprintf(stderr, "save failed: %s\n", qPrintable(error->what));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: librarysaver <library file> <content A> <content B>\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    Library a(target);
    Library b(target);
    if (!loadInto(a, argv[2]) || !loadInto(b, argv[3]))
        return 1;
    if (!save(a) || !save(b))
        return 1;
    std::puts("saving");
    std::fflush(stdout);
    for (;;) {
        if (!save(a) || !save(b))
            return 1;
    }
}
