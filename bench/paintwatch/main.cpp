// Watches an X display for new top-level windows and reports, with the time
// of day in microseconds, when each is mapped and when the drawing done into
// it first covers every one of its pixels: its first complete paint.
//
//   paintwatch [--check MS]
//
// It prints "ready" once it listens, then a line per event:
//   map WINDOW MICROSECONDS
//   paint WINDOW MICROSECONDS
// With --check, after a window's first complete paint it reads the window's
// pixels at once and again MS milliseconds later, and prints
//   check WINDOW same            or   check WINDOW differs BYTES
// so that a run can confirm that the first complete paint already showed what
// the window goes on showing. Checking blocks the watcher for MS milliseconds;
// timed runs go without it.
//
// The drawing is seen through the X DAMAGE extension: a damage object made
// when the window is created reports every rectangle drawn into it.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <thread>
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
};

std::vector<uint8_t> windowPixels(xcb_connection_t *connection, xcb_window_t window, int width,
                                  int height)
{
    const auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                      uint16_t(width), uint16_t(height), ~0u);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return {};
    const uint8_t *data = xcb_get_image_data(reply.get());
    return std::vector<uint8_t>(data, data + xcb_get_image_data_length(reply.get()));
}

void check(xcb_connection_t *connection, xcb_window_t window, const Watched &watched, int ms)
{
    const std::vector<uint8_t> first = windowPixels(connection, window, watched.width, watched.height);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    const std::vector<uint8_t> later = windowPixels(connection, window, watched.width, watched.height);
    if (first.empty() || first.size() != later.size()) {
        std::printf("check %u unreadable\n", window);
        return;
    }
    size_t differing = 0;
    for (size_t i = 0; i < first.size(); ++i)
        differing += first[i] != later[i];
    if (differing == 0)
        std::printf("check %u same\n", window);
    else
        std::printf("check %u differs %zu\n", window, differing);
}

} // namespace

int main(int argc, char *argv[])
{
    int checkMs = 0;
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0)
        checkMs = std::atoi(argv[2]);
    else if (argc != 1) {
        std::fprintf(stderr, "usage: paintwatch [--check MS]\n");
        return 2;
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
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const long long now = microsecondsNow();
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            // Menus and tooltips bypass the window manager; a program's window does not.
            if (created->parent == root && !created->override_redirect) {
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
            if (it != windows.end() && !it->second.painted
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
            if (it != windows.end() && !it->second.painted) {
                Watched &watched = it->second;
                watched.coverage.add(damaged->area.x, damaged->area.y, damaged->area.width,
                                     damaged->area.height);
                if (watched.mapped && watched.coverage.complete()) {
                    watched.painted = true;
                    std::printf("paint %u %lld\n", damaged->drawable, now);
                    std::fflush(stdout);
                    if (checkMs > 0)
                        check(connection, damaged->drawable, watched, checkMs);
                }
            }
        } else if (type == XCB_DESTROY_NOTIFY) {
            windows.erase(reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window);
        }
        std::free(event);
        std::fflush(stdout);
    }
    std::fprintf(stderr, "paintwatch: the X display closed\n");
    return 1;
}
