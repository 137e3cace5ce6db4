#pragma once

#include <QAccessible>
#include <QWidget>

class QPainter;

// One painted widget for a grid of labels that used to be a widget each. What
// it shows is a list of parts, each a rectangle in the widget: painted, pressed,
// given a tooltip and read by a screen reader one by one, a later part lying
// over an earlier one where they overlap. Some parts are the grid's cells, the
// stops of the keyboard: the arrow keys move from cell to cell (Home and End to
// the ends of the row), Space or Enter activates the current cell, and the Menu
// key or Shift+F10 asks for its menu. Tab leaves the grid as it leaves any
// other control, and a mouse press never takes the keyboard focus. A part may
// be dragged: the left button pressed on it and the pointer moved the drag
// distance or more away starts the drag, and the release that ends it is no
// click.
class CellGrid : public QWidget
{
    Q_OBJECT

public:
    Q_DISABLE_COPY(CellGrid)

    virtual int partCount() const = 0;
    // In the widget's coordinates.
    virtual QRect partRect(int part) const = 0;
    virtual QString partToolTip(int part) const = 0;
    virtual QString partText(int part, QAccessible::Text kind) const = 0;
    virtual QAccessible::Role partRole(int part) const = 0;
    // The part under the point, the topmost where parts overlap; -1 for none.
    int partAt(QPoint point) const;

    int cellCount() const { return m_cellCount; }
    int columns() const { return m_columns; }
    // The part that shows the cell and carries its focus mark.
    virtual int partOfCell(int cell) const = 0;
    // The cell a part belongs to, -1 for none.
    virtual int cellOfPart(int part) const = 0;
    // True when the part is the one that stands for its cell.
    bool isCellPart(int part) const;

    // The cell the keyboard is on; it stays when the focus leaves the grid.
    int currentCell() const { return m_current; }
    void setCurrentCell(int cell);

    // What Space or Enter does to a cell, and what the Menu key does; also
    // the actions a screen reader offers.
    void activateCell(int cell);
    virtual bool hasCellMenu() const { return false; }
    void openCellMenu(int cell);

protected:
    CellGrid(int cellCount, int columns, QWidget *parent);

    // For the subclass, which tells what each means.
    virtual void partPressed(int part, QMouseEvent *event) = 0;
    virtual void partClicked(int part) { Q_UNUSED(part) }
    virtual void cellActivated(int cell) = 0;
    virtual void cellMenuRequested(int cell, QPoint globalPos)
    {
        Q_UNUSED(cell)
        Q_UNUSED(globalPos)
    }
    virtual bool partDraggable(int part) const
    {
        Q_UNUSED(part)
        return false;
    }
    // Runs the drag, which may hold its own event loop until the drop.
    virtual void partDragged(int part) { Q_UNUSED(part) }

    // Paints the focus mark on the current cell while the grid has the focus;
    // the subclass calls it after painting its parts.
    void paintFocusMark(QPainter &painter, const QRegion &region) const;
    void updatePart(int part) { update(partRect(part)); }

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QRect focusMarkRect(int cell) const;
    void announceCurrentCell();

    const int m_cellCount;
    const int m_columns;
    int m_current = 0;
    // The part a primary press went to, and where, until its release or
    // the start of a drag.
    int m_pressedPart = -1;
    QPoint m_pressPos;
};
