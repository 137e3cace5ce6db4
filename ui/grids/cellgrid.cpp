#include "cellgrid.h"

#include "cellgridaccessible.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

CellGrid::CellGrid(int cellCount, int columns, QWidget *parent)
    : QWidget(parent)
    , m_cellCount(cellCount)
    , m_columns(columns)
{
    // Installing the factory only adds it to a list: it runs when an
    // assistive technology first asks for the grid.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&CellGridAccessible::create);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    // A stop of the Tab chain, but not taken by a click: the mouse picks and
    // leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

int CellGrid::partAt(QPoint point) const
{
    for (int part = partCount() - 1; part >= 0; --part) {
        if (partRect(part).contains(point))
            return part;
    }
    return -1;
}

bool CellGrid::isCellPart(int part) const
{
    const int cell = cellOfPart(part);
    return cell >= 0 && partOfCell(cell) == part;
}

void CellGrid::setCurrentCell(int cell)
{
    if (cell < 0 || cell >= m_cellCount || cell == m_current)
        return;
    if (hasFocus())
        update(focusMarkRect(m_current));
    m_current = cell;
    if (hasFocus()) {
        update(focusMarkRect(m_current));
        announceCurrentCell();
    }
}

void CellGrid::activateCell(int cell)
{
    if (cell >= 0 && cell < m_cellCount)
        cellActivated(cell);
}

void CellGrid::openCellMenu(int cell)
{
    if (!hasCellMenu() || cell < 0 || cell >= m_cellCount)
        return;
    cellMenuRequested(cell, mapToGlobal(partRect(partOfCell(cell)).center()));
}

QRect CellGrid::focusMarkRect(int cell) const
{
    return partRect(partOfCell(cell)).adjusted(-1, -1, 1, 1);
}

void CellGrid::paintFocusMark(QPainter &painter, const QRegion &region) const
{
    if (!hasFocus())
        return;
    const QRect outer = focusMarkRect(m_current);
    if (!region.intersects(outer))
        return;
    // Three rings: black, white on the cell's border line, black just inside.
    // A black line beside a white one shows on any colour, and the inside of
    // the cell from two pixels in keeps its own colour.
    const QColor rings[3] = {Qt::black, Qt::white, Qt::black};
    for (int i = 0; i < 3; ++i) {
        const QRect r = outer.adjusted(i, i, -i, -i);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), rings[i]);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), rings[i]);
        painter.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), rings[i]);
        painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), rings[i]);
    }
}

bool CellGrid::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        // Each part has a tip of its own, shown while the pointer stays on it.
        auto *help = static_cast<QHelpEvent *>(event);
        const int part = partAt(help->pos());
        const QString tip = part >= 0 ? partToolTip(part) : QString();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this, partRect(part));
        }
        return true;
    }
    return QWidget::event(event);
}

void CellGrid::mousePressEvent(QMouseEvent *event)
{
    const int part = partAt(event->position().toPoint());
    if (part < 0) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_pressedPart = part;
        m_pressPos = event->position().toPoint();
    }
    partPressed(part, event);
}

void CellGrid::mouseMoveEvent(QMouseEvent *event)
{
    const int part = m_pressedPart;
    if (part < 0 || !(event->buttons() & Qt::LeftButton) || !partDraggable(part)
        || (event->position().toPoint() - m_pressPos).manhattanLength()
               < QApplication::startDragDistance()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // The release belongs to the drag: it makes no click.
    m_pressedPart = -1;
    partDragged(part);
}

void CellGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int part = m_pressedPart;
    m_pressedPart = -1;
    // A click is a primary press and release on the same part, as the part's
    // own widget would have seen it.
    if (part >= 0 && partRect(part).contains(event->position().toPoint()))
        partClicked(part);
}

void CellGrid::keyPressEvent(QKeyEvent *event)
{
    const int row = m_current / m_columns;
    const int rowStart = row * m_columns;
    const int rowEnd = qMin(rowStart + m_columns, m_cellCount) - 1;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Left:
        // At the grid's edges the focus stays where it is.
        setCurrentCell(m_current > rowStart ? m_current - 1 : m_current);
        break;
    case Qt::Key_Right:
        setCurrentCell(m_current < rowEnd ? m_current + 1 : m_current);
        break;
    case Qt::Key_Up:
        setCurrentCell(m_current - m_columns >= 0 ? m_current - m_columns : m_current);
        break;
    case Qt::Key_Down:
        setCurrentCell(m_current + m_columns < m_cellCount ? m_current + m_columns : m_current);
        break;
    case Qt::Key_Home:
        setCurrentCell(rowStart);
        break;
    case Qt::Key_End:
        setCurrentCell(rowEnd);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!plain) {
            QWidget::keyPressEvent(event);
            return;
        }
        activateCell(m_current);
        break;
    case Qt::Key_Menu:
        if (!hasCellMenu()) {
            QWidget::keyPressEvent(event);
            return;
        }
        openCellMenu(m_current);
        break;
    case Qt::Key_F10:
        if (event->modifiers() != Qt::ShiftModifier || !hasCellMenu()) {
            QWidget::keyPressEvent(event);
            return;
        }
        openCellMenu(m_current);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CellGrid::contextMenuEvent(QContextMenuEvent *event)
{
    // Where the desktop turns the Menu key into a context menu request.
    if (event->reason() == QContextMenuEvent::Keyboard && hasCellMenu()) {
        openCellMenu(m_current);
        event->accept();
        return;
    }
    event->ignore();
}

void CellGrid::focusInEvent(QFocusEvent *event)
{
    update(focusMarkRect(m_current));
    if (QAccessible::isActive()) {
        // Told after the grid's own focus event, which the widget sends once
        // this handler has run: a screen reader then reads the cell, not the
        // grid around it.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                announceCurrentCell();
        });
    }
    QWidget::focusInEvent(event);
}

void CellGrid::focusOutEvent(QFocusEvent *event)
{
    update(focusMarkRect(m_current));
    QWidget::focusOutEvent(event);
}

void CellGrid::announceCurrentCell()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(partOfCell(m_current));
    QAccessible::updateAccessibility(&focus);
}
