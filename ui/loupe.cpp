#include "loupe.h"

#include "colorcodes.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int Zoom = 11;                // on-screen pixels for each pixel shown
constexpr int Grid = Loupe::Side * Zoom;
constexpr int CodeHeight = 20;
// Far enough from the pointer that the loupe never lies over the pixels it
// shows, at any scale factor down to one half.
constexpr int Gap = 16;

} // namespace

Loupe::Loupe(QWidget *parent)
    : QWidget(parent, parent ? Qt::Widget
                             : Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                   | Qt::X11BypassWindowManagerHint)
    , m_patch(Side, Side, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("Loupe"));
    setAccessibleName(QStringLiteral("Loupe"));
    // Painted whole on every change.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(Grid + 2, Grid + 2 + CodeHeight);
    m_patch.fill(Outside);
}

void Loupe::setPatch(const QImage &patch)
{
    m_patch = patch;
    const QRgb c = centre();
    m_code = ColorCodes::HexadecimalCode(qRed(c), qGreen(c), qBlue(c));
    update();
}

QRgb Loupe::centre() const
{
    return m_patch.pixel(Radius, Radius);
}

QPoint Loupe::placeFor(QPointF pointer, QSize size, const QRect &area)
{
    const int px = int(std::floor(pointer.x()));
    const int py = int(std::floor(pointer.y()));
    QPoint at(px + Gap, py + Gap);
    if (at.x() + size.width() > area.x() + area.width())
        at.setX(px - Gap - size.width());
    if (at.y() + size.height() > area.y() + area.height())
        at.setY(py - Gap - size.height());
    return at;
}

void Loupe::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect whole = rect();
    painter.fillRect(whole, Qt::black);
    // Without smooth transformation the painter repeats each pixel: every
    // square shows one pixel's own colour, never a blend of neighbours.
    painter.drawImage(QRect(1, 1, Grid, Grid), m_patch);

    const QRect centre(1 + Radius * Zoom, 1 + Radius * Zoom, Zoom, Zoom);
    painter.fillRect(centre.x(), centre.y(), Zoom, 1, Qt::black);
    painter.fillRect(centre.x(), centre.bottom(), Zoom, 1, Qt::black);
    painter.fillRect(centre.x(), centre.y(), 1, Zoom, Qt::black);
    painter.fillRect(centre.right(), centre.y(), 1, Zoom, Qt::black);
    const QRect inner = centre.adjusted(1, 1, -1, -1);
    painter.fillRect(inner.x(), inner.y(), inner.width(), 1, Qt::white);
    painter.fillRect(inner.x(), inner.bottom(), inner.width(), 1, Qt::white);
    painter.fillRect(inner.x(), inner.y(), 1, inner.height(), Qt::white);
    painter.fillRect(inner.right(), inner.y(), 1, inner.height(), Qt::white);

    painter.setPen(Qt::white);
    painter.drawText(QRect(0, Grid + 2, whole.width(), CodeHeight), Qt::AlignCenter, m_code);
}
