#pragma once

#include <QLabel>

// A label that reports every mouse press, whatever the button.
class PressLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PressLabel(QWidget *parent = nullptr);
    Q_DISABLE_COPY(PressLabel)

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
