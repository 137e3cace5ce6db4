#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class PortalPicker;
class QMessageBox;
class QWidget;
class QWindow;
class ScreenPicker;
class ScreenshotPicker;

// One pick of a colour from the screen, the way the session allows. On an X
// server the pixel is read directly. On a Wayland session, where a program may
// not read other windows' pixels (an X client there reads black), the desktop
// portal picks it, or takes a screenshot to pick from; meanwhile the window
// shows that it waits, and the wait can be cancelled.
class ColorPick : public QObject
{
    Q_OBJECT

public:
    // window owns the pick: the portal's dialogs and the waiting box belong to
    // it. Without one (a pick from the command line) they stand alone.
    explicit ColorPick(QWidget *window);
    ~ColorPick() override;
    Q_DISABLE_COPY(ColorPick)

    // Starts a pick unless one runs. Exactly one of picked, cancelled (given
    // up by the user) or failed follows.
    void start();
    bool isRunning() const { return m_running; }

    // Whether this session picks through the desktop portal.
    static bool usesPortal();

signals:
    void picked(const QColor &color);
    void cancelled();
    void failed(const QString &why);

private:
    static constexpr int WaitingBoxDelayMs = 300;

    void startOnScreen();
    void startWithPortal();
    void openWaitingBox();
    void onFocusWindowChanged(QWindow *window);
    void showScreenshot(const QImage &screenshot);
    void closeScreenshots();
    void closeWaitingBox();
    void end();
    void take(const QColor &color);
    void giveUp();
    void fail(const QString &why);

    QWidget *m_window;
    bool m_running = false;
    ScreenPicker *m_screenPicker = nullptr;
    PortalPicker *m_portal = nullptr;
    QPointer<QMessageBox> m_waiting;
    // Opens the waiting box; stopped when the pick ends, so that no box opens
    // after it, whatever the event loop was busy with.
    QTimer m_waitingDelay;
    // One for each screen that shows a part of the screenshot.
    QList<QPointer<ScreenshotPicker>> m_screenshots;
};
