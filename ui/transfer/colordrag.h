#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

class QMimeData;
class QPixmap;

// What a colour travels in when it is dragged out of the window or dropped on
// it.
namespace ColorDrag {

// Qt's colour data and the text #RRGGBB, as the copy commands give both.
QMimeData *mimeData(quint32 colorValue);

// A small swatch of the colour that follows the pointer, drawn for a screen
// of the given pixel ratio.
QPixmap pixmap(quint32 colorValue, qreal devicePixelRatio);

// The red, green and blue channel values of a colour dropped as Qt's colour
// data (its alpha left out) or as a text naming one colour
// (ColorText::Dropped); nothing for anything else.
std::optional<std::array<int, 3>> droppedChannels(const QMimeData *data);

} // namespace ColorDrag
