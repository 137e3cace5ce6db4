#pragma once

#include "loupelook.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>

class PortalPicker;
class QWidget;
class ScreenPicker;
class ScreenshotPicker;

// One pick of a colour from the screen, the way the session allows. On an X
// server the pixel is read directly. On a Wayland session, where a program may
// not read other windows' pixels (an X client there reads black), the desktop
// portal picks it, or takes a screenshot to pick from. While the desktop's
// picker is up nothing new of this program's shows: the picker reads the live
// screen, and would read it.
class ColorPick : public QObject
{
    Q_OBJECT

public:
    // window owns the pick: the portal's dialogs belong to it. Without one (a
    // pick from the command line) they stand alone.
    explicit ColorPick(QWidget *window);
    ~ColorPick() override;
    Q_DISABLE_COPY(ColorPick)

    // Starts a pick unless one runs. Exactly one of picked, cancelled (given
    // up by the user) or failed follows. While the portal's request waits, a
    // new start closes it and asks again: the keys that start a pick reach
    // the window only where the desktop's picker did not show.
    void start();
    bool isRunning() const { return m_running; }
    // Gives up a pick that waits on the desktop (the portal's request is
    // closed) or shows its screenshot; cancelled follows. False, and nothing
    // done, for any other: none, or the live screen's, which ends on its keys.
    bool cancel();

    // Whether this session picks through the desktop portal.
    static bool usesPortal();

    // The side of the square that every pick starts with, in place of the
    // one remembered; the remembered one stays unless the user changes it.
    void setSquare(int square) { m_square = square; }

signals:
    void picked(const QColor &color);
    void cancelled();
    void failed(const QString &why);

private:
    void startOnScreen();
    void startWithPortal();
    void showScreenshot(const QImage &screenshot);
    void closeScreenshots();
    void end();
    void take(const QColor &color);
    void giveUp();
    void fail(const QString &why);
    void changeLook(const LoupeLook &look);

    QWidget *m_window;
    std::optional<int> m_square;
    // The loupe's look for the pick that runs, and what the settings file
    // keeps of it once the pick ends: what the user changed, never setSquare's.
    LoupeLook m_look;
    LoupeLook m_remembered;
    bool m_lookChanged = false;
    bool m_running = false;
    ScreenPicker *m_screenPicker = nullptr;
    PortalPicker *m_portal = nullptr;
    // One for each screen that shows a part of the screenshot.
    QList<QPointer<ScreenshotPicker>> m_screenshots;
};
