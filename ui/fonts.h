#pragma once

#include <QFont>

// The two faces the window is drawn with. Where the first family is missing,
// the next one stands in: a Japanese proportional gothic face that carries the
// full-width signs, and a serif face with the metrics of the first.
namespace Fonts {

QFont gothic(qreal pointSize);
QFont fieldFont();

} // namespace Fonts
