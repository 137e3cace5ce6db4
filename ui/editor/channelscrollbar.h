#pragma once

#include <QScrollBar>

// A horizontal scroll bar that repaints as little as a dragged thumb needs. A
// change of value repaints the thumb's old and new place only: a style draws
// the groove and the arrows alike wherever the thumb stands, as Qt's own
// scroll bar assumes when it repaints only the part the pointer enters. Under
// a style known to fill every pixel of the bar with an opaque palette, it also
// paints opaquely, so that nothing beneath is repainted with it; under any
// other, the window repaints what lies beneath, as for any widget.
class ChannelScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit ChannelScrollBar(QWidget *parent = nullptr);
    Q_DISABLE_COPY(ChannelScrollBar)

    // Whether the style and palette fill every pixel of the bar, in every
    // state, with opaque colours.
    bool paintsEveryPixel() const;

protected:
    bool event(QEvent *event) override;
    void sliderChange(SliderChange change) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect thumbRect() const;
    bool isTransient() const;
    bool atEnd() const { return value() == minimum() || value() == maximum(); }
    void updateOpaquePainting();

    // Where the last paint drew the thumb; empty until the first paint.
    QRect m_paintedThumb;
    // Whether the last paint showed the value at either end.
    bool m_paintedAtEnd = false;
};
