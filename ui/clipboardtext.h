#pragma once

#include <QString>

// Puts a text on the system clipboard. When the text names a colour (RRGGBB,
// #RRGGBB or R,G,B with values 0 to 255), the colour goes along as colour data,
// so applications that take colours can paste it as one.
namespace ClipboardText {

void put(const QString &text);

} // namespace ClipboardText
