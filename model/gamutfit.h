#pragma once

#include "csscolor.h"

#include <array>

// Bringing an OkLCh colour inside sRGB: at its own lightness and hue, with
// the largest chroma up to its own that sRGB holds there. The contrast
// suggestions and the Adjust panel both keep colours inside by this rule.
namespace GamutFit {

using Linear = std::array<double, 3>;
using Channels = std::array<int, 3>;

// Whether linear channels lie inside 0 to 1, with a hair of tolerance for
// the greys, which come back from OkLCh a few units in the last place beyond.
bool InGamut(const Linear &linear);

// A hue and the chroma wanted for it, at any lightness.
class HueLine
{
public:
    HueLine(double chroma, double hueDegrees);

    // The linear channels at a lightness 0 to 1 with the chroma the rule
    // gives, each held to 0 to 1.
    Linear linearAt(double lightness) const;
    // The chroma the rule gives at that lightness: the line's own when it
    // fits, else the largest that does.
    double chromaAt(double lightness) const;

private:
    double m_chroma;
    double m_cosine;
    double m_sine;
    std::array<double, 3> m_lmsRootsPerChroma;
};

// The nearest whole channel values 0 to 255 of linear channels 0 to 1, as
// rounding the encoded values would give (halves up).
Channels Encoded(const Linear &linear);

// The rule in one call: the channels of the colour brought inside sRGB.
Channels Fitted(const CssColor::Oklch &color);

} // namespace GamutFit
