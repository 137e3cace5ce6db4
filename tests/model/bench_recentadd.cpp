// The time one copy spends adding its colour to the recent colours while
// another Tintbox holds the settings file's lock. A program to run by hand,
// not a test:
//   XDG_CONFIG_HOME=$(mktemp -d) bench_recentadd [N]
// A child process takes the lock and keeps it; the program then adds N
// colours (default 5), timing each add() call on the calling thread, lets the
// child go, and prints the slowest and the median call in milliseconds and
// whether the file holds every add once every write is done.

#include "recentcolors.h"
#include "settingsfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Forks a child that holds the lock until killed; returns once it holds it.
pid_t holdLock(const QString &lockName)
{
    int ready[2];
    if (pipe(ready) != 0)
        std::exit(2);
    const pid_t child = fork();
    if (child == 0) {
        QLockFile lock(lockName);
        if (!lock.tryLock(0))
            _exit(1);
        (void)!write(ready[1], "x", 1);
        for (;;)
            pause();
    }
    close(ready[1]);
    char c;
    if (read(ready[0], &c, 1) != 1) {
        std::fprintf(stderr, "the child could not take the lock\n");
        std::exit(2);
    }
    close(ready[0]);
    return child;
}

} // namespace

int main(int argc, char **argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 5;
    const QString name = SettingsFile::fileName();
    QDir().mkpath(QFileInfo(name).absolutePath());
    RecentColors::clear();
    RecentColors::flush();
    const pid_t holder = holdLock(name + QStringLiteral(".edit.lock"));

    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer timer;
        timer.start();
        RecentColors::add({i, 1, 2});
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    RecentColors::add({255, 255, 255});
    RecentColors::flush();

    // What the file holds once every write is done, against the list the
    // adds make (the last twelve).
    QList<RecentColors::Color> expected;
    for (int i = 0; i < count; ++i)
        expected = RecentColors::added(expected, {i, 1, 2});
    expected = RecentColors::added(expected, {255, 255, 255});
    const QList<RecentColors::Color> kept = RecentColors::read(SettingsFile::read());
    std::sort(ms.begin(), ms.end());
    std::printf("add() with the lock held elsewhere: slowest %.3f ms, median %.3f ms; "
                "the file holds %s\n",
                ms.back(), ms[ms.size() / 2], kept == expected ? "every add" : "NOT every add");
    return 0;
}
