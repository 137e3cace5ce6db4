/*
 * Joins the colour model functions to a panel of three slider and field rows, a tab bar choosing
 * HSL or OKLCH, and a grid of lighter and darker steps. Every user edit writes into the kept
 * coordinates of the current model, then applyCoordinates turns them into a colour, rounds them
 * into m_shown and redraws. showColor takes a colour from outside and rereads the coordinates,
 * keeping the old hue for a grey. The sliders call back into the panel to paint their grooves,
 * each with the other two coordinates held.
 */
#include "adjustpanel.h"

#include "channelslider.h"
#include "stepsgrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>
#include <cmath>

using namespace AdjustColor;

namespace {

// What each coordinate is called, the sign shown after it and the unit a
// screen reader says.
struct Channel
{
    const char *name;
    const char *sign;
    const char *spoken;
};
// Indexed by row, in the order the model's coordinates come in; a chroma has no sign or spoken
// unit, so its strings are empty.
constexpr Channel HslChannels[3] = {
    {QT_TRANSLATE_NOOP("AdjustPanel", "Hue"), "°", QT_TRANSLATE_NOOP("AdjustPanel", "degrees")},
    {QT_TRANSLATE_NOOP("AdjustPanel", "Saturation"), "%", QT_TRANSLATE_NOOP("AdjustPanel", "percent")},
    {QT_TRANSLATE_NOOP("AdjustPanel", "Lightness"), "%", QT_TRANSLATE_NOOP("AdjustPanel", "percent")},
};
constexpr Channel OklchChannels[3] = {
    {QT_TRANSLATE_NOOP("AdjustPanel", "Lightness"), "%", QT_TRANSLATE_NOOP("AdjustPanel", "percent")},
    {QT_TRANSLATE_NOOP("AdjustPanel", "Chroma"), "", ""},
    {QT_TRANSLATE_NOOP("AdjustPanel", "Hue"), "°", QT_TRANSLATE_NOOP("AdjustPanel", "degrees")},
};

// Any model but HSL maps to 1, the index into the two-element arrays.
int indexOf(AdjustColor::Model model)
{
    return model == AdjustColor::Model::Hsl ? 0 : 1;
}

QString translated(const char *text)
{
    // An empty string stays an empty QString, so a chroma row gets no spoken unit and no
    // accessible description.
    return *text ? AdjustPanel::tr(text) : QString();
}

} // namespace

AdjustPanel::AdjustPanel(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("AdjustPanel"));
    setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setVerticalSpacing(3);

    m_models = new QTabBar(this);
    m_models->setObjectName(QStringLiteral("AdjustModels"));
    m_models->addTab(tr("HSL"));
    m_models->addTab(tr("OKLCH"));
    m_models->setDrawBase(false);
    m_models->setExpanding(false);
    // Row 0 holds the tabs across all four columns; the coordinate rows follow at 1 to 3, the
    // steps at 4 and the button at 5.
    grid->addWidget(m_models, 0, 0, 1, 4, Qt::AlignLeft);

    for (int i = 0; i < 3; ++i)
        createRow(i);

    m_steps = new StepsGrid(this);
    m_steps->setObjectName(QStringLiteral("AdjustSteps"));
    m_steps->setAccessibleName(tr("Lighter and darker steps"));
    // One name per step, built from its fixed lightness, so setSteps can be passed the same array
    // at every colour change.
    for (int k = 0; k < StepsGrid::StepCount; ++k)
        m_stepNames[k] = tr("Lightness %1 %").arg(StepLightness[k]);
    grid->addWidget(m_steps, 4, 0, 1, 4);
    m_copySteps = new QPushButton(tr("Copy Steps as CSS"), this);
    m_copySteps->setObjectName(QStringLiteral("AdjustCopySteps"));
    grid->addWidget(m_copySteps, 5, 0, 1, 4, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);

    connect(m_models, &QTabBar::currentChanged, this,
            [this](int tab) { setModel(tab == 0 ? Model::Hsl : Model::Oklch); });
    connect(m_steps, &StepsGrid::chosen, this, &AdjustPanel::stepChosen);
    connect(m_copySteps, &QPushButton::clicked, this,
            [this] { emit stepsCopied(StepsCss(StepsOf(m_color))); });

    // Both models start from the initial colour, so the first switch of tabs finds coordinates to
    // keep.
    for (Model model : {Model::Hsl, Model::Oklch})
        m_coordinates[indexOf(model)] = CoordinatesOf(model, m_color);
    retitle();
    showCoordinates();
    showSteps();
}

void AdjustPanel::createRow(int index)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    const int row = index + 1;
    m_captions[index] = new QLabel(this);
    m_sliders[index] = new ChannelSlider(this);
    m_sliders[index]->setObjectName(QStringLiteral("AdjustSlider_%1").arg(index));
    m_captions[index]->setBuddy(m_sliders[index]);
    m_fields[index] = new QLineEdit(this);
    m_fields[index]->setObjectName(QStringLiteral("AdjustField_%1").arg(index));
    m_fields[index]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for the longest text expected, four digits, a point and three decimals.
    m_fields[index]->setFixedWidth(m_fields[index]->fontMetrics().horizontalAdvance(QStringLiteral("0000.000")));
    m_signs[index] = new QLabel(this);
    m_signs[index]->setMinimumWidth(m_signs[index]->fontMetrics().horizontalAdvance(u'%') + 2);
    grid->addWidget(m_captions[index], row, 0);
    grid->addWidget(m_sliders[index], row, 1);
    grid->addWidget(m_fields[index], row, 2);
    grid->addWidget(m_signs[index], row, 3);

    // The lambdas capture the row index, so one slider asks only for its own coordinate.
    m_sliders[index]->setGroove([this, index](int value) { return grooveColorAt(index, value); });
    m_sliders[index]->setInsideTest([this, index](int value) { return grooveInsideAt(index, value); });
    connect(m_sliders[index], &QAbstractSlider::valueChanged, this,
            [this, index](int value) { sliderChanged(index, value); });
    connect(m_fields[index], &QLineEdit::returnPressed, this, [this, index] { fieldEntered(index); });
}

QList<QWidget *> AdjustPanel::focusChain() const
{
    QList<QWidget *> chain{m_models};
    for (int i = 0; i < 3; ++i)
        chain << m_sliders[i] << m_fields[i];
    chain << m_steps << m_copySteps;
    return chain;
}

QList<QLineEdit *> AdjustPanel::fields() const
{
    return {m_fields.begin(), m_fields.end()};
}

void AdjustPanel::setModel(Model model)
{
    // Setting the tab emits currentChanged, which calls back into setModel; that nested call does
    // the work, and this outer call then meets model == m_model and returns early.
    m_models->setCurrentIndex(indexOf(model));
    if (model == m_model)
        return;
    m_model = model;
    retitle();
    // The other model's coordinates are read afresh: the colour may have
    // changed since they were last used.
    showColor(m_color);
    emit modelChanged(model);
}

void AdjustPanel::retitle()
{
    const Channel *channels = m_model == Model::Hsl ? HslChannels : OklchChannels;
    for (int i = 0; i < 3; ++i) {
        const Range range = RangeOf(m_model, i);
        const QString name = tr(channels[i].name);
        m_captions[i]->setText(name);
        m_signs[i]->setText(QString::fromUtf8(channels[i].sign));
        ChannelSlider *slider = m_sliders[i];
        slider->setAccessibleName(name);
        slider->setUnit(range.unit, range.decimals, QString::fromUtf8(channels[i].sign),
                        translated(channels[i].spoken));
        // One step of the keys is a whole degree or percent, or 0.005 of chroma.
        const int single = m_model == Model::Oklch && i == 1 ? 5 : 10;
        slider->setSingleStep(single);
        slider->setPageStep(10 * single);
        // Only the hue row wraps; in HSL it is row 0, in OKLCH row 2.
        slider->setCircular(i == HueIndex[indexOf(m_model)]);
        m_fields[i]->setAccessibleName(name);
        m_fields[i]->setAccessibleDescription(translated(channels[i].spoken));
    }
}

double AdjustPanel::shownCoordinate(int index) const
{
    const Coordinates &c = m_coordinates[indexOf(m_model)];
    // The chroma asked for may lie outside sRGB; the fitted one is what the slider and field show.
    if (m_model == Model::Oklch && index == 1)
        return FittedChroma(c);
    return c[index];
}

void AdjustPanel::showColor(const Channels &color)
{
    m_color = color;
    // A grey has no hue of its own: the one last used stays.
    Coordinates &kept = m_coordinates[indexOf(m_model)];
    const int hue = HueIndex[indexOf(m_model)];
    // Read before the coordinates are overwritten, so a grey can get it back.
    const double keptHue = kept[hue];
    kept = CoordinatesOf(m_model, color);
    std::array<int, 3> shown = ShownOf(m_model, color);
    if (IsGrey(m_model, color)) {
        kept[hue] = keptHue;
        // Rounds half up to slider steps: a kept hue of 12.35 with a unit of 0.1 gives floor(123.5
        // + 0.5) = 124.
        shown[hue] = int(std::floor(keptHue / RangeOf(m_model, hue).unit + 0.5));
    }
    m_shown = shown;
    showCoordinates();
    showSteps();
}

void AdjustPanel::showCoordinates()
{
    for (int i = 0; i < 3; ++i) {
        const Range range = RangeOf(m_model, i);
        ChannelSlider *slider = m_sliders[i];
        // The new value first, then the new range, so that neither clamps
        // the other: a clamped value would read as a move of the user's.
        slider->setMaximum(std::max(slider->maximum(), range.steps));
        slider->setValue(m_shown[i]);
        slider->setMaximum(range.steps);
        const QString text = QString::number(m_shown[i] * range.unit, 'f', range.decimals);
        if (m_fields[i]->text() != text)
            m_fields[i]->setText(text);
        Coordinates held = m_coordinates[indexOf(m_model)];
        held[i] = 0;
        // The groove paints the other two coordinates held; zeroing its own one means a move of
        // this slider alone does not repaint its groove.
        if (held != m_grooveHeld[i] || m_model != m_grooveModel[i]) {
            m_grooveHeld[i] = held;
            m_grooveModel[i] = m_model;
            slider->invalidateGroove();
        }
    }
}

void AdjustPanel::showSteps()
{
    m_steps->setSteps(StepsOf(m_color), m_stepNames);
}

void AdjustPanel::sliderChanged(int index, int value)
{
    // The panel's own showing of a value it already holds.
    if (value == m_shown[index])
        return;
    const Range range = RangeOf(m_model, index);
    Coordinates &c = m_coordinates[indexOf(m_model)];
    const bool circular = m_sliders[index]->isCircular();
    // A key steps from the unrounded coordinate, so that steps down and up
    // again come back to it; a drag and the ends go where they point. A hue
    // steps across 0 and 360 by the shorter way.
    int steps = value - m_shown[index];
    if (circular)
        steps = (steps % range.steps + range.steps + range.steps / 2) % range.steps - range.steps / 2;
    const bool end = !circular && (value == 0 || value == range.steps);
    // During a mouse press ChannelSlider sets sliderDown before setValue, so a click or drag takes
    // the value pointed at.
    if (m_sliders[index]->isSliderDown() || end)
        c[index] = value * range.unit;
    else
        c[index] = shownCoordinate(index) + steps * range.unit;
    const double full = range.steps * range.unit;
    // A hue wraps into 0 .. full, a double fmod bringing negatives round; other coordinates are
    // clamped.
    c[index] = circular ? std::fmod(std::fmod(c[index], full) + full, full) : std::clamp(c[index], 0.0, full);
    applyCoordinates();
}

void AdjustPanel::fieldEntered(int index)
{
    const Range range = RangeOf(m_model, index);
    QString text = m_fields[index]->text().trimmed();
    // "45,5 %" becomes "45.5" and is read in the C locale whatever the user's locale; a hue is
    // clamped here, not wrapped.
    text.remove(u'%');
    text.remove(u'°');
    text.replace(u',', u'.');
    bool number = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &number);
    if (number && std::isfinite(value))
        m_coordinates[indexOf(m_model)][index] = std::clamp(value, 0.0, range.steps * range.unit);
    // A text that is no number gives the field back its value.
    applyCoordinates();
}

void AdjustPanel::stepChosen(int step)
{
    const Channels color = m_steps->stepColor(step);
    // A step equal to the current colour changes nothing and is not announced.
    if (color == m_color)
        return;
    // The panel takes the colour in first, so it already holds it when the window answers the
    // signal.
    showColor(color);
    emit colorChosen(color);
}

void AdjustPanel::applyCoordinates()
{
    const Channels color = ChannelsOf(m_model, m_coordinates[indexOf(m_model)]);
    for (int i = 0; i < 3; ++i)
        m_shown[i] = int(std::floor(shownCoordinate(i) / RangeOf(m_model, i).unit + 0.5));
    // Shown even when the colour is unchanged, so a field left with bad or unrounded text is
    // rewritten.
    showCoordinates();
    if (color == m_color)
        return;
    m_color = color;
    showSteps();
    emit colorChosen(color);
}

ChannelSlider::GrooveColor AdjustPanel::grooveColorAt(int index, int value) const
{
    Coordinates c = m_coordinates[indexOf(m_model)];
    // The colour this slider would give at that value, the other two coordinates unchanged.
    c[index] = value * RangeOf(m_model, index).unit;
    const Sample sample = SampleOf(m_model, c);
    const auto [r, g, b] = sample.color;
    return {QColor(r, g, b), sample.inside};
}

bool AdjustPanel::grooveInsideAt(int index, int value) const
{
    // Every HSL coordinate lies inside sRGB, so no span is ever marked outside.
    if (m_model == Model::Hsl)
        return true;
    Coordinates c = m_coordinates[indexOf(m_model)];
    c[index] = value * RangeOf(m_model, index).unit;
    return InsideSrgb(c);
}
