/*
 * Draws a horizontal slider whose groove shows, from a callback, the colour each value would give,
 * dimming, hatching and edging the spans outside sRGB. The groove is sampled lazily in paintEvent
 * after invalidateGroove or a change of size or pixel ratio, then written pixel by pixel into a
 * cached image. The edges of the outside spans are found by halving between samples, using an
 * optional inside test. A circular slider wraps under the arrow and page keys, and the mouse sets
 * sliderDown before each setValue, so the owner can tell a drag from a key step.
 */
#include "channelslider.h"

#include "channelslideraccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int HandleWidth = 7;
constexpr int Margin = 3;
// One sample every few pixels; the gradient fills between them.
constexpr int PixelsPerSample = 10;
constexpr int MaxSamples = 24;

} // namespace

ChannelSlider::ChannelSlider(QWidget *parent)
    : QAbstractSlider(parent)
{
    // Runs once, on the first slider built, so the accessibility factory is installed a single
    // time.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&ChannelSliderAccessible::create);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ChannelSlider::setGroove(GrooveFunction groove)
{
    m_groove = std::move(groove);
    invalidateGroove();
}

void ChannelSlider::invalidateGroove()
{
    m_sampled = false;
    update();
}

void ChannelSlider::setUnit(double unit, int decimals, const QString &sign, const QString &spoken)
{
    m_unit = unit;
    m_decimals = decimals;
    m_sign = sign;
    m_spoken = spoken;
}

QString ChannelSlider::valueText() const
{
    const QString number = QString::number(value() * m_unit, 'f', m_decimals);
    if (m_sign.isEmpty())
        return number;
    // A percent sign is set off by a space ("50 %"), a degree sign is not ("120°").
    return m_sign == QStringLiteral("%") ? number + u' ' + m_sign : number + m_sign;
}

QString ChannelSlider::spokenValue() const
{
    const QString number = QString::number(value() * m_unit, 'f', m_decimals);
    return m_spoken.isEmpty() ? number : number + u' ' + m_spoken;
}

QSize ChannelSlider::sizeHint() const
{
    return {200, fontMetrics().height() + 2 * Margin + 4};
}

QSize ChannelSlider::minimumSizeHint() const
{
    return {100, sizeHint().height()};
}

QRect ChannelSlider::grooveRect() const
{
    return rect().adjusted(HandleWidth / 2 + 1, Margin, -(HandleWidth / 2 + 1), -Margin);
}

int ChannelSlider::xOfValue(int v) const
{
    const QRect groove = grooveRect();
    const int span = std::max(1, maximum() - minimum());
    // Maps the range onto the groove's pixels: with a groove 201 wide from 0 to 360, value 180
    // lands 100 pixels from its left.
    return groove.left() + int(std::lround(double(v - minimum()) * (groove.width() - 1) / span));
}

int ChannelSlider::valueAtX(int x) const
{
    const QRect groove = grooveRect();
    // Clamped, so a drag past either end gives the minimum or maximum.
    const double fraction = std::clamp(double(x - groove.left()) / std::max(1, groove.width() - 1), 0.0, 1.0);
    return minimum() + int(std::lround(fraction * (maximum() - minimum())));
}

void ChannelSlider::sampleGroove()
{
    m_samples.clear();
    m_outside.clear();
    m_sampled = true;
    if (!m_groove)
        return;
    // One sample every ten pixels, two to 24 of them: a groove 190 wide gives 19 intervals and 20
    // samples.
    const int count = std::clamp(grooveRect().width() / PixelsPerSample, 2, MaxSamples);
    const auto valueOf = [&](int k) { return minimum() + (maximum() - minimum()) * k / count; };
    m_samples.reserve(count + 1);
    for (int k = 0; k <= count; ++k)
        m_samples.push_back(m_groove(valueOf(k)));
    // The edges of sRGB, found between two samples by halving on the values.
    const auto edge = [&](int inside, int outside) {
        // inside and outside close in until adjacent; the value returned is the first outside one
        // on that side.
        while (std::abs(outside - inside) > 1) {
            const int middle = (inside + outside) / 2;
            const bool in = m_inside ? m_inside(middle) : m_groove(middle).inside;
            (in ? inside : outside) = middle;
        }
        return outside;
    };
    // -1 is only a placeholder: an inside first sample means start is set where the groove first
    // leaves sRGB.
    int start = m_samples[0].inside ? -1 : minimum();
    for (int k = 1; k <= count; ++k) {
        const bool before = m_samples[k - 1].inside;
        const bool now = m_samples[k].inside;
        if (before && !now)
            start = edge(valueOf(k - 1), valueOf(k));
        else if (!before && now)
            m_outside.emplace_back(start, edge(valueOf(k), valueOf(k - 1)));
    }
    if (!m_samples.back().inside)
        m_outside.emplace_back(start, maximum());
}

void ChannelSlider::paintGroove()
{
    // Written pixel by pixel: a row of the samples blended in a straight line
    // between them, dimmed where it lies outside sRGB, copied down; then the
    // hatching and the edges. Far cheaper than gradient and pattern fills.
    const QRect groove = grooveRect();
    const qreal ratio = devicePixelRatioF();
    const QSize size = groove.size() * ratio;
    // The same image is written again while the groove keeps its size.
    if (m_grooveImage.size() != size || m_grooveImage.devicePixelRatio() != ratio) {
        m_grooveImage = QImage(size, QImage::Format_RGB32);
        m_grooveImage.setDevicePixelRatio(ratio);
    }
    const QRgb frame = qRgb(64, 64, 64);
    // The frame is at least one pixel, scaled with the pixel ratio.
    const int border = std::max(1, qRound(ratio));
    const int width = m_grooveImage.width() - 2 * border;
    const int height = m_grooveImage.height() - 2 * border;
    if (m_samples.size() < 2 || width <= 0 || height <= 0) {
        m_grooveImage.fill(frame);
        return;
    }

    // Where the groove lies outside sRGB, in the image's pixels.
    const auto xOf = [&](int v) { return int((xOfValue(v) - groove.left()) * ratio) - border; };
    std::vector<std::pair<int, int>> outsideSpans;  // pixels, inclusive
    std::vector<int> edges;
    for (const auto &[from, to] : m_outside) {
        const int first = std::clamp(xOf(from), 0, width - 1);
        const int last = std::clamp(xOf(to), 0, width - 1);
        outsideSpans.emplace_back(first, last);
        for (const int end : {from, to}) {
            // The ends of the range get no edge mark, only crossings inside the groove.
            if (end != minimum() && end != maximum())
                edges.push_back(xOf(end));
        }
    }

    // Each sample's three channels in lanes of 21 bits, so that one sum
    // blends all three: from * (256 - t) + to * t, t in 1/256ths.
    std::vector<quint64> lanes(m_samples.size());
    std::transform(m_samples.begin(), m_samples.end(), lanes.begin(), [](const GrooveColor &c) {
        const QRgb rgb = c.color.rgb();
        return quint64(qRed(rgb)) << 42 | quint64(qGreen(rgb)) << 21 | quint64(qBlue(rgb));
    });
    // The row framed: the border's pixels at both ends.
    m_row.assign(width + 2 * border, frame);
    QRgb *row = m_row.data() + border;
    const quint64 half = quint64(128) << 42 | quint64(128) << 21 | 128;
    const int last = int(lanes.size()) - 1;
    const int span = std::max(1, width - 1);
    for (int x = 0; x < width; ++x) {
        // In 1/256ths of the way from one sample to the next.
        const int at = x * last * 256 / span;
        // The last pixel stays on the last interval with t = 256 rather than reading past the end.
        const int k = std::min(at >> 8, last - 1);
        const quint64 t = quint64(at - (k << 8));
        const quint64 v = lanes[k] * (256 - t) + lanes[k + 1] * t + half;
        // Each lane holds at most 255 * 256 + 128 = 65408, under 2^21, so lanes never carry into
        // each other; shifting by the lane offset plus 8 divides by 256.
        row[x] = qRgb(int(v >> 50) & 0xff, int(v >> 29) & 0xff, int(v >> 8) & 0xff);
    }
    // Dimmed towards a light grey where outside sRGB.
    static const std::array<uchar, 256> dimmed = [] {
        std::array<uchar, 256> table{};
        for (int v = 0; v < 256; ++v)
            table[v] = uchar((v + 2 * 200) / 3);
        return table;
    }();
    for (const auto &[first, lastX] : outsideSpans) {
        for (int x = first; x <= lastX; ++x)
            row[x] = qRgb(dimmed[qRed(row[x])], dimmed[qGreen(row[x])], dimmed[qBlue(row[x])]);
    }
    for (int y = 0; y < border; ++y) {
        std::fill_n(reinterpret_cast<QRgb *>(m_grooveImage.scanLine(y)), m_grooveImage.width(), frame);
        std::fill_n(reinterpret_cast<QRgb *>(m_grooveImage.scanLine(border + height + y)),
                    m_grooveImage.width(), frame);
    }
    const int stripe = std::max(4, qRound(6 * ratio));
    for (int y = 0; y < height; ++y) {
        auto *framed = reinterpret_cast<QRgb *>(m_grooveImage.scanLine(border + y));
        std::copy(m_row.begin(), m_row.end(), framed);
        QRgb *line = framed + border;
        // Hatching: one dark pixel in every stripe, shifted a pixel a row.
        const int phase = (stripe - y % stripe) % stripe;
        for (const auto &[first, lastX] : outsideSpans) {
            // Starts at the first pixel from first whose position matches the row's phase modulo
            // stripe.
            for (int x = first + ((phase - first) % stripe + stripe) % stripe; x <= lastX; x += stripe)
                line[x] = qRgb(70, 70, 70);
        }
        // The edge of sRGB: white beside black, seen on any colour.
        for (const int x : edges) {
            // border pixels of white to the left of the edge, 2 * border of black from it.
            for (int dx = -border; dx < 2 * border; ++dx) {
                if (x + dx >= 0 && x + dx < width)
                    line[x + dx] = dx < 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            }
        }
    }
}

void ChannelSlider::paintEvent(QPaintEvent *)
{
    const QRect groove = grooveRect();
    // The cached image is reused only while sampled and matching the groove's size and pixel
    // ratio.
    if (!m_sampled || m_grooveImage.deviceIndependentSize().toSize() != groove.size()
        || m_grooveImage.devicePixelRatio() != devicePixelRatioF()) {
        sampleGroove();
        paintGroove();
    }
    QPainter painter(this);
    painter.drawImage(groove.topLeft(), m_grooveImage);
    // The handle: a black bar with a white rim, seen on any colour.
    const int x = xOfValue(value());
    const QRect handle(x - HandleWidth / 2, 0, HandleWidth, height());
    painter.fillRect(handle, Qt::white);
    painter.fillRect(handle.adjusted(2, 1, -2, -1), Qt::black);
    if (hasFocus()) {
        // A frame in the highlight colour, two pixels wide, round the whole.
        const QColor mark = palette().color(QPalette::Highlight);
        const QRect r = rect();
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 2), mark);
        painter.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), mark);
        painter.fillRect(QRect(r.left(), r.top(), 2, r.height()), mark);
        painter.fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), mark);
    }
}

void ChannelSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setSliderDown(true);
    // sliderDown is set before the value, so valueChanged already reports a press.
    setValue(valueAtX(event->position().toPoint().x()));
}

void ChannelSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (isSliderDown())
        setValue(valueAtX(event->position().toPoint().x()));
}

void ChannelSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        setSliderDown(false);
}

void ChannelSlider::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        step = -singleStep();
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        step = singleStep();
        break;
    case Qt::Key_PageDown:
        step = -pageStep();
        break;
    case Qt::Key_PageUp:
        step = pageStep();
        break;
    default:
        break;
    }
    // Any modifier other than keypad, a non-circular slider or another key goes to the base class.
    if (!m_circular || step == 0 || event->modifiers() & ~Qt::KeypadModifier) {
        QAbstractSlider::keyPressEvent(event);
        return;
    }
    const int span = maximum() - minimum();
    // Wraps within the span: from 355 in 0 to 360, a step of 10 gives 365 % 360 = 5.
    setValue(minimum() + ((value() - minimum() + step) % span + span) % span);
}
