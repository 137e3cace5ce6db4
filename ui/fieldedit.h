#pragma once

#include <QLineEdit>

// A line edit that reports when it got the keyboard focus, after the event that
// gave it. A mouse press that focuses a line edit places the cursor after the
// focus-in handling ran, which would undo a selection made there; for such a
// press the report comes once the press has been handled.
class FieldEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit FieldEdit(QWidget *parent = nullptr);
    Q_DISABLE_COPY(FieldEdit)

    // Writes the text as setText() does, but returns at once where setText()
    // would leave everything as it is: the same text, the cursor at its end,
    // nothing selected, no undo history, not modified and no keyboard focus.
    // Every move of a dragged thumb rewrites all six fields, and most of them
    // already hold their text.
    void writeText(const QString &text);

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_focusedByPress = false;
};
