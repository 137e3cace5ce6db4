/*
 * Reads the numbers typed into the colour editor's fields by hand, without a library parser.
 * DecimalFieldValue scans the leading number of a text, ChannelOfDecimalField rounds that number
 * and range-checks it into a channel value 0 to 255, and ChannelOfHexadecimalPair joins two digits
 * read by the inline HexDigitValue.
 */
#include "fieldnumbers.h"

#include <cmath>

namespace FieldNumbers {

double DecimalFieldValue(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;

    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }

    double value = 0.0;
    double scale = 0.0; // 0 until the decimal point, then the place of the next digit
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            if (scale == 0.0) {
                value = value * 10.0 + (c - u'0');
            } else {
                // Each digit after the point adds the digit times its place: "2.57" adds 0.5 at
                // scale 0.1, then 0.07 at scale 0.01.
                value += (c - u'0') * scale;
                scale /= 10.0;
            }
        } else if (c == u'.' && scale == 0.0) {
            // A second point fails the scale test and ends the number, so "1.2.3" reads 1.2.
            scale = 0.1;
        } else {
            break;
        }
    }
    return negative ? -value : value;
}

std::optional<int> ChannelOfDecimalField(QStringView text)
{
    const double value = DecimalFieldValue(text);
    // The limit is checked before rounding, so "255.4" is refused even though it would round to
    // 255.
    if (value > 255.0)
        return std::nullopt;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double rounded = std::nearbyint(value);
    // "-0.4" rounds to -0, which is not below 0 and gives channel 0; "-0.6" rounds to -1 and is
    // refused.
    if (rounded < 0.0)
        return std::nullopt;
    return int(rounded);
}

std::optional<int> ChannelOfHexadecimalPair(QStringView text)
{
    if (text.size() != 2)
        return std::nullopt;
    const int high = HexDigitValue(text[0]);
    const int low = HexDigitValue(text[1]);
    if (high < 0 || low < 0)
        return std::nullopt;
    // "Fe" gives 16 * 15 + 14 = 254.
    return 16 * high + low;
}

} // namespace FieldNumbers
