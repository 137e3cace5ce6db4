/*
 * Turns button, key and wheel input into pick meanings, keeping between calls which button is held
 * and how far the wheel has turned; lookAfter maps the zoom and square meanings onto a new look,
 * and reset clears the kept state for the next pick.
 */
#include "pickinput.h"

#include <cstdlib>

PickInput::Meaning PickInput::press(Qt::MouseButton button)
{
    // A second press while a button is held, or any button but left or right, means nothing; a
    // right press is kept only so that its release gives up.
    if (m_pressed != Qt::NoButton || (button != Qt::LeftButton && button != Qt::RightButton))
        return Meaning::Nothing;
    m_pressed = button;
    return button == Qt::LeftButton ? Meaning::LeftPressed : Meaning::Nothing;
}

PickInput::Meaning PickInput::release(Qt::MouseButton button)
{
    // A release of any button but the held one is ignored. m_pressed stays set afterwards, so
    // until reset every further press means nothing.
    if (button == Qt::NoButton || button != m_pressed)
        return Meaning::Nothing;
    return m_pressed == Qt::LeftButton ? Meaning::TakePressed : Meaning::GiveUp;
}

// *step is written only for the arrow keys, so step may be null for any other key.
PickInput::Meaning PickInput::key(int key, QPoint *step)
{
    switch (key) {
    case Qt::Key_Escape:
        return Meaning::GiveUp;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Meaning::TakeCurrent;
    case Qt::Key_Left:
        *step = QPoint(-1, 0);
        return Meaning::Step;
    case Qt::Key_Right:
        *step = QPoint(1, 0);
        return Meaning::Step;
    case Qt::Key_Up:
        *step = QPoint(0, -1);
        return Meaning::Step;
    case Qt::Key_Down:
        *step = QPoint(0, 1);
        return Meaning::Step;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return Meaning::ZoomIn;
    case Qt::Key_Minus:
        return Meaning::ZoomOut;
    case Qt::Key_BracketRight:
        return Meaning::Grow;
    case Qt::Key_BracketLeft:
        return Meaning::Shrink;
    default:
        return Meaning::Nothing;
    }
}

PickInput::Meaning PickInput::wheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers)
{
    // Some desktops turn a wheel held with Shift into a sideways one.
    m_turned += angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
    // Small turns, as from a touchpad, add up until they reach a notch (40 + 40 + 40 reaches 120),
    // and turns in opposite directions cancel.
    if (std::abs(m_turned) < Notch)
        return Meaning::Nothing;
    const bool away = m_turned > 0;
    // The whole gathered turn is dropped, so a turn of 240 in one event counts as a single notch.
    m_turned = 0;
    if (modifiers & Qt::ShiftModifier)
        return away ? Meaning::Grow : Meaning::Shrink;
    return away ? Meaning::ZoomIn : Meaning::ZoomOut;
}

void PickInput::reset()
{
    m_pressed = Qt::NoButton;
    m_turned = 0;
}

LoupeLook PickInput::lookAfter(Meaning meaning, const LoupeLook &look)
{
    LoupeLook after = look;
    switch (meaning) {
    case Meaning::ZoomIn:
        after.zoom = LoupeLooks::zoomedIn(look.zoom);
        break;
    case Meaning::ZoomOut:
        after.zoom = LoupeLooks::zoomedOut(look.zoom);
        break;
    case Meaning::Grow:
        after.square = LoupeLooks::grown(look.square);
        break;
    case Meaning::Shrink:
        after.square = LoupeLooks::shrunk(look.square);
        break;
    default:
        break;
    }
    return after;
}
