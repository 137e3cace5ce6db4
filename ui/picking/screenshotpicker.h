#pragma once

#include "pickinput.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <optional>

class Loupe;
class QScreen;

// Picks a pixel of a screenshot, shown full screen one picture pixel to one
// device pixel, with the same loupe and the same keys and buttons (PickInput)
// as a pick from the live screen. The arrow keys move the loupe's centre by one pixel;
// the pointer stays where it is, since not every desktop lets a program move it.
class ScreenshotPicker : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenshotPicker(const QImage &screenshot, QWidget *parent = nullptr);
    Q_DISABLE_COPY(ScreenshotPicker)

    // Shows the screenshot over the whole of the given screen.
    void start(QScreen *screen);

    // The picture pixel the loupe shows in its centre.
    QPoint pixel() const { return m_pixel; }

signals:
    void picked(const QColor &color);
    void cancelled();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPoint pixelAt(QPointF position) const;
    void showPixel(QPoint pixel, QPointF pointer);
    // The picture pixel in the loupe's centre; none outside the picture.
    std::optional<QRgb> pixelShown() const;
    void finish(std::optional<QRgb> pixel);

    QImage m_screenshot;
    Loupe *m_loupe;
    QPoint m_pixel;
    QPointF m_pointer;
    PickInput m_input;
    std::optional<QRgb> m_pressedPixel;
    bool m_finished = false;
};
