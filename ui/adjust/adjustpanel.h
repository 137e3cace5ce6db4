#pragma once

#include "adjustcolor.h"
#include "channelslider.h"

#include <QFrame>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class StepsGrid;

// Adjusts the current colour by hue, saturation and lightness, in HSL or in
// OKLCH: a slider and a field for each coordinate, the lighter and darker
// steps, and their copy as CSS. The window owns the colour; the panel asks
// for a colour (colorChosen) and is told of every colour (showColor).
//
// While the user works in the panel it keeps its own unrounded coordinates,
// so that nothing drifts: steps down and back up return the same colour, and
// hue and saturation survive black, white and the greys. A colour from
// outside is read afresh, a grey keeping the hue last used. In OKLCH a colour
// outside sRGB is brought inside by the model's rule; the panel keeps the
// chroma asked for and shows the chroma used.
class AdjustPanel : public QFrame
{
    Q_OBJECT

public:
    using Channels = AdjustColor::Channels;
    using Model = AdjustColor::Model;

    explicit AdjustPanel(QWidget *parent = nullptr);
    Q_DISABLE_COPY(AdjustPanel)

    Model model() const { return m_model; }
    void setModel(Model model);

    // A colour made current from outside the panel.
    void showColor(const Channels &color);
    const Channels &color() const { return m_color; }

    // The panel's controls in their Tab order.
    QList<QWidget *> focusChain() const;
    // The fields, which keep keys such as Ctrl+A for editing.
    QList<QLineEdit *> fields() const;

signals:
    // The user made a colour in the panel; the window makes it current.
    void colorChosen(const AdjustPanel::Channels &color);
    void modelChanged(AdjustPanel::Model model);
    // "Copy Steps as CSS": the text for the clipboard.
    void stepsCopied(const QString &css);

private:
    void createRow(int index);
    void retitle();
    void sliderChanged(int index, int value);
    void fieldEntered(int index);
    void stepChosen(int step);
    // Shows the coordinates and asks for their colour.
    void applyCoordinates();
    void showCoordinates();
    void showSteps();
    ChannelSlider::GrooveColor grooveColorAt(int index, int value) const;
    bool grooveInsideAt(int index, int value) const;
    // The coordinate as the slider and the field show it: the chroma used,
    // in OKLCH, where the chroma asked for lies outside sRGB.
    double shownCoordinate(int index) const;

    QTabBar *m_models = nullptr;
    std::array<QLabel *, 3> m_captions{};
    std::array<ChannelSlider *, 3> m_sliders{};
    std::array<QLineEdit *, 3> m_fields{};
    std::array<QLabel *, 3> m_signs{};
    StepsGrid *m_steps = nullptr;
    // What a screen reader says of each step, made once: the steps' colours
    // change at every move, their names never.
    std::array<QString, 10> m_stepNames;
    QPushButton *m_copySteps = nullptr;

    Model m_model = Model::Hsl;
    Channels m_color{0, 0, 0};
    // The coordinates of each model as the panel keeps them.
    std::array<AdjustColor::Coordinates, 2> m_coordinates{};
    // The slider positions last shown, in steps.
    std::array<int, 3> m_shown{};
    // The coordinates each groove was last painted for: a groove shows the
    // other two held, and is painted again only when they change.
    std::array<AdjustColor::Coordinates, 3> m_grooveHeld{};
    std::array<Model, 3> m_grooveModel{};
};
