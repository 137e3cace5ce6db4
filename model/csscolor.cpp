/*
 * Turns channel values 0 to 255 into the numbers and texts of CSS colour forms, and OkLCh and
 * Oklab coordinates back into linear sRGB. HSL and HSV are worked out on integer fractions, so
 * each rounding sees the exact quotient and halves go up. OkLCh goes from linear channels, read
 * from a table built once, through two matrices, a cube root and a third matrix. The way back
 * applies inverses of those matrices, made on the first call that needs them and shared
 * afterwards.
 */
#include "csscolor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace CssColor {
namespace {

// CSS Color 4, "Named Colors".
constexpr std::array<NamedColor, 148> Named = {{
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
}};

using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

Vector times(const Matrix &m, const Vector &v)
{
    Vector out{};
    for (int i = 0; i < 3; ++i)
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return out;
}

Matrix inverse(const Matrix &m)
{
    // The adjugate over the determinant.
    const auto cofactor = [&m](int row, int column) {
        // Taking the two rows and columns after the given one in cyclic order builds in each
        // cofactor's sign: for row 0, column 1 it uses columns 2 and 0, which gives minus the
        // usual minor.
        const int r0 = (row + 1) % 3, r1 = (row + 2) % 3;
        const int c0 = (column + 1) % 3, c1 = (column + 2) % 3;
        return m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0];
    };
    const double determinant = m[0][0] * cofactor(0, 0) + m[0][1] * cofactor(0, 1)
                               + m[0][2] * cofactor(0, 2);
    Matrix out{};
    // Reading cofactor(j, i) transposes the cofactors, which makes the adjugate.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out[i][j] = cofactor(j, i) / determinant;
    return out;
}

// Rows of a times columns of b, so the product applied to a vector applies b first.
// product(XyzToLms, LinearSrgbToXyz) therefore goes from linear sRGB to LMS in one step.
Matrix product(const Matrix &a, const Matrix &b)
{
    Matrix out{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return out;
}

// The matrices of the CSS Color 4 sample conversion code: linear sRGB to XYZ
// (D65) as exact fractions, then XYZ to LMS and cube-rooted LMS to Oklab.
const Matrix LinearSrgbToXyz = {{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};
const Matrix XyzToLms = {{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
const Matrix LmsToOklab = {{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};

// The way back inverts the same matrices, so that a colour converted there and
// back comes out as it went in.
struct BackMatrices
{
    // This inverse yields the cube roots of LMS, which LinearSrgbOfOklab cubes before it applies
    // the last matrix.
    Matrix oklabToLms = inverse(LmsToOklab);
    Matrix lmsToLinearSrgb = inverse(product(XyzToLms, LinearSrgbToXyz));
};
// The function-local static builds both inverses on the first call only, and every later call
// returns the same object.
const BackMatrices &backMatrices()
{
    static const BackMatrices matrices;
    return matrices;
}

// A non-negative value given in units of 10^-decimals, written without trailing
// zeros: (1000, 1) is "100", (50, 3) "0.05".
QString decimalText(qint64 scaled, int decimals)
{
    // Trace (625, 1): unit 10, whole part "62" and fraction 5 give "62.5". For (120, 3), the
    // fraction 120 is padded to "120" and stripped to "12", giving "0.12". Padding keeps leading
    // zeros, so (5, 3) is "0.005". With 0 decimals the unit is 1 and the fraction 0, so only the
    // whole part is written.
    qint64 unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    QString text = QString::number(scaled / unit);
    const qint64 fraction = scaled % unit;
    if (fraction == 0)
        return text;
    QString digits = QString::number(fraction).rightJustified(decimals, u'0');
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return text + u'.' + digits;
}

// numerator / denominator to the nearest integer, halves up; both positive or
// the numerator 0.
int roundedQuotient(int numerator, int denominator)
{
    // Adding half the divisor before the integer division sends halves up: 7 / 2 is (14 + 2) / 4 =
    // 4.
    return (2 * numerator + denominator) / (2 * denominator);
}

// Halves up, for the non-negative values of oklch().
qint64 rounded(double value)
{
    return qint64(std::floor(value + 0.5));
}

} // namespace

QString RgbFunction(int r, int g, int b)
{
    // The space-separated form with whole channels, such as "rgb(255 0 0)".
    return QStringLiteral("rgb(%1 %2 %3)").arg(r).arg(g).arg(b);
}

namespace {

// A number as an exact fraction, so that rounding it never loses a true half.
struct Fraction
{
    int numerator;
    int denominator;  // positive

    // The scale multiplies the numerator before the single rounded division, so a scale of 10
    // yields tenths without rounding twice.
    int rounded(int scale) const { return roundedQuotient(scale * numerator, denominator); }
    double value() const { return double(numerator) / denominator; }
};

// The hue of the HSL and HSV forms in degrees, of a colour with this largest
// channel and chroma; 0 for a grey.
Fraction hueFraction(int r, int g, int b, int max, int chroma)
{
    // A grey gets hue 0 and skips the divisions by chroma. Red wins ties for the largest channel,
    // then green. Trace (255, 0, 128): chroma 255, red branch with g < b, numerator 60 * -128 +
    // 360 * 255 = 84120, and 84120 / 255 is about 329.9, rounded 330. The 360 * chroma term keeps
    // the numerator from going negative.
    if (chroma == 0)
        return {0, 1};
    // Degrees times the chroma, so the division comes last.
    if (max == r)
        return {60 * (g - b) + (g < b ? 360 * chroma : 0), chroma};
    if (max == g)
        return {60 * (b - r) + 120 * chroma, chroma};
    return {60 * (r - g) + 240 * chroma, chroma};
}

// Hue in degrees, saturation and lightness in percent.
std::array<Fraction, 3> hslFractions(int r, int g, int b)
{
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    const int chroma = max - min;
    // With the channels as fractions of 255: lightness (max + min) / 2, and
    // saturation chroma / (1 - |2 lightness - 1|), which is chroma over the
    // smaller of max + min and 510 - (max + min), all in units of 1/255.
    const Fraction saturation = chroma == 0 ? Fraction{0, 1}
                                            : Fraction{100 * chroma, 255 - std::abs(max + min - 255)};
    // Trace (255, 0, 0): max + min is 255, so the saturation is 100 * 255 / 255 = 100 and the
    // lightness 25500 / 510 = 50.
    return {hueFraction(r, g, b, max, chroma), saturation, Fraction{100 * (max + min), 510}};
}

} // namespace

Whole HslScaledOf(int r, int g, int b, int scale)
{
    const auto [hue, saturation, lightness] = hslFractions(r, g, b);
    // The hue can round up to a full circle, which the modulo turns into 0: (255, 0, 1) gives
    // 91740 / 255, about 359.8, rounded 360 and written as 0.
    return {hue.rounded(scale) % (360 * scale), saturation.rounded(scale), lightness.rounded(scale)};
}

Whole HslOf(int r, int g, int b)
{
    return HslScaledOf(r, g, b, 1);
}

// The same fractions, unrounded.
std::array<double, 3> HslCoordinatesOf(int r, int g, int b)
{
    const auto [hue, saturation, lightness] = hslFractions(r, g, b);
    return {hue.value(), saturation.value(), lightness.value()};
}

Whole HsvOf(int r, int g, int b)
{
    const int max = std::max({r, g, b});
    const int chroma = max - std::min({r, g, b});
    // Value is the largest channel, saturation the chroma over it.
    const int saturation = max == 0 ? 0 : roundedQuotient(100 * chroma, max);
    // For black max is 0, so the saturation is set to 0 rather than divided by zero. A largest
    // channel of 128 gives the value (25600 + 255) / 510 = 50.
    return {hueFraction(r, g, b, max, chroma).rounded(1) % 360, saturation,
            roundedQuotient(100 * max, 255)};
}

QString HslFunction(int r, int g, int b)
{
    const Whole hsl = HslOf(r, g, b);
    return QStringLiteral("hsl(%1 %2% %3%)").arg(hsl[0]).arg(hsl[1]).arg(hsl[2]);
}

Oklch OklchOf(int r, int g, int b)
{
    Vector lms = times(XyzToLms, times(LinearSrgbToXyz, {LinearChannel(r), LinearChannel(g), LinearChannel(b)}));
    for (double &c : lms)
        c = std::cbrt(c);
    const Vector lab = times(LmsToOklab, lms);
    // atan2 gives -180 to 180 degrees, and adding 360 to the negatives moves the hue into the
    // range from 0 up to 360.
    double hue = std::atan2(lab[2], lab[1]) * 180.0 / std::numbers::pi;
    if (hue < 0)
        hue += 360.0;
    // Chroma is the distance from the a-b origin. For a grey it is near zero and the hue means
    // nothing, which OklchScaledOf settles.
    return {lab[0], std::hypot(lab[1], lab[2]), hue};
}

// The hue goes back to radians, then chroma times its cosine and sine gives the Oklab a and b.
std::array<double, 3> LinearSrgbOf(const Oklch &color)
{
    const double radians = color.hue * std::numbers::pi / 180.0;
    return LinearSrgbOfOklab(color.lightness, color.chroma * std::cos(radians),
                             color.chroma * std::sin(radians));
}

std::array<double, 3> LinearSrgbOfOklab(double lightness, double a, double b)
{
    Vector lms = LmsRootsOfOklab(lightness, a, b);
    for (double &c : lms)
        c = c * c * c;
    return LinearSrgbOfLms(lms);
}

std::array<double, 3> LmsRootsOfOklab(double lightness, double a, double b)
{
    return times(backMatrices().oklabToLms, {lightness, a, b});
}

std::array<double, 3> LinearSrgbOfLms(const std::array<double, 3> &lms)
{
    return times(backMatrices().lmsToLinearSrgb, lms);
}

double LinearLight(double encoded)
{
    // The sRGB transfer function: a straight line up to 0.04045, a 2.4 power above it.
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double LinearChannel(int v)
{
    // Worked out once: every conversion from channel values starts here.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[i] = LinearLight(i / 255.0);
        return t;
    }();
    // v must lie in 0 to 255, the table's 256 entries.
    return table[v];
}

Scaled OklchScaledOf(int r, int g, int b)
{
    const Oklch c = OklchOf(r, g, b);
    // Thousandths of 1 are tenths of a percent, so a lightness of 0.6274 becomes 627, later
    // written "62.7".
    const qint64 lightness = rounded(c.lightness * 1000.0);  // tenths of a percent
    const qint64 chroma = rounded(c.chroma * 1000.0);
    // A chroma that rounds to 0 gets hue 0, and a hue that rounds to 3600 tenths wraps to 0.
    const qint64 hue = chroma == 0 ? 0 : rounded(c.hue * 10.0) % 3600;
    return {lightness, chroma, hue};
}

OklchTexts OklchTextsOf(int r, int g, int b)
{
    const auto [lightness, chroma, hue] = OklchScaledOf(r, g, b);
    // Trace (627, 258, 2939): "62.7", "0.258" and "293.9". Trailing zeros drop, so a lightness of
    // 500 is "50".
    return {decimalText(lightness, 1), decimalText(chroma, 3), decimalText(hue, 1)};
}

QString OklchFunction(int r, int g, int b)
{
    const OklchTexts c = OklchTextsOf(r, g, b);
    return QStringLiteral("oklch(%1% %2 %3)").arg(c.lightness, c.chroma, c.hue);
}

QString Name(int r, int g, int b)
{
    // Packed as 0xRRGGBB, the layout of the table's entries.
    const quint32 rgb = quint32(r) << 16 | quint32(g) << 8 | quint32(b);
    // Where two names share a value, the first in alphabetical order wins: aqua over cyan, fuchsia
    // over magenta, gray over grey.
    for (const NamedColor &named : Named) {
        if (named.rgb == rgb)
            return QString::fromLatin1(named.name);
    }
    return QString();
}

QString Text(Form form, int r, int g, int b)
{
    switch (form) {
    case Form::Rgb:
        return RgbFunction(r, g, b);
    case Form::Hsl:
        return HslFunction(r, g, b);
    case Form::Oklch:
        return OklchFunction(r, g, b);
    case Form::Name:
        return Name(r, g, b);
    }
    // Reached only by a value outside the four forms, and it gives an empty text.
    return QString();
}

std::span<const NamedColor> NamedColors()
{
    // A view of the static table, valid for the program's whole run.
    return Named;
}

} // namespace CssColor
