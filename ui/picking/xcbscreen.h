#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <memory>
#include <optional>

struct XcbFunctions;
struct xcb_connection_t;

// The X server's screen in device pixels, through the application's own
// connection: where the pointer is on the root window, the root window's
// pixels (every window shown on it, this program's own included), and the
// pointer. Coordinates are the server's, never the toolkit's scaled ones, so a
// pixel read here is exactly the one the server shows, at any scale factor.
class XcbScreen
{
public:
    // Null where the application does not run on an X server.
    static std::unique_ptr<XcbScreen> open();
    ~XcbScreen();
    Q_DISABLE_COPY(XcbScreen)

    // The pointer on the root window; none while it is on another X screen.
    std::optional<QPoint> pointer() const;

    // The root window's rectangle, which holds every pixel there is.
    QRect bounds() const { return m_bounds; }

    // The pixels of the rectangle as an RGB32 image of its size. Only the part
    // on the root window is asked of the server; the rest is painted outside.
    QImage read(const QRect &rect, QRgb outside) const;

    enum class Grab { Taken, HeldByOther, Failed };
    // Grabs the pointer for the window and keeps it until ungrabPointer(): a
    // grab let go and taken again could go to another program in between. The
    // toolkit's own grab, taken after this one on the same connection, does
    // not tell a grab held by another program from its own success.
    Grab grabPointer(quint32 window) const;
    void ungrabPointer() const;
    // Grabs the keyboard for the window and lets it go at once: whether the
    // server would give it, where the toolkit's own grab failed.
    Grab probeKeyboard(quint32 window) const;

    // Moves the pointer by the given device pixels.
    void movePointer(int dx, int dy) const;

private:
    struct Format
    {
        int bitsPerPixel = 0;
        int scanlinePad = 0;
        bool msbFirst = false;
        quint32 redMask = 0;
        quint32 greenMask = 0;
        quint32 blueMask = 0;
    };
    XcbScreen(const XcbFunctions &functions, xcb_connection_t *connection, quint32 root,
              const QRect &bounds, const Format &format);

    QRgb decode(const uchar *pixel) const;

    const XcbFunctions &m_xcb;
    xcb_connection_t *m_connection;
    quint32 m_root;
    QRect m_bounds;
    Format m_format;
    // 32-bit pixels with 8-bit channels in the usual places: copied as they are.
    bool m_plainRgb32;
};
