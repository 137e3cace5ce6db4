#pragma once

#include <QScrollBar>

// A horizontal scroll bar that repaints as little as a dragged thumb needs.
// It paints every one of its pixels, so nothing beneath it is repainted with
// it, and a change of value repaints the thumb's old and new place only: the
// groove and the arrows look the same wherever the thumb stands.
class ChannelScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit ChannelScrollBar(QWidget *parent = nullptr);
    Q_DISABLE_COPY(ChannelScrollBar)

protected:
    bool event(QEvent *event) override;
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect thumbRect() const;
    bool isTransient() const;
    bool atEnd() const { return value() == minimum() || value() == maximum(); }

    // Where the last paint drew the thumb; empty until the first paint.
    QRect m_paintedThumb;
    // Whether the last paint showed the value at either end.
    bool m_paintedAtEnd = false;
};
