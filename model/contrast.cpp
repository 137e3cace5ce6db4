#include "contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace Contrast {
namespace {

constexpr double Weights[3] = {0.2126, 0.7152, 0.0722};

// The transfer function, worked out once for the channel values and for the
// halves between them, so that a search reads tables instead of computing
// powers.
struct Tables
{
    Tables()
    {
        for (int v = 0; v < 256; ++v)
            linear[v] = CssColor::LinearChannel(v);
        for (int v = 0; v < 255; ++v)
            roundsUp[v] = CssColor::LinearLight((v + 0.5) / 255.0);
    }

    std::array<double, 256> linear;
    // roundsUp[v]: the linear light from which a channel rounds to v + 1
    // rather than v; halves round up.
    std::array<double, 255> roundsUp;
};

const Tables &tables()
{
    static const Tables t;
    return t;
}

double weighted(const std::array<double, 3> &linear)
{
    return Weights[0] * linear[0] + Weights[1] * linear[1] + Weights[2] * linear[2];
}

// A hair of tolerance: white and the greys come back from OkLCh a few units
// in the last place beyond 0 or 1.
bool inGamut(const std::array<double, 3> &linear)
{
    constexpr double Tolerance = 1e-9;
    return std::all_of(linear.begin(), linear.end(),
                       [](double v) { return v >= -Tolerance && v <= 1 + Tolerance; });
}

// A hue and chroma whose lightness moves.
struct Path
{
    explicit Path(const CssColor::Oklch &base)
        : chroma(base.chroma)
        , cosine(std::cos(base.hue * std::numbers::pi / 180.0))
        , sine(std::sin(base.hue * std::numbers::pi / 180.0))
    {
    }

    std::array<double, 3> linearAt(double lightness, double c) const
    {
        return CssColor::LinearSrgbOfOklab(lightness, c * cosine, c * sine);
    }

    // The linear channels at the given lightness, the chroma reduced as
    // little as brings the colour inside sRGB.
    std::array<double, 3> fitted(double lightness) const
    {
        std::array<double, 3> linear = linearAt(lightness, chroma);
        if (!inGamut(linear)) {
            // Halving between the grey, which is inside, and the full chroma,
            // to 2^-24 of it.
            double inside = 0;
            double outside = chroma;
            for (int i = 0; i < 24; ++i) {
                const double middle = (inside + outside) / 2;
                (inGamut(linearAt(lightness, middle)) ? inside : outside) = middle;
            }
            linear = linearAt(lightness, inside);
        }
        for (double &v : linear)
            v = std::clamp(v, 0.0, 1.0);
        return linear;
    }

    double chroma;
    double cosine;
    double sine;
};

// The nearest whole channel values, as rounding the encoded values would give.
Channels rounded(const std::array<double, 3> &linear)
{
    const auto &halves = tables().roundsUp;
    Channels channels{};
    for (int i = 0; i < 3; ++i)
        channels[i] = int(std::upper_bound(halves.begin(), halves.end(), linear[i]) - halves.begin());
    return channels;
}

double lightnessOf(int step)
{
    return step / double(LightnessSteps);
}

// The search along one side. A colour passes when its luminance is at most
// darkBound or at least lightBound. Rounding a channel moves it by at most
// half of 1/255, which moves the luminance by less than 0.0045 (the steepest
// slope of the transfer function is 2.275, at 1). The luminance before
// rounding grows with the lightness, except near the blue primary's hue, where
// the edge of sRGB at one hue is not straight and the chroma that fits may
// leap, so that the luminance falls back by up to 0.006 as the lightness
// grows. Where the luminance lies inside the bounds by more than both, no
// step can pass, and the search leaps over those steps by halving; every
// other step is tried in turn.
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
    const auto luminanceAt = [&](int step) { return weighted(path.fitted(lightnessOf(step))); };
    const int last = direction < 0 ? 0 : LightnessSteps;

    for (int step = from; step >= 0 && step <= LightnessSteps;) {
        const std::array<double, 3> linear = path.fitted(lightnessOf(step));
        if (mayPass(weighted(linear))) {
            const Channels color = rounded(linear);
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
    const auto &linear = tables().linear;
    return weighted({linear[color[0]], linear[color[1]], linear[color[2]]});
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

QString RatioText(double ratio)
{
    const int hundredths = ShownHundredths(ratio);
    return QStringLiteral("%1.%2:1").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QString SpokenRatio(double ratio)
{
    const int hundredths = ShownHundredths(ratio);
    return QStringLiteral("%1.%2 to 1").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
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
    return rounded(Path(base).fitted(lightnessOf(step)));
}

Suggestions NearestPassing(const Channels &adjusted, const Channels &other, double required)
{
    const auto [r, g, b] = adjusted;
    const CssColor::Oklch base = CssColor::OklchOf(r, g, b);
    const double otherLuminance = RelativeLuminance(other);
    const double darkBound = (otherLuminance + 0.05) / required - 0.05;
    const double lightBound = required * (otherLuminance + 0.05) - 0.05;

    // The nearest steps strictly below and above the colour's own lightness.
    const double scaled = base.lightness * LightnessSteps;
    const int darkerFrom = std::min(LightnessSteps, int(std::ceil(scaled)) - 1);
    const int lighterFrom = std::max(0, int(std::floor(scaled)) + 1);
    const Path path(base);
    return {nearestOnSide(path, darkerFrom, -1, darkBound, lightBound, other, required),
            nearestOnSide(path, lighterFrom, +1, darkBound, lightBound, other, required)};
}

} // namespace Contrast
