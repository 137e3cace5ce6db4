#include "colorbox.h"

#include "colorcodes.h"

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
    using namespace ColorCodes;
    // Two solid fills rather than a fill and an outline: the window paints
    // about 150 boxes at start, and a filled rectangle is the painter's
    // cheapest operation where a stroked one goes through the pen.
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, QColor(64, 64, 64));
    painter.fillRect(r.adjusted(1, 1, -1, -1),
                     QColor(RedOf(m_backColor), GreenOf(m_backColor), BlueOf(m_backColor)));
}

void ColorBox::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button(), event->modifiers(), event->globalPosition().toPoint());
}

void ColorBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
