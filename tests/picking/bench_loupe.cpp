// Benchmark of the loupe of a pick from an X server's screen: what one pointer
// move costs, from the move event to the loupe beside the pointer showing the
// pixels around it, and the repaint of the loupe that follows.
//
// Needs an X server (DISPLAY) with nobody holding the pointer, such as a
// private Xvfb. Each move first moves the real pointer by one pixel, then hands
// the loupe the move event, as the toolkit does, and lets it repaint.
//
//   bench_loupe [MOVES]                  wall time per move (default 2000)
//   bench_loupe --moves N                N moves for callgrind:
//   valgrind --tool=callgrind --toggle-collect='*ScreenPicker::followPointer*' bench_loupe --moves N
// counts what the moves themselves cost (reading the pixels, the loupe's place,
// its patch and the mean of its square); --toggle-collect='*Loupe::paintEvent*'
// counts the repaints, and '*QWidgetRepaintManager::paintAndFlush*' the
// repaints with their copy to the X server.
//   --zoom Z --square S                  the loupe's look (default 11 and 1)

#include "loupe.h"
#include "screenpicker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class Pointer
{
public:
    Pointer()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            qFatal("no X server");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~Pointer() { xcb_disconnect(m_connection); }
    Q_DISABLE_COPY(Pointer)

    void moveTo(QPoint to)
    {
        xcb_warp_pointer(m_connection, XCB_NONE, m_root, 0, 0, 0, 0, qint16(to.x()), qint16(to.y()));
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root;
};

Loupe *shownLoupe()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *loupe = qobject_cast<Loupe *>(window); loupe && loupe->isVisible())
            return loupe;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    int moves = 2000;
    LoupeLook look;
    for (int i = 1; i < argc; ++i) {
        const bool valued = i + 1 < argc;
        if (valued && std::strcmp(argv[i], "--moves") == 0)
            moves = std::atoi(argv[++i]);
        else if (valued && std::strcmp(argv[i], "--zoom") == 0)
            look.zoom = std::atoi(argv[++i]);
        else if (valued && std::strcmp(argv[i], "--square") == 0)
            look.square = std::atoi(argv[++i]);
        else
            moves = std::atoi(argv[i]);
    }
    if (!LoupeLooks::isZoom(look.zoom) || !LoupeLooks::isSquare(look.square))
        qFatal("no such zoom or square");

    Pointer pointer;
    pointer.moveTo(QPoint(200, 200));
    ScreenPicker picker;
    picker.setLook(look);
    QString why;
    if (!picker.start(&why))
        qFatal("the pick did not start: %s", qPrintable(why));
    Loupe *loupe = shownLoupe();
    if (!loupe)
        qFatal("no loupe");
    // The first moves load fonts and fill caches; they are not timed.
    QElapsedTimer timer;
    for (int i = -20; i < moves; ++i) {
        if (i == 0)
            timer.start();
        const QPoint at(200 + i % 2, 200);
        pointer.moveTo(at);
        QMouseEvent move(QEvent::MouseMove, loupe->mapFromGlobal(QPointF(at)), QPointF(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(loupe, &move);
        QCoreApplication::processEvents();
    }
    const qint64 ns = timer.nsecsElapsed();
    std::printf("%d moves at zoom %d, square %d: %.1f microseconds per move, repaint included\n", moves, look.zoom,
                look.square,
                moves > 0 ? ns / 1000.0 / moves : 0.0);
    return 0;
}
