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
    const auto button = event->button();
    if (m_pressed != Qt::NoButton || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    m_pressed = button;
    if (button == Qt::LeftButton) {
        showPixel(pixelAt(event->position()), event->position());
        m_pressedPixel = m_screenshot.valid(m_pixel) ? std::optional<QRgb>(m_screenshot.pixel(m_pixel))
                                                     : std::nullopt;
    }
}

void ScreenshotPicker::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != m_pressed)
        return;
    finish(m_pressed == Qt::LeftButton ? m_pressedPixel : std::nullopt);
}

void ScreenshotPicker::keyPressEvent(QKeyEvent *event)
{
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Escape:
        finish(std::nullopt);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finish(m_screenshot.valid(m_pixel) ? std::optional<QRgb>(m_screenshot.pixel(m_pixel)) : std::nullopt);
        return;
    case Qt::Key_Left:
        step = QPoint(-1, 0);
        break;
    case Qt::Key_Right:
        step = QPoint(1, 0);
        break;
    case Qt::Key_Up:
        step = QPoint(0, -1);
        break;
    case Qt::Key_Down:
        step = QPoint(0, 1);
        break;
    default:
        return;
    }
    const qreal ratio = devicePixelRatioF();
    showPixel(m_pixel + step, m_pointer + QPointF(step) / ratio);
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
