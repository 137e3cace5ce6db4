#pragma once

#include "loupelook.h"

#include <QPoint>
#include <Qt>

// What the mouse and the keys mean to a pick, the same on the live screen and
// on a screenshot. A left click takes the pixel that was under the pointer at
// the press, a right click or Escape gives up, Enter takes the pixel under the
// pointer now and the arrow keys step by one device pixel. The click ends on
// its release, so that no window below gets a release without its press. The
// wheel and + and - zoom the loupe; [ and ] and Shift with the wheel change
// the square that is picked.
class PickInput
{
public:
    enum class Meaning { Nothing, LeftPressed, TakePressed, TakeCurrent, GiveUp, Step, ZoomIn, ZoomOut, Grow, Shrink };

    // LeftPressed: the caller reads the pixel to take on the release now.
    Meaning press(Qt::MouseButton button);
    Meaning release(Qt::MouseButton button);
    // Step sets *step to the direction.
    static Meaning key(int key, QPoint *step);
    // A notch of the wheel (a turn of 120 eighths of a degree, gathered from
    // smaller turns) away from the user or towards.
    Meaning wheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers);
    void reset();

    // The look after a zoom or a change of the square; any other meaning
    // leaves it as it is.
    static LoupeLook lookAfter(Meaning meaning, const LoupeLook &look);

private:
    static constexpr int Notch = 120;

    Qt::MouseButton m_pressed = Qt::NoButton;
    int m_turned = 0;
};
