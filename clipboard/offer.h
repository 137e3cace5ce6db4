#pragma once

#include "handoff.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a copy puts on the clipboard, as the main window's copy commands offer
// it: the code as text under each name that programs ask for text by, and,
// when a colour goes along, Qt's colour data (four 16-bit channels, red,
// green, blue and alpha, in the machine's byte order), which Qt and KDE
// programs paste as a colour.
class Offer
{
public:
    using Rgb = HandOff::Rgb;

    Offer(std::string text, std::optional<Rgb> color);

    // The names of the forms offered, as MIME types on Wayland and as the
    // X11 targets of the same names.
    const std::vector<std::string> &types() const { return m_types; }
    // The bytes of one form; none for a form not offered.
    std::optional<std::string> data(std::string_view type) const;

private:
    std::string m_text;
    std::optional<Rgb> m_color;
    std::vector<std::string> m_types;
};
