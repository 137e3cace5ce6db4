/*
 * Makes the contrast window's colour boxes: a 32×24 label with a plain one-pixel box frame that
 * fills its own background. setColor sets the fill, the grey frame colour and the hexadecimal code
 * as the accessible name.
 */
#include "contrastswatch.h"

#include "colorcodes.h"

#include <QLabel>

namespace ContrastSwatch {

QLabel *create(QWidget *parent)
{
    auto *swatch = new QLabel(parent);
    swatch->setFixedSize(32, 24);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    swatch->setLineWidth(1);
    swatch->setAutoFillBackground(true);
    setColor(swatch, {0, 0, 0});
    return swatch;
}

void setColor(QLabel *swatch, const std::array<int, 3> &channels)
{
    const QColor color(channels[0], channels[1], channels[2]);
    QPalette palette = swatch->palette();
    // Skips only when the colour is already shown and a name was set before. The first call, from
    // create, therefore always sets the palette and the name.
    if (palette.color(QPalette::Window) == color && !swatch->accessibleName().isEmpty())
        return;
    // The frame is drawn in the text colour: the border of the other swatches.
    palette.setColor(QPalette::WindowText, QColor(64, 64, 64));
    palette.setColor(QPalette::Window, color);
    swatch->setPalette(palette);
    swatch->setAccessibleName(ColorCodes::HexadecimalCode(channels[0], channels[1], channels[2]));
}

} // namespace ContrastSwatch
