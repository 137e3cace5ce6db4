#pragma once

#include <QAccessibleWidget>
#include <QList>

class CellGrid;

// What a screen reader sees of a cell grid: the grid, with one child for each
// of its parts, in the order and with the texts and places the parts' own
// widgets once had.
class CellGridAccessible : public QAccessibleWidget
{
public:
    explicit CellGridAccessible(CellGrid *grid);
    ~CellGridAccessible() override;
    Q_DISABLE_COPY(CellGridAccessible)

    // The factory installed for every CellGrid.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    CellGrid *grid() const;

    // The children are made when first asked for and live as long as the grid.
    mutable QList<QAccessible::Id> m_children;
};
