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
//   a colour function    as Function() reads it, opaque.
// Nothing else: no other colour form, no translucent colour.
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

// One CSS colour function, the whole text, its name in lower case:
//   rgb(R, G, B)    rgb(R G B)    rgba(R, G, B, A)    rgba(R G B / A)
//   hsl(H, S%, L%)  hsl(H S% L%)  hsla(H, S%, L%, A)  hsla(H S% L% / A)
// with a comma and one blank, or one blank, between the values, and no other
// blank. R, G and B are decimal channel values (DecimalChannel()); H is a
// number of degrees (a "deg" after it allowed), taken modulo 360; S and L are
// percentages; A is a number from 0 to 1 or a percentage. A number is ASCII
// digits with an optional fraction ("9", "0.5", ".5"), without a sign or an
// exponent. Channels of hsl() and the alpha round half up.
std::optional<ColorWithAlpha> Function(QStringView text);

} // namespace ColorText
