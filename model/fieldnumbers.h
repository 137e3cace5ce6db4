#pragma once

#include <QStringView>

#include <optional>

// Reading the numbers that the user types into the colour editor's fields.
namespace FieldNumbers {

// The number at the start of a decimal field: leading blanks skipped, then an
// optional sign and digits with at most one decimal point, as far as they go.
// "12a" reads 12, "2.5" reads 2.5; a text without a number ("", "-", "abc")
// reads 0. No other number forms (exponents, prefixes) are accepted.
double DecimalFieldValue(QStringView text);

// The channel value a decimal field stands for: the value rounded to the nearest
// whole number, a half to the even neighbour, when it is at most 255 and rounds
// to 0 or more; nothing when it is out of range.
std::optional<int> ChannelOfDecimalField(QStringView text);

// The value of one hexadecimal digit, either case; -1 for any other character.
// Inline: a palette file of a MiB asks it a million times.
constexpr int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// The channel value a two-character hexadecimal pair spells; nothing unless the
// text is exactly two hexadecimal digits.
std::optional<int> ChannelOfHexadecimalPair(QStringView text);

} // namespace FieldNumbers
