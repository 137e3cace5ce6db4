#pragma once

#include <QImage>
#include <QList>
#include <QStaticText>
#include <QWidget>

// The pixels around the pointer, magnified, with the centre pixel framed and
// its code "#RRGGBB" underneath. Without a parent it is a window of its own
// that follows the pointer over the whole screen; inside a window it follows
// the pointer over that window.
class Loupe : public QWidget
{
    Q_OBJECT

public:
    // Pixels shown on each side of the centre pixel.
    static constexpr int Radius = 4;
    static constexpr int Side = 2 * Radius + 1;

    explicit Loupe(QWidget *parent = nullptr);
    Q_DISABLE_COPY(Loupe)

    // Side × Side pixels, the centre pixel in the middle.
    void setPatch(const QImage &patch);
    QRgb centre() const;

    // Where a loupe of the given size goes for a pointer at the given point:
    // below and to the right of it, or above or to the left where the area
    // ends. Either way it keeps well clear of the pixels it shows, so it never
    // covers them while they are read.
    static QPoint placeFor(QPointF pointer, QSize size, const QRect &area);

    // Shown where no pixel is, beyond the edge of the screen or the picture.
    static constexpr QRgb Outside = 0xff808080;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void magnify(qreal ratio);

    QImage m_patch;
    QImage m_view;                // the patch magnified, in device pixels
    QList<QStaticText> m_glyphs;  // "0" to "F" and "#", laid out once for the font
};
