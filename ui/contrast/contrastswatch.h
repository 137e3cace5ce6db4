#pragma once

#include <array>

class QLabel;
class QWidget;

// A box of one colour in the contrast window: the text or background colour,
// or a suggested colour, inside a one-pixel border like the main window's
// swatches; a label that fills itself with the colour. It takes no focus, and
// its accessible name tells the colour by its code.
namespace ContrastSwatch {

QLabel *create(QWidget *parent);
void setColor(QLabel *swatch, const std::array<int, 3> &channels);

} // namespace ContrastSwatch
