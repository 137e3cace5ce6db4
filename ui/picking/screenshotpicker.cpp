/*
 * Shows one screen's part of a captured picture full screen and lets the user pick a pixel from it
 * through the loupe. start() sets the part and the scale from widget pixels to picture pixels.
 * pixelAt() then turns each pointer position into a picture pixel, and showPixel() copies the
 * square around that pixel into the loupe and moves the loupe beside the pointer. Presses,
 * releases, keys and the wheel are read through m_input, which tells what each one means. Every
 * way of ending goes through finish(), which emits picked or cancelled at most once; the colour
 * taken is the mean of the loupe's square around m_pixel.
 */
#include "screenshotpicker.h"

#include "loupe.h"
#include "pixelmean.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include <cmath>

// The picture is converted to RGB32 once, so the loupe patch and the mean read one format. The
// loupe is a child that lets mouse events through, so moves and presses over it still reach the
// picker.
ScreenshotPicker::ScreenshotPicker(const QImage &screenshot, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_screenshot(screenshot.convertToFormat(QImage::Format_RGB32))
    , m_loupe(new Loupe(this))
{
    setObjectName(QStringLiteral("ScreenshotPicker"));
    setWindowTitle(QStringLiteral("Tintbox"));
    setAccessibleName(tr("Screenshot to pick a colour from"));
    // paintEvent covers every pixel, first black and then the picture, so the background need not
    // be cleared before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    // Move events come without a button held, so the loupe follows the bare pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_loupe->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Example: two 1920×1080 screens side by side make a 3840×1080 desktop, and a 7680×2160 picture
// gives scale 2; the right screen, at x 1920, gets the part 3840,0 with size 3840×2160.
QRect ScreenshotPicker::partFor(QSize picture, const QScreen *screen, const QScreen *home)
{
    QRect desktop;
    const auto screens = QGuiApplication::screens();
    for (const QScreen *s : screens)
        desktop |= s->geometry();
    const qreal scale = qreal(picture.width()) / desktop.width();
    // The height may differ from the scaled desktop height by less than one pixel of rounding and
    // still count as spanning the desktop.
    if (std::abs(scale * desktop.height() - picture.height()) < 1) {
        const QRect on = screen->geometry().translated(-desktop.topLeft());
        return QRectF(on.x() * scale, on.y() * scale, on.width() * scale, on.height() * scale).toAlignedRect();
    }
    // A picture that is not in the desktop's proportions is shown on home alone, from its top-left
    // corner, at home's size in device pixels. Any of that part past the picture shows
    // Loupe::Outside in the loupe.
    if (screen != home)
        return QRect();
    return QRect(QPoint(0, 0), (QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize());
}

void ScreenshotPicker::start(QScreen *screen, const QRect &part, bool active)
{
    m_part = part;
    // Picture pixels per widget pixel: a part 3840 wide on a screen 1920 wide gives 2.
    m_scale = qreal(part.width()) / screen->geometry().width();
    setScreen(screen);
    setGeometry(screen->geometry());
    showFullScreen();
    // Pickers that are not active show the picture but keep the loupe hidden until the pointer
    // moves over them.
    if (!active) {
        m_loupe->hide();
        return;
    }
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    // When the pointer is on another screen, the loupe starts at this screen's centre.
    const QPointF at = rect().contains(pointer) ? QPointF(pointer) : QPointF(rect().center());
    showPixel(pixelAt(at), at);
}

// Example: with scale 2 and a position of 10.5, the pixel is 21 columns right of the part's left
// edge.
QPoint ScreenshotPicker::pixelAt(QPointF position) const
{
    // A pointer event at device pixel n comes as n divided by the scale
    // factor; multiplied back it may fall a hair short of n.
    return m_part.topLeft()
           + QPoint(int(std::floor(position.x() * m_scale + 1e-3)), int(std::floor(position.y() * m_scale + 1e-3)));
}

void ScreenshotPicker::showPixel(QPoint pixel, QPointF pointer)
{
    m_pixel = pixel;
    m_pointer = pointer;
    const int side = m_loupe->side();
    // The patch starts radius pixels up and to the left of the centre pixel. Its pixels that fall
    // off the picture get Loupe::Outside, so the loupe can tell them from picture pixels.
    const QPoint first = pixel - QPoint(m_loupe->radius(), m_loupe->radius());
    QImage patch(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(patch.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const QPoint at = first + QPoint(x, y);
            line[x] = m_screenshot.valid(at) ? m_screenshot.pixel(at) : Loupe::Outside;
        }
    }
    // The picture's rectangle, in patch coordinates, tells the loupe where the picture ends.
    m_loupe->setPatch(patch, m_screenshot.rect().translated(-first));
    m_loupe->move(Loupe::placeFor(pointer, m_loupe->size(), rect()));
    m_loupe->show();
}

void ScreenshotPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Black lies under any part of the source rectangle that reaches past the picture.
    painter.fillRect(rect(), Qt::black);
    // Pixels stay whole squares where the part is scaled.
    painter.drawImage(QRectF(rect()), m_screenshot, QRectF(m_part));
}

void ScreenshotPicker::mouseMoveEvent(QMouseEvent *event)
{
    showPixel(pixelAt(event->position()), event->position());
}

void ScreenshotPicker::mousePressEvent(QMouseEvent *event)
{
    // Only a left press shows and stores a colour. The pick is taken on release (TakePressed) with
    // the colour from the press, so a move between press and release does not change it.
    if (m_input.press(event->button()) == PickInput::Meaning::LeftPressed) {
        showPixel(pixelAt(event->position()), event->position());
        m_pressedPixel = colourShown();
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
    const PickInput::Meaning meaning = PickInput::key(event->key(), &step);
    switch (meaning) {
    case PickInput::Meaning::GiveUp:
        finish(std::nullopt);
        break;
    case PickInput::Meaning::TakeCurrent:
        finish(colourShown());
        break;
    case PickInput::Meaning::Step:
        // The centre moves by step picture pixels and the loupe by the same distance in widget
        // pixels, step divided by m_scale. The real pointer stays put.
        showPixel(m_pixel + step, m_pointer + QPointF(step) / m_scale);
        break;
    case PickInput::Meaning::ZoomIn:
    case PickInput::Meaning::ZoomOut:
    case PickInput::Meaning::Grow:
    case PickInput::Meaning::Shrink:
        changeLook(meaning);
        break;
    default:
        break;
    }
}

void ScreenshotPicker::leaveEvent(QEvent *)
{
    // The loupe shows on the screen where the pointer is.
    m_loupe->hide();
}

std::optional<QRgb> ScreenshotPicker::colourShown() const
{
    // Halving centres an odd square on m_pixel: square 3 covers one pixel on each side. Square 4
    // covers two pixels to the left and above, and one to the right and below.
    const int square = m_loupe->look().square;
    return PixelMean::of(m_screenshot, QRect(m_pixel - QPoint(square / 2, square / 2), QSize(square, square)));
}

void ScreenshotPicker::setLook(const LoupeLook &look)
{
    m_loupe->setLook(look);
    // Redrawn only while visible, so a change of look does not bring back a hidden loupe.
    if (m_loupe->isVisible())
        showPixel(m_pixel, m_pointer);
}

void ScreenshotPicker::changeLook(PickInput::Meaning meaning)
{
    const LoupeLook look = PickInput::lookAfter(meaning, m_loupe->look());
    // When lookAfter gives the look back unchanged, nothing is redrawn or emitted.
    if (look == m_loupe->look())
        return;
    setLook(look);
    emit lookChanged(look);
}

void ScreenshotPicker::wheelEvent(QWheelEvent *event)
{
    changeLook(m_input.wheel(event->angleDelta(), event->modifiers()));
}

void ScreenshotPicker::closeEvent(QCloseEvent *event)
{
    // Closed by the desktop (a close key, say): the same as giving up.
    event->accept();
    finish(std::nullopt);
}

void ScreenshotPicker::finish(std::optional<QRgb> pixel)
{
    // finish can be reached more than once, for example by a close event after a pick; only the
    // first call hides the window and emits.
    if (m_finished)
        return;
    m_finished = true;
    hide();
    if (pixel)
        emit picked(QColor(*pixel));
    else
        emit cancelled();
}
