#pragma once

#include <QPointer>
#include <QProxyStyle>

// The style of the colour editor's text fields: the application's style, except
// that a field may paint its frame and background from what it kept of an
// earlier paint (FieldEdit::drawPanel).
class FieldStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // One instance for all fields, made from the application's style as it is
    // now and owned by the application; made anew once the application has
    // another style. None where the application's style cannot be made again
    // by its name: the fields then take the application's style itself.
    static FieldStyle *forApplicationStyle();
    Q_DISABLE_COPY(FieldStyle)

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    FieldStyle(QStyle *base, QStyle *applicationStyle);

    // The application's style this one was made from.
    QPointer<QStyle> m_applicationStyle;
};
