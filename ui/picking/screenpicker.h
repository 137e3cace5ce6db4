#pragma once

#include "loupelook.h"
#include "pickinput.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QTimer>

#include <memory>
#include <optional>

class Loupe;
class XcbScreen;

// Picks a pixel anywhere on an X server's screen. The pointer becomes a cross
// over every monitor and a loupe follows it; the mouse and the keys work as
// PickInput says, and the arrow keys move the pointer itself. While it runs it
// holds the pointer and the keyboard, so no key reaches the window below.
class ScreenPicker : public QObject
{
    Q_OBJECT

public:
    explicit ScreenPicker(QObject *parent = nullptr);
    ~ScreenPicker() override;
    Q_DISABLE_COPY(ScreenPicker)

    // Starts a pick. False, with the reason for the user, when it cannot start;
    // otherwise picked or cancelled follows.
    bool start(QString *why);
    bool isRunning() const { return m_running; }

    // The loupe's zoom and square, for this pick and the next.
    void setLook(const LoupeLook &look);

signals:
    void picked(const QColor &color);
    void cancelled();
    // The user zoomed or changed the square.
    void lookChanged(const LoupeLook &look);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The work of one pointer move (bench_loupe measures it): reads the pixels
    // around the pointer and moves the loupe beside it. pointer is where the
    // toolkit puts the pointer; the pixels come from where the server does.
    void followPointer(QPointF pointer);
    bool handleInput(QEvent *event);
    // The mean of the square around the pixel under the pointer.
    std::optional<QRgb> colourUnderPointer() const;
    void changeLook(PickInput::Meaning meaning);
    void take(std::optional<QRgb> pixel);
    void cancel();
    void stop();

    // How long after the loupe left a place its pixels are read again.
    static constexpr int RefreshDelayMs = 60;

    std::unique_ptr<XcbScreen> m_screen;
    std::unique_ptr<Loupe> m_loupe;
    LoupeLook m_look;
    bool m_running = false;
    PickInput m_input;
    // The colour under the pointer when the left button went down.
    std::optional<QRgb> m_pressedPixel;
    QTimer m_refresh;
};
