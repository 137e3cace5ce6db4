#pragma once

#include "handoff.h"

#include <chrono>

class QString;

// The copy of `tintbox --pick --copy`. The clipboard is served by
// tintbox-clipboard, a small program beside this one, started in a session
// of its own with its standard streams away from the caller's: it holds the
// clipboard once this program has ended (where the desktop keeps nothing of
// its own), and whoever reads this program's output, or waits for it, gets
// its end at once.
namespace ClipboardLauncher {

// Long enough for a desktop that opens a window to give the copy the
// keyboard; tintbox-clipboard gives up on that after three seconds.
inline constexpr std::chrono::milliseconds AnswerTimeout{10000};

// tintbox-clipboard beside this program.
QString helperPath();

// Starts the helper at the path, hands it the text with the colour as
// colour data, and waits until it says it holds the clipboard. A helper
// silent past the timeout is killed. Empty on success, else why not (a
// sentence to follow "Cannot put the code on the clipboard: ").
QString hand(const QString &helper, const QString &text, const HandOff::Rgb &color,
             std::chrono::milliseconds timeout = AnswerTimeout);

} // namespace ClipboardLauncher
