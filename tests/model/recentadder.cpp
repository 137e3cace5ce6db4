// Helper of tst_settingsfile: adds recent colours as another program would.
//
//   recentadder <go file> <red> <count>
//
// Waits until the go file exists, so that two adders start together, then
// adds (red, 0, 0), (red + 1, 0, 0), ... count colours, as fast as it can.

#include "recentcolors.h"

#include <QFile>
#include <QThread>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: recentadder <go file> <red> <count>\n");
        return 2;
    }
    const QString go = QString::fromLocal8Bit(argv[1]);
    const int red = std::atoi(argv[2]);
    const int count = std::atoi(argv[3]);
    while (!QFile::exists(go))
        QThread::usleep(200);
    for (int i = 0; i < count; ++i)
        RecentColors::add({red + i, 0, 0});
    return 0;
}
