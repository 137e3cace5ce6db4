#include "colordropfilter.h"

#include "colordrag.h"

#include <QDropEvent>
#include <QWidget>

ColorDropFilter::ColorDropFilter(QObject *parent)
    : QObject(parent)
{
}

void ColorDropFilter::watch(QWidget *widget)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

std::optional<std::array<int, 3>> ColorDropFilter::takeAsCopy(QDropEvent *event)
{
    const auto channels = event->possibleActions() & Qt::CopyAction
                              ? ColorDrag::droppedChannels(event->mimeData())
                              : std::nullopt;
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
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // QDragEnterEvent and QDragMoveEvent derive from QDropEvent.
        takeAsCopy(static_cast<QDropEvent *>(event));
        return true;
    case QEvent::Drop:
        if (const auto channels = takeAsCopy(static_cast<QDropEvent *>(event)))
            emit colorDropped((*channels)[0], (*channels)[1], (*channels)[2]);
        return true;
    case QEvent::DragLeave:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
