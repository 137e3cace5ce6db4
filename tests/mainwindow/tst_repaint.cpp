// What the window repaints: a dragged thumb repaints its own slider's thumb,
// the preview and the fields whose text changed, and nothing else; the
// sliders cover every pixel they claim; and whatever the editor has been
// through, the window shows the very pixels it shows when painted whole the
// ordinary way.

#include "fieldedit.h"
#include "sliderpart.h"
#include "windowundertest.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QMap>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

QScrollBar *slider(const WindowUnderTest &w, int channel)
{
    return w.child<QScrollBar>(QStringLiteral("HScroll1_%1").arg(channel));
}

QList<FieldEdit *> fields(const WindowUnderTest &w)
{
    return w.window().findChildren<FieldEdit *>();
}


// What the window's backing store holds, in device pixels: what the screen
// shows of the window. (The offscreen screen's own grab covers no more device
// pixels than the window has logical ones.)
QImage screenOf(QWidget &window)
{
    QPaintDevice *device = window.backingStore()->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return {};
    return static_cast<const QImage *>(device)->copy();
}

// The window painted whole afresh, every field the ordinary way, with the
// window painting what lies beneath the fields. (Repainting the window in
// place would leave its opaque children as they are.)
QImage ordinaryPaint(const WindowUnderTest &w)
{
    const QList<FieldEdit *> edits = fields(w);
    for (FieldEdit *edit : edits)
        edit->setKeepsFace(false);
    const QImage image = w.window().grab().toImage();
    for (FieldEdit *edit : edits)
        edit->setKeepsFace(true);
    return image;
}

// The first pixel in which two images differ, for the failure message.
QString firstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("pixel %1,%2: %3 against %4")
                    .arg(x).arg(y).arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16);
        }
    }
    return QString();
}

// Notes which widgets get a paint event, and the bounding rectangle of each.
class PaintWatcher : public QObject
{
public:
    PaintWatcher() { qApp->installEventFilter(this); }
    ~PaintWatcher() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY(PaintWatcher)

    QMap<QString, QRect> painted;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted[object->objectName()] |=
                static_cast<QPaintEvent *>(event)->region().boundingRect();
        }
        return false;
    }
};

enum class Actions { DragThumb, ArrowsAndTrack, SliderKeys, Typing, FocusEverywhere };

void act(const WindowUnderTest &w, Actions actions)
{
    switch (actions) {
    case Actions::DragThumb: {
        // The thumb stays held: releasing it repaints the thumb's rectangle
        // only, which in some styles leaves the column beside it as the held
        // thumb drew it, however the slider repaints otherwise.
        QScrollBar *red = slider(w, 0);
        const QPoint start = sliderPart(red, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(red, Qt::LeftButton, {}, start);
        // Moves of one value, of a few, to both ends and past them.
        QList<int> offsets;
        for (int dx = 1; dx <= 12; ++dx)
            offsets << dx;
        for (int dx = 20; dx <= 260; dx += 9)
            offsets << dx;
        for (int dx = 250; dx >= -60; dx -= 13)
            offsets << dx;
        // Back in the middle, jumps wider than the thumb.
        offsets << -3 << 0 << 40 << 52 << 61 << 47 << 70;
        for (int dx : offsets) {
            QTest::mouseMove(red, start + QPoint(dx, 0));
            QCoreApplication::processEvents();
        }
        break;
    }
    case Actions::ArrowsAndTrack: {
        QScrollBar *green = slider(w, 1);
        const QPoint right = sliderPart(green, QStyle::SC_ScrollBarAddLine).center();
        const QPoint left = sliderPart(green, QStyle::SC_ScrollBarSubLine).center();
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(green, Qt::LeftButton, {}, right);
            QCoreApplication::processEvents();
        }
        QTest::mouseClick(green, Qt::LeftButton, {}, left);
        QCoreApplication::processEvents();
        for (int i = 0; i < 2; ++i) {
            const QRect page = sliderPart(green, QStyle::SC_ScrollBarAddPage);
            QTest::mouseClick(green, Qt::LeftButton, {}, page.center());
            QCoreApplication::processEvents();
        }
        break;
    }
    case Actions::SliderKeys: {
        QScrollBar *blue = slider(w, 2);
        blue->setFocus(Qt::TabFocusReason);
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_End,
                            Qt::Key_Left, Qt::Key_Home, Qt::Key_Right}) {
            QTest::keyClick(blue, key);
            QCoreApplication::processEvents();
        }
        break;
    }
    case Actions::Typing: {
        const struct
        {
            const char *field;
            const char *keys;
        } typing[] = {{"Text1_1", "77"}, {"Text2_0", "c8"}, {"Text2_2", "f"}, {"Text1_0", "5"}};
        for (const auto &t : typing) {
            auto *edit = w.child<FieldEdit>(QString::fromLatin1(t.field));
            QTest::mouseClick(edit, Qt::LeftButton);
            QCoreApplication::processEvents();
            WindowUnderTest::typeOver(edit, QString::fromLatin1(t.keys));
            QCoreApplication::processEvents();
        }
        break;
    }
    case Actions::FocusEverywhere: {
        // Through the whole focus order and back over the fields that overlap.
        for (int i = 0; i < 17; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCoreApplication::processEvents();
        }
        break;
    }
    }
}

} // namespace

Q_DECLARE_METATYPE(Actions)

class tst_Repaint : public QObject
{
    Q_OBJECT

private slots:
    void thumbMoveRepaintsOnlyWhatChanged();
    void slidersCoverEveryPixel_data();
    void slidersCoverEveryPixel();
    void screenMatchesOrdinaryPaint_data();
    void screenMatchesOrdinaryPaint();
};

void tst_Repaint::thumbMoveRepaintsOnlyWhatChanged()
{
    // Given a shown window whose red thumb is held in the middle of its groove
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
    PaintWatcher watcher;
    QTest::mouseMove(red, thumb + QPoint(1, 0));
    QCoreApplication::processEvents();
    QCOMPARE(red->value(), 129);

    // Then only the red slider's thumb, the preview and the two red fields
    // whose text changed were painted; not the frame beneath the fields, nor
    // the neighbours they overlap, nor the slider below the red one
    QCOMPARE(watcher.painted.keys(),
             (QStringList{"HScroll1_0", "Label1", "Text1_0", "Text2_0"}));
    const QRect sliderPaint = watcher.painted.value(QStringLiteral("HScroll1_0"));
    QVERIFY2(sliderPaint.width() < red->width() / 3,
             qPrintable(QStringLiteral("the slider painted %1 of its %2 pixels' width")
                            .arg(sliderPaint.width()).arg(red->width())));
    const QRect moved = sliderPart(red, QStyle::SC_ScrollBarSlider);
    QVERIFY(sliderPaint.left() < moved.left() && sliderPaint.right() > moved.right());
    QTest::mouseRelease(red, Qt::LeftButton, {}, thumb + QPoint(1, 0));
}

void tst_Repaint::slidersCoverEveryPixel_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("at 0") << 0 << false << true;
    QTest::newRow("at 1") << 1 << false << true;
    QTest::newRow("in the middle, held") << 128 << true << true;
    QTest::newRow("at 254") << 254 << false << true;
    QTest::newRow("at 255, held") << 255 << true << true;
    QTest::newRow("disabled") << 77 << false << false;
}

void tst_Repaint::slidersCoverEveryPixel()
{
    QFETCH(int, value);
    QFETCH(bool, held);
    QFETCH(bool, enabled);

    // Given a slider that paints opaquely, at a value, held or not
    WindowUnderTest w;
    QVERIFY(w.start());
    QScrollBar *bar = slider(w, 1);
    QVERIFY(bar->testAttribute(Qt::WA_OpaquePaintEvent));
    bar->setValue(value);
    const QPoint thumb = sliderPart(bar, QStyle::SC_ScrollBarSlider).center();
    if (held) {
        QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
        QVERIFY(bar->isSliderDown());
    }
    bar->setEnabled(enabled);

    // When it is rendered over a transparent background at the screen's
    // scale and at twice that
    for (const qreal scale : {bar->devicePixelRatioF(), 2 * bar->devicePixelRatioF()}) {
        QImage image(bar->size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        bar->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

        // Then no pixel of the background shows through
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QVERIFY2(qAlpha(image.pixel(x, y)) == 255,
                         qPrintable(QStringLiteral("pixel %1,%2 at scale %3").arg(x).arg(y).arg(scale)));
            }
        }
    }
    if (held)
        QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb);
}

void tst_Repaint::screenMatchesOrdinaryPaint_data()
{
    QTest::addColumn<Actions>("actions");
    QTest::newRow("thumb dragged to both ends and back") << Actions::DragThumb;
    QTest::newRow("arrows and track clicked") << Actions::ArrowsAndTrack;
    QTest::newRow("slider moved by keys") << Actions::SliderKeys;
    QTest::newRow("fields typed into") << Actions::Typing;
    QTest::newRow("focus through every control") << Actions::FocusEverywhere;
}

void tst_Repaint::screenMatchesOrdinaryPaint()
{
    QFETCH(Actions, actions);

    // Given a shown window whose fields paint from their kept faces
    WindowUnderTest w;
    QVERIFY(w.start());
    QCoreApplication::processEvents();
    for (const FieldEdit *edit : fields(w))
        QVERIFY2(edit->paintsKeptFace(), qPrintable(edit->objectName()));

    // When the editor goes through the actions, the window repainting as it
    // goes
    act(w, actions);
    QCoreApplication::processEvents();

    // Then the fields paint from their faces again, and the screen shows what
    // the window shows when painted whole the ordinary way
    for (const FieldEdit *edit : fields(w))
        QVERIFY2(edit->paintsKeptFace(), qPrintable(edit->objectName()));
    QImage screen = screenOf(w.window());
    QImage ordinary = ordinaryPaint(w);
    QVERIFY(!screen.isNull());
    QCOMPARE(screen.size(), ordinary.size());
    screen = screen.convertToFormat(QImage::Format_ARGB32);
    ordinary = ordinary.convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(screen == ordinary, qPrintable(firstDifference(screen, ordinary)));

    // A thumb left held is let go, so that no later test starts with a button
    // down
    if (QScrollBar *red = slider(w, 0); red->isSliderDown())
        QTest::mouseRelease(red, Qt::LeftButton);
}

QTEST_MAIN(tst_Repaint)
#include "tst_repaint.moc"
