/*
 * Stands for one part of a CellGrid for assistive technology, with no object of its own. Each
 * query goes to the grid through a guarded pointer and the part's index, so every answer follows
 * the grid's state at that moment. Once the grid is destroyed, the interface is invalid and
 * answers with empty values. Parts that stand for a cell also offer the press and show-menu
 * actions, which call the grid's activateCell and openCellMenu.
 */
#include "gridcellaccessible.h"

#include "cellgrid.h"

#include <QWidget>
#include <QWindow>

GridCellAccessible::GridCellAccessible(CellGrid *grid, int part)
    : m_grid(grid)
    , m_part(part)
{
}

bool GridCellAccessible::isValid() const
{
    return !m_grid.isNull();
}

QObject *GridCellAccessible::object() const
{
    // No QObject stands behind a part; it is known by the id that CellGridAccessible registered
    // for it.
    return nullptr;
}

QWindow *GridCellAccessible::window() const
{
    return m_grid ? m_grid->window()->windowHandle() : nullptr;
}

QAccessibleInterface *GridCellAccessible::parent() const
{
    // With the grid gone, the pointer is null and there is no parent to report.
    return QAccessible::queryAccessibleInterface(m_grid.data());
}

QAccessibleInterface *GridCellAccessible::child(int) const
{
    return nullptr;
}

int GridCellAccessible::childCount() const
{
    return 0;
}

int GridCellAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *GridCellAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *GridCellAccessible::focusChild() const
{
    return nullptr;
}

QString GridCellAccessible::text(QAccessible::Text kind) const
{
    return m_grid ? m_grid->partText(m_part, kind) : QString();
}

void GridCellAccessible::setText(QAccessible::Text, const QString &)
{
}

QRect GridCellAccessible::rect() const
{
    if (!m_grid)
        return {};
    const QRect local = m_grid->partRect(m_part);
    // partRect is in the grid's coordinates: only the top-left corner is mapped to the screen, and
    // the size is kept.
    return QRect(m_grid->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role GridCellAccessible::role() const
{
    return m_grid ? m_grid->partRole(m_part) : QAccessible::NoRole;
}

QAccessible::State GridCellAccessible::state() const
{
    QAccessible::State state;
    if (!m_grid) {
        state.invalid = true;
        return state;
    }
    // A hidden grid marks every part invisible; offscreen is checked on its own below.
    if (!m_grid->isVisible())
        state.invisible = true;
    // The library's slots lie outside the narrowed window while it is hidden.
    if (!m_grid->visibleRegion().intersects(m_grid->partRect(m_part)))
        state.offscreen = true;
    // Only the part that stands for a cell has focus and popup states; the other parts, such as
    // captions, have neither.
    if (m_grid->isCellPart(m_part)) {
        state.focusable = m_grid->focusPolicy() != Qt::NoFocus;
        // Focused needs both the keyboard focus in the grid and the current cell being shown by
        // this part.
        state.focused = m_grid->hasFocus()
                        && m_grid->partOfCell(m_grid->currentCell()) == m_part;
        state.hasPopup = m_grid->hasCellMenu();
    }
    return state;
}

void *GridCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Parts that are not cells return nullptr, so a screen reader finds no actions on them.
    if (type == QAccessible::ActionInterface && m_grid && m_grid->isCellPart(m_part))
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList GridCellAccessible::actionNames() const
{
    if (!m_grid || !m_grid->isCellPart(m_part))
        return {};
    QStringList names{pressAction()};
    if (m_grid->hasCellMenu())
        names << showMenuAction();
    return names;
}

void GridCellAccessible::doAction(const QString &actionName)
{
    if (!m_grid || !m_grid->isCellPart(m_part))
        return;
    // activateCell and openCellMenu take a cell, not a part, so the part is turned back into its
    // cell first.
    const int cell = m_grid->cellOfPart(m_part);
    if (actionName == pressAction())
        m_grid->activateCell(cell);
    else if (actionName == showMenuAction())
        m_grid->openCellMenu(cell);
}

QStringList GridCellAccessible::keyBindingsForAction(const QString &actionName) const
{
    // These are the keys CellGrid::keyPressEvent handles for the same actions. They are returned
    // for any part, cell or not.
    if (actionName == pressAction())
        return {QStringLiteral("Space"), QStringLiteral("Return")};
    if (actionName == showMenuAction())
        return {QStringLiteral("Menu"), QStringLiteral("Shift+F10")};
    return {};
}
