#pragma once

#include <QString>

#include <array>

// The numbers of the Adjust panel: a colour as hue, saturation and lightness
// in two models, and the way back to channel values. They are the numbers of
// CssColor's hsl() and oklch(), to one step finer, and colours outside sRGB
// are brought inside by GamutFit's rule.
namespace AdjustColor {

using Channels = std::array<int, 3>;

enum class Model { Hsl, Oklch };

// The three coordinates in the order the panel shows them:
//   HSL    hue in degrees, saturation and lightness in percent;
//   OKLCH  lightness in percent, chroma, hue in degrees.
using Coordinates = std::array<double, 3>;
inline constexpr int HueIndex[2] = {0, 2};

// The panel's step for each coordinate, in the units above, and how many of
// them the coordinate spans: tenths (of a degree or percent) everywhere,
// thousandths for the chroma, up to 0.33, a little beyond what sRGB reaches.
struct Range
{
    int steps;       // the largest value in units of `unit`
    double unit;     // one step of the shown number
    int decimals;    // digits after the point
};
Range RangeOf(Model model, int coordinate);

// The unrounded coordinates of a colour; a grey has hue 0.
Coordinates CoordinatesOf(Model model, const Channels &color);
// The coordinates as the panel shows them, in steps of RangeOf's unit,
// rounded as the CSS forms round (halves up, exactly for HSL); a grey has hue
// 0 and a hue that rounds to 360 is 0.
std::array<int, 3> ShownOf(Model model, const Channels &color);
// A grey: no hue to keep or to show.
bool IsGrey(Model model, const Channels &color);

// The colour of coordinates, channels rounded halves up. Values outside
// their ranges are held to them; an OKLCH colour outside sRGB is brought
// inside at its lightness and hue, with the largest chroma there.
Channels ChannelsOf(Model model, const Coordinates &coordinates);
// The chroma that ChannelsOf uses for OKLCH coordinates.
double FittedChroma(const Coordinates &oklch);
// Whether OKLCH coordinates lie inside sRGB as they are.
bool InsideSrgb(const Coordinates &oklch);
// ChannelsOf and, for OKLCH, InsideSrgb at once, for the many colours of a
// slider's groove: one conversion where the colour lies inside.
struct Sample
{
    Channels color;
    bool inside;
};
Sample SampleOf(Model model, const Coordinates &coordinates);

// The lighter and darker steps: OKLCH lightness 95, 90, 80 ... 10 percent,
// the colour's hue and chroma kept as far as sRGB allows, and their names in
// the custom properties, 50, 100, 200 ... 900.
inline constexpr std::array<int, 10> StepLightness = {95, 90, 80, 70, 60, 50, 40, 30, 20, 10};
inline constexpr std::array<int, 10> StepName = {50, 100, 200, 300, 400, 500, 600, 700, 800, 900};
std::array<Channels, 10> StepsOf(const Channels &color);
// "--color-50: #F9EEEC;" and so on, one a line, each line ended.
QString StepsCss(const std::array<Channels, 10> &steps);

} // namespace AdjustColor
