#pragma once

#include <QSettings>
#include <QString>

#include <functional>

// The user's Tintbox settings file (on Linux $XDG_CONFIG_HOME/tintbox/
// tintbox.conf, by default ~/.config/tintbox/), which several windows and
// command-line picks share. QSettings writes it whole, atomically, and merges
// the keys another program wrote meanwhile; a change that reads a value and
// writes it back (a list that grows) also holds a lock of its own
// ("tintbox.conf.edit.lock") from the read to the write, so that no two
// programs build on the same old value.
namespace SettingsFile {

QString fileName();

// The settings as the file holds them now.
void read(const std::function<void(const QSettings &)> &reader);
// Reads, changes and writes the file under the lock. A damaged file is
// emptied first, as nothing of it could be kept. False when the lock or the
// write failed; the file is then as it was.
bool change(const std::function<void(QSettings &)> &changer);

} // namespace SettingsFile
