#pragma once

#include "cellgrid.h"

#include <array>

// The library panel's 20 slots in four rows of five: each a swatch of the
// slot's colour with its hexadecimal and its decimal code centred beneath. The
// slots are the cells of the keyboard; the swatch carries the focus mark.
class LibraryGrid : public CellGrid
{
    Q_OBJECT

public:
    static constexpr int SlotCount = 20;
    enum class Label { Swatch, Hexadecimal, Decimal };

    // Takes the place in its parent that the slots' labels cover together.
    explicit LibraryGrid(QWidget *parent = nullptr);
    Q_DISABLE_COPY(LibraryGrid)

    // A label's place in the parent, as it was laid out in twips.
    static QRect labelGeometry(int slot, Label label);

    quint32 backColor(int slot) const { return m_slots[slot].color; }
    const QString &hexadecimalCaption(int slot) const { return m_slots[slot].hexadecimal; }
    const QString &decimalCaption(int slot) const { return m_slots[slot].decimal; }
    // Repaints only the labels whose look changed.
    void setSlot(int slot, quint32 colorValue, const QString &hexadecimal, const QString &decimal);
    void setSwatchDescription(int slot, const QString &description);
    // Whether the slot's swatch can be dragged out: a filled slot's can.
    void setDraggable(int slot, bool draggable) { m_slots[slot].draggable = draggable; }
    void setLabelToolTip(int slot, Label label, const QString &tip);

    int partCount() const override { return 3 * SlotCount; }
    QRect partRect(int part) const override;
    QString partToolTip(int part) const override;
    QString partText(int part, QAccessible::Text kind) const override;
    QAccessible::Role partRole(int part) const override;
    int partOfCell(int cell) const override { return 3 * cell; }
    int cellOfPart(int part) const override { return part / 3; }
    bool hasCellMenu() const override { return true; }

    static int partOf(int slot, Label label) { return 3 * slot + int(label); }

signals:
    // Any mouse button pressed on any label of the slot.
    void mouseDown(int slot, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                   QPoint globalPos);
    // The primary button pressed and released on the slot's swatch.
    void clicked(int slot);
    // A draggable swatch dragged with the left button; the drag runs from
    // here, and no click follows.
    void dragStarted(int slot);
    // Space or Enter on the slot the keyboard is on.
    void activated(int slot);
    // The Menu key or Shift+F10 on the slot the keyboard is on, with the place
    // for its menu.
    void menuRequested(int slot, QPoint globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void partPressed(int part, QMouseEvent *event) override;
    void partClicked(int part) override;
    void cellActivated(int cell) override;
    void cellMenuRequested(int cell, QPoint globalPos) override;
    bool partDraggable(int part) const override;
    void partDragged(int part) override;

private:
    static Label labelOf(int part) { return Label(part % 3); }
    void sendTextChange(int part, QAccessible::Event change);

    struct Slot
    {
        quint32 color = 0;
        QString hexadecimal;
        QString decimal;
        QString description;
        std::array<QString, 3> toolTips;
        bool draggable = false;
    };
    std::array<Slot, SlotCount> m_slots;
};
