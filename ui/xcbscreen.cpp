/*
 * Reads pixels of the X root window and probes or moves the pointer through the connection the Qt
 * X11 platform already holds. open() finds the screen DISPLAY names, its root visual and the
 * pixmap format of its depth, keeping only 16, 24 or 32 bits per pixel. The constructor decides
 * from that format whether rows can be copied as they stand. read() fetches a Z-pixmap of the part
 * of a rectangle lying on the screen and converts it to RGB32 through decode(), filling the rest
 * with a given colour.
 */
#include "xcbscreen.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <bit>
#include <cstdlib>
#include <cstring>

namespace {

// XCB replies are allocated with malloc, so ReplyPtr frees each one on every return path.
template<typename Reply>
struct FreeReply
{
    void operator()(Reply *reply) const { std::free(reply); }
};
template<typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply<Reply>>;

// The X screen that DISPLAY names; the toolkit opened that one.
xcb_screen_t *screenOfDisplay(xcb_connection_t *connection)
{
    char *host = nullptr;
    int display = 0;
    int screenNumber = 0;
    // An unparsable DISPLAY falls back to screen 0; host is only freed, since just the screen
    // number is needed.
    if (!xcb_parse_display(nullptr, &host, &display, &screenNumber))
        screenNumber = 0;
    std::free(host);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // A screen number past the last root gives nullptr.
    for (int i = 0; it.rem; ++i, xcb_screen_next(&it)) {
        if (i == screenNumber)
            return it.data;
    }
    return nullptr;
}

xcb_visualtype_t *visualOf(xcb_screen_t *screen, xcb_visualid_t id)
{
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem; xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == id)
                return visuals.data;
        }
    }
    return nullptr;
}

const xcb_format_t *formatOfDepth(const xcb_setup_t *setup, int depth)
{
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats)) {
        if (formats.data->depth == depth)
            return formats.data;
    }
    return nullptr;
}

// One channel of a pixel value, widened to 0..255 where the visual has fewer bits.
int channelOf(quint32 value, quint32 mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const quint32 v = (value & mask) >> shift;
    if (bits == 8)
        return int(v);
    // Rounds to nearest: a 5-bit channel has max 31, so 16 becomes (16*255+15)/31 = 132 and 31
    // becomes 255.
    const quint32 max = (1u << bits) - 1;
    return int((v * 255 + max / 2) / max);
}

} // namespace

std::unique_ptr<XcbScreen> XcbScreen::open()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection))
        return nullptr;
    xcb_screen_t *screen = screenOfDisplay(connection);
    if (!screen)
        return nullptr;
    const xcb_visualtype_t *visual = visualOf(screen, screen->root_visual);
    const xcb_format_t *format = formatOfDepth(xcb_get_setup(connection), screen->root_depth);
    // These sizes are whole bytes, so read() and decode() can step through pixels byte by byte.
    if (!visual || !format || (format->bits_per_pixel != 16 && format->bits_per_pixel != 24
                               && format->bits_per_pixel != 32))
        return nullptr;

    // The root window's size follows the monitors as they are now, which the
    // connection's set-up data would not.
    ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, screen->root), nullptr));
    if (!geometry)
        return nullptr;

    Format f;
    f.bitsPerPixel = format->bits_per_pixel;
    f.scanlinePad = format->scanline_pad;
    // The server's byte order decides how decode() assembles each pixel's bytes.
    f.msbFirst = xcb_get_setup(connection)->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    f.redMask = visual->red_mask;
    f.greenMask = visual->green_mask;
    f.blueMask = visual->blue_mask;
    return std::unique_ptr<XcbScreen>(
        new XcbScreen(connection, screen->root, QRect(0, 0, geometry->width, geometry->height), f));
}

XcbScreen::XcbScreen(xcb_connection_t *connection, quint32 root, const QRect &bounds, const Format &format)
    : m_connection(connection)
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
    ReplyPtr<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr));
    // same_screen is false when the pointer is on another screen of the display.
    if (!reply || !reply->same_screen)
        return std::nullopt;
    return QPoint(reply->root_x, reply->root_y);
}

QImage XcbScreen::read(const QRect &rect, QRgb outside) const
{
    QImage image(rect.size(), QImage::Format_RGB32);
    // m_bounds starts at the origin, so any part of rect at negative coordinates or past the
    // root's size keeps the outside colour.
    const QRect onScreen = rect & m_bounds;
    if (onScreen != rect)
        image.fill(outside);
    if (onScreen.isEmpty())
        return image;

    ReplyPtr<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, qint16(onScreen.x()),
                      qint16(onScreen.y()), quint16(onScreen.width()), quint16(onScreen.height()),
                      ~0u),
        nullptr));
    if (!reply) {
        image.fill(outside);
        return image;
    }
    const uchar *data = xcb_get_image_data(reply.get());
    const int bytesPerPixel = m_format.bitsPerPixel / 8;
    const int pad = m_format.scanlinePad;
    // Rows are padded to scanlinePad bits: 3 pixels at 24 bpp with a pad of 32 give
    // (72+31)/32*32/8 = 12 bytes.
    const int stride = (onScreen.width() * m_format.bitsPerPixel + pad - 1) / pad * pad / 8;
    // A reply too short for every row is discarded and the whole image shows the outside colour.
    if (xcb_get_image_data_length(reply.get()) < stride * onScreen.height()) {
        image.fill(outside);
        return image;
    }
    // A rect starting at x = -5 gives onScreen at x = 0 and an offset of 5 into the image.
    const QPoint offset = onScreen.topLeft() - rect.topLeft();
    for (int y = 0; y < onScreen.height(); ++y) {
        const uchar *line = data + y * stride;
        auto *target = reinterpret_cast<QRgb *>(image.scanLine(offset.y() + y)) + offset.x();
        if (m_plainRgb32) {
            std::memcpy(target, line, size_t(onScreen.width()) * 4);
            // The server leaves the top byte undefined, so each pixel is made opaque.
            for (int x = 0; x < onScreen.width(); ++x)
                target[x] |= 0xff000000u;
        } else {
            for (int x = 0; x < onScreen.width(); ++x)
                target[x] = decode(line + x * bytesPerPixel);
        }
    }
    return image;
}

QRgb XcbScreen::decode(const uchar *pixel) const
{
    const int bytes = m_format.bitsPerPixel / 8;
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i) {
        // For 16 bpp MSB-first, bytes 0xf8 then 0x00 give 0xf800.
        const int shift = m_format.msbFirst ? 8 * (bytes - 1 - i) : 8 * i;
        value |= quint32(pixel[i]) << shift;
    }
    return qRgb(channelOf(value, m_format.redMask), channelOf(value, m_format.greenMask),
                channelOf(value, m_format.blueMask));
}

XcbScreen::Grab XcbScreen::probePointerGrab(quint32 window) const
{
    // An asynchronous grab on window tells whether another client holds the pointer; a successful
    // one is released at once and flushed so the release is sent now.
    const uint16_t events = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE
                            | XCB_EVENT_MASK_POINTER_MOTION;
    ReplyPtr<xcb_grab_pointer_reply_t> reply(xcb_grab_pointer_reply(
        m_connection,
        xcb_grab_pointer(m_connection, 0, window, events, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                         XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr));
    if (!reply)
        return Grab::Failed;
    switch (reply->status) {
    case XCB_GRAB_STATUS_SUCCESS:
        xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        return Grab::Free;
    case XCB_GRAB_STATUS_ALREADY_GRABBED:
    case XCB_GRAB_STATUS_FROZEN:
        // Grabbed or frozen means another client holds the pointer; any other status, or no reply,
        // counts as Failed.
        return Grab::HeldByOther;
    default:
        return Grab::Failed;
    }
}

void XcbScreen::movePointer(int dx, int dy) const
{
    // With no source or destination window the warp moves the pointer relative to where it is; the
    // flush sends it now, as no reply is awaited.
    xcb_warp_pointer(m_connection, XCB_NONE, XCB_NONE, 0, 0, 0, 0, qint16(dx), qint16(dy));
    xcb_flush(m_connection);
}
