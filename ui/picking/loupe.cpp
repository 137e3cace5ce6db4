#include "loupe.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

constexpr int Zoom = 11;                // on-screen pixels for each pixel shown
constexpr int Grid = Loupe::Side * Zoom;
constexpr int CodeHeight = 20;
// Far enough from the pointer that the loupe never lies over the pixels it
// shows, at any scale factor down to one half.
constexpr int Gap = 16;
constexpr char Digits[] = "0123456789ABCDEF#";

} // namespace

Loupe::Loupe(QWidget *parent)
    : QWidget(parent, parent ? Qt::Widget
                             : Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                   | Qt::X11BypassWindowManagerHint)
    , m_patch(Side, Side, QImage::Format_RGB32)
{
    setObjectName(tr("Loupe"));
    setAccessibleName(tr("Loupe"));
    // Painted whole on every change.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(Grid + 2, Grid + 2 + CodeHeight);
    m_patch.fill(Outside);
}

void Loupe::setPatch(const QImage &patch)
{
    m_patch = patch;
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

void Loupe::magnify(qreal ratio)
{
    // Built in device pixels and drawn unscaled: each pixel is one solid
    // square of its own colour, never a blend of neighbours, and the whole
    // grid costs one copy to the screen.
    const int side = int(std::lround(Grid * ratio));
    if (m_view.width() != side || m_view.devicePixelRatio() != ratio) {
        m_view = QImage(side, side, QImage::Format_RGB32);
        m_view.setDevicePixelRatio(ratio);
    }
    int edge[Side + 1];
    for (int i = 0; i <= Side; ++i)
        edge[i] = int(std::lround(i * Zoom * ratio));
    const size_t lineBytes = size_t(side) * sizeof(QRgb);
    for (int row = 0; row < Side; ++row) {
        const auto *source = reinterpret_cast<const QRgb *>(m_patch.constScanLine(row));
        auto *first = reinterpret_cast<QRgb *>(m_view.scanLine(edge[row]));
        for (int column = 0; column < Side; ++column)
            std::fill(first + edge[column], first + edge[column + 1], source[column]);
        // The other lines of the row of squares are the same.
        for (int y = edge[row] + 1; y < edge[row + 1]; ++y)
            std::memcpy(m_view.scanLine(y), first, lineBytes);
    }
}

void Loupe::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_glyphs.clear();
        update();
    }
    QWidget::changeEvent(event);
}

void Loupe::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect whole = rect();
    painter.fillRect(whole, Qt::black);
    magnify(devicePixelRatioF());
    painter.drawImage(QPointF(1, 1), m_view);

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

    // The code "#RRGGBB" from seventeen glyphs laid out once: a layout of the
    // whole text on every move would cost more than all the rest.
    if (m_glyphs.isEmpty()) {
        for (const char digit : std::string_view(Digits)) {
            QStaticText glyph{QString(QLatin1Char(digit))};
            glyph.setTextFormat(Qt::PlainText);
            glyph.prepare(QTransform(), font());
            m_glyphs.append(glyph);
        }
    }
    const QRgb c = m_patch.pixel(Radius, Radius);
    const int digits[7] = {16, qRed(c) >> 4, qRed(c) & 15, qGreen(c) >> 4, qGreen(c) & 15, qBlue(c) >> 4,
                           qBlue(c) & 15};
    qreal width = 0;
    for (const int d : digits)
        width += m_glyphs[d].size().width();
    QPointF at((whole.width() - width) / 2, Grid + 2 + (CodeHeight - m_glyphs[0].size().height()) / 2);
    painter.setPen(Qt::white);
    for (const int d : digits) {
        painter.drawStaticText(at, m_glyphs[d]);
        at.rx() += m_glyphs[d].size().width();
    }
}
