/*
 * A mouse focus only sets m_focusedByPress; mousePressEvent, which follows the focus-in, emits
 * gotFocus once the base class has handled the press and clears the flag, while any other focus
 * reason emits at once.
 */
#include "fieldedit.h"

#include <QFocusEvent>

FieldEdit::FieldEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void FieldEdit::writeText(const QString &text)
{
    // Any difference falls through to setText(), which resets the cursor, selection and undo
    // history.
    if (text == QLineEdit::text() && cursorPosition() == text.size() && !hasSelectedText()
        && !isUndoAvailable() && !isRedoAvailable() && !isModified() && !hasFocus())
        return;
    setText(text);
}

void FieldEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason)
        m_focusedByPress = true;
    else
        emit gotFocus();
}

void FieldEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (m_focusedByPress) {
        m_focusedByPress = false;
        emit gotFocus();
    }
}
