#pragma once

#include <QPushButton>

// A push button whose caption wraps onto several lines when the button is too
// narrow for it on one.
class WrapButton : public QPushButton
{
    Q_OBJECT

public:
    explicit WrapButton(const QString &text, QWidget *parent = nullptr);
    Q_DISABLE_COPY(WrapButton)

protected:
    void paintEvent(QPaintEvent *event) override;
};
