/*
 * Reads the X server's root window through the toolkit's own XCB connection, with libxcb's
 * functions looked up at run time. open() finds the connection, the X screen that DISPLAY names,
 * that screen's root visual and pixmap format, and the root's current size, then builds the object
 * from them. read() asks the server for a Z-pixmap image of a rectangle and turns it into RGB32.
 * It copies lines straight over when the layout is already QRgb's, and otherwise decodes pixel by
 * pixel through decode() and channelOf(). The grab and pointer methods send requests on the same
 * connection, flushing where no reply is awaited.
 */
#include "xcbscreen.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <dlfcn.h>

// The functions of libxcb used here, looked up when the first pick starts in
// the copy of libxcb that the toolkit's X11 platform has loaded. Linked into
// the program, libxcb would stand before the toolkit's libraries in the list
// that the dynamic linker searches for every symbol at start, and every start
// would pay for it (0.4 million instructions); the picker pays nothing
// before its first use.
#define TINTBOX_XCB_FUNCTIONS(F)                                                                   \
    F(xcb_connection_has_error) F(xcb_depth_next) F(xcb_depth_visuals_iterator) F(xcb_flush)      \
    F(xcb_format_next) F(xcb_get_geometry) F(xcb_get_geometry_reply) F(xcb_get_image)              \
    F(xcb_get_image_data) F(xcb_get_image_data_length) F(xcb_get_image_reply) F(xcb_get_setup)    \
    F(xcb_grab_keyboard) F(xcb_grab_keyboard_reply) F(xcb_grab_pointer) F(xcb_grab_pointer_reply)               \
    F(xcb_parse_display) F(xcb_query_pointer)       \
    F(xcb_query_pointer_reply) F(xcb_screen_allowed_depths_iterator) F(xcb_screen_next)           \
    F(xcb_setup_pixmap_formats_iterator) F(xcb_setup_roots_iterator) F(xcb_ungrab_keyboard)         \
    F(xcb_ungrab_pointer)        \
    F(xcb_visualtype_next) F(xcb_warp_pointer)

// One pointer per function in the list, each typed as that function and null until resolved.
struct XcbFunctions
{
#define TINTBOX_XCB_POINTER(name) decltype(&::name) name = nullptr;
    TINTBOX_XCB_FUNCTIONS(TINTBOX_XCB_POINTER)
#undef TINTBOX_XCB_POINTER
};

namespace {

// Null where libxcb is not loaded: the program does not run on an X server.
const XcbFunctions *xcbFunctions()
{
    // A function-local static: resolved once, on the first call, and the result is kept for every
    // later call.
    static const std::optional<XcbFunctions> functions = []() -> std::optional<XcbFunctions> {
        // Kept open: the platform keeps it loaded for the life of the program.
        void *library = dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD);
        if (!library)
            return std::nullopt;
        XcbFunctions f;
        // A single missing symbol makes the whole set unusable, so open() then returns null.
        bool complete = true;
#define TINTBOX_XCB_RESOLVE(name)                                                                  \
    f.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));                           \
    complete = complete && f.name;
        TINTBOX_XCB_FUNCTIONS(TINTBOX_XCB_RESOLVE)
#undef TINTBOX_XCB_RESOLVE
        if (!complete)
            return std::nullopt;
        return f;
    }();
    return functions ? &*functions : nullptr;
}

template<typename Reply>
struct FreeReply
{
    // XCB replies are allocated with malloc and must be released with free.
    void operator()(Reply *reply) const { std::free(reply); }
};
template<typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply<Reply>>;

// The X screen that DISPLAY names; the toolkit opened that one.
xcb_screen_t *screenOfDisplay(const XcbFunctions &x, xcb_connection_t *connection)
{
    char *host = nullptr;
    int display = 0;
    int screenNumber = 0;
    // When DISPLAY cannot be parsed, the first X screen is taken.
    if (!x.xcb_parse_display(nullptr, &host, &display, &screenNumber))
        screenNumber = 0;
    // The host string is allocated by xcb_parse_display and is not needed here.
    std::free(host);
    xcb_screen_iterator_t it = x.xcb_setup_roots_iterator(x.xcb_get_setup(connection));
    // Walks the roots to index screenNumber; null when the server has fewer screens.
    for (int i = 0; it.rem; ++i, x.xcb_screen_next(&it)) {
        if (i == screenNumber)
            return it.data;
    }
    return nullptr;
}

// Searches the visuals of every allowed depth for the id; null if none matches.
xcb_visualtype_t *visualOf(const XcbFunctions &x, xcb_screen_t *screen, xcb_visualid_t id)
{
    for (auto depths = x.xcb_screen_allowed_depths_iterator(screen); depths.rem; x.xcb_depth_next(&depths)) {
        for (auto visuals = x.xcb_depth_visuals_iterator(depths.data); visuals.rem;
             x.xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == id)
                return visuals.data;
        }
    }
    return nullptr;
}

// The pixmap format for the depth gives bits per pixel and line padding; null if the server lists
// none.
const xcb_format_t *formatOfDepth(const XcbFunctions &x, const xcb_setup_t *setup, int depth)
{
    for (auto formats = x.xcb_setup_pixmap_formats_iterator(setup); formats.rem; x.xcb_format_next(&formats)) {
        if (formats.data->depth == depth)
            return formats.data;
    }
    return nullptr;
}

// One channel of a pixel value, widened to 0..255 where the visual has fewer bits.
int channelOf(quint32 value, quint32 mask)
{
    // Example: red mask 0xf800 gives shift 11 and 5 bits, so max is 31. A value of 16 becomes
    // (16×255+15)/31 = 132, rounded to nearest. An empty mask gives 0.
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const quint32 v = (value & mask) >> shift;
    // Eight-bit channels need no widening.
    if (bits == 8)
        return int(v);
    const quint32 max = (1u << bits) - 1;
    return int((v * 255 + max / 2) / max);
}

} // namespace

std::unique_ptr<XcbScreen> XcbScreen::open()
{
    // qGuiApp is null before the application exists, and nativeInterface is null off X11; either
    // case ends in a null result.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    const XcbFunctions *functions = connection ? xcbFunctions() : nullptr;
    if (!functions)
        return nullptr;
    const XcbFunctions &x = *functions;
    if (x.xcb_connection_has_error(connection))
        return nullptr;
    xcb_screen_t *screen = screenOfDisplay(x, connection);
    if (!screen)
        return nullptr;
    const xcb_visualtype_t *visual = visualOf(x, screen, screen->root_visual);
    const xcb_format_t *format = formatOfDepth(x, x.xcb_get_setup(connection), screen->root_depth);
    // decode reads whole bytes, so only 16, 24 and 32 bits per pixel are accepted.
    if (!visual || !format || (format->bits_per_pixel != 16 && format->bits_per_pixel != 24
                               && format->bits_per_pixel != 32))
        return nullptr;

    // The root window's size follows the monitors as they are now, which the
    // connection's set-up data would not.
    ReplyPtr<xcb_get_geometry_reply_t> geometry(
        x.xcb_get_geometry_reply(connection, x.xcb_get_geometry(connection, screen->root), nullptr));
    if (!geometry)
        return nullptr;

    Format f;
    f.bitsPerPixel = format->bits_per_pixel;
    f.scanlinePad = format->scanline_pad;
    // The server's byte order decides how decode assembles each pixel value.
    f.msbFirst = x.xcb_get_setup(connection)->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    f.redMask = visual->red_mask;
    f.greenMask = visual->green_mask;
    f.blueMask = visual->blue_mask;
    return std::unique_ptr<XcbScreen>(
        new XcbScreen(x, connection, screen->root, QRect(0, 0, geometry->width, geometry->height), f));
}

// m_plainRgb32 holds for 32-bit least-significant-byte-first pixels whose masks match QRgb's bit
// layout, which lets read() copy lines unchanged.
XcbScreen::XcbScreen(const XcbFunctions &functions, xcb_connection_t *connection, quint32 root,
                     const QRect &bounds, const Format &format)
    : m_xcb(functions)
    , m_connection(connection)
    , m_root(root)
    , m_bounds(bounds)
    , m_format(format)
    , m_plainRgb32(format.bitsPerPixel == 32 && !format.msbFirst && format.redMask == 0xff0000
                   && format.greenMask == 0xff00 && format.blueMask == 0xff)
{
}

XcbScreen::~XcbScreen() = default;

std::optional<QPoint> XcbScreen::pointer() const
{
    const XcbFunctions &x = m_xcb;
    ReplyPtr<xcb_query_pointer_reply_t> reply(
        x.xcb_query_pointer_reply(m_connection, x.xcb_query_pointer(m_connection, m_root), nullptr));
    // same_screen is false while the pointer is on another X screen; that gives no point.
    if (!reply || !reply->same_screen)
        return std::nullopt;
    return QPoint(reply->root_x, reply->root_y);
}

QImage XcbScreen::read(const QRect &rect, QRgb outside) const
{
    const XcbFunctions &x = m_xcb;
    QImage image(rect.size(), QImage::Format_RGB32);
    const QRect onScreen = rect & m_bounds;
    // Only a rectangle that reaches past the root is pre-filled; the server fills the rest.
    if (onScreen != rect)
        image.fill(outside);
    if (onScreen.isEmpty())
        return image;

    // Only the on-screen part is requested, with every plane (~0u).
    ReplyPtr<xcb_get_image_reply_t> reply(x.xcb_get_image_reply(
        m_connection,
        x.xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, qint16(onScreen.x()),
                      qint16(onScreen.y()), quint16(onScreen.width()), quint16(onScreen.height()),
                      ~0u),
        nullptr));
    if (!reply) {
        image.fill(outside);
        return image;
    }
    const uchar *data = x.xcb_get_image_data(reply.get());
    const int bytesPerPixel = m_format.bitsPerPixel / 8;
    const int pad = m_format.scanlinePad;
    // Example: 10 pixels at 24 bits with pad 32 make 240 bits, rounded up to 256 bits, which is 32
    // bytes per line.
    const int stride = (onScreen.width() * m_format.bitsPerPixel + pad - 1) / pad * pad / 8;
    // A reply shorter than the lines expected gives an all-outside image rather than reading past
    // its data.
    if (x.xcb_get_image_data_length(reply.get()) < stride * onScreen.height()) {
        image.fill(outside);
        return image;
    }
    // The offset places the on-screen part within the image when rect starts left of or above the
    // root.
    const QPoint offset = onScreen.topLeft() - rect.topLeft();
    for (int y = 0; y < onScreen.height(); ++y) {
        const uchar *line = data + y * stride;
        auto *target = reinterpret_cast<QRgb *>(image.scanLine(offset.y() + y)) + offset.x();
        // The top byte from the server is not alpha; setting it makes each pixel opaque.
        if (m_plainRgb32) {
            std::memcpy(target, line, size_t(onScreen.width()) * 4);
            for (int x = 0; x < onScreen.width(); ++x)
                target[x] |= 0xff000000u;
        } else {
            for (int x = 0; x < onScreen.width(); ++x)
                target[x] = decode(line + x * bytesPerPixel);
        }
    }
    return image;
}

// Example: 16 bits least significant byte first, bytes 0x1f then 0xf8, assemble to 0xf81f before
// the masks split it.
QRgb XcbScreen::decode(const uchar *pixel) const
{
    const int bytes = m_format.bitsPerPixel / 8;
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i) {
        const int shift = m_format.msbFirst ? 8 * (bytes - 1 - i) : 8 * i;
        value |= quint32(pixel[i]) << shift;
    }
    return qRgb(channelOf(value, m_format.redMask), channelOf(value, m_format.greenMask),
                channelOf(value, m_format.blueMask));
}

// Only a success status is Taken. Already grabbed or frozen means another client holds the
// pointer, and any other status or no reply is Failed.
XcbScreen::Grab XcbScreen::grabPointer(quint32 window) const
{
    const XcbFunctions &x = m_xcb;
    const uint16_t events = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE
                            | XCB_EVENT_MASK_POINTER_MOTION;
    ReplyPtr<xcb_grab_pointer_reply_t> reply(x.xcb_grab_pointer_reply(
        m_connection,
        x.xcb_grab_pointer(m_connection, 0, window, events, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                         XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr));
    if (!reply)
        return Grab::Failed;
    switch (reply->status) {
    case XCB_GRAB_STATUS_SUCCESS:
        return Grab::Taken;
    case XCB_GRAB_STATUS_ALREADY_GRABBED:
    case XCB_GRAB_STATUS_FROZEN:
        return Grab::HeldByOther;
    default:
        return Grab::Failed;
    }
}

// On success the keyboard is released at once and flushed, since the ungrab has no reply that
// would send it.
XcbScreen::Grab XcbScreen::probeKeyboard(quint32 window) const
{
    const XcbFunctions &x = m_xcb;
    ReplyPtr<xcb_grab_keyboard_reply_t> reply(x.xcb_grab_keyboard_reply(
        m_connection,
        x.xcb_grab_keyboard(m_connection, 0, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr));
    if (!reply)
        return Grab::Failed;
    switch (reply->status) {
    case XCB_GRAB_STATUS_SUCCESS:
        x.xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
        x.xcb_flush(m_connection);
        return Grab::Taken;
    case XCB_GRAB_STATUS_ALREADY_GRABBED:
    case XCB_GRAB_STATUS_FROZEN:
        return Grab::HeldByOther;
    default:
        return Grab::Failed;
    }
}

void XcbScreen::ungrabPointer() const
{
    // The ungrab has no reply, so the flush sends it now.
    m_xcb.xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
    m_xcb.xcb_flush(m_connection);
}

// With no source or destination window the warp is relative to where the pointer is.
void XcbScreen::movePointer(int dx, int dy) const
{
    const XcbFunctions &x = m_xcb;
    x.xcb_warp_pointer(m_connection, XCB_NONE, XCB_NONE, 0, 0, 0, 0, qint16(dx), qint16(dy));
    x.xcb_flush(m_connection);
}
