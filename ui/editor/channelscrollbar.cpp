#include "channelscrollbar.h"

#include <QEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

// A style may draw a shadow or an outline just outside the thumb's rectangle.
constexpr int ThumbMargin = 2;

// Whether every colour a style may fill a scroll bar with is opaque.
bool barColoursOpaque(const QPalette &palette)
{
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role :
             {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
              QPalette::Button, QPalette::ButtonText, QPalette::Light, QPalette::Midlight,
              QPalette::Mid, QPalette::Dark, QPalette::Shadow, QPalette::Highlight,
              QPalette::HighlightedText}) {
            if (!palette.brush(group, role).isOpaque())
                return false;
        }
    }
    return true;
}

} // namespace

ChannelScrollBar::ChannelScrollBar(QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent)
{
}

bool ChannelScrollBar::event(QEvent *event)
{
    const bool handled = QScrollBar::event(event);
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::StyleChange:
        // The thumb may stand elsewhere now; the next paint draws it whole.
        m_paintedThumb = QRect();
        m_paintedAtEnd = false;
        updateOpaquePainting();
        break;
    case QEvent::PaletteChange:
        updateOpaquePainting();
        break;
    default:
        break;
    }
    return handled;
}

bool ChannelScrollBar::paintsEveryPixel() const
{
    // Fusion fills the whole bar in every state: groove, arrows and thumb.
    // Other styles leave the groove clear while the pointer is elsewhere, or
    // draw only whole device pixels at fractional scales. A subclass or a
    // proxy of Fusion may draw otherwise.
    return qstrcmp(style()->metaObject()->className(), "QFusionStyle") == 0 && !isTransient()
           && barColoursOpaque(palette());
}

void ChannelScrollBar::updateOpaquePainting()
{
    // Opaque only from the second paint on: in the first paint an opaque child
    // would only cut holes into what the window paints anyway. Turned off at
    // once, so that the next paint has the window's painting beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_paintedThumb.isEmpty() && paintsEveryPixel());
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

void ChannelScrollBar::mousePressEvent(QMouseEvent *event)
{
    QScrollBar::mousePressEvent(event);
    // QScrollBar repaints only the part pressed or let go, though a style may
    // draw a pressed thumb a pixel wider.
    update();
}

void ChannelScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    QScrollBar::mouseReleaseEvent(event);
    update();
}

void ChannelScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    const bool first = m_paintedThumb.isEmpty();
    m_paintedThumb = thumbRect();
    m_paintedAtEnd = atEnd();
    if (first)
        updateOpaquePainting();
}
