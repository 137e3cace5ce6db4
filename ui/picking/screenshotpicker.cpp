#include "screenshotpicker.h"

#include "loupe.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

ScreenshotPicker::ScreenshotPicker(const QImage &screenshot, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_screenshot(screenshot.convertToFormat(QImage::Format_RGB32))
    , m_loupe(new Loupe(this))
{
    setObjectName(QStringLiteral("ScreenshotPicker"));
    setWindowTitle(QStringLiteral("Tintbox"));
    setAccessibleName(QStringLiteral("Screenshot to pick a colour from"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_loupe->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ScreenshotPicker::start(QScreen *screen)
{
    setGeometry(screen->geometry());
    showFullScreen();
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    const QPointF at = rect().contains(pointer) ? QPointF(pointer) : QPointF(rect().center());
    showPixel(pixelAt(at), at);
}

QPoint ScreenshotPicker::pixelAt(QPointF position) const
{
    // A pointer event at device pixel n comes as n divided by the scale
    // factor; multiplied back it may fall a hair short of n.
    const qreal ratio = devicePixelRatioF();
    return QPoint(int(std::floor(position.x() * ratio + 1e-3)), int(std::floor(position.y() * ratio + 1e-3)));
}

void ScreenshotPicker::showPixel(QPoint pixel, QPointF pointer)
{
    m_pixel = pixel;
    m_pointer = pointer;
    QImage patch(Loupe::Side, Loupe::Side, QImage::Format_RGB32);
    for (int y = 0; y < Loupe::Side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(patch.scanLine(y));
        const int sy = pixel.y() - Loupe::Radius + y;
        for (int x = 0; x < Loupe::Side; ++x) {
            const int sx = pixel.x() - Loupe::Radius + x;
            line[x] = m_screenshot.valid(sx, sy) ? m_screenshot.pixel(sx, sy) : Loupe::Outside;
        }
    }
    m_loupe->setPatch(patch);
    m_loupe->move(Loupe::placeFor(pointer, m_loupe->size(), rect()));
    m_loupe->show();
}

void ScreenshotPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // One picture pixel to one device pixel, never scaled.
    m_screenshot.setDevicePixelRatio(devicePixelRatioF());
    painter.drawImage(QPointF(0, 0), m_screenshot);
}

void ScreenshotPicker::mouseMoveEvent(QMouseEvent *event)
{
    showPixel(pixelAt(event->position()), event->position());
}

void ScreenshotPicker::mousePressEvent(QMouseEvent *event)
{
    if (m_input.press(event->button()) == PickInput::Meaning::LeftPressed) {
        showPixel(pixelAt(event->position()), event->position());
        m_pressedPixel = pixelShown();
    }
}

void ScreenshotPicker::mouseReleaseEvent(QMouseEvent *event)
{
    switch (m_input.release(event->button())) {
    case PickInput::Meaning::TakePressed:
        finish(m_pressedPixel);
        break;
    case PickInput::Meaning::GiveUp:
        finish(std::nullopt);
        break;
    default:
        break;
    }
}

void ScreenshotPicker::keyPressEvent(QKeyEvent *event)
{
    QPoint step;
    switch (PickInput::key(event->key(), &step)) {
    case PickInput::Meaning::GiveUp:
        finish(std::nullopt);
        break;
    case PickInput::Meaning::TakeCurrent:
        finish(pixelShown());
        break;
    case PickInput::Meaning::Step:
        showPixel(m_pixel + step, m_pointer + QPointF(step) / devicePixelRatioF());
        break;
    default:
        break;
    }
}

std::optional<QRgb> ScreenshotPicker::pixelShown() const
{
    if (!m_screenshot.valid(m_pixel))
        return std::nullopt;
    return m_screenshot.pixel(m_pixel);
}

void ScreenshotPicker::closeEvent(QCloseEvent *event)
{
    // Closed by the desktop (a close key, say): the same as giving up.
    event->accept();
    finish(std::nullopt);
}

void ScreenshotPicker::finish(std::optional<QRgb> pixel)
{
    if (m_finished)
        return;
    m_finished = true;
    hide();
    if (pixel)
        emit picked(QColor(*pixel));
    else
        emit cancelled();
}
