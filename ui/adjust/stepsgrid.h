#pragma once

#include "cellgrid.h"

#include <array>

// The lighter and darker steps of a colour: ten swatches in a row, lightest
// first. A click, or Space or Enter on the swatch the keyboard is on, chooses
// one.
class StepsGrid : public CellGrid
{
    Q_OBJECT

public:
    static constexpr int StepCount = 10;
    using Channels = std::array<int, 3>;

    explicit StepsGrid(QWidget *parent = nullptr);
    Q_DISABLE_COPY(StepsGrid)

    // The colours, and what a screen reader says of each ("Lightness 95 %").
    void setSteps(const std::array<Channels, StepCount> &colors,
                  const std::array<QString, StepCount> &names);
    const Channels &stepColor(int index) const { return m_colors[index]; }

    int partCount() const override { return StepCount; }
    QRect partRect(int part) const override;
    QString partToolTip(int part) const override;
    QString partText(int part, QAccessible::Text kind) const override;
    QAccessible::Role partRole(int) const override { return QAccessible::ListItem; }
    int partOfCell(int cell) const override { return cell; }
    int cellOfPart(int part) const override { return part; }

    QSize sizeHint() const override;

signals:
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void partPressed(int, QMouseEvent *) override {}
    void partClicked(int part) override;
    void cellActivated(int cell) override;

private:
    QString code(int index) const;

    std::array<Channels, StepCount> m_colors{};
    std::array<QString, StepCount> m_names;
};
