#pragma once

#include <QAccessibleWidget>

class ChannelSlider;

// What a screen reader reads of a channel slider: its name ("Lightness"),
// its value in the coordinate's own unit (64.3, shown "64.3 %") and the value
// with its unit spoken ("64.3 percent") as its description.
class ChannelSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ChannelSliderAccessible(ChannelSlider *slider);
    Q_DISABLE_COPY(ChannelSliderAccessible)

    static QAccessibleInterface *create(const QString &className, QObject *object);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    ChannelSlider *slider() const;
};
