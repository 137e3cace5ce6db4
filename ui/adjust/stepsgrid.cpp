/*
 * Shows ten colour steps as adjoining swatches and describes them to CellGrid, which handles the
 * keyboard, tooltips and accessibility through the part functions; here a part and a cell share
 * one index. setSteps stores the colours and their names, paintEvent fills each part's rectangle,
 * and a click or an activated cell both emit chosen with that index.
 */
#include "stepsgrid.h"

#include "colorcodes.h"
#include "swatchfill.h"

#include <QPaintEvent>
#include <QPainter>

StepsGrid::StepsGrid(QWidget *parent)
    : CellGrid(StepCount, StepCount, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StepsGrid::setSteps(const std::array<Channels, StepCount> &colors,
                         const std::array<QString, StepCount> &names)
{
    // The names are stored even when the colours are equal: only the colours are painted, so a
    // change of names alone needs no repaint.
    m_names = names;
    if (colors == m_colors)
        return;
    m_colors = colors;
    update();
}

QSize StepsGrid::sizeHint() const
{
    return {StepCount * 24, 24};
}

QRect StepsGrid::partRect(int part) const
{
    // Neighbours share their border line, as in the sample palette.
    const int left = part * (width() - 1) / StepCount;
    const int right = (part + 1) * (width() - 1) / StepCount;
    return QRect(left, 0, right - left + 1, height());
}

QString StepsGrid::code(int index) const
{
    const auto [r, g, b] = m_colors[index];
    return u'#' + ColorCodes::HexadecimalPair(r) + ColorCodes::HexadecimalPair(g)
           + ColorCodes::HexadecimalPair(b);
}

QString StepsGrid::partToolTip(int part) const
{
    return m_names[part] + QStringLiteral(", ") + code(part);
}

QString StepsGrid::partText(int part, QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name:
        return m_names[part];
    case QAccessible::Description:
        return code(part);
    default:
        return {};
    }
}

void StepsGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (int k = 0; k < StepCount; ++k) {
        const auto [r, g, b] = m_colors[k];
        SwatchFill::paint(painter, partRect(k), ColorCodes::ColorValue(r, g, b));
    }
    // Painted after the swatches, so the focus mark lies on top of them.
    paintFocusMark(painter, event->region());
}

void StepsGrid::partClicked(int part)
{
    emit chosen(part);
}

void StepsGrid::cellActivated(int cell)
{
    emit chosen(cell);
}
