#pragma once

#include <QObject>
#include <QPoint>

class QMenu;

// Lets a left press that opened a pop-up menu at once still become a drag.
// While the button stays held, the menu gets every move of the pointer; once
// the pointer is the drag distance or more away from the press and not over the
// menu, the menu closes and dragRequested() follows, after the menu's own event
// handling has ended. A press that went over an item of the menu belongs to the
// menu, as does one released or one whose menu closed.
class PopupDragStart : public QObject
{
    Q_OBJECT

public:
    explicit PopupDragStart(QMenu *menu, QObject *parent = nullptr);
    Q_DISABLE_COPY(PopupDragStart)

    // Call once the menu has popped up for a left press at the given place.
    void arm(QPoint globalPressPos);

signals:
    void dragRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void disarm();

    QMenu *m_menu;
    QPoint m_pressPos;
    bool m_armed = false;
};
