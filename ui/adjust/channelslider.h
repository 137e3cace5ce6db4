#pragma once

#include <QAbstractSlider>
#include <QColor>
#include <QImage>

#include <functional>
#include <vector>

// A horizontal slider of one colour coordinate whose groove is painted with
// the colours it would give. Its value counts steps of `unit` (tenths of a
// degree, thousandths of chroma); the text it shows and speaks is the value
// in the coordinate's own unit. Where the colours leave sRGB the groove is
// hatched over, and a line marks the edge.
class ChannelSlider : public QAbstractSlider
{
    Q_OBJECT

public:
    explicit ChannelSlider(QWidget *parent = nullptr);
    Q_DISABLE_COPY(ChannelSlider)

    struct GrooveColor
    {
        QColor color;
        bool inside;  // inside sRGB as it is
    };
    using GrooveFunction = std::function<GrooveColor(int value)>;
    // What the groove shows at each value; asked again when next painted.
    void setGroove(GrooveFunction groove);
    // Whether the colour at a value lies inside sRGB, asked many times while
    // the edges are looked for: cheaper than the colour brought inside.
    using InsideFunction = std::function<bool(int value)>;
    void setInsideTest(InsideFunction inside) { m_inside = std::move(inside); }
    void invalidateGroove();

    // The unit of one step, the digits shown, a sign after the number ("%",
    // "°", none) and the unit a screen reader says ("percent").
    void setUnit(double unit, int decimals, const QString &sign, const QString &spoken);
    double unit() const { return m_unit; }
    // "64.3 %" and "64.3 percent".
    QString valueText() const;
    QString spokenValue() const;

    // A circle, as a hue: the keys step across the ends (value 0 and the
    // maximum are the same place) rather than stop there.
    void setCircular(bool circular) { m_circular = circular; }
    bool isCircular() const { return m_circular; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The groove in the widget, and the x of a value on it.
    QRect grooveRect() const;
    int xOfValue(int value) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int valueAtX(int x) const;
    void sampleGroove();

    GrooveFunction m_groove;
    InsideFunction m_inside;
    void paintGroove();

    // The groove as last painted, with its colours at evenly spaced values
    // and the values where it crosses the edge of sRGB; made again only when
    // its colours change, not when the handle moves.
    QImage m_grooveImage;
    std::vector<GrooveColor> m_samples;
    std::vector<std::pair<int, int>> m_outside;  // ranges of values, inclusive
    // The image's row of colours, kept to spare an allocation a painting.
    std::vector<QRgb> m_row;
    bool m_sampled = false;
    bool m_circular = false;
    double m_unit = 1;
    int m_decimals = 0;
    QString m_sign;
    QString m_spoken;
};
