#pragma once

#include <QList>

#include <array>

class SettingsText;

// The colours used last: picked from the screen or copied. Newest first,
// each once, at most Limit. Kept in the settings file, [RecentColors]
// Colors=#RRGGBB #RRGGBB ...; every add reads the list and writes it back
// under the settings file's lock, so adds from several programs at once all
// stay. The writes are made on a thread of their own (RecentColorsWriter):
// add() and clear() never wait.
namespace RecentColors {

using Color = std::array<int, 3>;
inline constexpr int Limit = 12;

// A missing, unreadable or damaged file, or a list holding anything but
// #RRGGBB codes, gives an empty list without a message. Of a longer list the
// first Limit colours are read, and the rest not looked at. The adds and
// clears not yet written are in it.
QList<Color> load();
// Puts the colour first, taking it out of where it stood. Failures are
// silent: the colour is only not remembered.
void add(const Color &color);
void clear();
// Waits until the adds and clears made so far are written (or given up, when
// another program holds the lock for one more wait); the application object
// does so as it ends.
void flush();

// The list with the colour added, as add() writes it.
QList<Color> added(QList<Color> list, const Color &color);

// The list as the settings hold it, and written into them.
QList<Color> read(const SettingsText &file);
void write(SettingsText &file, const QList<Color> &list);

} // namespace RecentColors
