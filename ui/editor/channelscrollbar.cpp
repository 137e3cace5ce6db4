#include "channelscrollbar.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

// A style may draw a shadow or an outline just outside the thumb's rectangle.
constexpr int ThumbMargin = 2;

} // namespace

ChannelScrollBar::ChannelScrollBar(QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent)
{
}

bool ChannelScrollBar::event(QEvent *event)
{
    const bool handled = QScrollBar::event(event);
    // The style may have turned opaque painting off; see paintEvent.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        m_paintedThumb = QRect();
    return handled;
}

bool ChannelScrollBar::isTransient() const
{
    return style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this);
}

QRect ChannelScrollBar::thumbRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

void ChannelScrollBar::sliderChange(SliderChange change)
{
    // A value at either end can change how a style draws the arrows, and a
    // transient scroll bar shows itself on a change: a move to or from an end
    // repaints in full, as does any change of a transient scroll bar and of
    // one not painted yet.
    const bool thumbOnly = change == SliderValueChange && !m_paintedThumb.isEmpty()
                           && !m_paintedAtEnd && !atEnd() && !isTransient();
    if (!thumbOnly) {
        QScrollBar::sliderChange(change);
        return;
    }
    // Until the next paint, every place the thumb left must be repainted:
    // updates made in between add up.
    const QRect thumb = thumbRect();
    update(m_paintedThumb.united(thumb).adjusted(-ThumbMargin, -ThumbMargin, ThumbMargin,
                                                 ThumbMargin));
}

void ChannelScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    // Opaque from the second paint on, so that a change repaints neither the
    // window beneath nor the overlapping neighbour; in the first paint an
    // opaque child would only cut holes into what the window paints anyway.
    // Transient scroll bars fade in over their background: never opaque.
    if (m_paintedThumb.isEmpty())
        setAttribute(Qt::WA_OpaquePaintEvent, !isTransient());
    m_paintedThumb = thumbRect();
    m_paintedAtEnd = atEnd();
}
