#pragma once

#include "cellgrid.h"

#include <array>

// The sample palette: 129 swatches in rows of ten, each a box of its colour in
// a thin border, neighbours sharing their border line. A swatch keeps its code
// as a caption that is never drawn, and its name as its tooltip.
class SampleGrid : public CellGrid
{
    Q_OBJECT

public:
    static constexpr int SwatchCount = 129;

    // Takes the place in its parent that the swatches cover together.
    explicit SampleGrid(QWidget *parent = nullptr);
    Q_DISABLE_COPY(SampleGrid)

    // The swatch's place in the parent, as it was laid out in twips.
    static QRect swatchGeometry(int index);

    quint32 backColor(int index) const { return m_swatches[index].color; }
    void setBackColor(int index, quint32 colorValue);
    const QString &caption(int index) const { return m_swatches[index].caption; }
    void setCaption(int index, const QString &caption) { m_swatches[index].caption = caption; }
    void setSwatchToolTip(int index, const QString &tip) { m_swatches[index].toolTip = tip; }
    void setSwatchName(int index, const QString &name) { m_swatches[index].name = name; }
    void setSwatchDescription(int index, const QString &description)
    {
        m_swatches[index].description = description;
    }

    int partCount() const override { return SwatchCount; }
    QRect partRect(int part) const override;
    QString partToolTip(int part) const override { return m_swatches[part].toolTip; }
    QString partText(int part, QAccessible::Text kind) const override;
    QAccessible::Role partRole(int part) const override;
    int partOfCell(int cell) const override { return cell; }
    int cellOfPart(int part) const override { return part; }

signals:
    // Any mouse button pressed on a swatch.
    void mouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                   QPoint globalPos);
    // Space or Enter on the swatch the keyboard is on.
    void activated(int index);
    // A swatch dragged with the left button; the drag runs from here.
    void dragStarted(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void partPressed(int part, QMouseEvent *event) override;
    void cellActivated(int cell) override;
    bool partDraggable(int) const override { return true; }
    void partDragged(int part) override;

private:
    struct Swatch
    {
        quint32 color = 0;
        QString caption;
        QString toolTip;
        QString name;
        QString description;
    };
    std::array<Swatch, SwatchCount> m_swatches;
};
