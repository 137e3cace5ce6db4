/*
 * Builds what a dragged colour carries and reads a dropped one. mimeData() splits the packed value
 * into channels for Qt colour data and hexadecimal text. pixmap() paints a swatch for the screen,
 * and droppedChannels() prefers colour data over text.
 */
#include "colordrag.h"

#include "colorcodes.h"
#include "colortext.h"
#include "swatchfill.h"

#include <QColor>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

namespace ColorDrag {

namespace {

constexpr int PixmapSize = 24;

} // namespace

QMimeData *mimeData(quint32 colorValue)
{
    using namespace ColorCodes;
    const int red = RedOf(colorValue);
    const int green = GreenOf(colorValue);
    const int blue = BlueOf(colorValue);
    auto *data = new QMimeData;
    data->setColorData(QColor(red, green, blue));
    data->setText(HexadecimalCode(red, green, blue));
    return data;
}

QPixmap pixmap(quint32 colorValue, qreal devicePixelRatio)
{
    // The swatch is 24 logical pixels; at ratio 2 the pixmap is 48×48 device pixels, painted in
    // logical coordinates.
    QPixmap pixmap(QSize(PixmapSize, PixmapSize) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&pixmap);
    SwatchFill::paint(painter, QRect(0, 0, PixmapSize, PixmapSize), colorValue);
    return pixmap;
}

std::optional<std::array<int, 3>> droppedChannels(const QMimeData *data)
{
    // No data gives no channels.
    if (!data)
        return std::nullopt;
    // Colour data is tried first; an invalid colour falls through to the text.
    if (data->hasColor()) {
        const QColor color = qvariant_cast<QColor>(data->colorData());
        if (color.isValid()) {
            const QColor rgb = color.toRgb();
            return std::array<int, 3>{rgb.red(), rgb.green(), rgb.blue()};
        }
    }
    if (data->hasText())
        return ColorText::Dropped(data->text());
    return std::nullopt;
}

} // namespace ColorDrag
