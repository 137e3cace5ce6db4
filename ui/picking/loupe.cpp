/*
 * Paints the magnified patch that a picker hands it, frames the centre pixel and the picked
 * square, and writes the square's mean as "#RRGGBB" with the square's size underneath. setLook
 * fixes the widget's size and the patch's side for a zoom and square; setPatch supplies side ×
 * side pixels and works out the mean; paintEvent magnifies them for the screen's device pixel
 * ratio and draws. The text is laid out ahead of time, glyph by glyph, and laid out again when the
 * font changes.
 */
#include "loupe.h"

#include "pixelmean.h"

#include <QEvent>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

constexpr int TextHeight = 18;  // each of the two lines underneath
// Indices 0 to 15 are the hexadecimal digits by value and 16 is '#'; paintEvent indexes m_glyphs
// by these values.
constexpr char Digits[] = "0123456789ABCDEF#";

} // namespace

// Without a parent it is a frameless tool-tip window kept on top and out of the window manager's
// hands, so it can follow the pointer over every window.
Loupe::Loupe(QWidget *parent)
    : QWidget(parent, parent ? Qt::Widget
                             : Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                   | Qt::X11BypassWindowManagerHint)
    , m_side(sideFor(m_look))
{
    setObjectName(tr("Loupe"));
    setAccessibleName(tr("Loupe"));
    // Painted whole on every change.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setLook(m_look);
}

int Loupe::sideFor(const LoupeLook &look)
{
    // The fewest pixels whose zoomed width reaches MinimumGrid, rounded up; at zoom 8 this is (96
    // + 7) / 8 = 12, made odd by | 1 into 13, and a square of 15 would need 17, which then wins.
    const int across = (MinimumGrid + look.zoom - 1) / look.zoom;
    return std::max(across | 1, look.square + 2);
}

void Loupe::setLook(const LoupeLook &look)
{
    const bool squareChanged = look.square != m_look.square;
    m_look = look;
    m_side = sideFor(look);
    // One unit of frame on each side of the grid and two lines of text below it; side 13 at zoom 8
    // gives 106 × 142.
    setFixedSize(grid() + 2, grid() + 2 + 2 * TextHeight);
    // The text is also prepared on first use, while it is still empty.
    if (squareChanged || m_squareText.text().isEmpty()) {
        m_squareText = QStaticText(tr("%1×%1").arg(look.square));
        m_squareText.setTextFormat(Qt::PlainText);
        m_squareText.prepare(QTransform(), font());
    }
    // The patch is replaced only when its side changes; until setPatch brings one, it shows grey
    // and no mean.
    if (m_patch.width() != m_side) {
        m_patch = QImage(m_side, m_side, QImage::Format_RGB32);
        m_patch.fill(Outside);
        m_colour.reset();
    }
    update();
}

void Loupe::setPatch(const QImage &patch, const QRect &inside)
{
    m_patch = patch;
    // The square is centred on the centre pixel; with side 13 (radius 6) and square 3 it covers
    // columns and rows 5 to 7, and only its part within inside counts toward the mean.
    const int first = radius() - m_look.square / 2;
    m_colour = PixelMean::of(patch, QRect(first, first, m_look.square, m_look.square) & inside);
    update();
}

QRgb Loupe::centre() const
{
    return m_patch.pixel(radius(), radius());
}

QPoint Loupe::placeFor(QPointF pointer, QSize size, const QRect &area, int clearance)
{
    // floor rather than truncation, so a pointer at -0.5 on a screen left of the origin falls in
    // pixel -1.
    const int px = int(std::floor(pointer.x()));
    const int py = int(std::floor(pointer.y()));
    QPoint at(px + clearance, py + clearance);
    // The loupe flips to the other side of the pointer only when it would run past the area's
    // right or bottom edge.
    if (at.x() + size.width() > area.x() + area.width())
        at.setX(px - clearance - size.width());
    if (at.y() + size.height() > area.y() + area.height())
        at.setY(py - clearance - size.height());
    return at;
}

int Loupe::clearance(qreal devicePixelRatio) const
{
    // The loupe's reach in device pixels (radius plus the frame) turned into logical units, plus
    // 2, and never below Gap; radius 6 at ratio 0.5 gives ceil(8 / 0.5) + 2 = 18.
    return std::max(Gap, int(std::ceil((radius() + 2) / devicePixelRatio)) + 2);
}

void Loupe::magnify(qreal ratio)
{
    // Built in device pixels and drawn unscaled: each pixel is one solid
    // square of its own colour, never a blend of neighbours, and the whole
    // grid costs one copy to the screen.
    const int side = int(std::lround(grid() * ratio));
    if (m_view.width() != side || m_view.devicePixelRatio() != ratio) {
        m_view = QImage(side, side, QImage::Format_RGB32);
        m_view.setDevicePixelRatio(ratio);
    }
    // edge[i] is where pixel i's square starts in device pixels, each edge rounded on its own, so
    // squares at a fractional ratio differ by at most one and leave no gap; the last edge equals
    // side, and zoom 8 at ratio 1.25 gives 0, 10, 20 and so on.
    QVarLengthArray<int, 64> edge(m_side + 1);
    for (int i = 0; i <= m_side; ++i)
        edge[i] = int(std::lround(i * m_look.zoom * ratio));
    const size_t lineBytes = size_t(side) * sizeof(QRgb);
    for (int row = 0; row < m_side; ++row) {
        const auto *source = reinterpret_cast<const QRgb *>(m_patch.constScanLine(row));
        // Only the first device line of each row of squares is filled pixel by pixel.
        auto *first = reinterpret_cast<QRgb *>(m_view.scanLine(edge[row]));
        for (int column = 0; column < m_side; ++column)
            std::fill(first + edge[column], first + edge[column + 1], source[column]);
        // The other lines of the row of squares are the same.
        for (int y = edge[row] + 1; y < edge[row + 1]; ++y)
            std::memcpy(m_view.scanLine(y), first, lineBytes);
    }
}

void Loupe::changeEvent(QEvent *event)
{
    // Prepared text depends on the font: the glyphs are laid out again at the next paint, and the
    // square's text at once.
    if (event->type() == QEvent::FontChange) {
        m_glyphs.clear();
        m_squareText.prepare(QTransform(), font());
        update();
    }
    QWidget::changeEvent(event);
}

void Loupe::frame(QPainter &painter, int first, int count) const
{
    // Outside the pixels, so that even at the smallest zoom none of them is
    // hidden; black beside them, white around, seen on any colour.
    const int zoom = m_look.zoom;
    // The grid is drawn from (1, 1), so pixel first starts at 1 + first * zoom; the black outline
    // lies one unit outside it, and the white one a unit further out.
    const QRect black(1 + first * zoom - 1, 1 + first * zoom - 1, count * zoom + 2, count * zoom + 2);
    const QRect white = black.adjusted(-1, -1, 1, 1);
    for (const auto &[r, colour] : {std::pair(white, Qt::white), std::pair(black, Qt::black)}) {
        // Each outline is drawn as four strips one unit wide, so the pixels inside stay visible.
        painter.fillRect(r.x(), r.y(), r.width(), 1, colour);
        painter.fillRect(r.x(), r.bottom(), r.width(), 1, colour);
        painter.fillRect(r.x(), r.y(), 1, r.height(), colour);
        painter.fillRect(r.right(), r.y(), 1, r.height(), colour);
    }
}

void Loupe::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect whole = rect();
    // Opaque painting means every pixel must be painted, so the background is filled first.
    painter.fillRect(whole, Qt::black);
    magnify(devicePixelRatioF());
    painter.drawImage(QPointF(1, 1), m_view);

    // A 1 × 1 square would coincide with the centre pixel's frame, so only a larger square gets a
    // frame of its own.
    if (m_look.square > 1)
        frame(painter, radius() - m_look.square / 2, m_look.square);
    frame(painter, radius(), 1);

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
    // Without a mean, the code shows the grey of Outside.
    const QRgb c = m_colour.value_or(Outside);
    // '#' first, then each channel's high and low nibble; red 0xA7 gives 10 and 7, the glyphs A
    // and 7.
    const int digits[7] = {16, qRed(c) >> 4, qRed(c) & 15, qGreen(c) >> 4, qGreen(c) & 15, qBlue(c) >> 4,
                           qBlue(c) & 15};
    qreal width = 0;
    for (const int d : digits)
        width += m_glyphs[d].size().width();
    const int top = grid() + 2;
    // The code is centred across the widget in the first line of text; the height of glyph 0
    // stands for that of every glyph.
    QPointF at((whole.width() - width) / 2, top + (TextHeight - m_glyphs[0].size().height()) / 2);
    painter.setPen(Qt::white);
    for (const int d : digits) {
        painter.drawStaticText(at, m_glyphs[d]);
        at.rx() += m_glyphs[d].size().width();
    }
    const QSizeF square = m_squareText.size();
    painter.drawStaticText(QPointF((whole.width() - square.width()) / 2,
                                   top + TextHeight + (TextHeight - square.height()) / 2),
                           m_squareText);
}
