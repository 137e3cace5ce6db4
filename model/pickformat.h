#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// What a pick from the command line prints: the codes of the copy commands
// and the forms of "Copy as CSS", made by the very functions the window uses.
enum class PickFormat { Hex, Html, Decimal, Rgb, Hsl, Oklch, Name };

namespace PickFormats {

// The format named on the command line: hex, html, decimal, rgb, hsl, oklch
// or name, in lower case.
std::optional<PickFormat> ofName(QStringView name);
// The names, in the order above, for the help and the usage message.
QString names();

// The colour in the format; empty for the name of a colour that has none.
QString text(PickFormat format, int red, int green, int blue);

} // namespace PickFormats
