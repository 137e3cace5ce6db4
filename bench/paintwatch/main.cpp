// Watches an X display for new top-level windows and reports, with the time
// of day in microseconds, when each is mapped and when the drawing done into
// it first covers every one of its pixels: its first complete paint.
//
//   paintwatch [--check MS] [--popups]
//
// It prints "ready" once it listens, then a line per event:
//   map WINDOW MICROSECONDS
//   blank WINDOW MICROSECONDS
//   paint WINDOW MICROSECONDS
// "blank" is a complete paint that left the window's top row all black: on a
// busy machine Qt at times puts its backing store into a new window before it
// has painted anything into it, a few milliseconds before its first real
// paint. Such a paint is not the first complete paint; the watcher counts the
// window's pixels anew and goes on.
// With --check, it reads all the window's pixels at its first complete paint
// and again MS milliseconds later, and prints
//   check WINDOW same            or   check WINDOW differs BYTES
// so that a run can confirm that the first complete paint already showed what
// the window goes on showing. Reading all the pixels costs the X server time;
// timed runs go without it.
//
// With --popups, windows that bypass the window manager (menus, tooltips, the
// loupe of a pick) are watched too.
//
// The drawing is seen through the X DAMAGE extension: a damage object made
// when the window is created reports every rectangle drawn into it.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

long long microsecondsNow()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Which pixels of a window some drawing has covered since it was created or
// last resized.
class Coverage
{
public:
    void resize(int width, int height)
    {
        m_width = width;
        m_height = height;
        m_covered.assign(size_t(width) * size_t(height), 0);
        m_count = 0;
    }

    void add(int x, int y, int width, int height)
    {
        const int left = std::max(x, 0);
        const int top = std::max(y, 0);
        const int right = std::min(x + width, m_width);
        const int bottom = std::min(y + height, m_height);
        for (int row = top; row < bottom; ++row) {
            uint8_t *cell = &m_covered[size_t(row) * size_t(m_width) + size_t(left)];
            for (int column = left; column < right; ++column, ++cell) {
                if (!*cell) {
                    *cell = 1;
                    ++m_count;
                }
            }
        }
    }

    bool complete() const { return m_width > 0 && m_height > 0 && m_count == m_covered.size(); }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_covered;
    size_t m_count = 0;
};

struct Watched
{
    Coverage coverage;
    int width = 0;
    int height = 0;
    bool mapped = false;
    bool painted = false;
    // With --check: the pixels at the first complete paint, and its time.
    std::vector<uint8_t> pixels;
    long long paintTime = 0;
    bool checked = false;
};

std::vector<uint8_t> windowPixels(xcb_connection_t *connection, xcb_window_t window, int width,
                                  int height)
{
    const auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                      uint16_t(width), uint16_t(height), ~0u);
    xcb_flush(connection);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return {};
    const uint8_t *data = xcb_get_image_data(reply.get());
    return std::vector<uint8_t>(data, data + xcb_get_image_data_length(reply.get()));
}

// Whether the window's top row is all black: the unpainted backing store.
// A painted window's top row is its background or its menu bar.
bool blank(xcb_connection_t *connection, xcb_window_t window, int width)
{
    const std::vector<uint8_t> row = windowPixels(connection, window, width, 1);
    for (uint8_t byte : row) {
        if (byte != 0)
            return false;
    }
    return true;
}

void check(xcb_connection_t *connection, xcb_window_t window, Watched &watched)
{
    watched.checked = true;
    const std::vector<uint8_t> later = windowPixels(connection, window, watched.width, watched.height);
    if (watched.pixels.empty() || watched.pixels.size() != later.size()) {
        std::printf("check %u unreadable\n", window);
        return;
    }
    size_t differing = 0;
    for (size_t i = 0; i < later.size(); ++i)
        differing += watched.pixels[i] != later[i];
    if (differing == 0)
        std::printf("check %u same\n", window);
    else
        std::printf("check %u differs %zu\n", window, differing);
}

} // namespace

int main(int argc, char *argv[])
{
    int checkMs = 0;
    bool popups = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0 && i + 1 < argc) {
            checkMs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--popups") == 0) {
            popups = true;
        } else {
            std::fprintf(stderr, "usage: paintwatch [--check MS] [--popups]\n");
            return 2;
        }
    }

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "paintwatch: cannot connect to the X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "paintwatch: the X server has no DAMAGE extension\n");
        return 1;
    }
    // A client must agree on the version before it makes damage objects.
    std::free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION,
                                             XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const uint8_t damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    std::printf("ready\n");
    std::fflush(stdout);

    std::map<xcb_window_t, Watched> windows;
    const auto handle = [&](xcb_generic_event_t *event, long long now) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            // Menus and tooltips bypass the window manager; a program's window does not.
            if (created->parent == root && (popups || !created->override_redirect)) {
                Watched &watched = windows[created->window];
                watched.width = created->width;
                watched.height = created->height;
                watched.coverage.resize(created->width, created->height);
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(connection);
            }
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            const auto *configured = reinterpret_cast<xcb_configure_notify_event_t *>(event);
            auto it = windows.find(configured->window);
            if (it != windows.end()
                && (configured->width != it->second.width || configured->height != it->second.height)) {
                // A new size must be covered anew.
                it->second.width = configured->width;
                it->second.height = configured->height;
                it->second.coverage.resize(configured->width, configured->height);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(event);
            auto it = windows.find(mapped->window);
            if (it != windows.end() && !it->second.mapped) {
                it->second.mapped = true;
                std::printf("map %u %lld\n", mapped->window, now);
            }
        } else if (type == damageNotify) {
            const auto *damaged = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            auto it = windows.find(damaged->drawable);
            if (it != windows.end() && it->second.mapped && !it->second.painted) {
                Watched &watched = it->second;
                watched.coverage.add(damaged->area.x, damaged->area.y, damaged->area.width,
                                     damaged->area.height);
                if (watched.coverage.complete() && !watched.painted) {
                    watched.coverage.resize(watched.width, watched.height);
                    if (blank(connection, damaged->drawable, watched.width)) {
                        std::printf("blank %u %lld\n", damaged->drawable, now);
                    } else {
                        std::printf("paint %u %lld\n", damaged->drawable, now);
                        watched.painted = true;
                        watched.paintTime = now;
                        if (checkMs > 0)
                            watched.pixels = windowPixels(connection, damaged->drawable,
                                                          watched.width, watched.height);
                    }
                    std::fflush(stdout);
                }
            }
        } else if (type == XCB_DESTROY_NOTIFY) {
            windows.erase(reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window);
        }
    };

    pollfd server{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            handle(event, microsecondsNow());
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            break;
        // With --check, a window is checked checkMs after its first complete
        // paint; until then the watcher goes on reading events.
        long long wait = -1;
        const long long now = microsecondsNow();
        for (auto &[window, watched] : windows) {
            if (checkMs <= 0 || !watched.painted || watched.checked)
                continue;
            const long long due = watched.paintTime + checkMs * 1000LL - now;
            if (due <= 0)
                check(connection, window, watched);
            else if (wait < 0 || due < wait)
                wait = due;
        }
        std::fflush(stdout);
        poll(&server, 1, wait < 0 ? -1 : int(wait / 1000) + 1);
    }
    std::fprintf(stderr, "paintwatch: the X display closed\n");
    return 1;
}
