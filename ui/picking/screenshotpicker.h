#pragma once

#include "loupelook.h"
#include "pickinput.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <optional>

class Loupe;
class QScreen;

// Picks a pixel of a screenshot, shown full screen with the same loupe and the
// same keys and buttons (PickInput) as a pick from the live screen. One picker
// shows one screen's part of the picture; on a desktop of several screens,
// each screen has its own. The arrow keys move the loupe's centre by one
// pixel; the pointer stays where it is, since not every desktop lets a program
// move it.
class ScreenshotPicker : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenshotPicker(const QImage &screenshot, QWidget *parent = nullptr);
    Q_DISABLE_COPY(ScreenshotPicker)

    // Shows the picture's pixels in part over the whole of the given screen,
    // scaled to it (one picture pixel to one device pixel where the part has
    // the screen's size in device pixels). The active picker takes the keyboard
    // and shows the loupe at once; the others once the pointer comes over them.
    void start(QScreen *screen, const QRect &part, bool active);

    // The part of a picture of the given size that a screen shows: the
    // picture spans the whole desktop (the bounding box of every screen) when
    // its sides keep the desktop's proportions; otherwise it is shown from its
    // top-left corner on the given screen alone, one pixel to one device pixel,
    // and the other screens show none of it (an empty part).
    static QRect partFor(QSize picture, const QScreen *screen, const QScreen *home);

    // The picture pixel the loupe shows in its centre.
    QPoint pixel() const { return m_pixel; }

    // The loupe's zoom and square.
    void setLook(const LoupeLook &look);

signals:
    void picked(const QColor &color);
    void cancelled();
    // The user zoomed or changed the square.
    void lookChanged(const LoupeLook &look);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPoint pixelAt(QPointF position) const;
    void showPixel(QPoint pixel, QPointF pointer);
    // The mean of the square around the loupe's centre; none outside the picture.
    std::optional<QRgb> colourShown() const;
    void changeLook(PickInput::Meaning meaning);
    void finish(std::optional<QRgb> pixel);

    QImage m_screenshot;
    QRect m_part;
    qreal m_scale = 1;  // picture pixels to one pixel of the widget
    Loupe *m_loupe;
    QPoint m_pixel;
    QPointF m_pointer;
    PickInput m_input;
    std::optional<QRgb> m_pressedPixel;
    bool m_finished = false;
};
