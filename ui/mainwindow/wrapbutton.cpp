#include "wrapbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

WrapButton::WrapButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

void WrapButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect textRect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    // A word longer than the button is wide (a long compound of another
    // language) breaks where the line ends, rather than being cut.
    if (fontMetrics().boundingRect(textRect, flags, caption).width() > textRect.width())
        flags |= Qt::TextWrapAnywhere;
    painter.drawItemText(textRect, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);
}
