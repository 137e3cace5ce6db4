/*
 * Connects to the compositor, hands each global its registry announces to the caller's binder, and
 * turns each line of standard input into calls on a helper's Devices. connect must run first,
 * since it sets the display that roundtrip and serve use. serve parses each line with serveLine,
 * then round-trips so that "done" is printed only after the compositor has taken the line's
 * events.
 */
#include "waylandinput.h"

#include <wayland-client.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// data is the address of m_bind given at registration, so the binder lives as long as the
// WaylandInput does.
void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    (*static_cast<WaylandInput::Binder *>(data))(registry, name, interface, version);
}

void globalRemove(void *, wl_registry *, uint32_t)
{
}

const wl_registry_listener registryListener = {global, globalRemove};

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

// The defaults report no pointer, so a move or click line fails for a keyboard-only helper.
bool WaylandInput::Devices::moveTo(double, double)
{
    return false;
}

bool WaylandInput::Devices::button(bool)
{
    return false;
}

WaylandInput::WaylandInput(const char *name)
    : m_name(name)
{
}

WaylandInput::~WaylandInput()
{
    if (m_registry)
        wl_registry_destroy(m_registry);
    if (m_display)
        wl_display_disconnect(m_display);
}

bool WaylandInput::connect(Binder bind)
{
    m_display = wl_display_connect(nullptr);
    if (!m_display)
        return fail("no Wayland display");
    // The binder is stored before the listener is added, because the round trip below delivers the
    // globals to it.
    m_bind = std::move(bind);
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &registryListener, &m_bind);
    return roundtrip();
}

bool WaylandInput::roundtrip()
{
    return wl_display_roundtrip(m_display) >= 0 || fail("the compositor is gone");
}

bool WaylandInput::fail(const char *why) const
{
    std::fprintf(stderr, "%s: %s\n", m_name, why);
    return false;
}

int WaylandInput::serve(Devices &devices)
{
    say("ready");
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!serveLine(devices, line.c_str()) || !roundtrip())
            return 1;
        say("done");
    }
    return 0;
}

bool WaylandInput::serveLine(Devices &devices, const char *line)
{
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "click" || word == "move") {
        double x = 0;
        double y = 0;
        words >> x >> y;
        if (!devices.moveTo(x, y))
            return fail("this helper has no pointer");
        if (word == "move")
            return true;
        // A round trip after the move and after the press makes the compositor take each step on
        // its own, as a hand's click does.
        return roundtrip() && devices.button(true) && roundtrip() && devices.button(false);
    }
    // Each word is a chord: "29+18 1" presses 29 then 18, releases 18 then 29, then presses and
    // releases 1.
    std::istringstream chords(line);
    std::string chord;
    while (chords >> chord) {
        std::vector<uint32_t> keys;
        std::istringstream codes(chord);
        std::string code;
        while (std::getline(codes, code, '+'))
            keys.push_back(uint32_t(std::stoul(code)));
        for (const uint32_t key : keys)
            devices.key(key, true);
        for (auto key = keys.rbegin(); key != keys.rend(); ++key)
            devices.key(*key, false);
    }
    return true;
}
