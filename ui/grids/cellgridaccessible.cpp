/*
 * Shows a CellGrid to assistive technology as a list with one child per part. The children are
 * GridCellAccessible objects, made the first time they are asked for and registered with
 * QAccessible. Their ids are kept by part index, so the same part always answers with the same
 * interface.
 */
#include "cellgridaccessible.h"

#include "cellgrid.h"
#include "gridcellaccessible.h"

CellGridAccessible::CellGridAccessible(CellGrid *grid)
    : QAccessibleWidget(grid, QAccessible::List)
    , m_children(grid->partCount(), QAccessible::Id(0))
{
}

CellGridAccessible::~CellGridAccessible()
{
    // Only the children that were actually made are deleted.
    for (const QAccessible::Id id : std::as_const(m_children)) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessibleInterface *CellGridAccessible::create(const QString &className, QObject *object)
{
    // Qt offers a factory each class name up the object's inheritance chain, so a subclass of
    // CellGrid is matched here too.
    if (className == QLatin1String("CellGrid") && object && object->isWidgetType())
        return new CellGridAccessible(static_cast<CellGrid *>(object));
    return nullptr;
}

CellGrid *CellGridAccessible::grid() const
{
    return static_cast<CellGrid *>(widget());
}

int CellGridAccessible::childCount() const
{
    return int(m_children.size());
}

QAccessibleInterface *CellGridAccessible::child(int index) const
{
    if (index < 0 || index >= m_children.size())
        return nullptr;
    if (!m_children[index]) {
        m_children[index] = QAccessible::registerAccessibleInterface(
            new GridCellAccessible(grid(), index));
    }
    return QAccessible::accessibleInterface(m_children[index]);
}

int CellGridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // Returns -1 for an interface that is not one of this grid's children.
    return m_children.indexOf(QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child)));
}

QAccessibleInterface *CellGridAccessible::childAt(int x, int y) const
{
    // partAt gives -1 where no part lies, and child turns -1 into nullptr.
    return child(grid()->partAt(grid()->mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface *CellGridAccessible::focusChild() const
{
    if (!grid()->hasFocus())
        return nullptr;
    // The child for the current cell, which is reported only while the grid holds the keyboard
    // focus.
    return child(grid()->partOfCell(grid()->currentCell()));
}
