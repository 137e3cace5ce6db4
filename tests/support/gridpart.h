#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class CellGrid;
class QAccessibleInterface;
class QWidget;

// One swatch or caption of the window's two swatch grids, found by the name
// its label had as a widget of its own: "lblSColor_92", "lblColor_3",
// "lblHexadecimal_3", "lblDecimal_3". A test presses it, reads its tooltip
// and its screen reader's child, and looks at its pixels, as a user and an
// assistive technology meet it.
class GridPart
{
public:
    GridPart() = default;
    GridPart(CellGrid *grid, int part);
    // Found among the children of window; invalid when there is no such part.
    static GridPart find(const QWidget &window, const QString &labelName);

    explicit operator bool() const { return m_grid; }
    CellGrid *grid() const { return m_grid; }
    int part() const { return m_part; }

    // In the grid's coordinates, and in the coordinates of the grid's parent,
    // where the label widget once stood.
    QRect rect() const;
    QRect geometry() const;
    QPoint mapToGlobal(QPoint inPart) const;

    // Mouse events at a point of the part, by default its centre.
    void press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {},
               QPoint inPart = NoPoint) const;
    void release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {},
                 QPoint inPart = NoPoint) const;
    void click(Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {},
               QPoint inPart = NoPoint) const;

    // The tooltip that shows when the pointer rests on the part's centre;
    // empty when none shows.
    QString toolTip() const;
    // The part's child of the grid's accessible interface.
    QAccessibleInterface *accessible() const;
    QString accessibleName() const;
    QString accessibleDescription() const;

    // The part's pixels: as the screen shows them (ratio 0), or rendered at
    // the given device pixel ratio.
    QImage pixels(qreal ratio = 0) const;

private:
    static constexpr QPoint NoPoint{-1, -1};
    QPoint at(QPoint inPart) const;

    CellGrid *m_grid = nullptr;
    int m_part = -1;
};
