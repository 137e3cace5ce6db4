#pragma once

#include "colorcodes.h"

#include <array>

// One named colour of the fixed sample palette.
struct SampleColor
{
    int index;
    const char *name;  // shown as the swatch's tooltip
    const char *code;  // RRGGBB, six upper-case hexadecimal digits

    // The colour the code names, as a packed colour value.
    constexpr quint32 colorValue() const
    {
        return ColorCodes::ColorValue(byte(0), byte(2), byte(4));
    }

private:
    constexpr int nibble(char c) const { return c <= '9' ? c - '0' : c - 'A' + 10; }
    constexpr int byte(int at) const { return 16 * nibble(code[at]) + nibble(code[at + 1]); }
};

inline constexpr int SampleColorCount = 129;

// The 129 sample colours in swatch order, left to right and top to bottom.
extern const std::array<SampleColor, SampleColorCount> SamplePalette;
