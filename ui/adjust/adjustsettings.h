#pragma once

#include "adjustcolor.h"

// What the Adjust panel remembers from one run to the next: whether it is
// open and which model it shows. The file is the user's Tintbox settings
// file, group [AdjustColour]: Open=true or false, Model=HSL or OKLCH.
namespace AdjustSettings {

struct State
{
    bool open = false;
    AdjustColor::Model model = AdjustColor::Model::Hsl;
};

// A missing or damaged file, or a value not among those written, gives the
// default of that key, without a message.
State load();
// Failures to write are silent: the panel works on without them.
void save(const State &state);

} // namespace AdjustSettings
