// Gives a headless KWin's seat a pointer and a keyboard through its fake input
// protocol (org_kde_kwin_fake_input, which KWin offers to every client when
// KWIN_WAYLAND_NO_PERMISSION_CHECKS is set). It reads lines on standard input:
//
//   click X Y     moves the pointer to X Y in the compositor's coordinates and
//                 clicks the left button
//   move X Y      moves the pointer there
//   29+18 1       chords of evdev key codes: Ctrl+E (pressed in order, let go
//                 in reverse), then Escape
//
// Prints "ready" once KWin took the device, and "done" after each line once
// KWin has taken its events.
//
// The protocol's description (plasma-wayland-protocols) is not run through
// wayland-scanner here; its interface is written out as the scanner would.

#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const wl_interface *noTypes[] = {nullptr, nullptr};

enum Request {
    Authenticate = 0,
    PointerMotion = 1,
    Button = 2,
    Axis = 3,
    PointerMotionAbsolute = 9,
    KeyboardKey = 10,
};
const wl_message fakeInputRequests[] = {
    {"authenticate", "ss", noTypes},
    {"pointer_motion", "ff", noTypes},
    {"button", "uu", noTypes},
    {"axis", "uf", noTypes},
    {"touch_down", "2uff", noTypes},
    {"touch_motion", "2uff", noTypes},
    {"touch_up", "2u", noTypes},
    {"touch_cancel", "2", noTypes},
    {"touch_frame", "2", noTypes},
    {"pointer_motion_absolute", "3ff", noTypes},
    {"keyboard_key", "4uu", noTypes},
};
const wl_interface fakeInputInterface = {"org_kde_kwin_fake_input", 4, 11, fakeInputRequests, 0, nullptr};

constexpr uint32_t LeftButton = 0x110;  // BTN_LEFT

void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *fakeInput = static_cast<wl_proxy **>(data);
    if (std::strcmp(interface, fakeInputInterface.name) == 0 && version >= 4)
        *fakeInput = static_cast<wl_proxy *>(wl_registry_bind(registry, name, &fakeInputInterface, 4));
}

void globalRemove(void *, wl_registry *, uint32_t)
{
}

const wl_registry_listener registryListener = {global, globalRemove};

void moveTo(wl_proxy *fakeInput, double x, double y)
{
    wl_proxy_marshal(fakeInput, PointerMotionAbsolute, wl_fixed_from_double(x), wl_fixed_from_double(y));
}

void press(wl_proxy *fakeInput, Request request, uint32_t code, bool pressed)
{
    wl_proxy_marshal(fakeInput, request, code,
                     uint32_t(pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED));
}

} // namespace

int main()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "kwininput: no Wayland display\n");
        return 1;
    }
    wl_proxy *fakeInput = nullptr;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &fakeInput);
    wl_display_roundtrip(display);
    if (!fakeInput) {
        std::fprintf(stderr, "kwininput: KWin offers no fake input (version 4)\n");
        return 1;
    }
    wl_proxy_marshal(fakeInput, Authenticate, "kwininput", "end-to-end tests");
    if (wl_display_roundtrip(display) < 0)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "click" || word == "move") {
            double x = 0;
            double y = 0;
            words >> x >> y;
            moveTo(fakeInput, x, y);
            if (word == "click") {
                // Apart, as a hand's click: a picker may act on the press.
                wl_display_roundtrip(display);
                press(fakeInput, Button, LeftButton, true);
                wl_display_roundtrip(display);
                press(fakeInput, Button, LeftButton, false);
            }
        } else {
            std::istringstream chords(line);
            std::string chord;
            while (chords >> chord) {
                std::vector<uint32_t> keys;
                std::istringstream codes(chord);
                std::string code;
                while (std::getline(codes, code, '+'))
                    keys.push_back(uint32_t(std::stoul(code)));
                for (const uint32_t key : keys)
                    press(fakeInput, KeyboardKey, key, true);
                for (auto key = keys.rbegin(); key != keys.rend(); ++key)
                    press(fakeInput, KeyboardKey, *key, false);
            }
        }
        if (wl_display_roundtrip(display) < 0)
            return 1;
        std::printf("done\n");
        std::fflush(stdout);
    }
    return 0;
}
