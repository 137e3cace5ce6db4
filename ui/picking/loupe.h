#pragma once

#include "loupelook.h"

#include <QImage>
#include <QList>
#include <QStaticText>
#include <QWidget>

#include <optional>

// The pixels around the pointer, magnified, with the centre pixel marked, the
// square whose mean is picked outlined, and underneath the code "#RRGGBB" of
// that mean and the square's size. Without a parent it is a window of its own
// that follows the pointer over the whole screen; inside a window it follows
// the pointer over that window.
class Loupe : public QWidget
{
    Q_OBJECT

public:
    // Pixels shown on each side of the centre pixel at the default look.
    static constexpr int Radius = 4;
    static constexpr int Side = 2 * Radius + 1;

    explicit Loupe(QWidget *parent = nullptr);
    Q_DISABLE_COPY(Loupe)

    // Changes the zoom and the square; the loupe takes the size they need and
    // waits for a patch of the new side.
    void setLook(const LoupeLook &look);
    LoupeLook look() const { return m_look; }
    // Pixels shown across, an odd number: the grid spans at least MinimumGrid
    // units, and the square has a ring of pixels around it.
    static int sideFor(const LoupeLook &look);
    int side() const { return m_side; }
    int radius() const { return m_side / 2; }

    // side() × side() pixels, the centre pixel in the middle. inside is the
    // part of them that exists; the rest shows Outside and counts for nothing.
    void setPatch(const QImage &patch, const QRect &inside);
    void setPatch(const QImage &patch) { setPatch(patch, patch.rect()); }
    QRgb centre() const;
    // The mean of the square's pixels: the colour a pick takes, and the code
    // shown. None where none of them exists.
    std::optional<QRgb> colour() const { return m_colour; }

    // Where a loupe of the given size goes for a pointer at the given point:
    // below and to the right of it, or above or to the left where the area
    // ends. Either way it keeps at least clearance units from the pointer, so
    // it never covers the pixels it shows while they are read.
    static QPoint placeFor(QPointF pointer, QSize size, const QRect &area, int clearance = Gap);
    // The clearance that keeps clear of the pixels shown on a screen of the
    // given device pixel ratio.
    int clearance(qreal devicePixelRatio) const;

    // Shown where no pixel is, beyond the edge of the screen or the picture.
    static constexpr QRgb Outside = 0xff808080;
    // Far enough from the pointer that the loupe never lies over the pixels it
    // shows at the default look, at any scale factor down to one half.
    static constexpr int Gap = 16;
    static constexpr int MinimumGrid = 96;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void magnify(qreal ratio);
    // A frame of a black and a white line just outside the given pixels of the grid.
    void frame(QPainter &painter, int first, int count) const;
    int grid() const { return m_side * m_look.zoom; }

    LoupeLook m_look;
    int m_side;
    QImage m_patch;
    std::optional<QRgb> m_colour;
    QImage m_view;                // the patch magnified, in device pixels
    QList<QStaticText> m_glyphs;  // "0" to "F" and "#", laid out once for the font
    QStaticText m_squareText;     // "3×3", laid out when the square or the font changes
};
