#pragma once

#include "csscolor.h"

#include <QLocale>
#include <QString>

#include <array>
#include <optional>

// The contrast of two colours as the Web Content Accessibility Guidelines 2.2
// define it (contrast minimum, enhanced contrast, non-text contrast), and the
// nearest colours that reach a contrast. Colours are channel values 0 to 255,
// red, green and blue; callers guarantee the range.
namespace Contrast {

using Channels = std::array<int, 3>;

// Relative luminance, 0 to 1: each channel as a fraction c of 255 made linear,
// c / 12.92 up to 0.04045 and ((c + 0.055) / 1.055)^2.4 above, then weighted
// 0.2126 red, 0.7152 green and 0.0722 blue.
double RelativeLuminance(const Channels &color);
// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter luminance: 1 to 21, the same
// either way round.
double Ratio(const Channels &a, const Channels &b);

// The ratio as it is shown, in hundredths: cut, never rounded, and never more
// than the ratio itself, so that 4.4999 shows as 4.49 and a figure of 4.50 or
// more always means a ratio of at least 4.5.
int ShownHundredths(double ratio);
// "4.54:1" and, for a screen reader, "4.54 to 1", the figure written as the
// locale writes numbers ("4,54:1" in German).
QString RatioText(double ratio, const QLocale &locale = QLocale::c());
QString SpokenRatio(double ratio, const QLocale &locale = QLocale::c());
// A required ratio as a sentence names it: "4.5:1", "3:1".
QString RequiredRatioText(double required, const QLocale &locale = QLocale::c());

enum class Level {
    AaNormalText,   // 4.5
    AaLargeText,    // 3
    AaaNormalText,  // 7
    AaaLargeText,   // 4.5
    NonText,        // 3: interface parts and graphics
};
inline constexpr std::array<Level, 5> Levels = {Level::AaNormalText, Level::AaLargeText,
                                                Level::AaaNormalText, Level::AaaLargeText,
                                                Level::NonText};
double RequiredRatio(Level level);
// The unrounded ratio against the level; it agrees with the figure shown.
bool Passes(double ratio, Level level);

// The colours a search for a passing colour moves through: the OkLCh hue and
// chroma of a colour kept, its lightness in steps of 1 / LightnessSteps, the
// chroma reduced only as far as the sRGB gamut needs at that lightness, the
// channels rounded to whole values.
inline constexpr int LightnessSteps = 10000;
Channels AtLightness(const CssColor::Oklch &base, int step);

struct Suggestion
{
    Channels color;
    double ratio;
    int step;  // the lightness step it was made at
};
struct Suggestions
{
    std::optional<Suggestion> darker;   // nearest below the colour's lightness
    std::optional<Suggestion> lighter;  // nearest above it
};
// For a colour that is to change and one that stays, the colours of the
// first's hue and chroma (AtLightness) nearest to it in lightness, one darker
// and one lighter, whose ratio to the second is at least required; nothing on
// a side where none is.
Suggestions NearestPassing(const Channels &adjusted, const Channels &other, double required);

} // namespace Contrast
