/*
 * Fills a 16×16 pixmap with the colour and outlines it with a one-pixel dark grey frame.
 */
#include "swatchicon.h"

#include <QPainter>
#include <QPixmap>

namespace SwatchIcon {

QIcon of(const std::array<int, 3> &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor(color[0], color[1], color[2]));
    QPainter painter(&pixmap);
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

} // namespace SwatchIcon
