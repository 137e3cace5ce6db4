/*
 * Lays out, paints and forwards events for the sample palette, where each swatch is one part and
 * one cell with the same index. A swatch's place is worked out in twips in the parent's
 * coordinates. The constructor sets the grid to the union of all swatches, and partRect shifts
 * each place into the grid's own coordinates.
 */
#include "samplegrid.h"

#include "swatchfill.h"
#include "twips.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int Columns = 10;

// Where the swatches' rectangles meet: the grid's own place in its parent.
QRect unitedGeometry()
{
    QRect united;
    for (int k = 0; k < SampleGrid::SwatchCount; ++k)
        united |= SampleGrid::swatchGeometry(k);
    return united;
}

} // namespace

SampleGrid::SampleGrid(QWidget *parent)
    : CellGrid(SwatchCount, Columns, parent)
{
    setGeometry(unitedGeometry());
}

QRect SampleGrid::swatchGeometry(int index)
{
    // Boxes of 255 twips stepped by 240 overlap by 15, so neighbours share a border line. Index 23
    // lies at left 120+720=840, top 480.
    return Twips::rect(120 + 240 * (index % Columns), 240 * (index / Columns), 255, 255);
}

void SampleGrid::setBackColor(int index, quint32 colorValue)
{
    // An unchanged colour skips the repaint.
    if (m_swatches[index].color == colorValue)
        return;
    m_swatches[index].color = colorValue;
    updatePart(index);
}

QRect SampleGrid::partRect(int part) const
{
    return swatchGeometry(part).translated(-pos());
}

QString SampleGrid::partText(int part, QAccessible::Text kind) const
{
    const Swatch &swatch = m_swatches[part];
    switch (kind) {
    case QAccessible::Name:
        return swatch.name;
    case QAccessible::Description:
        // Without a description, the tooltip serves as one.
        return swatch.description.isEmpty() ? swatch.toolTip : swatch.description;
    default:
        return {};
    }
}

QAccessible::Role SampleGrid::partRole(int) const
{
    return QAccessible::ListItem;
}

void SampleGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRegion &region = event->region();
    // In index order, so a later swatch lies over the border line it shares
    // with the one before.
    for (int k = 0; k < SwatchCount; ++k) {
        const QRect box = partRect(k);
        if (region.intersects(box))
            SwatchFill::paint(painter, box, m_swatches[k].color);
    }
    paintFocusMark(painter, region);
}

void SampleGrid::partPressed(int part, QMouseEvent *event)
{
    emit mouseDown(part, event->button(), event->modifiers(), event->globalPosition().toPoint());
}

void SampleGrid::cellActivated(int cell)
{
    emit activated(cell);
}

void SampleGrid::partDragged(int part)
{
    emit dragStarted(part);
}
