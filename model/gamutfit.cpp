#include "gamutfit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace GamutFit {
namespace {

// A hair of tolerance: white and the greys come back from OkLCh a few units
// in the last place beyond 0 or 1.
constexpr double Tolerance = 1e-9;

// Whether a linear channel is on the inner side of 1 (top) or of 0.
bool onInnerSide(double value, bool top)
{
    return top ? value <= 1 + Tolerance : value >= -Tolerance;
}

bool inGamutHere(const std::array<double, 3> &linear)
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
                if (inside > largest && inGamutHere(valuesAt(channels, inside)))
                    largest = inside;
            }
        }
    }
    return largest;
}

// The linear light from which a channel rounds to v + 1 rather than v,
// for v = 0 to 254: a search reads the table instead of computing powers.
const std::array<double, 255> &roundsUp()
{
    static const std::array<double, 255> table = [] {
        std::array<double, 255> t{};
        for (int v = 0; v < 255; ++v)
            t[v] = CssColor::LinearLight((v + 0.5) / 255.0);
        return t;
    }();
    return table;
}

} // namespace

bool InGamut(const Linear &linear)
{
    return inGamutHere(linear);
}

HueLine::HueLine(double chroma, double hueDegrees)
    : m_chroma(chroma)
    , m_cosine(std::cos(hueDegrees * std::numbers::pi / 180.0))
    , m_sine(std::sin(hueDegrees * std::numbers::pi / 180.0))
    , m_lmsRootsPerChroma(CssColor::LmsRootsOfOklab(0, m_cosine, m_sine))
{
}

namespace {

// The linear channels at a lightness as cubics in the chroma: the cube roots
// of LMS there are those of the grey plus the chroma times lmsRootsPerChroma;
// each is cubed, and linear sRGB mixes the cubes.
ChannelCubics channelsAt(double lightness, const std::array<double, 3> &lmsRootsPerChroma)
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

} // namespace

double HueLine::chromaAt(double lightness) const
{
    // Most colours fit at the line's own chroma; only the others need the
    // cubics.
    if (inGamutHere(CssColor::LinearSrgbOfOklab(lightness, m_chroma * m_cosine, m_chroma * m_sine)))
        return m_chroma;
    return largestInside(channelsAt(lightness, m_lmsRootsPerChroma), m_chroma);
}

Linear HueLine::linearAt(double lightness) const
{
    std::array<double, 3> linear = CssColor::LinearSrgbOfOklab(lightness, m_chroma * m_cosine, m_chroma * m_sine);
    if (!inGamutHere(linear)) {
        const ChannelCubics channels = channelsAt(lightness, m_lmsRootsPerChroma);
        linear = valuesAt(channels, largestInside(channels, m_chroma));
    }
    for (double &v : linear)
        v = std::clamp(v, 0.0, 1.0);
    return linear;
}

Channels Encoded(const Linear &linear)
{
    const auto &halves = roundsUp();
    Channels channels{};
    for (int i = 0; i < 3; ++i)
        channels[i] = int(std::upper_bound(halves.begin(), halves.end(), linear[i]) - halves.begin());
    return channels;
}

Channels Fitted(const CssColor::Oklch &color)
{
    return Encoded(HueLine(color.chroma, color.hue).linearAt(color.lightness));
}

} // namespace GamutFit
