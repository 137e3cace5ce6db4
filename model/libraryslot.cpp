/*
 * Makes the empty slot from the ColorCodes empty marks, and reads a swatch colour from a decimal
 * code by fixed character positions.
 */
#include "libraryslot.h"

#include "colorcodes.h"

LibrarySlot LibrarySlot::empty()
{
    return {QByteArray(ColorCodes::EmptyHexadecimalCode),
            QByteArray(ColorCodes::EmptyDecimalCode), 0};
}

bool LibrarySlot::isEmpty() const
{
    return decimalCode == ColorCodes::EmptyDecimalCode;
}

namespace {

std::optional<int> channelOfPart(QByteArrayView part)
{
    // Blanks at either end go, so " 7" reads 7, while "7 8" fails on the inner blank.
    part = part.trimmed();
    if (part.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const char c : part) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Clamping at each digit caps a part such as "300" at 255.
        value = qMin(value * 10 + (c - '0'), 255);
    }
    return value;
}

} // namespace

std::optional<quint32> ColorOfDecimalCode(QByteArrayView decimalCode)
{
    const qsizetype n = decimalCode.size();
    // Parts that lie beyond the end of a short code are empty, and so no number.
    auto part = [&](qsizetype from, qsizetype length) {
        // For "12", green starts past the end, so the empty part fails the whole code.
        if (from >= n)
            return QByteArrayView();
        return decimalCode.sliced(from, qMin(length, n - from));
    };
    const auto red = channelOfPart(part(0, 3));
    const auto green = channelOfPart(part(4, 3));
    // A code shorter than three characters is read whole as the blue part.
    const auto blue = channelOfPart(n >= 3 ? decimalCode.last(3) : decimalCode);
    if (!red || !green || !blue)
        return std::nullopt;
    return ColorCodes::ColorValue(*red, *green, *blue);
}
