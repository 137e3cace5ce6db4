#pragma once

#include <array>

class QLabel;
class QWidget;

// A box of one colour in the contrast window: the text or background colour,
// or a suggested colour, inside a one-pixel border like the main window's
// swatches. A plain label, so that the program has no class of its own to
// bind at start-up for it; it takes no focus, and its accessible name tells
// the colour by its code.
namespace ContrastSwatch {

QLabel *create(QWidget *parent);
void setColor(QLabel *swatch, const std::array<int, 3> &channels);

} // namespace ContrastSwatch
