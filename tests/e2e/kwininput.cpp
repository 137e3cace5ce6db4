// Gives a headless KWin's seat a pointer and a keyboard through its fake input
// protocol (org_kde_kwin_fake_input, which KWin offers to every client when
// KWIN_WAYLAND_NO_PERMISSION_CHECKS is set), and serves the lines of
// waylandinput.h: keys, "move X Y" and "click X Y".
//
// The protocol's description (plasma-wayland-protocols) is not run through
// wayland-scanner here; its interface is written out as the scanner would.

#include "waylandinput.h"

#include <wayland-client.h>

#include <cstring>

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

class FakeInput : public WaylandInput::Devices
{
public:
    wl_proxy *device = nullptr;

    void key(uint32_t code, bool pressed) override { press(KeyboardKey, code, pressed); }
    bool moveTo(double x, double y) override
    {
        wl_proxy_marshal(device, PointerMotionAbsolute, wl_fixed_from_double(x), wl_fixed_from_double(y));
        return true;
    }
    bool button(bool pressed) override
    {
        press(Button, LeftButton, pressed);
        return true;
    }

private:
    void press(Request request, uint32_t code, bool pressed)
    {
        wl_proxy_marshal(device, request, code,
                         uint32_t(pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED));
    }
};

} // namespace

int main()
{
    WaylandInput input("kwininput");
    FakeInput fakeInput;
    const bool connected = input.connect([&](wl_registry *registry, uint32_t name, const char *interface,
                                             uint32_t version) {
        if (std::strcmp(interface, fakeInputInterface.name) == 0 && version >= 4)
            fakeInput.device = static_cast<wl_proxy *>(wl_registry_bind(registry, name, &fakeInputInterface, 4));
    });
    if (!connected)
        return 1;
    if (!fakeInput.device)
        return input.fail("KWin offers no fake input (version 4)"), 1;
    wl_proxy_marshal(fakeInput.device, Authenticate, "kwininput", "end-to-end tests");
    if (!input.roundtrip())
        return 1;
    return input.serve(fakeInput);
}
