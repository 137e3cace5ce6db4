#include "fieldstyle.h"

#include "fieldedit.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>

FieldStyle::FieldStyle(QStyle *base)
    : QProxyStyle(base)
{
}

FieldStyle *FieldStyle::instance()
{
    static QPointer<FieldStyle> style;
    if (!style) {
        // A proxy owns its base style, so it gets an instance of its own of the
        // application's style rather than the application's.
        style = new FieldStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

void FieldStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    if (element == PE_PanelLineEdit) {
        // The widget being painted; the style interface only hands it over const.
        if (auto *field = qobject_cast<FieldEdit *>(const_cast<QWidget *>(widget))) {
            field->drawPanel(*option, *painter, *baseStyle());
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
