#pragma once

#include <QPoint>
#include <Qt>

// What the mouse and the keys mean to a pick, the same on the live screen and
// on a screenshot. A left click takes the pixel that was under the pointer at
// the press, a right click or Escape gives up, Enter takes the pixel under the
// pointer now and the arrow keys step by one device pixel. The click ends on
// its release, so that no window below gets a release without its press.
class PickInput
{
public:
    enum class Meaning { Nothing, LeftPressed, TakePressed, TakeCurrent, GiveUp, Step };

    // LeftPressed: the caller reads the pixel to take on the release now.
    Meaning press(Qt::MouseButton button);
    Meaning release(Qt::MouseButton button);
    // Step sets *step to the direction.
    static Meaning key(int key, QPoint *step);
    void reset() { m_pressed = Qt::NoButton; }

private:
    Qt::MouseButton m_pressed = Qt::NoButton;
};
