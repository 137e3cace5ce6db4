#pragma once

#include <QStringView>

#include <array>
#include <optional>

// The texts that name a colour when they are dropped on the window. White
// space around the text (blanks, tabs, line ends) is left out; what remains
// must be exactly one of
//   #RRGGBB and RRGGBB   six hexadecimal digits, either case;
//   rgb(R, G, B)         a comma and one blank between the values;
//   rgb(R G B)           one blank between the values;
// with "rgb" in lower case and R, G, B whole numbers of one to three decimal
// digits, 0 to 255 ("007" is 7). Nothing else names a colour: no other
// blanks, no sign, percentage, fraction, alpha or other colour form.
namespace DroppedColorText {

// The red, green and blue channel values the text names; nothing when it
// names none.
std::optional<std::array<int, 3>> Channels(QStringView text);

} // namespace DroppedColorText
