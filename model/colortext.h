#pragma once

#include <QStringView>

#include <array>
#include <optional>

// The texts that name a colour, read back into its red, green and blue
// channel values; nothing when a text names none. Hexadecimal digits may be
// of either case; decimal values are whole numbers of one to three ASCII
// digits, 0 to 255 ("007" is 7).
namespace ColorText {

// A text dropped on the window. White space around it (blanks, tabs, line
// ends) is left out; what remains must be exactly one of
//   #RRGGBB and RRGGBB   six hexadecimal digits;
//   rgb(R, G, B)         a comma and one blank between the values;
//   rgb(R G B)           one blank between the values;
// with "rgb" in lower case. Nothing else: no other blanks, no sign,
// percentage, fraction, alpha or other colour form.
std::optional<std::array<int, 3>> Dropped(QStringView text);

// A text the copy commands put on the clipboard, exactly as written:
// RRGGBB, #RRGGBB or R,G,B, with no blanks.
std::optional<std::array<int, 3>> Copied(QStringView text);

// One channel value in decimal: one to three ASCII digits, 0 to 255.
std::optional<int> DecimalChannel(QStringView digits);

// A colour with its alpha, 0 (transparent) to 255 (opaque).
struct ColorWithAlpha
{
    std::array<int, 3> channels{};
    int alpha = 255;

    friend bool operator==(const ColorWithAlpha &, const ColorWithAlpha &) = default;
};

// The digits of a hexadecimal colour code after its "#": RGB, RGBA, RRGGBB
// or RRGGBBAA. A digit of the short forms stands for itself twice ("F" is
// "FF"); without an alpha digit the colour is opaque.
std::optional<ColorWithAlpha> HexadecimalDigits(QStringView digits);

} // namespace ColorText
