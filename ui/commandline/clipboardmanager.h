#pragma once

// The clipboard manager of an X11 desktop: the program that owns the
// CLIPBOARD_MANAGER selection. When the program ends while it owns the
// clipboard, the toolkit hands the clipboard's data to that manager and waits
// for it (up to five seconds); without one, the data ends with the program.
namespace ClipboardManager {

// False where the program does not run on an X server.
bool runs();

} // namespace ClipboardManager
