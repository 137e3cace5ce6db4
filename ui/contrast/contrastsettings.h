#pragma once

#include <QString>

#include <array>

// What the contrast window remembers from one run to the next: which colour
// follows the main window, and the two colours as they were last set. The file
// is the user's Tintbox settings file (on Linux
// $XDG_CONFIG_HOME/tintbox/tintbox.conf, by default ~/.config/tintbox/), group
// [ContrastCheck].
namespace ContrastSettings {

enum class Follows { Text, Background, Neither };

struct State
{
    Follows follows = Follows::Text;
    std::array<int, 3> text{0, 0, 0};
    std::array<int, 3> background{255, 255, 255};
};

// A missing, unreadable or damaged file, or one with a value that is not one
// of those written, gives the defaults above, without a message.
State load();
// Failures to write are silent: the window works on without them. What was
// damaged in the file is replaced, the other groups kept.
void save(const State &state);

QString fileName();

} // namespace ContrastSettings
