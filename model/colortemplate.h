#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// A copy format of the user's own: text with placeholders in braces that the
// colour fills in, such as "Color(red: {r:f3}, green: {g:f3}, blue: {b:f3})".
//
//   {r} {g} {b}          a channel, 0 to 255; with a style after a colon:
//                        :X and :x two hexadecimal digits in upper or lower
//                        case, :fN a fraction of 1 with N decimals (0 to 9,
//                        3 without N), :pN a percentage with N decimals (0
//                        without N)
//   {hex} {hex:x}        RRGGBB, in upper or lower case
//   {hsl.h} {hsl.s} {hsl.l}      as hsl() writes them (whole degrees, percents)
//   {hsv.h} {hsv.s} {hsv.v}      HSV, rounded the same way
//   {oklch.l} {oklch.c} {oklch.h}  as oklch() writes them (l a percentage)
//   {name}               the CSS name; a colour without one has no text
//   {{ and }}            a brace
//
// Every number comes from the functions the built-in copies use, so a
// template spelling a built-in form gives exactly its text.
class ColorTemplate
{
public:
    // Where a text fails to be a template (a character index from 0), how
    // many characters the fault spans, and why.
    struct Error
    {
        qsizetype position = 0;
        qsizetype length = 1;
        QString reason;
    };

    static std::optional<ColorTemplate> parse(QStringView text, Error *error = nullptr);

    // Nothing for a template with {name} and a colour that has no CSS name.
    std::optional<QString> format(int r, int g, int b) const;

private:
    enum class Field : quint8 {
        Literal, Red, Green, Blue, Hex,
        HslHue, HslSaturation, HslLightness, HsvHue, HsvSaturation, HsvValue,
        OklchLightness, OklchChroma, OklchHue, Name,
    };
    enum class Style : quint8 { Plain, Upper, Lower, Fraction, Percent };
    struct Part
    {
        Field field = Field::Literal;
        Style style = Style::Plain;
        int decimals = 0;
        QString literal;
    };

    ColorTemplate() = default;
    static std::optional<Part> placeholder(QStringView text, qsizetype start, Error &error);

    std::vector<Part> m_parts;
};
