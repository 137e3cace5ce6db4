#pragma once

class Handshake;
class Offer;

// Owns the X11 CLIPBOARD selection with a window of its own and answers
// whoever pastes. Where a clipboard manager runs, it is asked to save the
// data (SAVE_TARGETS): once it has, it keeps the code and this program ends;
// a manager that does not answer or refuses leaves the serving to this
// program. Serving ends when another program takes the clipboard or clears
// it, or when the X server goes away.
namespace X11Owner {

// The exit status: 0 once the clipboard is no longer this program's, 1 when
// the copy failed (the handshake says why) or the X server went away.
int serve(const Offer &offer, Handshake &handshake);

} // namespace X11Owner
