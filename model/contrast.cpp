#include "contrast.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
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
constexpr double Tolerance = 1e-9;

// Whether a linear channel is on the inner side of 1 (top) or of 0.
bool onInnerSide(double value, bool top)
{
    return top ? value <= 1 + Tolerance : value >= -Tolerance;
}

bool inGamut(const std::array<double, 3> &linear)
{
    return std::all_of(linear.begin(), linear.end(),
                       [](double v) { return onInnerSide(v, false) && onInnerSide(v, true); });
}

// One linear channel along a line of one lightness and hue, a cubic in the
// chroma c: k[0] + k[1] c + k[2] c^2 + k[3] c^3.
struct Cubic
{
    double at(double c) const { return k[0] + c * (k[1] + c * (k[2] + c * k[3])); }

    std::array<double, 4> k;
};
using ChannelCubics = std::array<Cubic, 3>;

std::array<double, 3> valuesAt(const ChannelCubics &channels, double c)
{
    return {channels[0].at(c), channels[1].at(c), channels[2].at(c)};
}

// The ends of the pieces of 0 to end on which a cubic only rises or only
// falls: 0, the chromas between where its slope is zero, and end.
struct Pieces
{
    std::array<double, 4> ends;
    int count;
};

Pieces monotonePieces(const Cubic &f, double end)
{
    Pieces pieces{{0.0}, 1};
    // The slope is a c^2 + b c + d; the roots in the form that loses no
    // digits to cancellation. A double root turns nothing.
    const double a = 3 * f.k[3];
    const double b = 2 * f.k[2];
    const double d = f.k[1];
    const double discriminant = b * b - 4 * a * d;
    if (discriminant > 0) {
        const double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
        std::array<double, 2> roots = {q / a, d / q};
        std::sort(roots.begin(), roots.end());
        for (double root : roots) {
            if (root > 0 && root < end)
                pieces.ends[pieces.count++] = root;
        }
    }
    pieces.ends[pieces.count++] = end;
    return pieces;
}

// The largest chroma from 0 to `chroma` whose colour is inside sRGB, for a
// `chroma` whose colour is outside. The
// chromas inside are not always one interval (near the blue primary's hue
// they are two), so halving between the grey and `chroma` may stop at the end
// of the lower one. Every interval ends at `chroma` or where a channel leaves
// 0 to 1 as the chroma grows; the largest inside is the highest of those ends
// that is inside, and the grey when none is.
double largestInside(const ChannelCubics &channels, double chroma)
{
    double largest = 0;
    for (const Cubic &f : channels) {
        const Pieces pieces = monotonePieces(f, chroma);
        for (int i = 1; i < pieces.count; ++i) {
            for (const bool top : {false, true}) {
                double inside = pieces.ends[i - 1];
                double outside = pieces.ends[i];
                if (!onInnerSide(f.at(inside), top) || onInnerSide(f.at(outside), top))
                    continue;  // it does not leave through this end here
                // Halving, to 2^-40 of the piece.
                for (int n = 0; n < 40; ++n) {
                    const double middle = (inside + outside) / 2;
                    (onInnerSide(f.at(middle), top) ? inside : outside) = middle;
                }
                if (inside > largest && inGamut(valuesAt(channels, inside)))
                    largest = inside;
            }
        }
    }
    return largest;
}

// A hue and chroma whose lightness moves.
struct Path
{
    explicit Path(const CssColor::Oklch &base)
        : chroma(base.chroma)
        , cosine(std::cos(base.hue * std::numbers::pi / 180.0))
        , sine(std::sin(base.hue * std::numbers::pi / 180.0))
        , lmsRootsPerChroma(CssColor::LmsRootsOfOklab(0, cosine, sine))
    {
    }

    // The linear channels at a lightness as cubics in the chroma: the cube
    // roots of LMS there are those of the grey plus the chroma times
    // lmsRootsPerChroma; each is cubed, and linear sRGB mixes the cubes.
    ChannelCubics channelsAt(double lightness) const
    {
        const std::array<double, 3> grey = CssColor::LmsRootsOfOklab(lightness, 0, 0);
        std::array<std::array<double, 3>, 4> terms{};  // [power of the chroma][LMS]
        for (int j = 0; j < 3; ++j) {
            const double p = grey[j];
            const double q = lmsRootsPerChroma[j];
            terms[0][j] = p * p * p;
            terms[1][j] = 3 * p * p * q;
            terms[2][j] = 3 * p * q * q;
            terms[3][j] = q * q * q;
        }
        ChannelCubics channels{};
        for (int power = 0; power < 4; ++power) {
            const std::array<double, 3> mixed = CssColor::LinearSrgbOfLms(terms[power]);
            for (int i = 0; i < 3; ++i)
                channels[i].k[power] = mixed[i];
        }
        return channels;
    }

    // The linear channels at the given lightness, with the largest chroma up
    // to the path's own that lies inside sRGB.
    std::array<double, 3> fitted(double lightness) const
    {
        // Most steps fit at the path's own chroma; only the others need the
        // cubics.
        std::array<double, 3> linear = CssColor::LinearSrgbOfOklab(lightness, chroma * cosine, chroma * sine);
        if (!inGamut(linear)) {
            const ChannelCubics channels = channelsAt(lightness);
            linear = valuesAt(channels, largestInside(channels, chroma));
        }
        for (double &v : linear)
            v = std::clamp(v, 0.0, 1.0);
        return linear;
    }

    double chroma;
    double cosine;
    double sine;
    std::array<double, 3> lmsRootsPerChroma;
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
    return rounded(Path(base).fitted(lightnessOf(step)));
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
    const Path path(base);
    return {nearestOnSide(path, darkerFrom, -1, darkBound, lightBound, other, required),
            nearestOnSide(path, lighterFrom, +1, darkBound, lightBound, other, required)};
}

} // namespace Contrast
