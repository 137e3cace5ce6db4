// Helper of tst_settingsfile: adds recent colours as another program would,
// or holds the settings file's lock as another program's write does.
//
//   recentadder <go file> <red> <count>
//   recentadder --hold
//   recentadder --end <red>
//
// The first waits until the go file exists, so that two adders start
// together, then adds (red, 0, 0), (red + 1, 0, 0), ... count colours, as
// fast as it can, and waits until they are written. The second prints one
// line once it holds the lock and keeps it until it is killed. The third adds
// (red, 0, 0) with an application object and ends at once, as a window closed
// right after a copy does.

#include "recentcolors.h"
#include "settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

int hold()
{
    const QString name = SettingsFile::fileName();
    QDir().mkpath(QFileInfo(name).absolutePath());
    QLockFile lock(name + QStringLiteral(".edit.lock"));
    if (!lock.tryLock(0)) {
        std::fprintf(stderr, "cannot take the lock of %s\n", qPrintable(name));
        return 1;
    }
    std::puts("locked");
    std::fflush(stdout);
    for (;;)
        pause();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--hold") == 0)
        return hold();
    if (argc == 3 && std::strcmp(argv[1], "--end") == 0) {
        QCoreApplication app(argc, argv);
        RecentColors::add({std::atoi(argv[2]), 0, 0});
        return 0;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: recentadder <go file> <red> <count> | --hold | --end <red>\n");
        return 2;
    }
    const QString go = QString::fromLocal8Bit(argv[1]);
    const int red = std::atoi(argv[2]);
    const int count = std::atoi(argv[3]);
    while (!QFile::exists(go))
        QThread::usleep(200);
    for (int i = 0; i < count; ++i)
        RecentColors::add({red + i, 0, 0});
    // No application object writes what is left as it ends.
    RecentColors::flush();
    return 0;
}
