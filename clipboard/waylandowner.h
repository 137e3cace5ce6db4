#pragma once

class Handshake;
class Offer;
struct wl_display;

// Owns the Wayland clipboard (the seat's selection) and answers whoever
// pastes. A compositor that offers the wlr data-control protocol (wlroots
// compositors such as sway, and KWin) takes the selection from any client.
// Others (GNOME's mutter) take it only from the client that has the keyboard
// focus, with the serial of an input event it got: a small window without
// content is opened for that, and closed once the selection is set. Serving
// ends when another program takes the clipboard (once the pastes begun are
// written or given up at their deadline) or when the compositor goes away.
namespace WaylandOwner {

// The exit status: 0 once the clipboard is no longer this program's, 1 when
// the copy failed (the handshake says why) or the compositor went away.
int serve(wl_display *display, const Offer &offer, Handshake &handshake);

} // namespace WaylandOwner
