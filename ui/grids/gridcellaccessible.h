#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class CellGrid;

// One part of a cell grid as a screen reader sees it: a swatch or a caption,
// with its texts, its place on the screen and, for a cell, the focus and the
// actions of the keyboard.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    GridCellAccessible(CellGrid *grid, int part);
    Q_DISABLE_COPY(GridCellAccessible)

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QPointer<CellGrid> m_grid;
    const int m_part;
};
