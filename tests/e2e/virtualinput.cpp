// Gives a headless Wayland compositor's seat a pointer and a keyboard, as
// devices plugged in would: a compositor without input devices offers its
// clients neither, so a picker on it could never be clicked. The pointer is a
// device of the wlr virtual pointer protocol, which the compositor's own seat
// commands then move and click; the keyboard, of the virtual keyboard
// protocol, types the keys of waylandinput.h's lines. One keyboard serves
// every line: keyboards that come and go confuse clients that read the keymap
// as they start.
//
// Debian ships no description of these protocols for wayland-scanner, so their
// interfaces are written out here as the scanner would write them.

#include "waylandinput.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace {

extern const wl_interface virtualPointerInterface;
extern const wl_interface virtualKeyboardInterface;

const wl_interface *pointerTypes[] = {&wl_seat_interface, &virtualPointerInterface};
const wl_interface *keyboardTypes[] = {&wl_seat_interface, &virtualKeyboardInterface};
const wl_interface *noTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};

const wl_message pointerManagerRequests[] = {
    {"create_virtual_pointer", "?on", pointerTypes},
    {"destroy", "", noTypes},
};
const wl_interface pointerManagerInterface = {"zwlr_virtual_pointer_manager_v1", 1, 2, pointerManagerRequests, 0,
                                              nullptr};
const wl_message pointerRequests[] = {
    {"motion", "uff", noTypes},
    {"motion_absolute", "uuuuu", noTypes},
    {"button", "uuu", noTypes},
    {"axis", "uuf", noTypes},
    {"frame", "", noTypes},
    {"axis_source", "u", noTypes},
    {"axis_stop", "uu", noTypes},
    {"axis_discrete", "uufi", noTypes},
    {"destroy", "", noTypes},
};
const wl_interface virtualPointerInterface = {"zwlr_virtual_pointer_v1", 1, 9, pointerRequests, 0, nullptr};

const wl_message keyboardManagerRequests[] = {
    {"create_virtual_keyboard", "on", keyboardTypes},
};
const wl_interface keyboardManagerInterface = {"zwp_virtual_keyboard_manager_v1", 1, 1, keyboardManagerRequests,
                                               0, nullptr};
enum KeyboardRequest { Keymap = 0, Key = 1, Modifiers = 2 };
const wl_message keyboardRequests[] = {
    {"keymap", "uhu", noTypes},
    {"key", "uuu", noTypes},
    {"modifiers", "uuuu", noTypes},
    {"destroy", "", noTypes},
};
const wl_interface virtualKeyboardInterface = {"zwp_virtual_keyboard_v1", 1, 4, keyboardRequests, 0, nullptr};

struct Globals
{
    wl_seat *seat = nullptr;
    wl_proxy *pointerManager = nullptr;
    wl_proxy *keyboardManager = nullptr;
};

// The default keymap (evdev rules, a US keyboard), handed over in a file, and
// the state that tells the modifiers after each key: the compositor takes
// them from the keyboard as they are sent.
struct Keyboard : public WaylandInput::Devices
{
    wl_proxy *device = nullptr;
    xkb_context *context = nullptr;
    xkb_keymap *keymap = nullptr;
    xkb_state *state = nullptr;

    bool start()
    {
        context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        keymap = context ? xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
        state = keymap ? xkb_state_new(keymap) : nullptr;
        char *text = state ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
        if (!text)
            return false;
        const size_t size = std::strlen(text) + 1;
        const int fd = memfd_create("keymap", MFD_CLOEXEC);
        const bool written = fd >= 0 && write(fd, text, size) == ssize_t(size);
        if (written)
            wl_proxy_marshal(device, Keymap, uint32_t(XKB_KEYMAP_FORMAT_TEXT_V1), fd, uint32_t(size));
        if (fd >= 0)
            close(fd);
        std::free(text);
        return written;
    }

    uint32_t time = 0;

    void key(uint32_t code, bool pressed) override
    {
        wl_proxy_marshal(device, Key, ++time, code,
                         uint32_t(pressed ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED));
        // Evdev codes are the keymap's less 8.
        xkb_state_update_key(state, code + 8, pressed ? XKB_KEY_DOWN : XKB_KEY_UP);
        wl_proxy_marshal(device, Modifiers, xkb_state_serialize_mods(state, XKB_STATE_MODS_DEPRESSED),
                         xkb_state_serialize_mods(state, XKB_STATE_MODS_LATCHED),
                         xkb_state_serialize_mods(state, XKB_STATE_MODS_LOCKED),
                         xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE));
    }
};

} // namespace

int main()
{
    WaylandInput input("virtualinput");
    Globals globals;
    const bool connected = input.connect([&](wl_registry *registry, uint32_t name, const char *interface,
                                             uint32_t) {
        if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals.seat)
            globals.seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        else if (std::strcmp(interface, pointerManagerInterface.name) == 0)
            globals.pointerManager =
                static_cast<wl_proxy *>(wl_registry_bind(registry, name, &pointerManagerInterface, 1));
        else if (std::strcmp(interface, keyboardManagerInterface.name) == 0)
            globals.keyboardManager =
                static_cast<wl_proxy *>(wl_registry_bind(registry, name, &keyboardManagerInterface, 1));
    });
    if (!connected)
        return 1;
    if (!globals.seat || !globals.pointerManager || !globals.keyboardManager)
        return input.fail("the compositor offers no seat or no virtual input"), 1;
    wl_proxy_marshal_constructor(globals.pointerManager, 0, &virtualPointerInterface, globals.seat, nullptr);
    Keyboard keyboard;
    keyboard.device =
        wl_proxy_marshal_constructor(globals.keyboardManager, 0, &virtualKeyboardInterface, globals.seat, nullptr);
    if (!keyboard.start() || !input.roundtrip())
        return input.fail("the devices were not made"), 1;
    return input.serve(keyboard);
}
