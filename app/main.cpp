#include "fonts.h"
#include "frmmain.h"

#include <QApplication>
#include <QScreen>

#include <csignal>
#include <malloc.h>
#include <thread>

#include <fontconfig/fontconfig.h>

int main(int argc, char *argv[])
{
    // Under a file-size limit a save past the limit would otherwise
    // kill the program with SIGXFSZ; ignored, the write fails with EFBIG and
    // the failure is reported like a full disk, with the slots kept.
    std::signal(SIGXFSZ, SIG_IGN);
    // The menu bar belongs to the window, whose size is fixed. Asking the
    // desktop for a global menu would also cost a blocking D-Bus round trip.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Reading the system's font configuration is the longest step of start-up
    // and needs nothing of Qt: it runs on another processor while the
    // application connects to the display, and Qt finds it done.
    // One heap for both threads: a second one would only add its own pages.
    mallopt(M_ARENA_MAX, 1);
    std::thread fontConfiguration([] { FcInit(); });
    QApplication app(argc, argv);
    fontConfiguration.join();
    QApplication::setApplicationName(QStringLiteral("Tintbox"));
    QApplication::setApplicationVersion(QStringLiteral(TINTBOX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("tintbox"));

    // Menus, tooltips and message boxes use the window's font. A text field
    // lays its text out once in the application font before it takes its own;
    // with this one no further face is loaded for that.
    QApplication::setFont(Fonts::windowFont());
    frmMain window;
    if (!window.StartUp())
        return 1;

    // First shown in the middle of the screen.
    const QRect screen = window.screen()->availableGeometry();
    window.adjustSize();
    window.move(screen.center() - window.rect().center());
    window.show();
    return app.exec();
}
