// What the window repaints, under every style of the table and at the scale
// factor the test runs at (QT_SCALE_FACTOR; ctest runs it at 1, 1.25, 1.5 and
// 2, and on an X server): a dragged thumb repaints its own slider's thumb, the
// preview and the fields whose text changed; a slider that paints opaquely
// covers every pixel it claims; and whatever the editor goes through, once the
// style's animations are over, the screen shows the pixels of the window
// rendered afresh with no widget painting opaquely and no field drawing its
// kept face, and each field draws as a stock line edit would.

#include "cellgrid.h"
#include "channelscrollbar.h"
#include "fieldedit.h"
#include "gridpart.h"
#include "sliderpart.h"
#include "windowundertest.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QBackingStore>
#include <QBasicTimer>
#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The styles of the table, as QStyleFactory names them: Qt's own and the four
// of Debian's adwaita-qt6.
const char *const Styles[] = {"Fusion", "Windows", "Adwaita", "Adwaita-Dark",
                              "Adwaita-HighContrast", "Adwaita-HighContrastInverse"};

QScrollBar *slider(const WindowUnderTest &w, int channel)
{
    return w.child<QScrollBar>(QStringLiteral("HScroll1_%1").arg(channel));
}

QList<FieldEdit *> fields(const WindowUnderTest &w)
{
    return w.window().findChildren<FieldEdit *>();
}

// Makes the application's style the one named, with its own palette, as a
// start with -style does. False when the style is not installed.
bool useStyle(const QString &name)
{
    QStyle *style = QStyleFactory::create(name);
    if (!style)
        return false;
    QApplication::setStyle(style);
    QApplication::setPalette(QPalette());
    return true;
}

// The test skips a style that is not installed.
#define USE_STYLE(name)                                                                     \
    do {                                                                                    \
        if (!useStyle(name))                                                                \
            QSKIP(qPrintable(QStringLiteral("style %1 not installed (Debian: adwaita-qt6)")  \
                                 .arg(name)));                                              \
    } while (false)

// What the screen shows of the window, in device pixels: the window's backing
// store on the offscreen platform, the X server's pixels of the window on X11.
QImage screenOf(QWidget &window)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return window.screen()->grabWindow(window.winId()).toImage();
    QPaintDevice *device = window.backingStore()->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return {};
    return static_cast<const QImage *>(device)->copy();
}

// The window rendered afresh with every shortcut turned off: no widget paints
// opaquely, so the window paints beneath every one, and no field draws its
// kept face when rendered elsewhere than into its window.
QImage reference(QWidget &window)
{
    QList<QWidget *> opaque;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->testAttribute(Qt::WA_OpaquePaintEvent)) {
            opaque << widget;
            widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
        }
    }
    const QImage image = window.grab().toImage();
    for (QWidget *widget : std::as_const(opaque))
        widget->setAttribute(Qt::WA_OpaquePaintEvent, true);
    return image;
}

// Where two images of the window differ, for the failure message: how many
// device pixels, within which rectangle, over which widgets.
QString difference(QWidget &window, QImage a, QImage b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    a = a.convertToFormat(QImage::Format_RGB32);
    b = b.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    QRect box;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (lineA[x] != lineB[x]) {
                if (count++ == 0)
                    first = QPoint(x, y);
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    if (count == 0)
        return QString();
    const qreal ratio = window.devicePixelRatioF();
    QStringList over;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        const QRect logical(QPointF(box.topLeft() / ratio).toPoint(),
                            QPointF(box.bottomRight() / ratio).toPoint());
        if (widget->isVisible() && !widget->objectName().isEmpty()
            && !widget->findChild<QWidget *>()
            && QRect(widget->mapTo(&window, QPoint()), widget->size()).intersects(logical))
            over << widget->objectName();
    }
    return QStringLiteral("%1 device pixels differ within %2,%3 %4x%5 (ratio %6), over %7; "
                          "first %8,%9: %10 on screen, %11 rendered afresh")
        .arg(count).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).arg(ratio)
        .arg(over.join(u' ')).arg(first.x()).arg(first.y())
        .arg(a.pixel(first), 8, 16).arg(b.pixel(first), 8, 16);
}

// A widget rendered alone over a transparent background, at the window's
// device pixel ratio.
QImage renderedAlone(QWidget &widget)
{
    const qreal ratio = widget.devicePixelRatioF();
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Which fields, the one with the focus aside, do not draw as a stock line
// edit of the application's style with the same size, text and settings:
// a field must follow the application's style and palette as they change.
QStringList fieldsUnlikeStock(const WindowUnderTest &w)
{
    QStringList unlike;
    for (FieldEdit *field : fields(w)) {
        if (field->hasFocus())
            continue;
        QLineEdit stock(field->parentWidget());
        stock.setVisible(false);
        stock.setGeometry(field->geometry());
        stock.setFont(field->font());
        stock.setAlignment(field->alignment());
        stock.setMaxLength(field->maxLength());
        stock.setText(field->text());
        stock.setCursorPosition(field->cursorPosition());
        if (renderedAlone(*field) != renderedAlone(stock))
            unlike << field->objectName();
    }
    return unlike;
}

// Notes when any widget last painted.
class PaintClock : public QObject
{
public:
    PaintClock()
    {
        qApp->installEventFilter(this);
        m_sincePaint.start();
    }
    ~PaintClock() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY(PaintClock)

    qint64 sincePaint() const { return m_sincePaint.elapsed(); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_sincePaint.restart();
        return false;
    }

private:
    QElapsedTimer m_sincePaint;
};

// The clock of every animation: each frame 16 ms on from the last, a frame
// every millisecond, rather than the wall clock's time. A style's animations
// then go through the same frames however loaded the machine is, and sooner.
// (The Adwaita styles draw a line edit's ring half way between its two looks
// for as long as its focus animation runs, and repaint it no more when a frame
// lands a millisecond or so before the animation's end: even a stock line
// edit keeps a stale ring then.)
class FrameClock : public QAnimationDriver
{
public:
    FrameClock() { install(); }
    ~FrameClock() override { uninstall(); }
    Q_DISABLE_COPY(FrameClock)

    qint64 elapsed() const override { return m_elapsed; }

protected:
    void start() override
    {
        m_elapsed = 0;
        m_frames.start(1, Qt::PreciseTimer, this);
        QAnimationDriver::start();
    }
    void stop() override
    {
        m_frames.stop();
        QAnimationDriver::stop();
    }
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != m_frames.timerId()) {
            QAnimationDriver::timerEvent(event);
            return;
        }
        m_elapsed += 16;
        advance();
    }

private:
    QBasicTimer m_frames;
    qint64 m_elapsed = 0;
};

// Whether an animation of a style runs: a style keeps its animations as its
// own children (the application owns the styles) or as the animated widget's.
bool animating(const QWidget &window)
{
    const auto running = [](const QObject &root) {
        const auto animations = root.findChildren<QAbstractAnimation *>();
        return std::any_of(animations.begin(), animations.end(), [](const QAbstractAnimation *a) {
            return a->state() == QAbstractAnimation::Running;
        });
    };
    return running(*qApp) || running(window);
}

// Lets the window finish what it does: queued repaints and the style's
// animations, each of which repaints its widget every frame. Done once no
// animation runs and nothing has painted for a while; false when the window
// never came to rest.
bool settle(const QWidget &window)
{
    constexpr qint64 Quiet = 30;
    const PaintClock clock;
    QElapsedTimer limit;
    limit.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(2);
        if (limit.elapsed() > 5000)
            return false;
    } while (animating(window) || clock.sincePaint() < Quiet);
    return true;
}

// Compares the screen with the window rendered afresh, once the window has
// settled; the message names the style, the ratio and what was done.
#define COMPARE_SCREEN(w, what)                                                             \
    do {                                                                                    \
        QVERIFY2(settle((w).window()), "the window kept painting for 5 s");                 \
        const QString differs = difference((w).window(), screenOf((w).window()),            \
                                           reference((w).window()));                        \
        QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("%1, after %2: %3")           \
                                                   .arg(QApplication::style()->name(),      \
                                                        QString::fromUtf8(what), differs)));  \
        const QStringList unlike = fieldsUnlikeStock(w);                                    \
        QVERIFY2(unlike.isEmpty(),                                                          \
                 qPrintable(QStringLiteral("%1, after %2: %3 drawn unlike a stock line edit")  \
                                .arg(QApplication::style()->name(), QString::fromUtf8(what),  \
                                     unlike.join(u' '))));                                  \
    } while (false)

// Rests the pointer on the preview: over no field, bar or tooltip.
void parkPointer(const WindowUnderTest &w)
{
    QTest::mouseMove(w.child<QWidget>(QStringLiteral("Label1")), QPoint(4, 4));
}

// Sample swatches clicked, the pointer moving over the swatches only and
// then resting on the preview.
void clickSwatches(const WindowUnderTest &w, std::initializer_list<int> swatches)
{
    for (const int index : swatches) {
        const GridPart swatch =
            GridPart::find(w.window(), QStringLiteral("lblSColor_%1").arg(index));
        QTest::mouseMove(swatch.grid(), swatch.rect().center());
        swatch.click(Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    parkPointer(w);
}

// The thumb pressed and dragged in steps of one to five pixels, to both ends
// and back, the window repainting after each move; released over the bar.
void dragThumb(QScrollBar *bar)
{
    const QPoint start = sliderPart(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mouseMove(bar, start);
    QTest::mousePress(bar, Qt::LeftButton, {}, start);
    QList<int> moves;
    int offset = 0;
    for (int i = 0; i < 40; ++i)
        moves << (offset += (i % 5 + 1) * (i < 20 ? 1 : -1));
    moves << bar->width() << 30 << -bar->width() << -30 << 11;
    for (const int dx : std::as_const(moves)) {
        QTest::mouseMove(bar, start + QPoint(dx, 0));
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, start + QPoint(moves.last(), 0));
    QCoreApplication::processEvents();
}

// A dark palette of the application's own, as a desktop switching to a dark
// theme at run time gives.
QPalette darkPalette()
{
    QPalette palette(QColor(0x30, 0x38, 0x40), QColor(0x20, 0x24, 0x28));
    palette.setColor(QPalette::Highlight, QColor(0xd0, 0x70, 0x20));
    return palette;
}

enum class Change { None, StyleAndPalette };

} // namespace

Q_DECLARE_METATYPE(Change)

class tst_Repaint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void thumbMoveRepaintsOnlyWhatChanged();
    void slidersCoverEveryPixel_data();
    void slidersCoverEveryPixel();
    void screenMatchesRenderedAfresh_data();
    void screenMatchesRenderedAfresh();
    void restoredWindowMatches_data();
    void restoredWindowMatches();

private:
    std::unique_ptr<FrameClock> m_clock;
};

void tst_Repaint::initTestCase()
{
    // A blinking cursor repaints between the screen's grab and the rendering.
    QApplication::setCursorFlashTime(0);
    m_clock = std::make_unique<FrameClock>();
    // On an X server the real pointer starts in a corner of the screen, off
    // the window, which would get its hover when shown; the test's pointer
    // moves are the real pointer's from then on.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QScreen *screen = QGuiApplication::primaryScreen();
        QCursor::setPos(screen, screen->geometry().bottomRight());
    }
}

void tst_Repaint::cleanup()
{
    // A thumb left held is let go, so that no later test starts with a button
    // down.
    if (QWidget *grabber = QWidget::mouseGrabber())
        QTest::mouseRelease(grabber, Qt::LeftButton);
}

void tst_Repaint::cleanupTestCase()
{
    m_clock.reset();
}

void tst_Repaint::thumbMoveRepaintsOnlyWhatChanged()
{
    // Given a shown window under Fusion whose red thumb is held in the middle
    USE_STYLE(QStringLiteral("Fusion"));
    WindowUnderTest w;
    QVERIFY(w.start());
    QScrollBar *red = slider(w, 0);
    red->setValue(128);
    QCoreApplication::processEvents();
    const QPoint thumb = sliderPart(red, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(red, Qt::LeftButton, {}, thumb);
    QVERIFY(red->isSliderDown());
    QCoreApplication::processEvents();

    // When the thumb moves by one value and the window repaints
    QMap<QString, QRect> painted;
    {
        class Watcher : public QObject
        {
        public:
            explicit Watcher(QMap<QString, QRect> &painted)
                : m_painted(painted)
            {
                qApp->installEventFilter(this);
            }
            ~Watcher() override { qApp->removeEventFilter(this); }
            Q_DISABLE_COPY(Watcher)

        protected:
            bool eventFilter(QObject *object, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    m_painted[object->objectName()] |=
                        static_cast<QPaintEvent *>(event)->region().boundingRect();
                return false;
            }

        private:
            QMap<QString, QRect> &m_painted;
        } watcher(painted);
        QTest::mouseMove(red, thumb + QPoint(1, 0));
        QCoreApplication::processEvents();
    }
    QCOMPARE(red->value(), 129);

    // Then only the red slider's thumb, the preview and the text of the two
    // red fields were painted; not the frame beneath the fields, nor the
    // neighbours they overlap, nor the slider below the red one
    QCOMPARE(painted.keys(), (QStringList{"HScroll1_0", "Label1", "Text1_0", "Text2_0"}));
    const QRect sliderPaint = painted.value(QStringLiteral("HScroll1_0"));
    QVERIFY2(sliderPaint.width() < red->width() / 3,
             qPrintable(QStringLiteral("the slider painted %1 of its %2 pixels' width")
                            .arg(sliderPaint.width()).arg(red->width())));
    const QRect moved = sliderPart(red, QStyle::SC_ScrollBarSlider);
    QVERIFY(sliderPaint.left() < moved.left() && sliderPaint.right() > moved.right());
    for (const char *name : {"Text1_0", "Text2_0"}) {
        auto *field = w.child<FieldEdit>(QString::fromLatin1(name));
        QVERIFY2(field->textArea().contains(painted.value(QString::fromLatin1(name))), name);
    }
    QTest::mouseRelease(red, Qt::LeftButton, {}, thumb + QPoint(1, 0));
}

void tst_Repaint::slidersCoverEveryPixel_data()
{
    QTest::addColumn<QString>("style");
    for (const char *style : Styles)
        QTest::newRow(style) << QString::fromLatin1(style);
}

void tst_Repaint::slidersCoverEveryPixel()
{
    QFETCH(QString, style);

    // Given a shown window under the style
    USE_STYLE(style);
    WindowUnderTest w;
    QVERIFY(w.start());
    auto *bar = qobject_cast<ChannelScrollBar *>(slider(w, 1));
    QVERIFY(bar);
    // Fusion fills every pixel of its bars; the test is not empty there.
    if (style == QLatin1String("Fusion"))
        QVERIFY(bar->paintsEveryPixel());

    // When a slider is at either end, in the middle held, hovered, or
    // disabled, and rendered over a transparent background
    const struct
    {
        const char *name;
        int value;
        bool held;
        bool hovered;
        bool enabled;
    } states[] = {{"at 0", 0, false, false, true},        {"at 1", 1, false, false, true},
                  {"held at 128", 128, true, true, true}, {"hovered at 254", 254, false, true, true},
                  {"held at 255", 255, true, true, true}, {"disabled", 77, false, false, false}};
    for (const auto &state : states) {
        bar->setValue(state.value);
        QCoreApplication::processEvents();
        const QPoint thumb = sliderPart(bar, QStyle::SC_ScrollBarSlider).center();
        if (state.hovered)
            QTest::mouseMove(bar, thumb);
        if (state.held) {
            QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
            QVERIFY(bar->isSliderDown());
        }
        bar->setEnabled(state.enabled);
        QCoreApplication::processEvents();
        const bool opaque = bar->testAttribute(Qt::WA_OpaquePaintEvent);
        QCOMPARE(opaque, bar->paintsEveryPixel());
        const QImage image = renderedAlone(*bar);

        // Then, where it paints opaquely, no pixel of the background shows
        // through
        for (int y = 0; opaque && y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QVERIFY2(qAlpha(image.pixel(x, y)) == 255,
                         qPrintable(QStringLiteral("%1: pixel %2,%3 at ratio %4")
                                        .arg(QString::fromLatin1(state.name)).arg(x).arg(y)
                                        .arg(image.devicePixelRatio())));
            }
        }
        if (state.held)
            QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb);
        bar->setEnabled(true);
        QTest::mouseMove(w.child<QWidget>(QStringLiteral("Label1")), QPoint(2, 2));
    }
}

void tst_Repaint::screenMatchesRenderedAfresh_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<Change>("change");
    for (const char *style : Styles) {
        QTest::addRow("%s", style) << QString::fromLatin1(style) << Change::None;
        QTest::addRow("%s, set while shown, palette changed", style)
            << QString::fromLatin1(style) << Change::StyleAndPalette;
    }
}

void tst_Repaint::screenMatchesRenderedAfresh()
{
    QFETCH(QString, style);
    QFETCH(Change, change);

    // Given a shown window under the style (under another one, for a style set
    // while the window is shown) whose fields keep their faces
    const QString other =
        style == QLatin1String("Fusion") ? QStringLiteral("Adwaita") : QStringLiteral("Fusion");
    USE_STYLE(change == Change::StyleAndPalette ? other : style);
    WindowUnderTest w;
    QVERIFY(w.start());
    parkPointer(w);
    COMPARE_SCREEN(w, "the start");
    for (const FieldEdit *edit : fields(w))
        QVERIFY2(edit->paintsKeptFace(), qPrintable(edit->objectName()));

    // When the style and then the palette change while the window is shown,
    // after the sliders and fields were painted
    if (change == Change::StyleAndPalette) {
        clickSwatches(w, {92, 7});
        COMPARE_SCREEN(w, "two swatch clicks");
        USE_STYLE(style);
        COMPARE_SCREEN(w, "the style change");
        QApplication::setPalette(darkPalette());
        COMPARE_SCREEN(w, "the palette change");
    }

    // and the editor goes through swatch clicks with the pointer off the
    // bars, the focus moved by Tab and a value typed, a slider's arrow clicked
    // and arrow keys with the pointer off the bars, the pointer resting on a
    // groove, a long thumb drag and a last swatch click. The pointer never
    // rests on a field while the focus moves, and each focus move's animation
    // ends before the next: the Adwaita styles leave even a stock line edit
    // showing a stale ring otherwise.
    // Then, each time, the screen shows the window as rendered afresh
    clickSwatches(w, {92, 7, 128, 40});
    COMPARE_SCREEN(w, "four swatch clicks with the pointer off the bars");

    auto *hexGreen = w.child<FieldEdit>(QStringLiteral("Text2_1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(settle(w.window()));
    QCOMPARE(QApplication::focusWidget(), hexGreen);
    WindowUnderTest::typeOver(hexGreen, QStringLiteral("c8"));
    COMPARE_SCREEN(w, "the focus moved by Tab and a value typed");

    QScrollBar *blue = slider(w, 2);
    const QPoint arrow = sliderPart(blue, QStyle::SC_ScrollBarAddLine).center();
    QTest::mouseMove(blue, arrow);
    QTest::mouseClick(blue, Qt::LeftButton, {}, arrow);
    parkPointer(w);
    QVERIFY(settle(w.window()));
    QCOMPARE(QApplication::focusWidget(), blue);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Left}) {
        QTest::keyClick(blue, key);
        QCoreApplication::processEvents();
    }
    COMPARE_SCREEN(w, "an arrow clicked and arrow keys with the pointer off the bars");

    QScrollBar *red = slider(w, 0);
    QTest::mouseMove(red, sliderPart(red, QStyle::SC_ScrollBarAddPage).center());
    COMPARE_SCREEN(w, "the pointer resting on the red groove");

    dragThumb(red);
    COMPARE_SCREEN(w, "a long thumb drag");

    clickSwatches(w, {64});
    COMPARE_SCREEN(w, "a last swatch click");

    // and the fields are back to painting from their faces
    for (const FieldEdit *edit : fields(w))
        QVERIFY2(edit->paintsKeptFace(), qPrintable(edit->objectName()));
}

void tst_Repaint::restoredWindowMatches_data()
{
    QTest::addColumn<QString>("style");
    for (const char *style : Styles)
        QTest::newRow(style) << QString::fromLatin1(style);
}

void tst_Repaint::restoredWindowMatches()
{
    QFETCH(QString, style);

    // Given a window under the style whose fields and sliders were repainted
    // with the pointer off the bars, and the keyboard focus on the swatches:
    // a minimize takes the focus away and the restore gives it back, after
    // which the Adwaita styles leave a focused line edit's ring a shade off,
    // also where the field paints as any line edit does
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        QSKIP("needs xdotool");
    USE_STYLE(style);
    WindowUnderTest w;
    QVERIFY(w.start());
    clickSwatches(w, {92, 7, 128, 40});
    GridPart::find(w.window(), QStringLiteral("lblSColor_7")).grid()->setFocus(Qt::TabFocusReason);
    QVERIFY(settle(w.window()));

    // When it is minimized and restored: unmapped and mapped again, as a
    // window manager does, which then gives it the focus again
    const QString id = QString::number(w.window().winId());
    const QString sync = QStringLiteral("--sync");
    QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("windowunmap"), sync, id}), 0);
    QTRY_VERIFY(!w.window().windowHandle()->isExposed());
    // The toolkit takes a lost focus for gone only a while later, in case it
    // comes straight back; until then the window still counts as active, and
    // the wait for its activation below would end at once, before the focus
    // came back, or not, as the machine's load has it.
    QTRY_VERIFY(!w.window().isActiveWindow());
    QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("windowmap"), sync, id}), 0);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
    QVERIFY(w.activate());

    // Then it shows what it shows rendered afresh
    COMPARE_SCREEN(w, "a minimize and restore");
}

QTEST_MAIN(tst_Repaint)
#include "tst_repaint.moc"
