/*
 * Converts between 0 to 255 channels and the Adjust panel's HSL and OKLCH coordinates. Coordinates
 * are first held to their ranges. HSL goes back to channels by the CSS formula below. OKLCH goes
 * through CssColor to linear sRGB and then GamutFit, which brings colours outside sRGB inside.
 * Greyness in OKLCH is judged from ShownOf's rounded chroma, so CoordinatesOf also rests on
 * ShownOf.
 */
#include "adjustcolor.h"

#include "csscolor.h"
#include "gamutfit.h"

#include <algorithm>
#include <cmath>

namespace AdjustColor {
namespace {

constexpr Range HslRanges[3] = {{3600, 0.1, 1}, {1000, 0.1, 1}, {1000, 0.1, 1}};
// Lightness 1000 × 0.1 = 100 percent, chroma 330 × 0.001 = 0.33 with three decimals, hue 3600 ×
// 0.1 = 360 degrees.
constexpr Range OklchRanges[3] = {{1000, 0.1, 1}, {330, 0.001, 3}, {3600, 0.1, 1}};

int channel(double fraction)
{
    // Clamped to 0..1 and rounded halves up: 0.5 gives floor(127.5 + 0.5) = 128.
    return int(std::floor(std::clamp(fraction, 0.0, 1.0) * 255.0 + 0.5));
}

// Clamps to 0 up to steps × unit with no wrap-around, so an HSL hue of 400 becomes 360 and -10
// becomes 0.
double held(Model model, int coordinate, double value)
{
    const Range range = RangeOf(model, coordinate);
    return std::clamp(value, 0.0, range.steps * range.unit);
}

CssColor::Oklch oklchOf(const Coordinates &c)
{
    // The panel's lightness is a percentage and CssColor's is a fraction, hence the division by
    // 100.
    return {held(Model::Oklch, 0, c[0]) / 100.0, held(Model::Oklch, 1, c[1]),
            held(Model::Oklch, 2, c[2])};
}

// CSS Color 4's hsl() to sRGB: each channel is l - a * max(-1, min(k - 3, 9 - k, 1))
// with k = (n + h / 30) mod 12, n = 0, 8 and 4 for red, green and blue.
Channels fromHsl(const Coordinates &c)
{
    const double hue = held(Model::Hsl, 0, c[0]);
    const double saturation = held(Model::Hsl, 1, c[1]) / 100.0;
    const double lightness = held(Model::Hsl, 2, c[2]) / 100.0;
    const double a = saturation * std::min(lightness, 1.0 - lightness);
    const auto f = [&](double n) {
        const double k = std::fmod(n + hue / 30.0, 12.0);
        // For hue 0, saturation 100, lightness 50: a = 0.5; red has k = 0, the clamp gives -1, so
        // 0.5 + 0.5 = 1, which is 255; green (k = 8) and blue (k = 4) get 1, so 0, giving (255, 0,
        // 0). A hue of 360 adds 12 to k, and fmod takes it back to the result for hue 0.
        return lightness - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
    };
    return {channel(f(0)), channel(f(8)), channel(f(4))};
}

} // namespace

Range RangeOf(Model model, int coordinate)
{
    // coordinate must be 0, 1 or 2, since it indexes the array unchecked.
    return (model == Model::Hsl ? HslRanges : OklchRanges)[coordinate];
}

Coordinates CoordinatesOf(Model model, const Channels &color)
{
    const auto [r, g, b] = color;
    if (model == Model::Hsl)
        return CssColor::HslCoordinatesOf(r, g, b);
    const CssColor::Oklch c = CssColor::OklchOf(r, g, b);
    // Lightness goes back to percent, and the hue is zeroed whenever IsGrey holds.
    return {c.lightness * 100.0, c.chroma, IsGrey(model, color) ? 0.0 : c.hue};
}

std::array<int, 3> ShownOf(Model model, const Channels &color)
{
    const auto [r, g, b] = color;
    // Scaled by 10, the HSL numbers come in tenths, the panel's unit.
    if (model == Model::Hsl)
        return CssColor::HslScaledOf(r, g, b, 10);
    const CssColor::Scaled s = CssColor::OklchScaledOf(r, g, b);
    return {int(s[0]), int(s[1]), int(s[2])};
}

bool IsGrey(Model model, const Channels &color)
{
    if (model == Model::Hsl)
        return color[0] == color[1] && color[1] == color[2];
    // OkLCh gives the greys a chroma of a few units in the last place, and
    // oklch() gives every chroma that rounds to 0 the hue 0.
    return ShownOf(Model::Oklch, color)[1] == 0;
}

Channels ChannelsOf(Model model, const Coordinates &coordinates)
{
    if (model == Model::Hsl)
        return fromHsl(coordinates);
    return GamutFit::Fitted(oklchOf(coordinates));
}

double FittedChroma(const Coordinates &oklch)
{
    const CssColor::Oklch c = oklchOf(oklch);
    return GamutFit::HueLine(c.chroma, c.hue).chromaAt(c.lightness);
}

bool InsideSrgb(const Coordinates &oklch)
{
    return GamutFit::InGamut(CssColor::LinearSrgbOf(oklchOf(oklch)));
}

Sample SampleOf(Model model, const Coordinates &coordinates)
{
    if (model == Model::Hsl)
        return {fromHsl(coordinates), true};
    const CssColor::Oklch c = oklchOf(coordinates);
    GamutFit::Linear linear = CssColor::LinearSrgbOf(c);
    // A single conversion to linear sRGB serves both the gamut test and the encoding; Fitted runs
    // only for colours outside.
    if (!GamutFit::InGamut(linear))
        return {GamutFit::Fitted(c), false};
    for (double &v : linear)
        v = std::clamp(v, 0.0, 1.0);
    return {GamutFit::Encoded(linear), true};
}

std::array<Channels, 10> StepsOf(const Channels &color)
{
    const auto [r, g, b] = color;
    const CssColor::Oklch c = CssColor::OklchOf(r, g, b);
    // The colour's own chroma and hue are kept and only lightness changes: step i uses
    // StepLightness[i] / 100, from 0.95 down to 0.10.
    const GamutFit::HueLine line(c.chroma, c.hue);
    std::array<Channels, 10> steps{};
    for (size_t i = 0; i < steps.size(); ++i)
        steps[i] = GamutFit::Encoded(line.linearAt(StepLightness[i] / 100.0));
    return steps;
}

QString StepsCss(const std::array<Channels, 10> &steps)
{
    QString text;
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto [r, g, b] = steps[i];
        // Red goes in the high byte for six upper-case hex digits with leading zeros: (249, 238,
        // 236) gives F9EEEC, and (0, 0, 10) gives 00000A.
        const QString code = QStringLiteral("%1").arg(r << 16 | g << 8 | b, 6, 16, QLatin1Char('0')).toUpper();
        // StepName[i] pairs with StepLightness[i], so lightness 95 is named 50.
        text += QStringLiteral("--color-%1: #%2;\n").arg(StepName[i]).arg(code);
    }
    return text;
}

} // namespace AdjustColor
