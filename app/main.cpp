#include "frmmain.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tintbox"));
    QApplication::setApplicationVersion(QStringLiteral(TINTBOX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("tintbox"));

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
