/*
 * Finds one part of a CellGrid from the name its label widget had, and drives that part as a user
 * or a screen reader would. Each query starts from rect(), the rectangle the grid reports for the
 * part. Mouse events, the tooltip, the accessible child and the pixels are all taken at that
 * rectangle. An invalid GridPart holds a null grid and part -1.
 */
#include "gridpart.h"

#include "cellgrid.h"
#include "librarygrid.h"
#include "samplegrid.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

// The index is kept only when the grid is non-null and the index lies in [0, partCount());
// otherwise both fields fall back to the invalid state, which operator bool reports.
GridPart::GridPart(CellGrid *grid, int part)
    : m_grid(grid && part >= 0 && part < grid->partCount() ? grid : nullptr)
    , m_part(m_grid ? part : -1)
{
}

GridPart GridPart::find(const QWidget &window, const QString &labelName)
{
    // The name splits into the array prefix and its index: "lblHexadecimal_3" gives
    // "lblHexadecimal" and 3, and any name that does not match gives an invalid part.
    static const QRegularExpression name(QStringLiteral("^(lbl[A-Za-z]+)_(\\d+)$"));
    const QRegularExpressionMatch match = name.match(labelName);
    if (!match.hasMatch())
        return {};
    const QString array = match.captured(1);
    const int index = match.captured(2).toInt();
    // A sample index is passed through as it is; the constructor then checks it against the grid's
    // partCount().
    if (array == QLatin1String("lblSColor"))
        return {window.findChild<SampleGrid *>(QStringLiteral("lblSColor")), index};
    auto *library = window.findChild<LibraryGrid *>(QStringLiteral("lblLibrary"));
    // The library's three label kinds share one grid, so indices at or past SlotCount give an
    // invalid part, and partOf picks the slot's part for the kind named by the prefix.
    if (index >= LibraryGrid::SlotCount)
        return {};
    if (array == QLatin1String("lblColor"))
        return {library, LibraryGrid::partOf(index, LibraryGrid::Label::Swatch)};
    if (array == QLatin1String("lblHexadecimal"))
        return {library, LibraryGrid::partOf(index, LibraryGrid::Label::Hexadecimal)};
    if (array == QLatin1String("lblDecimal"))
        return {library, LibraryGrid::partOf(index, LibraryGrid::Label::Decimal)};
    return {};
}

QRect GridPart::rect() const
{
    return m_grid ? m_grid->partRect(m_part) : QRect();
}

QRect GridPart::geometry() const
{
    // rect() is in the grid's coordinates; moving it by the grid's pos() puts it in the parent's,
    // where the label widget's geometry used to be.
    return m_grid ? rect().translated(m_grid->pos()) : QRect();
}

QPoint GridPart::mapToGlobal(QPoint inPart) const
{
    return m_grid->mapToGlobal(rect().topLeft() + inPart);
}

QPoint GridPart::at(QPoint inPart) const
{
    // NoPoint (-1,-1) selects the part's centre; any other point is an offset from the part's
    // top-left, so (2,3) on a part at (10,20) gives (12,23).
    return inPart == NoPoint ? rect().center() : rect().topLeft() + inPart;
}

void GridPart::press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint inPart) const
{
    QTest::mousePress(m_grid, button, modifiers, at(inPart));
}

void GridPart::release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint inPart) const
{
    QTest::mouseRelease(m_grid, button, modifiers, at(inPart));
}

void GridPart::click(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint inPart) const
{
    QTest::mouseClick(m_grid, button, modifiers, at(inPart));
}

QString GridPart::toolTip() const
{
    const QPoint centre = rect().center();
    // The help event is sent synchronously; the text is read only if the grid accepted it and a
    // tip is showing, and the tip is then hidden so it does not carry over into the next check.
    QHelpEvent help(QEvent::ToolTip, centre, m_grid->mapToGlobal(centre));
    QApplication::sendEvent(m_grid, &help);
    const QString shown = help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

QAccessibleInterface *GridPart::accessible() const
{
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(m_grid);
    // The part index also serves as the child index in the grid's accessible interface.
    return grid ? grid->child(m_part) : nullptr;
}

QString GridPart::accessibleName() const
{
    QAccessibleInterface *child = accessible();
    return child ? child->text(QAccessible::Name) : QStringLiteral("(no accessible child)");
}

QString GridPart::accessibleDescription() const
{
    QAccessibleInterface *child = accessible();
    return child ? child->text(QAccessible::Description) : QStringLiteral("(no accessible child)");
}

QImage GridPart::pixels(qreal ratio) const
{
    // Ratio 0 grabs what the grid paints on screen; any other ratio renders only the part's region
    // into a transparent pixmap sized in device pixels, so a 20x10 part at ratio 2 gives a 40x20
    // image.
    if (ratio == 0)
        return m_grid->grab(rect()).toImage();
    QPixmap pixmap(rect().size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    m_grid->render(&pixmap, QPoint(), QRegion(rect()));
    return pixmap.toImage();
}
