/*
 * Serves channel texts from three 256-entry tables that are built once, on first use. Whole-colour
 * codes are joined from those tables. Every value must lie in 0 to 255, because the tables are
 * indexed unchecked.
 */
#include "colorcodes.h"

#include <array>

namespace ColorCodes {
namespace {

// The per-channel forms are built once; handing out shared copies keeps the
// slider cascade free of allocations.
struct ChannelForms
{
    std::array<QString, 256> plain;
    std::array<QString, 256> padded;
    std::array<QString, 256> pair;

    ChannelForms()
    {
        static constexpr char digits[] = "0123456789ABCDEF";
        for (int v = 0; v < 256; ++v) {
            plain[v] = QString::number(v);
            // Zeros pad to three digits: 7 gives 007, and 42 gives 042.
            padded[v] = QString(3 - plain[v].size(), u'0') + plain[v];
            // High digit, then low: 171 gives A and B, so AB.
            pair[v] = QString(QChar(digits[v / 16])) + QChar(digits[v % 16]);
        }
    }
};

const ChannelForms &forms()
{
    // A function-local static is built on the first call, and C++ makes that initialisation
    // thread-safe.
    static const ChannelForms instance;
    return instance;
}

} // namespace

const QString &ChannelText(int v) { return forms().plain[v]; }
const QString &PaddedChannelText(int v) { return forms().padded[v]; }
const QString &HexadecimalPair(int v) { return forms().pair[v]; }

QString HexadecimalNotSharpCode(int r, int g, int b)
{
    return HexadecimalPair(r) + HexadecimalPair(g) + HexadecimalPair(b);
}

QString HexadecimalCode(int r, int g, int b)
{
    return u'#' + HexadecimalNotSharpCode(r, g, b);
}

QString DecimalCode(int r, int g, int b)
{
    // The channels 255, 99, 71 give 255,99,71, with no spaces.
    return ChannelText(r) + u',' + ChannelText(g) + u',' + ChannelText(b);
}

QString PaddedDecimalCode(int r, int g, int b)
{
    return PaddedChannelText(r) + u',' + PaddedChannelText(g) + u',' + PaddedChannelText(b);
}

} // namespace ColorCodes
