#pragma once

#include <QWidget>

// A box of one colour with a thin border: the colour preview. Its caption is
// kept but never drawn.
class ColorBox : public QWidget
{
    Q_OBJECT

public:
    explicit ColorBox(QWidget *parent = nullptr);
    Q_DISABLE_COPY(ColorBox)

    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 colorValue);

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }

signals:
    // Any mouse button pressed on the box.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint globalPos);
    // The primary button pressed and released on the box.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    quint32 m_backColor = 0;
    QString m_caption;
};
