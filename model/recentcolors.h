#pragma once

#include <QList>

#include <array>

// The colours used last: picked from the screen or copied. Newest first,
// each once, at most Limit. Kept in the settings file, [RecentColors]
// Colors=#RRGGBB #RRGGBB ...; every add reads the list and writes it back
// under the settings file's lock, so adds from several programs at once all
// stay.
namespace RecentColors {

using Color = std::array<int, 3>;
inline constexpr int Limit = 12;

// A missing, unreadable or damaged file, or a list holding anything but
// #RRGGBB codes, gives an empty list without a message.
QList<Color> load();
// Puts the colour first, taking it out of where it stood. Failures are
// silent: the colour is only not remembered.
void add(const Color &color);
void clear();

// The list with the colour added, as add() writes it.
QList<Color> added(QList<Color> list, const Color &color);

} // namespace RecentColors
