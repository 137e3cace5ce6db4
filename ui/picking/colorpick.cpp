/*
 * Runs one pick at a time, reading the live screen on an X server and going through the desktop
 * portal anywhere else; a screenshot the portal returns is shown as one picker window for each
 * screen it covers. Every way a pick ends passes through take, giveUp or fail, which call end
 * before they emit, so the screenshot windows are closed, m_running is cleared and a changed look
 * is saved before a listener can start the next pick. changeLook keeps every screenshot window's
 * loupe the same.
 */
#include "colorpick.h"

#include "portalpicker.h"
#include "screenpicker.h"
#include "screenshotpicker.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

ColorPick::ColorPick(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

ColorPick::~ColorPick()
{
    // Only the screenshot windows are deleted here, since they are made without this object as
    // parent; a QPointer whose window is already gone yields null, and deleting null does nothing.
    for (const QPointer<ScreenshotPicker> &picker : std::as_const(m_screenshots))
        delete picker.data();
}

bool ColorPick::usesPortal()
{
    const QString platform = QApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return true;
    // An X client on a Wayland desktop reads black from the root window.
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
        || !qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty())
        return true;
    // Only the xcb platform reads the screen itself; any other platform goes to the portal.
    return platform != QLatin1String("xcb");
}

void ColorPick::start()
{
    // A repeated start while the portal waits closes the old request and makes a new one, without
    // loading the look again.
    if (m_running && m_portal && m_portal->isRunning()) {
        m_portal->cancel();
        m_portal->start();
        return;
    }
    if (m_running)
        return;
    m_running = true;
    m_look = LoupeLooks::load();
    // m_remembered is taken before setSquare's square is applied, so that square is never saved
    // unless the user changes it.
    m_remembered = m_look;
    if (m_square)
        m_look.square = *m_square;
    m_lookChanged = false;
    if (usesPortal())
        startWithPortal();
    else
        startOnScreen();
}

void ColorPick::startOnScreen()
{
    if (!m_screenPicker) {
        m_screenPicker = new ScreenPicker(this);
        connect(m_screenPicker, &ScreenPicker::picked, this, &ColorPick::take);
        connect(m_screenPicker, &ScreenPicker::cancelled, this, &ColorPick::giveUp);
        connect(m_screenPicker, &ScreenPicker::lookChanged, this, &ColorPick::changeLook);
    }
    m_screenPicker->setLook(m_look);
    QString why;
    if (!m_screenPicker->start(&why))
        fail(why);
}

void ColorPick::startWithPortal()
{
    if (!m_portal) {
        m_portal = new PortalPicker(this);
        connect(m_portal, &PortalPicker::picked, this, &ColorPick::take);
        connect(m_portal, &PortalPicker::screenshotTaken, this, &ColorPick::showScreenshot);
        connect(m_portal, &PortalPicker::cancelled, this, &ColorPick::giveUp);
        connect(m_portal, &PortalPicker::failed, this, &ColorPick::fail);
    }
    // The portal takes the parent as "x11:" and the window id in lowercase hex, so id 0x3a00007
    // gives "x11:3a00007"; elsewhere no parent is set.
    if (m_window && QApplication::platformName() == QLatin1String("xcb"))
        m_portal->setParentWindow(QStringLiteral("x11:%1").arg(quint64(m_window->winId()), 0, 16));
    m_portal->start();
}

bool ColorPick::cancel()
{
    const bool waiting = m_portal && m_portal->isRunning();
    // With no pick running, or a live-screen pick that neither waits on the portal nor shows
    // screenshots, nothing is done.
    if (!m_running || !(waiting || !m_screenshots.isEmpty()))
        return false;
    if (waiting)
        m_portal->cancel();
    giveUp();
    return true;
}

void ColorPick::showScreenshot(const QImage &screenshot)
{
    // A new screenshot replaces the windows of any earlier one.
    closeScreenshots();
    QScreen *home = m_window && m_window->screen() ? m_window->screen() : QApplication::primaryScreen();
    QList<std::pair<QScreen *, QRect>> parts;
    for (QScreen *screen : QApplication::screens()) {
        const QRect part = ScreenshotPicker::partFor(screenshot.size(), screen, home);
        if (!part.isEmpty())
            parts.append({screen, part});
    }
    // The screen under the pointer takes the keyboard, or where the pointer is
    // not known, the window's.
    QScreen *active = QApplication::screenAt(QCursor::pos());
    // screenAt gives null off every screen; then, or where the pointer's screen shows no part, the
    // home screen takes the keyboard.
    if (std::none_of(parts.cbegin(), parts.cend(), [active](const auto &p) { return p.first == active; }))
        active = home;
    for (const auto &[screen, part] : std::as_const(parts)) {
        auto *picker = new ScreenshotPicker(screenshot);
        connect(picker, &ScreenshotPicker::picked, this, &ColorPick::take);
        connect(picker, &ScreenshotPicker::cancelled, this, &ColorPick::giveUp);
        connect(picker, &ScreenshotPicker::lookChanged, this, &ColorPick::changeLook);
        picker->setLook(m_look);
        m_screenshots.append(picker);
        // The last argument is true for at most one screen, so only one window is started as the
        // active one.
        picker->start(screen, part, screen == active);
    }
}

void ColorPick::closeScreenshots()
{
    for (const QPointer<ScreenshotPicker> &picker : std::as_const(m_screenshots)) {
        if (picker) {
            picker->hide();
            picker->deleteLater();
        }
    }
    m_screenshots.clear();
}

void ColorPick::changeLook(const LoupeLook &look)
{
    // Only what the user changed reaches m_remembered; a square set by setSquare but left alone
    // stays out.
    if (look.zoom != m_look.zoom)
        m_remembered.zoom = look.zoom;
    if (look.square != m_look.square)
        m_remembered.square = look.square;
    m_look = look;
    m_lookChanged = true;
    // Every screen's picture shows the same loupe.
    for (const QPointer<ScreenshotPicker> &picker : std::as_const(m_screenshots)) {
        if (picker)
            picker->setLook(look);
    }
}

void ColorPick::end()
{
    closeScreenshots();
    m_running = false;
    // Saved at most once per pick, and only after a change.
    if (m_lookChanged)
        LoupeLooks::save(m_remembered);
    // The desktop's picker, the screenshot or the menu that started the pick
    // had the keyboard; the window takes it back, so its shortcuts work at
    // once.
    const QWidget *active = QApplication::activeWindow();
    // The window is activated only when no visible window of the application is active, so a
    // window the user moved to in the meantime keeps the focus.
    if (m_window && (!active || !active->isVisible()))
        m_window->activateWindow();
}

void ColorPick::take(const QColor &color)
{
    end();
    emit picked(color);
}

void ColorPick::giveUp()
{
    end();
    emit cancelled();
}

void ColorPick::fail(const QString &why)
{
    end();
    emit failed(why);
}
