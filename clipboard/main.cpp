// tintbox-clipboard < REQUEST
//
// Keeps a code that `tintbox --pick --copy` picked on the clipboard once
// tintbox itself has ended: on the X server or Wayland display of its
// environment (Wayland first: under Xwayland the compositor's X window
// manager claims to keep the clipboard but keeps nothing), with the colour's
// data when a colour is given. The code and its colour come on standard
// input (handoff.h). Says on standard output whether it holds the clipboard,
// then serves it until another program takes it over. tintbox starts it in a
// session of its own, away from its caller's terminal and pipes.

#include "handoff.h"
#include "handshake.h"
#include "offer.h"
#include "standardstreams.h"
#include "waylandowner.h"
#include "x11owner.h"

#include <wayland-client.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// The starter writes the whole request at once.
constexpr std::chrono::milliseconds RequestTimeout{5000};
// A header line's worth beyond the longest code.
constexpr size_t MaxRequestBytes = HandOff::MaxTextBytes + 64;

// Standard input up to its end; none when it does not end in time or runs
// past any request. Waits in poll(): the descriptor may be shared with
// whoever started this program, so its flags are left as they are.
std::optional<std::string> readInput()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + RequestTimeout;
    std::string input;
    char buffer[65536];
    while (input.size() <= MaxRequestBytes) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready{STDIN_FILENO, POLLIN, 0};
        const int polled = left > 0 ? ::poll(&ready, 1, int(left)) : 0;
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return std::nullopt;
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n == 0)
            return input;
        if (n > 0)
            input.append(buffer, size_t(n));
        else if (errno != EINTR && errno != EAGAIN)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **)
{
    StandardStreams::openClosed();
    // A reader that closes its end early must not end the serving.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc != 1) {
        std::fputs("usage: tintbox-clipboard < REQUEST (written by tintbox --pick --copy)\n", stderr);
        return 64;
    }
    Handshake handshake;
    const std::optional<std::string> input = readInput();
    const std::optional<HandOff::Request> request = input ? HandOff::decode(*input) : std::nullopt;
    if (!request) {
        handshake.failed("tintbox-clipboard was not given the whole code");
        return 64;
    }
    // Nothing more comes on standard input.
    const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDIN_FILENO);
        ::close(null);
    }
    const Offer offer(request->text, request->color);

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
