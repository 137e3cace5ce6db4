#include "colortext.h"

#include "fieldnumbers.h"

namespace {

using Channels = std::array<int, 3>;

std::optional<Channels> channelsOfHex(QStringView hex)
{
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

std::optional<Channels> channelsOfRgb(QStringView text)
{
    if (!text.startsWith(u"rgb(") || !text.endsWith(u')'))
        return std::nullopt;
    const QStringView inside = text.sliced(4, text.size() - 5);
    // The separator is that of the first value; the other must match it.
    const QStringView separator = inside.contains(u',') ? QStringView(u", ") : QStringView(u" ");
    Channels channels{};
    qsizetype from = 0;
    for (int c = 0; c < 3; ++c) {
        qsizetype to = inside.size();
        if (c < 2) {
            to = inside.indexOf(separator, from);
            if (to < 0)
                return std::nullopt;
        }
        const auto value = channelOfDecimal(inside.sliced(from, to - from));
        if (!value)
            return std::nullopt;
        channels[c] = *value;
        from = to + separator.size();
    }
    return channels;
}

// R,G,B: three values, a comma between them.
std::optional<Channels> channelsOfDecimalCode(QStringView text)
{
    Channels channels{};
    qsizetype from = 0;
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
    if (trimmed.startsWith(u"rgb("))
        return channelsOfRgb(trimmed);
    return channelsOfHex(trimmed);
}

std::optional<int> DecimalChannel(QStringView digits)
{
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
        values[k] = width == 1 ? 17 * value : value;
    }
    return ColorWithAlpha{{values[0], values[1], values[2]}, values[3]};
}

std::optional<std::array<int, 3>> Copied(QStringView text)
{
    if (text.startsWith(u'#'))
        return channelsOfHex(text.sliced(1));
    if (text.contains(u','))
        return channelsOfDecimalCode(text);
    return channelsOfHex(text);
}

} // namespace ColorText
