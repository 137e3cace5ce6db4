#include "contrast.h"

#include "gamutfit.h"
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace Contrast {
namespace {

constexpr double Weights[3] = {0.2126, 0.7152, 0.0722};

using GamutFit::Encoded;
using Path = GamutFit::HueLine;

double weighted(const std::array<double, 3> &linear)
{
    return Weights[0] * linear[0] + Weights[1] * linear[1] + Weights[2] * linear[2];
}

double lightnessOf(int step)
{
    return step / double(LightnessSteps);
}

// The search along one side. A colour passes when its luminance is at most
// darkBound or at least lightBound. Rounding a channel moves it by at most
// half of 1/255, which moves the luminance by less than 0.0045 (the steepest
// slope of the transfer function is 2.275, at 1). The luminance before
// rounding grows with the lightness: with the largest chroma that fits, scans
// over hue and chroma found it never falls back (a fit that took the lower of
// two intervals near the blue primary's hue let it fall back by 0.006), and
// 0.0075 are kept as room all the same. Where the luminance lies inside the
// bounds by more than both, no step can pass, and the search leaps over those
// steps by halving; every other step is tried in turn.
std::optional<Suggestion> nearestOnSide(const Path &path, int from, int direction,
                                        double darkBound, double lightBound,
                                        const Channels &other, double required)
{
    constexpr double Margin = 0.0045 + 0.0075;
    const auto mayPass = [&](double y) { return y <= darkBound + Margin || y >= lightBound - Margin; };
    // Past the steps that cannot pass, in the direction of travel.
    const auto beyond = [&](double y) {
        return direction < 0 ? y <= darkBound + Margin : y >= lightBound - Margin;
    };
    const auto luminanceAt = [&](int step) { return weighted(path.linearAt(lightnessOf(step))); };
    const int last = direction < 0 ? 0 : LightnessSteps;

    for (int step = from; step >= 0 && step <= LightnessSteps;) {
        const std::array<double, 3> linear = path.linearAt(lightnessOf(step));
        if (mayPass(weighted(linear))) {
            const Channels color = Encoded(linear);
            const double ratio = Ratio(color, other);
            if (ratio >= required)
                return Suggestion{color, ratio, step};
            step += direction;
            continue;
        }
        if (!beyond(luminanceAt(last)))
            return std::nullopt;
        int before = step;  // cannot pass
        int after = last;   // beyond
        while (std::abs(after - before) > 1) {
            const int middle = (before + after) / 2;
            (beyond(luminanceAt(middle)) ? after : before) = middle;
        }
        step = after;
    }
    return std::nullopt;
}

} // namespace

double RelativeLuminance(const Channels &color)
{
    return weighted({CssColor::LinearChannel(color[0]), CssColor::LinearChannel(color[1]),
                     CssColor::LinearChannel(color[2])});
}

double Ratio(const Channels &a, const Channels &b)
{
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

int ShownHundredths(double ratio)
{
    int hundredths = int(std::floor(ratio * 100.0));
    // The product may round up onto a hundredth that the ratio falls short of.
    if (hundredths / 100.0 > ratio)
        --hundredths;
    return hundredths;
}

namespace {

// Whole digits and hundredths apart, so that no rounding of a double can
// change the figure.
QString hundredthsText(int hundredths, const QLocale &locale)
{
    return locale.toString(hundredths / 100) + locale.decimalPoint()
           + QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString RatioText(double ratio, const QLocale &locale)
{
    return hundredthsText(ShownHundredths(ratio), locale) + QStringLiteral(":1");
}

QString SpokenRatio(double ratio, const QLocale &locale)
{
    //: A contrast ratio read out by a screen reader: "4.54 to 1".
    return QCoreApplication::translate("Contrast", "%1 to 1")
        .arg(hundredthsText(ShownHundredths(ratio), locale));
}

QString RequiredRatioText(double required, const QLocale &locale)
{
    return locale.toString(required, 'g', 3) + QStringLiteral(":1");
}

double RequiredRatio(Level level)
{
    switch (level) {
    case Level::AaNormalText:
    case Level::AaaLargeText:
        return 4.5;
    case Level::AaLargeText:
    case Level::NonText:
        return 3.0;
    case Level::AaaNormalText:
        return 7.0;
    }
    return 21.0;
}

bool Passes(double ratio, Level level)
{
    return ratio >= RequiredRatio(level);
}

Channels AtLightness(const CssColor::Oklch &base, int step)
{
    return Encoded(Path(base.chroma, base.hue).linearAt(lightnessOf(step)));
}

Suggestions NearestPassing(const Channels &adjusted, const Channels &other, double required)
{
    const auto [r, g, b] = adjusted;
    const CssColor::Oklch base = CssColor::OklchOf(r, g, b);
    const double otherLuminance = RelativeLuminance(other);
    // Where black fails, no colour passes by being darker than the other, and
    // where white fails none by being lighter: no luminance inside 0 to 1
    // would do, and the search does not walk to the end to find that out.
    constexpr double Never = std::numeric_limits<double>::infinity();
    const double darkBound = Ratio({0, 0, 0}, other) >= required
                                 ? (otherLuminance + 0.05) / required - 0.05
                                 : -Never;
    const double lightBound = Ratio({255, 255, 255}, other) >= required
                                  ? required * (otherLuminance + 0.05) - 0.05
                                  : Never;

    // The nearest steps strictly below and above the colour's own lightness.
    const double scaled = base.lightness * LightnessSteps;
    const int darkerFrom = std::min(LightnessSteps, int(std::ceil(scaled)) - 1);
    const int lighterFrom = std::max(0, int(std::floor(scaled)) + 1);
    const Path path(base.chroma, base.hue);
    return {nearestOnSide(path, darkerFrom, -1, darkBound, lightBound, other, required),
            nearestOnSide(path, lighterFrom, +1, darkBound, lightBound, other, required)};
}

} // namespace Contrast
