/*
 * Turns colour texts back into channel values, each reader refusing the whole text at the first
 * character it cannot place. Dropped() trims the text and uses its first and last characters to
 * choose between six hexadecimal digits and a colour function, while Copied() takes the clipboard
 * forms as they stand. Function() cuts out the text inside the parentheses and splits it with
 * functionValues. It then reads channels with DecimalChannel and degrees, percentages and alpha
 * with number(), and turns hsl values into channels through rgbOfHsl.
 */
#include "colortext.h"

#include "fieldnumbers.h"

#include <QList>
#include <QStringTokenizer>

#include <cmath>

namespace {

using Channels = std::array<int, 3>;

std::optional<Channels> channelsOfHex(QStringView hex)
{
    // Only the six-digit form passes: the three-, four- and eight-digit codes that
    // HexadecimalDigits also reads are refused here, so no short or translucent code gets through.
    if (hex.size() != 6)
        return std::nullopt;
    const auto color = ColorText::HexadecimalDigits(hex);
    if (!color)
        return std::nullopt;
    return color->channels;
}

std::optional<int> channelOfDecimal(QStringView digits)
{
    return ColorText::DecimalChannel(digits);
}

// Digits are summed by hand, so no sign, exponent or locale separator is read. Either side of the
// point may be empty but not both: ".5" is 0.5, "5." is 5 and "." is nothing. Trace "12.5": the
// whole part gives 12, then a scale of 0.1 adds 0.5.
std::optional<double> number(QStringView text)
{
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.first(point);
    const QStringView fraction = point < 0 ? QStringView() : text.sliced(point + 1);
    if (whole.size() + fraction.size() == 0 || whole.size() > 6 || fraction.size() > 12)
        return std::nullopt;
    double value = 0;
    for (const QChar c : whole) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    double scale = 1;
    for (const QChar c : fraction) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        scale /= 10;
        value += scale * (c.unicode() - u'0');
    }
    return value;
}

// A number from 0 to `full`, or a percentage of it from 0% to 100%.
std::optional<double> numberOrPercentage(QStringView text, double full)
{
    // With full 1, "50%" gives 0.5 and "0.5" stays 0.5, while "101%" and "1.5" fail the bound
    // check.
    const bool percent = text.endsWith(u'%');
    const auto value = number(percent ? text.chopped(1) : text);
    if (!value || *value > (percent ? 100 : full))
        return std::nullopt;
    return percent ? *value * full / 100 : *value;
}

std::optional<double> percentage(QStringView text)
{
    return text.endsWith(u'%') ? numberOrPercentage(text, 1) : std::nullopt;
}

int rounded(double channel)
{
    return int(std::floor(channel + 0.5));
}

Channels rgbOfHsl(double hue, double saturation, double lightness)
{
    // Worked through for hsl(120 100% 50%): chroma (1 - 0) * 1 = 1, sector 2, x = 1 * (1 - |0 -
    // 1|) = 0 and m = 0, so case 2 gives (0, 255, 0). The caller passes a hue below 360, so the
    // sector is below 6 and the default case takes sector 5.
    const double chroma = (1 - std::abs(2 * lightness - 1)) * saturation;
    const double sector = hue / 60;
    const double x = chroma * (1 - std::abs(std::fmod(sector, 2) - 1));
    const double m = lightness - chroma / 2;
    double r = 0, g = 0, b = 0;
    switch (int(sector) % 6) {
    case 0: r = chroma; g = x; break;
    case 1: r = x; g = chroma; break;
    case 2: g = chroma; b = x; break;
    case 3: g = x; b = chroma; break;
    case 4: r = x; b = chroma; break;
    default: r = chroma; b = x; break;
    }
    return {rounded((r + m) * 255), rounded((g + m) * 255), rounded((b + m) * 255)};
}

// The values inside the parentheses: three or four with a comma and one
// blank between them, or three with one blank between them and an optional
// fourth after " / ".
std::optional<QList<QStringView>> functionValues(QStringView inside)
{
    QList<QStringView> values;
    // A comma anywhere chooses the comma form, whose separator is the two characters ", ". So
    // "1,2,3" stays one value, and the count below refuses it.
    if (inside.contains(u',')) {
        for (const QStringView value : inside.tokenize(u", "))
            values << value;
    } else {
        const qsizetype slash = inside.indexOf(u" / ");
        for (const QStringView value : (slash < 0 ? inside : inside.first(slash)).tokenize(u' '))
            values << value;
        // In the blank form exactly three values must come before " / ", and whatever follows it
        // becomes the fourth.
        if (values.size() != 3)
            return std::nullopt;
        if (slash >= 0)
            values << inside.sliced(slash + 3);
    }
    // Any other blank or comma is left in a value, which then reads as none.
    if (values.size() < 3 || values.size() > 4)
        return std::nullopt;
    return values;
}

// R,G,B: three values, a comma between them.
std::optional<Channels> channelsOfDecimalCode(QStringView text)
{
    Channels channels{};
    qsizetype from = 0;
    // The first two values end at the next comma and the last at the end of the text. So
    // "12,34,56" gives 12, 34 and 56, "1,2" finds no second comma, and "1,2,3,4" leaves "3,4" as
    // the last value, which DecimalChannel refuses.
    for (int c = 0; c < 3; ++c) {
        const qsizetype to = c < 2 ? text.indexOf(u',', from) : text.size();
        if (to < 0)
            return std::nullopt;
        const auto value = channelOfDecimal(text.sliced(from, to - from));
        if (!value)
            return std::nullopt;
        channels[c] = *value;
        from = to + 1;
    }
    return channels;
}

} // namespace

namespace ColorText {

std::optional<std::array<int, 3>> Dropped(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.startsWith(u'#'))
        return channelsOfHex(trimmed.sliced(1));
    if (trimmed.endsWith(u')')) {
        const auto color = Function(trimmed);
        // An alpha that rounds to 255 counts as opaque: in rgba(0, 0, 0, 0.999), 254.745 rounds to
        // 255, and the colour is taken.
        if (!color || color->alpha < 255)
            return std::nullopt;
        return color->channels;
    }
    return channelsOfHex(trimmed);
}

std::optional<ColorWithAlpha> Function(QStringView text)
{
    const qsizetype open = text.indexOf(u'(');
    if (open < 0 || !text.endsWith(u')'))
        return std::nullopt;
    const QStringView name = text.first(open);
    const bool rgb = name == u"rgb" || name == u"rgba";
    if (!rgb && name != u"hsl" && name != u"hsla")
        return std::nullopt;
    // The slice leaves out the name and both parentheses: for "rgb(1 2 3)", open is 3 and the
    // inside is "1 2 3".
    const auto values = functionValues(text.sliced(open + 1, text.size() - open - 2));
    // The alpha comes with the "a" of the name, and only with it.
    if (!values || (values->size() == 4) != name.endsWith(u'a'))
        return std::nullopt;
    ColorWithAlpha color;
    if (values->size() == 4) {
        const auto alpha = numberOrPercentage(values->at(3), 1);
        if (!alpha)
            return std::nullopt;
        color.alpha = rounded(*alpha * 255);
    }
    if (rgb) {
        for (int c = 0; c < 3; ++c) {
            const auto channel = channelOfDecimal(values->at(c));
            if (!channel)
                return std::nullopt;
            color.channels[c] = *channel;
        }
        return color;
    }
    QStringView hueText = values->at(0);
    // Only a lower-case "deg" is cut; any other unit leaves letters that number() refuses.
    if (hueText.endsWith(u"deg"))
        hueText.chop(3);
    const auto hue = number(hueText);
    const auto saturation = percentage(values->at(1));
    const auto lightness = percentage(values->at(2));
    if (!hue || !saturation || !lightness)
        return std::nullopt;
    // fmod keeps the hue below 360, so 400 becomes 40.
    color.channels = rgbOfHsl(std::fmod(*hue, 360), *saturation, *lightness);
    return color;
}

std::optional<int> DecimalChannel(QStringView digits)
{
    // A text longer than three digits is refused before any summing, so "0255" fails although it
    // names 255.
    if (digits.isEmpty() || digits.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const QChar ch : digits) {
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        value = value * 10 + (ch.unicode() - u'0');
    }
    if (value > 255)
        return std::nullopt;
    return value;
}

std::optional<ColorWithAlpha> HexadecimalDigits(QStringView digits)
{
    const qsizetype n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return std::nullopt;
    // Short forms take one digit per value and long forms two, so n / width is 3 or 4; with 3
    // values the alpha keeps its 255.
    const int width = n <= 4 ? 1 : 2;
    std::array<int, 4> values{0, 0, 0, 255};
    for (qsizetype k = 0; k < n / width; ++k) {
        int value = 0;
        for (int d = 0; d < width; ++d) {
            const int digit = FieldNumbers::HexDigitValue(digits[k * width + d]);
            if (digit < 0)
                return std::nullopt;
            value = 16 * value + digit;
        }
        // Multiplying by 17 repeats the digit: "F" is 15 * 17 = 255.
        values[k] = width == 1 ? 17 * value : value;
    }
    return ColorWithAlpha{{values[0], values[1], values[2]}, values[3]};
}

std::optional<std::array<int, 3>> Copied(QStringView text)
{
    // No trimming here: a blank anywhere makes the text fail.
    if (text.startsWith(u'#'))
        return channelsOfHex(text.sliced(1));
    if (text.contains(u','))
        return channelsOfDecimalCode(text);
    return channelsOfHex(text);
}

} // namespace ColorText
