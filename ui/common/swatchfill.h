#pragma once

#include "colorcodes.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace SwatchFill {

// A box of one colour inside a one-pixel border, as two solid fills rather than
// a fill and an outline: a filled rectangle is the painter's cheapest operation,
// where a stroked one goes through the pen. The preview and both swatch grids
// paint with this, so their pixels agree.
inline void paint(QPainter &painter, const QRect &box, quint32 colorValue)
{
    using namespace ColorCodes;
    painter.fillRect(box, QColor(64, 64, 64));
    painter.fillRect(box.adjusted(1, 1, -1, -1),
                     QColor(RedOf(colorValue), GreenOf(colorValue), BlueOf(colorValue)));
}

} // namespace SwatchFill
