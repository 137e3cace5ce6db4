// What the window repaints, under every style of the table and at the scale
// factor the test runs at (QT_SCALE_FACTOR; the test runs once for each of
// 1, 1.25, 1.5 and 2): a dragged thumb repaints its own slider's thumb, the
// preview and the fields whose text changed; a slider that paints opaquely
// covers every pixel it claims; and whatever the editor goes through, once the
// style's animations are over, the screen shows the pixels of the window
// rendered afresh with no widget painting opaquely and no field drawing its
// kept face.

#include "cellgrid.h"
#include "channelscrollbar.h"
#include "fieldedit.h"
#include "gridpart.h"
#include "sliderpart.h"
#include "windowundertest.h"

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>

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
            && !widget->findChild<QWidget *>() && QRect(widget->mapTo(&window, QPoint()), widget->size()).intersects(logical))
            over << widget->objectName();
    }
    return QStringLiteral("%1 device pixels differ within %2,%3 %4x%5 (ratio %6), over %7; "
                          "first %8,%9: %10 on screen, %11 rendered afresh")
        .arg(count).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).arg(ratio)
        .arg(over.join(u' ')).arg(first.x()).arg(first.y())
        .arg(a.pixel(first), 8, 16).arg(b.pixel(first), 8, 16);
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

// Lets the window finish what it does: queued repaints and the style's
// animations, each of which repaints its widget every frame. Done when
// nothing has painted for a tenth of a second.
void settle()
{
    const PaintClock clock;
    QElapsedTimer limit;
    limit.start();
    while (clock.sincePaint() < 100 && limit.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qSleep(5);
    }
}

// Compares the screen with the window rendered afresh, once the window has
// settled; the message names the style, the ratio and what was done.
#define COMPARE_SCREEN(w, what)                                                             \
    do {                                                                                    \
        settle();                                                                           \
        const QString differs = difference((w).window(), screenOf((w).window()),            \
                                           reference((w).window()));                        \
        QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("%1, after %2: %3")           \
                                                   .arg(QApplication::style()->name(),      \
                                                        QString::fromUtf8(what), differs)));  \
    } while (false)

// A press and release of the left button with the pointer moved there first,
// as a user clicks.
void clickAt(QWidget *widget, QPoint at)
{
    QTest::mouseMove(widget, at);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

// Four sample swatches clicked, the pointer moving over the swatches only.
void clickSwatches(const WindowUnderTest &w, std::initializer_list<int> swatches)
{
    for (const int index : swatches) {
        const GridPart swatch = GridPart::find(w.window(), QStringLiteral("lblSColor_%1").arg(index));
        QTest::mouseMove(swatch.grid(), swatch.rect().center());
        swatch.click(Qt::LeftButton);
        QCoreApplication::processEvents();
    }
}

// The thumb pressed, dragged to and fro, to both ends and back, and released
// over the groove.
void dragThumb(QScrollBar *bar)
{
    const QPoint start = sliderPart(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mouseMove(bar, start);
    QTest::mousePress(bar, Qt::LeftButton, {}, start);
    for (const int dx : {1, 2, 3, 5, 8, 13, 40, 90, 260, 140, -60, 20, 33, 47, 61}) {
        QTest::mouseMove(bar, start + QPoint(dx, 0));
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, start + QPoint(61, 0));
    QCoreApplication::processEvents();
}

// Arrows and the track clicked, then arrow keys on the focused slider.
void stepSlider(QScrollBar *bar)
{
    for (const auto control : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarAddLine,
                               QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddPage}) {
        clickAt(bar, sliderPart(bar, control).center());
    }
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Left}) {
        QTest::keyClick(bar, key);
        QCoreApplication::processEvents();
    }
}

// Values typed into fields, each focused by a click, the pointer then resting
// on the preview. The style's animation of the focus ends before the next
// click, as when a user types. (The Adwaita styles leave even a stock line
// edit showing a stale ring when its focus comes and goes within one of their
// animations, or while the pointer rests on it.)
void typeValues(const WindowUnderTest &w)
{
    const struct
    {
        const char *field;
        const char *keys;
    } typing[] = {{"Text1_1", "77"}, {"Text2_0", "c8"}, {"Text2_2", "f"}, {"Text1_0", "5"}};
    for (const auto &t : typing) {
        auto *edit = w.child<FieldEdit>(QString::fromLatin1(t.field));
        clickAt(edit, edit->rect().center());
        QTest::mouseMove(w.child<QWidget>(QStringLiteral("Label1")), QPoint(4, 4));
        WindowUnderTest::typeOver(edit, QString::fromLatin1(t.keys));
        settle();
    }
}

// The focus moved on by Tab, and back by Shift+Tab, each move's animation
// ending before the next.
void tab(int forward, int back)
{
    for (int i = 0; i < forward; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }
    for (int i = 0; i < back; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        settle();
    }
}

// A dark palette of the application's own, as a desktop switching to a dark
// theme at run time gives.
QPalette darkPalette()
{
    QPalette palette(QColor(0x30, 0x38, 0x40), QColor(0x20, 0x24, 0x28));
    palette.setColor(QPalette::Highlight, QColor(0xd0, 0x70, 0x20));
    return palette;
}

enum class Change { None, Style, Palette };

} // namespace

Q_DECLARE_METATYPE(Change)

class tst_Repaint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void thumbMoveRepaintsOnlyWhatChanged();
    void slidersCoverEveryPixel_data();
    void slidersCoverEveryPixel();
    void screenMatchesRenderedAfresh_data();
    void screenMatchesRenderedAfresh();
    void dragsLeaveOneThumb_data();
    void dragsLeaveOneThumb();
    void restoredWindowMatches();
};

void tst_Repaint::initTestCase()
{
    // A blinking cursor repaints between the screen's grab and the rendering.
    QApplication::setCursorFlashTime(0);
    for (const char *style : Styles) {
        if (!QStyleFactory::keys().contains(QString::fromLatin1(style), Qt::CaseInsensitive))
            QSKIP(qPrintable(QStringLiteral("style %1 not installed (Debian: adwaita-qt6)")
                                 .arg(QString::fromLatin1(style))));
    }
}

void tst_Repaint::cleanup()
{
    // A thumb left held is let go, so that no later test starts with a button
    // down.
    if (QWidget *grabber = QWidget::mouseGrabber())
        QTest::mouseRelease(grabber, Qt::LeftButton);
}

void tst_Repaint::thumbMoveRepaintsOnlyWhatChanged()
{
    // Given a shown window under Fusion whose red thumb is held in the middle
    QVERIFY(useStyle(QStringLiteral("Fusion")));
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
    QVERIFY(useStyle(style));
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
        const qreal ratio = bar->devicePixelRatioF();
        QImage image(bar->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        bar->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

        // Then, where it paints opaquely, no pixel of the background shows
        // through
        for (int y = 0; opaque && y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QVERIFY2(qAlpha(image.pixel(x, y)) == 255,
                         qPrintable(QStringLiteral("%1: pixel %2,%3 at ratio %4")
                                        .arg(QString::fromLatin1(state.name)).arg(x).arg(y)
                                        .arg(ratio)));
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
        QTest::addRow("%s, set while shown", style) << QString::fromLatin1(style) << Change::Style;
        QTest::addRow("%s, palette changed", style) << QString::fromLatin1(style) << Change::Palette;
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
    QVERIFY(useStyle(change == Change::Style ? other : style));
    WindowUnderTest w;
    QVERIFY(w.start());
    settle();
    for (const FieldEdit *edit : fields(w))
        QVERIFY2(edit->paintsKeptFace(), qPrintable(edit->objectName()));
    COMPARE_SCREEN(w, "the start");

    // When the style or the palette changes while the window is shown, after
    // the sliders and fields were painted
    if (change != Change::None) {
        clickSwatches(w, {92, 7});
        COMPARE_SCREEN(w, "two swatch clicks");
        if (change == Change::Style)
            QVERIFY(useStyle(style));
        else
            QApplication::setPalette(darkPalette());
        COMPARE_SCREEN(w, change == Change::Style ? "the style change" : "the palette change");
    }

    // and the editor goes through swatch clicks with the pointer off the
    // bars, a hovered slider, a dragged thumb, arrows, keys, typed values and
    // the focus moved by Tab
    // Then, each time, the screen shows the window as rendered afresh
    clickSwatches(w, {92, 7, 128, 40});
    COMPARE_SCREEN(w, "four swatch clicks with the pointer off the bars");
    QTest::mouseMove(slider(w, 0), sliderPart(slider(w, 0), QStyle::SC_ScrollBarAddPage).center());
    COMPARE_SCREEN(w, "the pointer resting on the red groove");
    clickSwatches(w, {12, 100});
    COMPARE_SCREEN(w, "two more swatch clicks");
    dragThumb(slider(w, 1));
    COMPARE_SCREEN(w, "a thumb dragged and released");
    stepSlider(slider(w, 2));
    COMPARE_SCREEN(w, "arrows, track and keys");
    typeValues(w);
    COMPARE_SCREEN(w, "typed values");
    tab(6, 3);
    COMPARE_SCREEN(w, "the focus moved by Tab");
    clickSwatches(w, {64});
    COMPARE_SCREEN(w, "a last swatch click");

    // and the fields are back to painting from their faces
    for (const FieldEdit *edit : fields(w))
        QVERIFY2(edit->paintsKeptFace(), qPrintable(edit->objectName()));
    if (change == Change::Palette)
        QApplication::setPalette(QPalette());
}

void tst_Repaint::dragsLeaveOneThumb_data()
{
    QTest::addColumn<QString>("style");
    for (const char *style : Styles)
        QTest::newRow(style) << QString::fromLatin1(style);
}

void tst_Repaint::dragsLeaveOneThumb()
{
    QFETCH(QString, style);

    // Given a shown window under the style, with a long drag of the red thumb
    QVERIFY(useStyle(style));
    WindowUnderTest w;
    QVERIFY(w.start());
    QScrollBar *red = slider(w, 0);
    red->setValue(128);
    settle();
    const QPoint start = sliderPart(red, QStyle::SC_ScrollBarSlider).center();
    QTest::mouseMove(red, start);
    QTest::mousePress(red, Qt::LeftButton, {}, start);

    // When the thumb moves in steps of one to five pixels, the window
    // repainting after each
    for (int i = 0; i < 60; ++i) {
        QTest::mouseMove(red, start + QPoint((i * 7) % 41 - 20, 0));
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(red, Qt::LeftButton, {}, start);

    // Then the screen shows the window rendered afresh
    COMPARE_SCREEN(w, "a long drag");
}

void tst_Repaint::restoredWindowMatches()
{
    // Given a window under Adwaita whose fields and sliders were repainted
    // with the pointer off the bars
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a window system that minimizes windows");
    QVERIFY(useStyle(QStringLiteral("Adwaita")));
    WindowUnderTest w;
    QVERIFY(w.start());
    clickSwatches(w, {92, 7, 128, 40});
    settle();

    // When it is minimized and restored
    w.window().showMinimized();
    QTRY_VERIFY(!w.window().windowHandle()->isExposed());
    w.window().showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
    QVERIFY(w.activate());

    // Then it shows what it shows rendered afresh
    COMPARE_SCREEN(w, "a minimize and restore");
}

QTEST_MAIN(tst_Repaint)
#include "tst_repaint.moc"
