#pragma once

#include <QString>

class QColor;

// Puts a text on the system clipboard. When the text names a colour (RRGGBB,
// #RRGGBB or R,G,B with values 0 to 255), the colour goes along as colour data,
// so applications that take colours can paste it as one.
namespace ClipboardText {

void put(const QString &text);
// The text, and the given colour as colour data, for texts that are not one of
// the codes above, such as the CSS forms.
void put(const QString &text, const QColor &color);

} // namespace ClipboardText
