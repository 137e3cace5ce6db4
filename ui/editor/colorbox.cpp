/*
 * Fills its whole rectangle with the stored colour through SwatchFill, repainting only when
 * setBackColor gets a new value, and reports every press with its button, modifiers and screen
 * position.
 */
#include "colorbox.h"

#include "swatchfill.h"

#include <QMouseEvent>
#include <QPainter>

ColorBox::ColorBox(QWidget *parent)
    : QWidget(parent)
{
    // The box paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColorBox::setBackColor(quint32 colorValue)
{
    if (colorValue == m_backColor)
        return;
    m_backColor = colorValue;
    update();
}

void ColorBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    SwatchFill::paint(painter, rect(), m_backColor);
}

void ColorBox::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button(), event->modifiers(), event->globalPosition().toPoint());
}

void ColorBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A press dragged off the box and released outside it gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
