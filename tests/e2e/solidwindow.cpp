// A window of one colour over the whole screen, for a desktop that draws no
// background of its own (KWin alone draws black). Each line of standard input
// is a colour, RRGGBB, which the window turns; it prints "shown" once it has
// painted it. Standard input's end closes it.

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
    SolidWindow()
    {
        setAutoFillBackground(true);
        setCursor(Qt::BlankCursor);
    }

    bool turn(const QString &name)
    {
        const QColor color(QLatin1Char('#') + name);
        if (!color.isValid())
            return false;
        QPalette palette;
        palette.setColor(QPalette::Window, color);
        setPalette(palette);
        m_painted = false;
        update();
        return true;
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        if (m_painted)
            return;
        m_painted = true;
        // Said once the compositor had a moment to show the frame.
        QTimer::singleShot(300, this, [] {
            std::printf("shown\n");
            std::fflush(stdout);
        });
    }

private:
    bool m_painted = true;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SolidWindow window;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QApplication::quit();
            return;
        }
        pending.append(buffer, n);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            if (!window.turn(QString::fromLatin1(pending.left(end).trimmed())))
                std::fprintf(stderr, "solidwindow: not a colour: %s\n", pending.left(end).constData());
            else if (!window.isVisible())
                window.showFullScreen();
        }
    });
    return app.exec();
}
