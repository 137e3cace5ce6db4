#pragma once

#include "settingstext.h"

#include <QString>

#include <functional>

// The user's Tintbox settings file (on Linux $XDG_CONFIG_HOME/tintbox/
// tintbox.conf, by default ~/.config/tintbox/), which several windows and
// command-line picks share. It is read as SettingsText reads it, and only
// when it is a regular file of at most MaxBytes: anything else (a named pipe,
// a device, a folder, also through a symbolic link) reads as empty without
// being opened for long, and is never replaced. A change reads the file,
// changes it and replaces it whole, atomically, holding a lock of its own
// ("tintbox.conf.edit.lock") from the read to the write, so that no two
// programs build on the same old value.
namespace SettingsFile {

inline constexpr qsizetype MaxBytes = 4 * 1024 * 1024;
// How long a change waits for another program's lock by default.
inline constexpr int LockWaitMilliseconds = 3000;

QString fileName();

// The settings as the file holds them now; empty for a file that is missing,
// unreadable, too large or no regular file.
SettingsText read();
enum class Change { Written, LockBusy, Failed };

// Reads, changes and writes the file under the lock, waiting for it at most
// waitMilliseconds. What was damaged is not written back; a file too large is
// replaced by the change alone. Unless Written, the file is as it was:
// another program held the lock all along, or the file is no regular file,
// cannot be read or cannot be written.
Change tryChange(const std::function<void(SettingsText &)> &changer,
                 int waitMilliseconds = LockWaitMilliseconds);
// True when written.
bool change(const std::function<void(SettingsText &)> &changer);

} // namespace SettingsFile
