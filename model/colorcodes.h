#pragma once

#include <QtGlobal>
#include <QString>

// The text forms in which a colour is shown, stored and copied. Every form is a
// pure function of channel values 0 to 255; callers guarantee the range.
namespace ColorCodes {

// One channel value.
const QString &ChannelText(int v);        // "0" .. "255", no leading zero
const QString &PaddedChannelText(int v);  // "000" .. "255"
const QString &HexadecimalPair(int v);    // "00" .. "FF", upper case

// A whole colour, channels in the order red, green, blue.
QString HexadecimalNotSharpCode(int r, int g, int b);  // RRGGBB
QString HexadecimalCode(int r, int g, int b);          // #RRGGBB
QString DecimalCode(int r, int g, int b);              // R,G,B
QString PaddedDecimalCode(int r, int g, int b);        // RRR,GGG,BBB

// Packed colour: red in the lowest byte, green in the next, blue in the third.
constexpr quint32 ColorValue(int r, int g, int b)
{
    return quint32(r) + 256u * quint32(g) + 65536u * quint32(b);
}
constexpr int RedOf(quint32 colorValue) { return int(colorValue & 0xFFu); }
constexpr int GreenOf(quint32 colorValue) { return int((colorValue >> 8) & 0xFFu); }
constexpr int BlueOf(quint32 colorValue) { return int((colorValue >> 16) & 0xFFu); }

// What an empty library slot shows and stores. Emptiness is decided on the
// decimal code alone: the hexadecimal one is also black's.
inline constexpr char EmptyHexadecimalCode[] = "#000000";
inline constexpr char EmptyDecimalCode[] = "     0,0,0";

} // namespace ColorCodes
