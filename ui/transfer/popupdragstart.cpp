/*
 * Carries out the press-to-drag watch by filtering the menu's events only while armed. arm()
 * records the press and installs the filter, disarm() removes it, and eventFilter() decides on
 * each move whether the press stays with the menu or becomes a queued drag request.
 */
#include "popupdragstart.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

PopupDragStart::PopupDragStart(QMenu *menu, QObject *parent)
    : QObject(parent)
    , m_menu(menu)
{
}

void PopupDragStart::arm(QPoint globalPressPos)
{
    if (!m_menu->isVisible())
        return;
    m_pressPos = globalPressPos;
    // A second arm() while already armed only moves the press point and installs nothing more.
    if (!m_armed)
        m_menu->installEventFilter(this);
    m_armed = true;
}

void PopupDragStart::disarm()
{
    if (!m_armed)
        return;
    m_armed = false;
    m_menu->removeEventFilter(this);
}

bool PopupDragStart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_menu)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        // The local position tests items and the menu's own rectangle; the global one measures
        // distance from the press.
        const QPoint at = move->position().toPoint();
        if (!(move->buttons() & Qt::LeftButton) || m_menu->actionAt(at)) {
            disarm();
            break;
        }
        // With a drag distance of 10, a press at (100,100) moved to (104,103) gives 7 and stays
        // armed.
        if (m_menu->rect().contains(at)
            || (move->globalPosition().toPoint() - m_pressPos).manhattanLength()
                   < QApplication::startDragDistance())
            break;
        disarm();
        m_menu->hide();
        // The drag runs an event loop of its own; not from inside the menu's
        // mouse handling, whose menu is gone by then.
        QMetaObject::invokeMethod(this, &PopupDragStart::dragRequested, Qt::QueuedConnection);
        // Returning true keeps this move from reaching the menu, which is already hidden.
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::Hide:
        disarm();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
