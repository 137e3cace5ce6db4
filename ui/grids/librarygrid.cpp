/*
 * Lays out SlotCount library slots in five columns. Each slot has three parts at fixed twip
 * places: a swatch, a hexadecimal caption and a decimal caption. The widget's geometry is the
 * union of all these rectangles, and a part's rectangle is found by moving its place back by the
 * widget's position. The setters store a slot's colour, captions, description and tooltips,
 * repaint only the parts that changed, and tell a screen reader of new names and descriptions. The
 * presses, clicks, activations, menus and drags that CellGrid reports come out as signals carrying
 * the slot index.
 */
#include "librarygrid.h"

#include "swatchfill.h"
#include "twips.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace {

// Slots fill rows left to right: slot 7 is in column 2 of row 1.
constexpr int Columns = 5;

QRect unitedGeometry()
{
    // A null QRect starts the union, and uniting with a null rectangle gives the other one.
    QRect united;
    for (int i = 0; i < LibraryGrid::SlotCount; ++i) {
        for (const auto label : {LibraryGrid::Label::Swatch, LibraryGrid::Label::Hexadecimal,
                                 LibraryGrid::Label::Decimal})
            united |= LibraryGrid::labelGeometry(i, label);
    }
    return united;
}

} // namespace

LibraryGrid::LibraryGrid(QWidget *parent)
    : CellGrid(SlotCount, Columns, parent)
{
    // labelGeometry gives places in the parent's coordinates, so the widget covers exactly the
    // area of its labels.
    setGeometry(unitedGeometry());
}

QRect LibraryGrid::labelGeometry(int slot, Label label)
{
    // Slot 7 gives c = 2 and r = 1, so its swatch starts at 6240 + 1920 = 8160 twips across and
    // 120 + 1080 = 1200 down. The three widths, 495, 735 and 975, all centre on 6487.5 twips plus
    // 960 per column.
    const int c = slot % Columns;
    const int r = slot / Columns;
    switch (label) {
    case Label::Swatch:
        return Twips::rect(6240 + 960 * c, 120 + 1080 * r, 495, 495);
    case Label::Hexadecimal:
        return Twips::rect(6120 + 960 * c, 600 + 1080 * r, 735, 255);
    case Label::Decimal:
        return Twips::rect(6000 + 960 * c, 840 + 1080 * r, 975, 255);
    }
    // Reached only for a value outside the three labels.
    return {};
}

void LibraryGrid::setSlot(int slot, quint32 colorValue, const QString &hexadecimal,
                          const QString &decimal)
{
    // slot must lie in 0..SlotCount-1, since it indexes m_slots unchecked.
    Slot &s = m_slots[slot];
    // Each field is compared before it is stored, so an unchanged value repaints nothing and sends
    // no event. The swatch's colour sends no accessible event, because its name does not depend on
    // the colour.
    if (s.color != colorValue) {
        s.color = colorValue;
        updatePart(partOf(slot, Label::Swatch));
    }
    if (s.hexadecimal != hexadecimal) {
        s.hexadecimal = hexadecimal;
        updatePart(partOf(slot, Label::Hexadecimal));
        sendTextChange(partOf(slot, Label::Hexadecimal), QAccessible::NameChanged);
    }
    if (s.decimal != decimal) {
        s.decimal = decimal;
        updatePart(partOf(slot, Label::Decimal));
        sendTextChange(partOf(slot, Label::Decimal), QAccessible::NameChanged);
    }
}

void LibraryGrid::setSwatchDescription(int slot, const QString &description)
{
    if (m_slots[slot].description == description)
        return;
    m_slots[slot].description = description;
    sendTextChange(partOf(slot, Label::Swatch), QAccessible::DescriptionChanged);
}

void LibraryGrid::setLabelToolTip(int slot, Label label, const QString &tip)
{
    // The tip is only stored: it is read when the tooltip is next shown or the description is
    // asked for.
    m_slots[slot].toolTips[int(label)] = tip;
}

QRect LibraryGrid::partRect(int part) const
{
    // The part gives both the slot and the label. The slot's place is then moved from the parent's
    // coordinates into the widget's.
    return labelGeometry(cellOfPart(part), labelOf(part)).translated(-pos());
}

QString LibraryGrid::partToolTip(int part) const
{
    return m_slots[cellOfPart(part)].toolTips[int(labelOf(part))];
}

QString LibraryGrid::partText(int part, QAccessible::Text kind) const
{
    const int slot = cellOfPart(part);
    const Slot &s = m_slots[slot];
    const Label label = labelOf(part);
    switch (kind) {
    case QAccessible::Name:
        switch (label) {
        case Label::Swatch:
            // Slots are numbered from 1 for the user: slot 0 is read as "Library slot 1".
            return tr("Library slot %1").arg(slot + 1);
        case Label::Hexadecimal:
            return s.hexadecimal;
        case Label::Decimal:
            return s.decimal;
        }
        return {};
    case QAccessible::Description:
        // A caption is described by its tooltip, as a label is.
        if (label == Label::Swatch && !s.description.isEmpty())
            return s.description;
        return s.toolTips[int(label)];
    default:
        return {};
    }
}

QAccessible::Role LibraryGrid::partRole(int part) const
{
    // Swatches are the list's items, and captions are read as plain text beside them.
    return labelOf(part) == Label::Swatch ? QAccessible::ListItem : QAccessible::StaticText;
}

void LibraryGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRegion &region = event->region();
    // The captions are drawn as a centred label draws its text; where labels
    // overlap by a line, the later one lies over the earlier.
    QStyle *const labelStyle = style();
    const int align = Qt::AlignCenter | Qt::TextForceLeftToRight;
    for (int i = 0; i < SlotCount; ++i) {
        const Slot &s = m_slots[i];
        const QRect box = partRect(partOf(i, Label::Swatch));
        // Only parts that meet the region being repainted are drawn, so updatePart on one caption
        // redraws only that caption.
        if (region.intersects(box))
            SwatchFill::paint(painter, box, s.color);
        const QRect hex = partRect(partOf(i, Label::Hexadecimal));
        if (region.intersects(hex))
            labelStyle->drawItemText(&painter, hex, align, palette(), isEnabled(), s.hexadecimal,
                                     QPalette::WindowText);
        const QRect decimal = partRect(partOf(i, Label::Decimal));
        if (region.intersects(decimal))
            labelStyle->drawItemText(&painter, decimal, align, palette(), isEnabled(), s.decimal,
                                     QPalette::WindowText);
    }
    // The focus mark is drawn last, so it lies over the swatch it frames.
    paintFocusMark(painter, region);
}

void LibraryGrid::partPressed(int part, QMouseEvent *event)
{
    // Any button on any part of a slot emits mouseDown with the slot, not the part.
    emit mouseDown(cellOfPart(part), event->button(), event->modifiers(),
                   event->globalPosition().toPoint());
}

void LibraryGrid::partClicked(int part)
{
    // A click on a caption emits nothing; only a swatch is clicked.
    if (labelOf(part) == Label::Swatch)
        emit clicked(cellOfPart(part));
}

void LibraryGrid::cellActivated(int cell)
{
    emit activated(cell);
}

void LibraryGrid::cellMenuRequested(int cell, QPoint globalPos)
{
    emit menuRequested(cell, globalPos);
}

bool LibraryGrid::partDraggable(int part) const
{
    // Only swatches can start a drag, and only those whose slot is marked draggable.
    return labelOf(part) == Label::Swatch && m_slots[cellOfPart(part)].draggable;
}

void LibraryGrid::partDragged(int part)
{
    emit dragStarted(cellOfPart(part));
}

void LibraryGrid::sendTextChange(int part, QAccessible::Event change)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, change);
    // The child index is the part index, matching CellGridAccessible's children.
    event.setChild(part);
    QAccessible::updateAccessibility(&event);
}
