#pragma once

#include <QFont>

// The two faces the window is drawn with. Where the first family is missing,
// the next one stands in: a Japanese proportional gothic face that carries the
// full-width signs, and a serif face with the metrics of the first.
namespace Fonts {

// The window's own font, for buttons and labels without a font of their own:
// small enough that a library slot's codes fit under its swatch.
QFont windowFont();
QFont gothic(qreal pointSize);
QFont fieldFont();

} // namespace Fonts
