// A bare main window: one label and a menu bar with one menu, shown centred as
// Tintbox shows its window. What it costs to start is the floor that Tintbox's
// start-up is measured against.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Floor"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setCentralWidget(new QLabel(QStringLiteral("Floor"), &window));
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("File(&F)"));
    file->addAction(QStringLiteral("Exit(&X)"), Qt::CTRL | Qt::Key_X, &app, &QApplication::quit);

    const QRect screen = window.screen()->availableGeometry();
    window.adjustSize();
    window.move(screen.center() - window.rect().center());
    window.show();
    return app.exec();
}
