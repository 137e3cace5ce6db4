#include "screenpicker.h"

#include "loupe.h"
#include "pixelmean.h"
#include "xcbscreen.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

ScreenPicker::ScreenPicker(QObject *parent)
    : QObject(parent)
{
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(RefreshDelayMs);
    connect(&m_refresh, &QTimer::timeout, this, [this] {
        if (m_running)
            followPointer(QCursor::pos());
    });
}

ScreenPicker::~ScreenPicker()
{
    if (m_running)
        stop();
}

bool ScreenPicker::start(QString *why)
{
    if (m_running)
        return true;
    m_screen = XcbScreen::open();
    if (!m_screen) {
        *why = QCoreApplication::translate(
            "ScreenPicker", "Cannot pick from the screen: the X server's screen cannot be read.");
        return false;
    }
    if (!m_loupe) {
        m_loupe = std::make_unique<Loupe>();
        m_loupe->setCursor(Qt::CrossCursor);
        m_loupe->setMouseTracking(true);
    }
    m_loupe->setLook(m_look);
    followPointer(QCursor::pos());
    m_loupe->show();

    // The grab needs the loupe's window on the screen; the server maps it
    // before it reads the grab, which comes later on the same connection.
    // Taken here once and kept: the toolkit's grab below only takes it over.
    switch (m_screen->grabPointer(quint32(m_loupe->winId()))) {
    case XcbScreen::Grab::Taken:
        break;
    case XcbScreen::Grab::HeldByOther:
        m_loupe->hide();
        m_screen.reset();
        *why = QCoreApplication::translate(
            "ScreenPicker", "Cannot pick from the screen: another program holds the mouse pointer. "
                            "Close its menu or dialog and try again.");
        return false;
    case XcbScreen::Grab::Failed:
        m_loupe->hide();
        m_screen.reset();
        *why = QCoreApplication::translate("ScreenPicker",
                                           "Cannot pick from the screen: the mouse pointer cannot be taken.");
        return false;
    }
    if (!m_loupe->windowHandle()->setKeyboardGrabEnabled(true)) {
        // The toolkit also refuses every grab when told to (-nograb, which it
        // adds itself under a debugger): then the server would give it.
        const bool toolkitRefused = m_screen->probeKeyboard(quint32(m_loupe->winId())) == XcbScreen::Grab::Taken;
        m_screen->ungrabPointer();
        m_loupe->hide();
        m_screen.reset();
        *why = toolkitRefused
                   ? QCoreApplication::translate(
                       "ScreenPicker",
                       "Cannot pick from the screen: the toolkit was told not to grab the keyboard "
                       "and the mouse (-nograb, or a debugger); leave -nograb out, or add -dograb.")
                   : QCoreApplication::translate(
                       "ScreenPicker", "Cannot pick from the screen: another program holds the keyboard.");
        return false;
    }

    m_running = true;
    m_input.reset();
    m_pressedPixel.reset();
    // Every event of the application passes here while the pick runs: the
    // window's shortcuts must not fire from keys meant for the pick.
    qApp->installEventFilter(this);
    m_loupe->grabMouse();
    m_loupe->grabKeyboard();
    return true;
}

void ScreenPicker::followPointer(QPointF pointer)
{
    const auto at = m_screen->pointer();
    if (!at)
        return;
    const QScreen *screen = QGuiApplication::screenAt(pointer.toPoint());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The loupe moves before the pixels are read: after a jump of the pointer
    // its old place may lie over them, its new one never does, and the server
    // moves it before it reads.
    const QRect before = m_loupe->geometry();
    m_loupe->move(Loupe::placeFor(pointer, m_loupe->size(), screen->geometry(),
                                  m_loupe->clearance(screen->devicePixelRatio())));
    const int radius = m_loupe->radius();
    const QRect shown(*at - QPoint(radius, radius), QSize(m_loupe->side(), m_loupe->side()));
    m_loupe->setPatch(m_screen->read(shown, Loupe::Outside),
                      (shown & m_screen->bounds()).translated(-shown.topLeft()));
    // A window that the loupe uncovered draws itself again a moment later;
    // until then the server may still hold the loupe's pixels there.
    const int reach = radius + 2;
    if (m_loupe->isVisible()
        && before.intersects(QRect(pointer.toPoint() - QPoint(reach, reach), QSize(2 * reach, 2 * reach))))
        m_refresh.start();
}

std::optional<QRgb> ScreenPicker::colourUnderPointer() const
{
    const auto at = m_screen->pointer();
    if (!at)
        return std::nullopt;
    // Read afresh, and only where pixels are: the mean counts no others.
    const int half = m_look.square / 2;
    const QRect square = QRect(*at - QPoint(half, half), QSize(m_look.square, m_look.square)) & m_screen->bounds();
    if (square.isEmpty())
        return std::nullopt;
    const QImage pixels = m_screen->read(square, Loupe::Outside);
    return PixelMean::of(pixels, pixels.rect());
}

void ScreenPicker::setLook(const LoupeLook &look)
{
    m_look = look;
    if (m_running) {
        m_loupe->setLook(look);
        followPointer(QCursor::pos());
    }
}

void ScreenPicker::changeLook(PickInput::Meaning meaning)
{
    const LoupeLook look = PickInput::lookAfter(meaning, m_look);
    if (look == m_look)
        return;
    setLook(look);
    emit lookChanged(look);
}

bool ScreenPicker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepted, the key is no shortcut of the window below.
        event->accept();
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (watched == m_loupe.get())
            return handleInput(event);
        // A window hands its input on to the loupe, which holds the grabs;
        // no other widget gets any while the pick runs.
        return !watched->isWindowType();
    default:
        return false;
    }
}

bool ScreenPicker::handleInput(QEvent *event)
{
    QPoint step;
    PickInput::Meaning meaning = PickInput::Meaning::Nothing;
    switch (event->type()) {
    case QEvent::MouseMove:
        followPointer(static_cast<QMouseEvent *>(event)->globalPosition());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        meaning = m_input.press(static_cast<QMouseEvent *>(event)->button());
        break;
    case QEvent::MouseButtonRelease:
        meaning = m_input.release(static_cast<QMouseEvent *>(event)->button());
        break;
    case QEvent::KeyPress:
        meaning = PickInput::key(static_cast<QKeyEvent *>(event)->key(), &step);
        break;
    case QEvent::Wheel: {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        meaning = m_input.wheel(wheel->angleDelta(), wheel->modifiers());
        break;
    }
    default:
        break;
    }
    switch (meaning) {
    case PickInput::Meaning::Nothing:
        break;
    case PickInput::Meaning::LeftPressed:
        m_pressedPixel = colourUnderPointer();
        break;
    case PickInput::Meaning::TakePressed:
        take(m_pressedPixel);
        break;
    case PickInput::Meaning::TakeCurrent:
        take(colourUnderPointer());
        break;
    case PickInput::Meaning::GiveUp:
        cancel();
        break;
    case PickInput::Meaning::Step:
        m_screen->movePointer(step.x(), step.y());
        break;
    case PickInput::Meaning::ZoomIn:
    case PickInput::Meaning::ZoomOut:
    case PickInput::Meaning::Grow:
    case PickInput::Meaning::Shrink:
        changeLook(meaning);
        break;
    }
    return true;
}

void ScreenPicker::take(std::optional<QRgb> pixel)
{
    stop();
    if (pixel)
        emit picked(QColor(*pixel));
    else
        emit cancelled();
}

void ScreenPicker::cancel()
{
    stop();
    emit cancelled();
}

void ScreenPicker::stop()
{
    m_running = false;
    m_refresh.stop();
    qApp->removeEventFilter(this);
    m_loupe->releaseKeyboard();
    m_loupe->releaseMouse();
    // Ours whether or not the toolkit knew it held it.
    m_screen->ungrabPointer();
    m_loupe->hide();
    m_screen.reset();
}
