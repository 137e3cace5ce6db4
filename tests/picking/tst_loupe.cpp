// The loupe and the screenshot picker without a desktop: the mean of a square
// (on a checkerboard, at the picture's edge), the loupe's squares in device
// pixels at every zoom and scale with the centre and the square framed, and
// the keys and the wheel that zoom and change the square.

#include "loupe.h"
#include "pixelmean.h"
#include "screenshotpicker.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

// Black where x + y is even, white where it is odd.
QImage checkerboard(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    return image;
}

// A colour of its own for each pixel of a patch.
QRgb codeOf(int x, int y)
{
    return qRgb(x * 5, y * 5, 200);
}

} // namespace

class tst_Loupe : public QObject
{
    Q_OBJECT

private slots:
    void mean_data();
    void mean();
    void showsDevicePixels_data();
    void showsDevicePixels();
    void keysAndWheel_data();
    void keysAndWheel();
};

void tst_Loupe::mean_data()
{
    QTest::addColumn<QRect>("square");
    QTest::addColumn<int>("expected");  // the grey level, or -1 for none
    QTest::newRow("one black pixel") << QRect(4, 4, 1, 1) << 0;
    QTest::newRow("3 x 3 around black") << QRect(3, 3, 3, 3) << 0x71;
    QTest::newRow("5 x 5 around black") << QRect(2, 2, 5, 5) << 0x7A;
    QTest::newRow("3 x 3 around white") << QRect(4, 3, 3, 3) << 0x8E;
    QTest::newRow("15 x 15 around black") << QRect(2, 2, 15, 15) << 0x7F;
    // Two black and two white pixels of the square lie on the picture: 127.5.
    QTest::newRow("cut by the corner, half up") << QRect(-1, -1, 3, 3) << 0x80;
    QTest::newRow("cut to one white pixel") << QRect(19, -2, 3, 3) << 0xFF;
    QTest::newRow("beyond the picture") << QRect(21, 4, 3, 3) << -1;
}

void tst_Loupe::mean()
{
    QFETCH(QRect, square);
    QFETCH(int, expected);
    const auto colour = PixelMean::of(checkerboard(QSize(20, 20)), square);
    QCOMPARE(colour.has_value(), expected >= 0);
    if (colour)
        QCOMPARE(QColor(*colour), QColor(expected, expected, expected));
}

void tst_Loupe::showsDevicePixels_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("square");
    for (const int zoom : LoupeLooks::Zooms) {
        for (const int square : {1, 3, 15})
            QTest::addRow("zoom %d, square %d", zoom, square) << zoom << square;
    }
}

void tst_Loupe::showsDevicePixels()
{
    QFETCH(int, zoom);
    QFETCH(int, square);

    // Given a loupe of that look and a patch with a colour of its own at each pixel
    Loupe loupe;
    loupe.setLook({.zoom = zoom, .square = square});
    const int side = loupe.side();
    QVERIFY(side % 2 == 1 && side >= square + 2 && side * zoom >= Loupe::MinimumGrid);
    QImage patch(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            patch.setPixel(x, y, codeOf(x, y));
    }
    loupe.setPatch(patch);

    // When it is drawn at the screen's scale
    const QImage shown = loupe.grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    QCOMPARE(ratio, QApplication::primaryScreen()->devicePixelRatio());

    // Then each pixel is a square of zoom units with its own colour in the
    // middle: the corners, the centre and, where the frames (two units wide)
    // leave the middle free, the pixels beside the centre and the square's first
    const auto at = [&](qreal units) { return int(std::floor(units * ratio)); };
    const int r = loupe.radius();
    const int first = r - square / 2;
    QList<QPoint> pixels = {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1),
                            QPoint(r, r)};
    if (zoom >= 6)
        pixels << QPoint(r + 1, r) << QPoint(first, first);
    for (const QPoint p : std::as_const(pixels)) {
        const qreal left = 1 + p.x() * zoom;
        const qreal top = 1 + p.y() * zoom;
        QCOMPARE(QColor(shown.pixel(at(left + zoom / 2.0), at(top + zoom / 2.0))), QColor(codeOf(p.x(), p.y())));
    }
    // And the centre pixel is framed just outside it, black then white
    const qreal centre = 1 + r * zoom;
    QCOMPARE(QColor(shown.pixel(at(centre - 0.5), at(centre + zoom / 2.0))), QColor(Qt::black));
    QCOMPARE(QColor(shown.pixel(at(centre - 1.5), at(centre + zoom / 2.0))), QColor(Qt::white));
    // And so is the square, where it is more than the centre
    const qreal edge = 1 + first * zoom;
    if (square > 1) {
        QCOMPARE(QColor(shown.pixel(at(edge - 0.5), at(centre + zoom / 2.0))), QColor(Qt::black));
        QCOMPARE(QColor(shown.pixel(at(edge - 1.5), at(centre + zoom / 2.0))), QColor(Qt::white));
    }
    // And the colour shown and picked is the mean of the square
    QCOMPARE(loupe.colour(), PixelMean::of(patch, QRect(first, first, square, square)));
}

void tst_Loupe::keysAndWheel_data()
{
    QTest::addColumn<QString>("input");  // keys and wheel turns, one character each
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("square");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("picked");  // grey level of the mean around the black pixel taken
    // + - = [ ] are keys; u and d turn the wheel up and down, U and D with Shift.
    QTest::newRow("nothing") << "" << 11 << 1 << 0 << 0x00;
    QTest::newRow("] grows") << "]" << 11 << 3 << 1 << 0x71;
    QTest::newRow("] ] [ ") << "]][" << 11 << 3 << 3 << 0x71;
    QTest::newRow("[ stops at one") << "[" << 11 << 1 << 0 << 0x00;
    QTest::newRow("eight ] stop at 15") << "]]]]]]]]" << 11 << 15 << 7 << 0x7F;
    QTest::newRow("+ and =") << "+=" << 24 << 1 << 2 << 0x00;
    QTest::newRow("- to the smallest and past it") << "------" << 2 << 1 << 5 << 0x00;
    QTest::newRow("wheel zooms") << "uuud" << 24 << 1 << 4 << 0x00;
    QTest::newRow("Shift and the wheel") << "UUD" << 11 << 3 << 3 << 0x71;
    QTest::newRow("half notches add up") << "hh" << 16 << 1 << 1 << 0x00;
}

void tst_Loupe::keysAndWheel()
{
    QFETCH(QString, input);
    QFETCH(int, zoom);
    QFETCH(int, square);
    QFETCH(int, changes);
    QFETCH(int, picked);

    // Given a screenshot picker on a checkerboard, its loupe on a black pixel
    ScreenshotPicker picker(checkerboard(QApplication::primaryScreen()->size() * 2));
    QSignalSpy lookChanged(&picker, &ScreenshotPicker::lookChanged);
    QSignalSpy pickedSpy(&picker, &ScreenshotPicker::picked);
    QScreen *screen = QApplication::primaryScreen();
    picker.start(screen, ScreenshotPicker::partFor(screen->size() * 2, screen, screen), true);
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QTest::mouseMove(&picker, QPoint(100, 100));
    if ((picker.pixel().x() + picker.pixel().y()) % 2)
        QTest::keyClick(&picker, Qt::Key_Right);
    auto *loupe = picker.findChild<Loupe *>();
    QVERIFY(loupe);

    // When the keys are pressed and the wheel turned
    for (const QChar c : input) {
        if (QStringLiteral("+-=[]").contains(c)) {
            QTest::keyClick(&picker, c.toLatin1());
            continue;
        }
        const int delta = c.toLower() == u'h' ? 60 : c.toLower() == u'u' ? 120 : -120;
        const QPointF at(100, 100);
        QWheelEvent wheel(at, picker.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&picker, &wheel);
    }

    // Then the loupe has the look, told once for each change
    QCOMPARE(loupe->look(), (LoupeLook{.zoom = zoom, .square = square}));
    QCOMPARE(lookChanged.size(), changes);
    QCOMPARE(loupe->width(), loupe->side() * zoom + 2);

    // And Enter picks the mean of the square
    QTest::keyClick(&picker, Qt::Key_Enter);
    QCOMPARE(pickedSpy.size(), 1);
    QCOMPARE(pickedSpy.at(0).at(0).value<QColor>(), QColor(picked, picked, picked));
}

QTEST_MAIN(tst_Loupe)

#include "tst_loupe.moc"
