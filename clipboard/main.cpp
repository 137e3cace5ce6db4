// tintbox-clipboard TEXT [#RRGGBB]
//
// Keeps a code that `tintbox --pick --copy` picked on the clipboard once
// tintbox itself has ended: on the X server or Wayland display of its
// environment (Wayland first: under Xwayland the compositor's X window
// manager claims to keep the clipboard but keeps nothing), with the colour's
// data when a colour is given. Says on standard output whether it holds the
// clipboard, then serves it until another program takes it over. tintbox
// starts it in a session of its own, away from its caller's terminal and
// pipes.

#include "handshake.h"
#include "offer.h"
#include "waylandowner.h"
#include "x11owner.h"

#include <wayland-client.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

int main(int argc, char *argv[])
{
    // A reader that closes its end early must not end the serving.
    std::signal(SIGPIPE, SIG_IGN);
    std::optional<Offer::Rgb> color;
    if (argc == 3)
        color = Offer::parseColor(argv[2]);
    if (argc < 2 || argc > 3 || (argc == 3 && !color)) {
        std::fputs("usage: tintbox-clipboard TEXT [#RRGGBB]\n", stderr);
        return 64;
    }
    const Offer offer(argv[1], color);
    Handshake handshake;

    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) {
        if (wl_display *display = wl_display_connect(nullptr)) {
            const int status = WaylandOwner::serve(display, offer, handshake);
            wl_display_disconnect(display);
            return status;
        }
        const char *x11 = std::getenv("DISPLAY");
        if (!x11 || !*x11)
            return handshake.failed(std::string("cannot connect to the Wayland display ") + wayland);
    }
    return X11Owner::serve(offer, handshake);
}
