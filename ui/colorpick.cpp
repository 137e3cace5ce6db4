/*
 * Runs one pick of a colour from the screen on behalf of a window. On X11 it reads the screen
 * itself; elsewhere it goes through the desktop's portal. The picker objects are made once and
 * reused, and every outcome leads to take, giveUp or fail. Each of these first calls end, which
 * closes the waiting box, drops the screenshot and clears m_running, and then signals. With the
 * portal, a waiting box stays open until the portal answers. A screenshot from the portal is shown
 * in a ScreenshotPicker, where the pick itself happens.
 */
#include "colorpick.h"

#include "portalpicker.h"
#include "screenpicker.h"
#include "screenshotpicker.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

ColorPick::ColorPick(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

ColorPick::~ColorPick()
{
    // The screenshot picker has no parent, so the destructor deletes it. data() gives null when
    // none is held, and deleting null does nothing.
    delete m_screenshot.data();
}

bool ColorPick::usesPortal()
{
    const QString platform = QApplication::platformName();
    // A native Wayland client cannot read the screen, so it always uses the portal.
    if (platform.startsWith(QLatin1String("wayland")))
        return true;
    // An X client on a Wayland desktop reads black from the root window.
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
        || !qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty())
        return true;
    // Only the xcb platform reads the screen itself; every other platform goes through the portal.
    return platform != QLatin1String("xcb");
}

void ColorPick::start()
{
    // A second start while a pick runs is ignored; only end clears m_running.
    if (m_running)
        return;
    m_running = true;
    // Remembered so that end gives the keyboard back only to a window that had it when the pick
    // began.
    m_wasActive = m_window->isActiveWindow();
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
    }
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
    // On X11 the portal is given the window as "x11:" followed by its id in hexadecimal, so the
    // desktop can place its dialog over this window.
    if (QApplication::platformName() == QLatin1String("xcb"))
        m_portal->setParentWindow(QStringLiteral("x11:%1").arg(quint64(m_window->winId()), 0, 16));

    // Modal to the window but not blocking: the portal's answer comes through
    // the event loop like any other event.
    m_waiting = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Tintbox"),
                                QStringLiteral("Waiting for the desktop's colour picker…"),
                                QMessageBox::Cancel, m_window);
    m_waiting->setObjectName(QStringLiteral("PickWaitingBox"));
    m_waiting->setAttribute(Qt::WA_DeleteOnClose);
    // Cancel on the waiting box stops the portal request and ends the pick as given up.
    connect(m_waiting, &QMessageBox::rejected, this, [this] {
        m_portal->cancel();
        giveUp();
    });
    m_waiting->open();
    m_portal->start();
}

void ColorPick::showScreenshot(const QImage &screenshot)
{
    closeWaitingBox();
    // A new screenshot may arrive while an earlier picker still exists; the old one is deleted
    // before the new one takes its place.
    delete m_screenshot.data();
    m_screenshot = new ScreenshotPicker(screenshot);
    connect(m_screenshot, &ScreenshotPicker::picked, this, &ColorPick::take);
    connect(m_screenshot, &ScreenshotPicker::cancelled, this, &ColorPick::giveUp);
    // Falls back to the primary screen when the window reports none.
    QScreen *screen = m_window->screen() ? m_window->screen() : QApplication::primaryScreen();
    m_screenshot->start(screen);
}

void ColorPick::closeWaitingBox()
{
    if (!m_waiting)
        return;
    // Closed by us, not by its Cancel button.
    m_waiting->disconnect(this);
    m_waiting->close();
    // WA_DeleteOnClose makes the box delete itself on close, so the pointer is only dropped here.
    m_waiting = nullptr;
}

void ColorPick::end()
{
    closeWaitingBox();
    if (m_screenshot) {
        // deleteLater because end can be reached from the screenshot picker's own picked or
        // cancelled signal; deleting it at once would destroy the sender during its emit.
        m_screenshot->deleteLater();
        m_screenshot = nullptr;
    }
    m_running = false;
    // The waiting box or the screenshot had the keyboard; the window takes it
    // back, so its shortcuts work again at once.
    if (m_wasActive && !QApplication::activeWindow())
        m_window->activateWindow();
}

void ColorPick::take(const QColor &color)
{
    // end runs before picked is emitted, so m_running is already false and a handler of picked can
    // start a new pick.
    end();
    emit picked(color);
}

void ColorPick::giveUp()
{
    end();
}

void ColorPick::fail(const QString &why)
{
    end();
    emit failed(why);
}
