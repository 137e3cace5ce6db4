/*
 * Emits mouseDown for each press, with its button, modifiers and global position in whole pixels.
 */
#include "presslabel.h"

#include <QMouseEvent>

PressLabel::PressLabel(QWidget *parent)
    : QLabel(parent)
{
}

void PressLabel::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button(), event->modifiers(), event->globalPosition().toPoint());
}
