#include "pickinput.h"

PickInput::Meaning PickInput::press(Qt::MouseButton button)
{
    if (m_pressed != Qt::NoButton || (button != Qt::LeftButton && button != Qt::RightButton))
        return Meaning::Nothing;
    m_pressed = button;
    return button == Qt::LeftButton ? Meaning::LeftPressed : Meaning::Nothing;
}

PickInput::Meaning PickInput::release(Qt::MouseButton button)
{
    if (button == Qt::NoButton || button != m_pressed)
        return Meaning::Nothing;
    return m_pressed == Qt::LeftButton ? Meaning::TakePressed : Meaning::GiveUp;
}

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
    default:
        return Meaning::Nothing;
    }
}
