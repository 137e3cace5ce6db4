#pragma once

class QColor;
class QString;

// The copy of `tintbox --pick --copy`. The clipboard is served by
// tintbox-clipboard, a small program beside this one, started in a session
// of its own with its standard streams away from the caller's: it holds the
// clipboard once this program has ended (where the desktop keeps nothing of
// its own), and whoever reads this program's output, or waits for it, gets
// its end at once.
namespace ClipboardServer {

// Puts the text, with the colour as colour data, on the clipboard, and waits
// until tintbox-clipboard says it holds it. Empty on success, else why not
// (a sentence to follow "Cannot put the code on the clipboard: ").
QString hand(const QString &text, const QColor &color);

} // namespace ClipboardServer
