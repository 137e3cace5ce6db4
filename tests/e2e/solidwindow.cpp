// A window of one colour over the whole screen, for a desktop that draws no
// background of its own (KWin alone draws black): solidwindow RRGGBB. Prints
// "shown" once it has painted itself; standard input's end closes it.

#include <QApplication>
#include <QColor>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

class SolidWindow : public QWidget
{
public:
    explicit SolidWindow(const QColor &color)
    {
        setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, color);
        setPalette(palette);
        setCursor(Qt::BlankCursor);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        if (m_said)
            return;
        m_said = true;
        // Said once the compositor had a moment to show the frame.
        QTimer::singleShot(300, this, [] {
            std::printf("shown\n");
            std::fflush(stdout);
        });
    }

private:
    bool m_said = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QColor color(QLatin1Char('#') + QString::fromLatin1(argc > 1 ? argv[1] : ""));
    if (!color.isValid()) {
        std::fprintf(stderr, "usage: solidwindow RRGGBB\n");
        return 2;
    }
    SolidWindow window(color);
    window.showFullScreen();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QApplication::quit();
    });
    return app.exec();
}
