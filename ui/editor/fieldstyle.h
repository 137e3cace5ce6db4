#pragma once

#include <QProxyStyle>

// The style of the colour editor's text fields: the application's style, except
// that a field may paint its frame and background from what it kept of an
// earlier paint (FieldEdit::drawPanel).
class FieldStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // One instance for all fields, made from the application's style on first
    // use and owned by the application.
    static FieldStyle *instance();
    Q_DISABLE_COPY(FieldStyle)

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    explicit FieldStyle(QStyle *base);
};
