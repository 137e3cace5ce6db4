#pragma once

#include <cstdint>
#include <functional>

struct wl_display;
struct wl_registry;

// What the input helpers of the headless desktops share (kwininput,
// virtualinput): the connection to the compositor, the globals they bind, and
// the lines they serve on standard input, one at a time:
//
//   29+18 1       chords of evdev key codes: Ctrl+E (pressed in order, let go
//                 in reverse), then Escape
//   move X Y      moves the pointer to X Y in the compositor's coordinates
//   click X Y     moves it there and clicks the left button, press and
//                 release apart, as a hand's click: a picker may act on the
//                 press
//
// "ready" is printed once the devices are made, and "done" after each line once
// the compositor has taken its events.
class WaylandInput
{
public:
    // The devices of one helper. A helper without a pointer of its own keeps
    // the defaults, and a line for the pointer ends it with an error.
    class Devices
    {
    public:
        virtual ~Devices() = default;
        virtual void key(uint32_t code, bool pressed) = 0;
        virtual bool moveTo(double x, double y);
        virtual bool button(bool pressed);
    };

    // The name goes before each error message.
    explicit WaylandInput(const char *name);
    ~WaylandInput();
    WaylandInput(const WaylandInput &) = delete;
    WaylandInput &operator=(const WaylandInput &) = delete;

    // Connects to the compositor and offers each of its globals to bind.
    // False, saying why, without a compositor.
    using Binder = std::function<void(wl_registry *registry, uint32_t name, const char *interface, uint32_t version)>;
    bool connect(Binder bind);
    // Waits until the compositor has taken everything sent so far.
    bool roundtrip();
    // Prints "ready" and serves standard input's lines until it ends; the
    // exit status for main.
    int serve(Devices &devices);
    // An error message, with the helper's name; returns false.
    bool fail(const char *why) const;

private:
    bool serveLine(Devices &devices, const char *line);

    const char *m_name;
    wl_display *m_display = nullptr;
    wl_registry *m_registry = nullptr;
    Binder m_bind;
};
