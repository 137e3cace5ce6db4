#include "waylandowner.h"

#include "handshake.h"
#include "offer.h"
#include "pastes.h"

#include "wlr-data-control-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

namespace WaylandOwner {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How long the compositor may take to give the copy's window the keyboard,
// and to show that it took the selection.
constexpr auto FocusTimeout = 3000ms;
constexpr auto SelectionTimeout = 1000ms;
// How long a compositor that read the code for itself is given to store it
// before its owner goes.
constexpr auto KeepingGrace = 500ms;
// How long one paste may take: a program that stops reading is given up then.
constexpr auto PasteTimeLimit = 5000ms;

struct Globals
{
    wl_seat *seat = nullptr;
    uint32_t capabilities = 0;
    zwlr_data_control_manager_v1 *control = nullptr;
    wl_data_device_manager *devices = nullptr;
    wl_compositor *compositor = nullptr;
    wl_shm *shm = nullptr;
    xdg_wm_base *shell = nullptr;
};

// What the compositor has said since the copy was set up.
struct Session
{
    const Offer *offer = nullptr;
    Pastes *pastes = nullptr;
    // Whether the selection changed to a non-empty one (ours, right after
    // it was set), and whether ours was replaced since.
    int selections = 0;
    bool cancelled = false;
    // Requests for the data so far.
    int sends = 0;
    // The serial of the keyboard's arrival at the copy's window.
    bool focused = false;
    uint32_t serial = 0;
};

template<typename... A>
void ignore(void *, A...)
{
}

void send(void *data, const char *type, int fd)
{
    auto *session = static_cast<Session *>(data);
    ++session->sends;
    if (auto bytes = session->offer->data(type))
        session->pastes->add(fd, std::move(*bytes));
    else
        ::close(fd);
}

void cancel(void *data)
{
    static_cast<Session *>(data)->cancelled = true;
}

void announce(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *globals = static_cast<Globals *>(data);
    const auto bind = [&](const wl_interface *type, uint32_t wanted) {
        return wl_registry_bind(registry, name, type, std::min(version, wanted));
    };
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = static_cast<wl_seat *>(bind(&wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0)
        globals->control = static_cast<zwlr_data_control_manager_v1 *>(bind(&zwlr_data_control_manager_v1_interface, 1));
    else if (std::strcmp(interface, wl_data_device_manager_interface.name) == 0)
        globals->devices = static_cast<wl_data_device_manager *>(bind(&wl_data_device_manager_interface, 3));
    else if (std::strcmp(interface, wl_compositor_interface.name) == 0)
        globals->compositor = static_cast<wl_compositor *>(bind(&wl_compositor_interface, 1));
    else if (std::strcmp(interface, wl_shm_interface.name) == 0)
        globals->shm = static_cast<wl_shm *>(bind(&wl_shm_interface, 1));
    else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0)
        globals->shell = static_cast<xdg_wm_base *>(bind(&xdg_wm_base_interface, 1));
}

const wl_registry_listener registryListener = {announce, ignore<wl_registry *, uint32_t>};

void seatCapabilities(void *data, wl_seat *, uint32_t capabilities)
{
    static_cast<Globals *>(data)->capabilities = capabilities;
}
const wl_seat_listener seatListener = {seatCapabilities, ignore<wl_seat *, const char *>};

enum class Pumped { Done, TimeUp, Broken };

// Dispatches the compositor's events and writes the pastes until done()
// holds, the deadline (on the monotonic clock) passes or the connection
// breaks. A compositor that keeps sending events stretches no limit.
template<typename Done>
Pumped pump(wl_display *display, Pastes &pastes, Clock::time_point deadline, Done done)
{
    std::vector<pollfd> waits;
    while (!done()) {
        const Clock::time_point now = Clock::now();
        if (now >= deadline)
            return Pumped::TimeUp;
        while (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0)
                return Pumped::Broken;
        }
        // What the queue held may have done it.
        if (done()) {
            wl_display_cancel_read(display);
            return Pumped::Done;
        }
        // A full socket is written once it takes more.
        short events = POLLIN;
        if (wl_display_flush(display) < 0) {
            if (errno != EAGAIN) {
                wl_display_cancel_read(display);
                return Pumped::Broken;
            }
            events |= POLLOUT;
        }
        waits.assign(1, pollfd{wl_display_get_fd(display), events, 0});
        pastes.addWaits(waits);
        const Clock::time_point until = std::min(deadline, pastes.nextDeadline());
        const int timeout = until == Clock::time_point::max()
                                ? -1
                                : int(std::max<Clock::rep>(
                                      0, std::chrono::ceil<std::chrono::milliseconds>(until - now).count()));
        if (::poll(waits.data(), waits.size(), timeout) < 0 && errno != EINTR) {
            wl_display_cancel_read(display);
            return Pumped::Broken;
        }
        if (waits[0].revents & (POLLIN | POLLERR | POLLHUP)) {
            if (wl_display_read_events(display) < 0)
                return Pumped::Broken;
        } else {
            wl_display_cancel_read(display);
        }
        if (wl_display_dispatch_pending(display) < 0)
            return Pumped::Broken;
        pastes.serve();
    }
    return Pumped::Done;
}

int compositorGone(Handshake &handshake)
{
    return handshake.lost("the Wayland compositor went away");
}

// Serves until the selection is another program's and the pastes begun are
// done, or the compositor is gone.
int serveUntilReplaced(wl_display *display, Session &session, Handshake &handshake)
{
    const Pumped pumped = pump(display, *session.pastes, Clock::time_point::max(),
                               [&] { return session.cancelled && session.pastes->empty(); });
    return pumped == Pumped::Broken ? compositorGone(handshake) : 0;
}

// --- Through the data-control protocol ------------------------------------

void controlSelection(void *data, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *offer)
{
    if (offer) {
        ++static_cast<Session *>(data)->selections;
        zwlr_data_control_offer_v1_destroy(offer);
    }
}
const zwlr_data_control_device_v1_listener controlDeviceListener = {
    ignore<zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *>, controlSelection,
    ignore<zwlr_data_control_device_v1 *>, ignore<zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *>};
const zwlr_data_control_source_v1_listener controlSourceListener = {
    [](void *data, zwlr_data_control_source_v1 *, const char *type, int fd) { send(data, type, fd); },
    [](void *data, zwlr_data_control_source_v1 *) { cancel(data); }};

int copyWithControl(wl_display *display, const Globals &globals, Session &session, Handshake &handshake)
{
    auto *device = zwlr_data_control_manager_v1_get_data_device(globals.control, globals.seat);
    zwlr_data_control_device_v1_add_listener(device, &controlDeviceListener, &session);
    // The first selection event tells what the clipboard held before.
    wl_display_roundtrip(display);
    auto *source = zwlr_data_control_manager_v1_create_data_source(globals.control);
    zwlr_data_control_source_v1_add_listener(source, &controlSourceListener, &session);
    for (const std::string &type : session.offer->types())
        zwlr_data_control_source_v1_offer(source, type.c_str());
    session.selections = 0;
    zwlr_data_control_device_v1_set_selection(device, source);
    if (wl_display_roundtrip(display) < 0)
        return compositorGone(handshake);
    if (session.selections == 0 || session.cancelled)
        return handshake.failed("the desktop did not take the copy");
    handshake.owned();
    return serveUntilReplaced(display, session, handshake);
}

// --- Through a window that takes the keyboard focus -----------------------

void keyboardEnter(void *data, wl_keyboard *, uint32_t serial, wl_surface *, wl_array *)
{
    auto *session = static_cast<Session *>(data);
    session->focused = true;
    session->serial = serial;
}
void keymap(void *, wl_keyboard *, uint32_t, int fd, uint32_t)
{
    ::close(fd);
}
const wl_keyboard_listener keyboardListener = {
    keymap,
    keyboardEnter,
    ignore<wl_keyboard *, uint32_t, wl_surface *>,
    ignore<wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t>,
    ignore<wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t>,
    ignore<wl_keyboard *, int32_t, int32_t>,
};

void deviceSelection(void *data, wl_data_device *, wl_data_offer *offer)
{
    if (offer) {
        ++static_cast<Session *>(data)->selections;
        wl_data_offer_destroy(offer);
    }
}
const wl_data_device_listener deviceListener = {
    ignore<wl_data_device *, wl_data_offer *>,
    ignore<wl_data_device *, uint32_t, wl_surface *, wl_fixed_t, wl_fixed_t, wl_data_offer *>,
    ignore<wl_data_device *>,
    ignore<wl_data_device *, uint32_t, wl_fixed_t, wl_fixed_t>,
    ignore<wl_data_device *>,
    deviceSelection,
};
const wl_data_source_listener sourceListener = {
    ignore<wl_data_source *, const char *>,
    [](void *data, wl_data_source *, const char *type, int fd) { send(data, type, fd); },
    [](void *data, wl_data_source *) { cancel(data); },
    ignore<wl_data_source *>,
    ignore<wl_data_source *>,
    ignore<wl_data_source *, uint32_t>,
};

const xdg_wm_base_listener shellListener = {
    [](void *, xdg_wm_base *shell, uint32_t serial) { xdg_wm_base_pong(shell, serial); }};
const xdg_surface_listener surfaceListener = {
    [](void *, xdg_surface *surface, uint32_t serial) { xdg_surface_ack_configure(surface, serial); }};
const xdg_toplevel_listener toplevelListener = {
    ignore<xdg_toplevel *, int32_t, int32_t, wl_array *>,
    ignore<xdg_toplevel *>,
};

// One transparent pixel: a window needs content to be shown and focused.
wl_buffer *transparentPixel(wl_shm *shm)
{
    const int fd = memfd_create("tintbox-clipboard", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, 4) < 0) {
        if (fd >= 0)
            ::close(fd);
        return nullptr;
    }
    wl_shm_pool *pool = wl_shm_create_pool(shm, fd, 4);
    wl_buffer *buffer = wl_shm_pool_create_buffer(pool, 0, 1, 1, 4, WL_SHM_FORMAT_ARGB8888);
    wl_shm_pool_destroy(pool);
    ::close(fd);
    return buffer;
}

int copyWithFocus(wl_display *display, const Globals &globals, Session &session, Handshake &handshake)
{
    if (!globals.devices || !globals.compositor || !globals.shm || !globals.shell)
        return handshake.failed("the desktop offers no way to put a code on its clipboard");
    if (!(globals.capabilities & WL_SEAT_CAPABILITY_KEYBOARD))
        return handshake.failed("the desktop's seat has no keyboard, which a copy needs on this desktop");
    wl_keyboard *keyboard = wl_seat_get_keyboard(globals.seat);
    wl_keyboard_add_listener(keyboard, &keyboardListener, &session);
    xdg_wm_base_add_listener(globals.shell, &shellListener, nullptr);

    wl_surface *surface = wl_compositor_create_surface(globals.compositor);
    xdg_surface *shellSurface = xdg_wm_base_get_xdg_surface(globals.shell, surface);
    xdg_surface_add_listener(shellSurface, &surfaceListener, nullptr);
    xdg_toplevel *toplevel = xdg_surface_get_toplevel(shellSurface);
    xdg_toplevel_add_listener(toplevel, &toplevelListener, nullptr);
    xdg_toplevel_set_title(toplevel, "Tintbox");
    xdg_toplevel_set_app_id(toplevel, "tintbox");
    wl_surface_commit(surface);
    wl_display_roundtrip(display);
    wl_buffer *pixel = transparentPixel(globals.shm);
    wl_surface_attach(surface, pixel, 0, 0);
    wl_surface_commit(surface);

    const Pumped focus = pump(display, *session.pastes, Clock::now() + FocusTimeout, [&] { return session.focused; });
    int status = 0;
    if (focus == Pumped::Broken) {
        status = compositorGone(handshake);
    } else if (focus == Pumped::Done) {
        wl_data_device *device = wl_data_device_manager_get_data_device(globals.devices, globals.seat);
        wl_data_device_add_listener(device, &deviceListener, &session);
        wl_display_roundtrip(display);
        wl_data_source *source = wl_data_device_manager_create_data_source(globals.devices);
        wl_data_source_add_listener(source, &sourceListener, &session);
        for (const std::string &type : session.offer->types())
            wl_data_source_offer(source, type.c_str());
        session.selections = 0;
        wl_data_device_set_selection(device, source, session.serial);
        // The compositor tells its focused client of the new selection, or
        // (mutter) reads the text at once to keep a copy of its own.
        const Pumped taken = pump(display, *session.pastes, Clock::now() + SelectionTimeout, [&] {
            return session.selections > 0 || session.sends > 0 || session.cancelled;
        });
        if (taken == Pumped::Broken)
            status = compositorGone(handshake);
        else if (taken == Pumped::TimeUp || session.cancelled)
            status = handshake.failed("the desktop did not take the copy");
    } else {
        status = handshake.failed("the desktop did not give the keyboard to the copy's window");
    }
    // The window has done its part; the selection stays with the source.
    xdg_toplevel_destroy(toplevel);
    xdg_surface_destroy(shellSurface);
    wl_surface_destroy(surface);
    if (pixel)
        wl_buffer_destroy(pixel);
    if (status != 0)
        return status;
    handshake.owned();
    // Only the focused client and the compositor itself can read a selection
    // this early: a compositor that did keeps the code once its owner is
    // gone (mutter does), so serving it on would only leave a process behind.
    if (session.sends > 0) {
        if (pump(display, *session.pastes, Clock::now() + KeepingGrace, [] { return false; }) == Pumped::Broken)
            return compositorGone(handshake);
        // What the compositor has begun to read, it gets whole.
        const Pumped written = pump(display, *session.pastes, Clock::time_point::max(),
                                    [&] { return session.pastes->empty(); });
        return written == Pumped::Broken ? compositorGone(handshake) : 0;
    }
    return serveUntilReplaced(display, session, handshake);
}

} // namespace

int serve(wl_display *display, const Offer &offer, Handshake &handshake)
{
    Globals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (globals.seat)
        wl_seat_add_listener(globals.seat, &seatListener, &globals);
    wl_display_roundtrip(display);

    Pastes pastes(PasteTimeLimit);
    Session session;
    session.offer = &offer;
    session.pastes = &pastes;
    int status = 0;
    if (!globals.seat)
        status = handshake.failed("the desktop has no seat, and so no clipboard");
    else if (globals.control)
        status = copyWithControl(display, globals, session, handshake);
    else
        status = copyWithFocus(display, globals, session, handshake);
    return status;
}

} // namespace WaylandOwner
