/*
 * Exposes a ChannelSlider to screen readers through the value interface. Values cross this
 * interface in the coordinate's own unit: the slider's integer value times its unit. The texts
 * come from the slider's valueText and spokenValue. The accessibility framework calls create for
 * each object, and it answers only for ChannelSlider widgets.
 */
#include "channelslideraccessible.h"

#include "channelslider.h"

#include <cmath>

ChannelSliderAccessible::ChannelSliderAccessible(ChannelSlider *slider)
    : QAccessibleWidget(slider, QAccessible::Slider)
{
}

QAccessibleInterface *ChannelSliderAccessible::create(const QString &className, QObject *object)
{
    // Matched by class name, and the object must also be a widget, since the static_cast and
    // QAccessibleWidget both need one.
    if (className == QLatin1String("ChannelSlider") && object && object->isWidgetType())
        return new ChannelSliderAccessible(static_cast<ChannelSlider *>(object));
    return nullptr;
}

ChannelSlider *ChannelSliderAccessible::slider() const
{
    return static_cast<ChannelSlider *>(widget());
}

void *ChannelSliderAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ChannelSliderAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Value:
        return slider()->valueText();
    case QAccessible::Description:
        return slider()->spokenValue();
    default:
        return QAccessibleWidget::text(kind);
    }
}

QVariant ChannelSliderAccessible::currentValue() const
{
    return slider()->value() * slider()->unit();
}

void ChannelSliderAccessible::setCurrentValue(const QVariant &value)
{
    // The reverse of currentValue: with a unit of 0.1, a request for 64.3 gives 643 steps. lround
    // takes the nearest step, and setValue keeps the result within the slider's range.
    slider()->setValue(int(std::lround(value.toDouble() / slider()->unit())));
}

QVariant ChannelSliderAccessible::maximumValue() const
{
    return slider()->maximum() * slider()->unit();
}

QVariant ChannelSliderAccessible::minimumValue() const
{
    return slider()->minimum() * slider()->unit();
}

QVariant ChannelSliderAccessible::minimumStepSize() const
{
    return slider()->singleStep() * slider()->unit();
}
