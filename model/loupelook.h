#pragma once

#include <array>

// How the loupe of a pick from the screen looks: its zoom (on-screen pixels
// for each device pixel shown) and the side of the square of device pixels
// whose mean is picked. Both are remembered in the settings file, [Loupe]
// Zoom= and Square=.
struct LoupeLook
{
    int zoom = 11;
    int square = 1;

    bool operator==(const LoupeLook &) const = default;
};

namespace LoupeLooks {

inline constexpr std::array<int, 9> Zooms = {2, 3, 4, 6, 8, 11, 16, 24, 32};
inline constexpr int LargestSquare = 15;

// The next zoom step up or down; the last one stays.
int zoomedIn(int zoom);
int zoomedOut(int zoom);
// The next odd square side up or down, between 1 and LargestSquare.
int grown(int square);
int shrunk(int square);

bool isZoom(int zoom);
// Odd, from 1 to LargestSquare.
bool isSquare(int square);

// A missing or damaged value gives the default.
LoupeLook load();
// Failures are silent: the look is only not remembered.
void save(const LoupeLook &look);

} // namespace LoupeLooks
