#include "channelslider.h"

#include "channelslideraccessible.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>

namespace {

constexpr int HandleWidth = 7;
constexpr int Margin = 3;
// One sample every few pixels; the gradient fills between them.
constexpr int PixelsPerSample = 4;

} // namespace

ChannelSlider::ChannelSlider(QWidget *parent)
    : QAbstractSlider(parent)
{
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
    return groove.left() + int(std::lround(double(v - minimum()) * (groove.width() - 1) / span));
}

int ChannelSlider::valueAtX(int x) const
{
    const QRect groove = grooveRect();
    const double fraction = std::clamp(double(x - groove.left()) / std::max(1, groove.width() - 1), 0.0, 1.0);
    return minimum() + int(std::lround(fraction * (maximum() - minimum())));
}

void ChannelSlider::sampleGroove()
{
    m_samples.clear();
    m_outside.clear();
    m_sampled = true;
    m_sampledWidth = width();
    if (!m_groove)
        return;
    const int count = std::clamp(grooveRect().width() / PixelsPerSample, 2, 128);
    const auto valueOf = [&](int k) { return minimum() + (maximum() - minimum()) * k / count; };
    m_samples.reserve(count + 1);
    for (int k = 0; k <= count; ++k)
        m_samples.push_back(m_groove(valueOf(k)));
    // The edges of sRGB, found between two samples by halving on the values.
    const auto edge = [&](int inside, int outside) {
        while (std::abs(outside - inside) > 1) {
            const int middle = (inside + outside) / 2;
            (m_groove(middle).inside ? inside : outside) = middle;
        }
        return outside;
    };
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

void ChannelSlider::paintEvent(QPaintEvent *)
{
    if (!m_sampled || m_sampledWidth != width())
        sampleGroove();
    QPainter painter(this);
    const QRect groove = grooveRect();
    painter.fillRect(groove, QColor(64, 64, 64));
    const QRect inner = groove.adjusted(1, 1, -1, -1);
    if (m_samples.size() >= 2) {
        QLinearGradient gradient(inner.left(), 0, inner.right() + 1, 0);
        const int last = int(m_samples.size()) - 1;
        for (int k = 0; k <= last; ++k)
            gradient.setColorAt(double(k) / last, m_samples[k].color);
        painter.fillRect(inner, gradient);
    }
    // Outside sRGB: the colours the rule gives there, hatched over, and a
    // line where sRGB ends.
    for (const auto &[from, to] : m_outside) {
        const QRect part(QPoint(xOfValue(from), inner.top()), QPoint(xOfValue(to), inner.bottom()));
        painter.fillRect(part, QColor(255, 255, 255, 110));
        painter.fillRect(part, QBrush(QColor(0, 0, 0, 140), Qt::BDiagPattern));
        for (const int end : {from, to}) {
            if (end == minimum() || end == maximum())
                continue;
            const int x = xOfValue(end);
            painter.fillRect(QRect(x - 1, groove.top(), 1, groove.height()), Qt::white);
            painter.fillRect(QRect(x, groove.top(), 2, groove.height()), Qt::black);
        }
    }
    // The handle: a black bar with a white rim, seen on any colour.
    const int x = xOfValue(value());
    const QRect handle(x - HandleWidth / 2, 0, HandleWidth, height());
    painter.fillRect(handle, Qt::white);
    painter.fillRect(handle.adjusted(2, 1, -2, -1), Qt::black);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void ChannelSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setSliderDown(true);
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
    if (!m_circular || step == 0 || event->modifiers() & ~Qt::KeypadModifier) {
        QAbstractSlider::keyPressEvent(event);
        return;
    }
    const int span = maximum() - minimum();
    setValue(minimum() + ((value() - minimum() + step) % span + span) % span);
}
