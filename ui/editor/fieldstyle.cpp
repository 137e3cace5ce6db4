#include "fieldstyle.h"

#include "fieldedit.h"

#include <QApplication>
#include <QStyleFactory>

FieldStyle::FieldStyle(QStyle *base, QStyle *applicationStyle)
    : QProxyStyle(base)
    , m_applicationStyle(applicationStyle)
{
}

FieldStyle *FieldStyle::forApplicationStyle()
{
    static QPointer<FieldStyle> style;
    QStyle *application = QApplication::style();
    if (style && style->m_applicationStyle == application)
        return style;
    if (style) {
        // Fields still using it follow the application's style in turn.
        style->deleteLater();
        style = nullptr;
    }
    // A proxy owns its base style, so it gets an instance of its own of the
    // application's style rather than the application's.
    QStyle *base = QStyleFactory::create(application->name());
    if (!base || qstrcmp(base->metaObject()->className(), application->metaObject()->className()) != 0) {
        delete base;
        return nullptr;
    }
    style = new FieldStyle(base, application);
    style->setParent(qApp);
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
