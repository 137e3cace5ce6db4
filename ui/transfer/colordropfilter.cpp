#include "colordropfilter.h"

#include "colordrag.h"

#include <QDropEvent>
#include <QWidget>
#include <QWindow>

ColorDropFilter::ColorDropFilter(QObject *parent)
    : QObject(parent)
{
}

void ColorDropFilter::watch(QWidget *widget)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

void ColorDropFilter::watchWindowOf(const QWidget *widget)
{
    // The window gets every drag's enter, leave and drop before the widgets
    // do; it exists only once shown, and may be made anew.
    QWindow *window = widget->window()->windowHandle();
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_carried.reset();
    if (window)
        window->installEventFilter(this);
}

ColorDropFilter::Channels ColorDropFilter::takeAsCopy(QDropEvent *event)
{
    if (!m_carried)
        m_carried = ColorDrag::droppedChannels(event->mimeData());
    const Channels channels = event->possibleActions() & Qt::CopyAction ? *m_carried : std::nullopt;
    if (!channels) {
        event->ignore();
        return std::nullopt;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return channels;
}

bool ColorDropFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        // A drag enters the window or leaves it: the next one is read anew.
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragLeave)
            m_carried.reset();
        return false;
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        watchWindowOf(static_cast<QWidget *>(watched));
        // QDragEnterEvent and QDragMoveEvent derive from QDropEvent.
        takeAsCopy(static_cast<QDropEvent *>(event));
        return true;
    case QEvent::Drop: {
        watchWindowOf(static_cast<QWidget *>(watched));
        const Channels channels = takeAsCopy(static_cast<QDropEvent *>(event));
        m_carried.reset();
        if (channels)
            emit colorDropped((*channels)[0], (*channels)[1], (*channels)[2]);
        return true;
    }
    case QEvent::DragLeave:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
