#pragma once

#include <QtGlobal>
#include <QString>

#include <array>
#include <span>

// The colour forms of CSS Color 4 that style sheets are written in: rgb(),
// hsl(), oklch() and the named colours. Pure functions of channel values 0 to
// 255, like the codes of ColorCodes; callers guarantee the range.
//
// Rounding, the same for every colour (halves always round up):
//   rgb()    the channel values themselves, separated by blanks;
//   hsl()    hue to a whole degree, saturation and lightness to whole percents,
//            computed in exact integer arithmetic so that a true half is never
//            lost to floating point; a grey (no chroma) has hue 0 and
//            saturation 0%;
//   oklch()  lightness as a percentage to one decimal, chroma to three decimals,
//            hue to one decimal degree; a colour whose chroma rounds to 0 (white,
//            black and the greys) has hue 0, and a hue that rounds to 360 is 0.
// Numbers carry no trailing zeros and no trailing point: 100% not 100.0%,
// chroma 0 not 0.000, 0.05 not 0.050, hue 264 not 264.0.
namespace CssColor {

enum class Form { Rgb, Hsl, Oklch, Name };

QString RgbFunction(int r, int g, int b);    // rgb(255 99 71)
QString HslFunction(int r, int g, int b);    // hsl(9 100% 64%)
QString OklchFunction(int r, int g, int b);  // oklch(69.6% 0.196 32.3)
// The CSS name of exactly this colour ("tomato"); empty when it has none.
QString Name(int r, int g, int b);
// One of the four forms above.
QString Text(Form form, int r, int g, int b);

// The numbers of hsl() as it rounds them: hue in whole degrees, saturation and
// lightness in whole percents.
using Whole = std::array<int, 3>;
Whole HslOf(int r, int g, int b);
// The same numbers to a finer step: units of 1/scale degree and 1/scale
// percent (scale 10: tenths), rounded in the same exact arithmetic; a hue
// that rounds to 360 is 0.
Whole HslScaledOf(int r, int g, int b, int scale);
// The same numbers unrounded: hue 0 up to but not including 360 (0 for a
// grey), saturation and lightness 0 to 100.
std::array<double, 3> HslCoordinatesOf(int r, int g, int b);
// HSV (hue, saturation, value) rounded the same way; not a CSS form, but the
// same exact arithmetic, so that a hue is the same in both.
Whole HsvOf(int r, int g, int b);
// The three numbers of oklch() as it writes them: "69.6", "0.196", "32.3".
struct OklchTexts
{
    QString lightness;  // a percentage, without the sign
    QString chroma;
    QString hue;
};
OklchTexts OklchTextsOf(int r, int g, int b);
// Those three numbers before they are written: lightness in tenths of a
// percent, chroma in thousandths, hue in tenths of a degree.
using Scaled = std::array<qint64, 3>;
Scaled OklchScaledOf(int r, int g, int b);

// The unrounded OkLCh coordinates: lightness 0 to 1, chroma, hue in degrees
// from 0 up to but not including 360.
struct Oklch
{
    double lightness;
    double chroma;
    double hue;
};
Oklch OklchOf(int r, int g, int b);

// The way back: the linear-light sRGB channels of an OkLCh colour, 0 to 1
// inside the sRGB gamut and below 0 or above 1 outside it.
std::array<double, 3> LinearSrgbOf(const Oklch &color);
// The same from the Oklab coordinates: lightness and the axes a and b.
std::array<double, 3> LinearSrgbOfOklab(double lightness, double a, double b);
// Its two linear steps, with the cube of each value between them: Oklab to
// the cube roots of LMS, and LMS to linear sRGB.
std::array<double, 3> LmsRootsOfOklab(double lightness, double a, double b);
std::array<double, 3> LinearSrgbOfLms(const std::array<double, 3> &lms);
// The sRGB transfer function of CSS Color 4: an encoded value 0 to 1 to linear
// light 0 to 1, and a channel value 0 to 255 likewise.
double LinearLight(double encoded);
double LinearChannel(int v);

// The 148 named colours of CSS Color 4, in alphabetical order. Where names share
// a colour (aqua and cyan, fuchsia and magenta, gray and grey and the other
// grey spellings) Name() gives the first of them in this order: "aqua",
// "fuchsia" and always the spelling "gray".
struct NamedColor
{
    const char *name;
    quint32 rgb;  // 0xRRGGBB, as the hexadecimal code is written
};
std::span<const NamedColor> NamedColors();

} // namespace CssColor
