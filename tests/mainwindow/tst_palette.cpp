// The sample palette on the live window: picks by mouse press, tooltips,
// accessible texts, grid places and the painted colour of every swatch.

#include "colorbox.h"
#include "colorcodes.h"
#include "editorspies.h"
#include "fieldedit.h"
#include "gridpart.h"
#include "samplegrid.h"
#include "samplepalette.h"
#include "windowundertest.h"

#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace ColorCodes;

namespace {

QString swatchName(int index)
{
    return QStringLiteral("lblSColor_%1").arg(index);
}

GridPart swatch(const WindowUnderTest &w, int index)
{
    return GridPart::find(w.window(), swatchName(index));
}

SampleGrid *palette(const WindowUnderTest &w)
{
    return w.child<SampleGrid>(QStringLiteral("lblSColor"));
}

QColor colorOfCode(const QString &code)
{
    return QColor(code.mid(0, 2).toInt(nullptr, 16), code.mid(2, 2).toInt(nullptr, 16),
                  code.mid(4, 2).toInt(nullptr, 16));
}

// Every control that shows the current colour, read back as one list.
struct Editor
{
    explicit Editor(const WindowUnderTest &w)
    {
        for (int c = 0; c < 3; ++c) {
            hex[c] = w.child<FieldEdit>(QStringLiteral("Text2_%1").arg(c));
            decimal[c] = w.child<FieldEdit>(QStringLiteral("Text1_%1").arg(c));
            slider[c] = w.child<QScrollBar>(QStringLiteral("HScroll1_%1").arg(c));
        }
        preview = w.child<ColorBox>(QStringLiteral("Label1"));
    }
    bool complete() const
    {
        for (int c = 0; c < 3; ++c) {
            if (!hex[c] || !decimal[c] || !slider[c])
                return false;
        }
        return preview;
    }
    QStringList hexTexts() const { return {hex[0]->text(), hex[1]->text(), hex[2]->text()}; }
    QStringList decimalTexts() const
    {
        return {decimal[0]->text(), decimal[1]->text(), decimal[2]->text()};
    }
    QList<int> channels() const
    {
        return {slider[0]->value(), slider[1]->value(), slider[2]->value()};
    }

    FieldEdit *hex[3];
    FieldEdit *decimal[3];
    QScrollBar *slider[3];
    ColorBox *preview;
};

} // namespace

class tst_Palette : public QObject
{
    Q_OBJECT

private slots:
    void pressPicks_data();
    void pressPicks();
    void pressReplacesHalfTypedField_data();
    void pressReplacesHalfTypedField();
    void pressOnCurrentColourChangesNothing();
    void tooltipsAndAccessibleTexts_data();
    void tooltipsAndAccessibleTexts();
    void everySwatchCarriesItsEntry();
    void swatchesSitOnTheirGrid();
    void swatchPixelsAreTheirCode_data();
    void swatchPixelsAreTheirCode();
};

void tst_Palette::pressPicks_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<QList<int>>("channels");

    const Qt::KeyboardModifiers none;
    QTest::newRow("Black, left") << 18 << Qt::LeftButton << none
                                 << QStringList{"00", "00", "00"} << QList<int>{0, 0, 0};
    QTest::newRow("White, right") << 2 << Qt::RightButton << none
                                  << QStringList{"FF", "FF", "FF"} << QList<int>{255, 255, 255};
    QTest::newRow("Strawberrymilk, middle")
        << 15 << Qt::MiddleButton << none << QStringList{"FF", "E6", "F0"}
        << QList<int>{255, 230, 240};
    QTest::newRow("Tomato, shift left") << 92 << Qt::LeftButton
                                        << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                        << QStringList{"FF", "63", "47"} << QList<int>{255, 99, 71};
    QTest::newRow("Plum, shift right") << 128 << Qt::RightButton
                                       << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                       << QStringList{"DD", "A0", "DD"}
                                       << QList<int>{221, 160, 221};
    QTest::newRow("Thistle, ctrl+shift middle")
        << 0 << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier)
        << QStringList{"D8", "BF", "D8"} << QList<int>{216, 191, 216};
}

void tst_Palette::pressPicks()
{
    QFETCH(int, index);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, pairs);
    QFETCH(QList<int>, channels);

    // Given a window whose colour is none of the swatches'
    WindowUnderTest w;
    QVERIFY(w.start());
    Editor editor(w);
    QVERIFY(editor.complete());
    for (int c = 0; c < 3; ++c)
        editor.slider[c]->setValue(c + 1);
    QCOMPARE(editor.hexTexts(), (QStringList{"01", "02", "03"}));
    QSignalSpy red(editor.slider[0], &QScrollBar::valueChanged);
    QSignalSpy green(editor.slider[1], &QScrollBar::valueChanged);
    QSignalSpy blue(editor.slider[2], &QScrollBar::valueChanged);
    const GridPart pressed = swatch(w, index);
    QVERIFY(pressed);

    // When the swatch is pressed
    pressed.press(button, modifiers);

    // Then the colour is picked at once, each channel moving once, and every
    // control follows
    QCOMPARE(editor.hexTexts(), pairs);
    QCOMPARE(editor.channels(), channels);
    QCOMPARE(editor.decimalTexts(), (QStringList{QString::number(channels[0]),
                                                 QString::number(channels[1]),
                                                 QString::number(channels[2])}));
    QCOMPARE(editor.preview->backColor(), ColorValue(channels[0], channels[1], channels[2]));
    QCOMPARE(red.count(), 1);
    QCOMPARE(green.count(), 1);
    QCOMPARE(blue.count(), 1);
    // and the release adds nothing
    pressed.release(button, modifiers);
    QCOMPARE(editor.hexTexts(), pairs);
    QCOMPARE(red.count() + green.count() + blue.count(), 3);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(w.messages().isEmpty());
}

void tst_Palette::pressReplacesHalfTypedField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("pairs");

    QTest::newRow("red half typed, Tomato") << "Text2_0" << "f" << 92
                                            << QStringList{"FF", "63", "47"};
    // The colour stays black, so only the field's own text is mended.
    QTest::newRow("red half typed, Black") << "Text2_0" << "0" << 18
                                           << QStringList{"00", "00", "00"};
    QTest::newRow("blue half typed, White") << "Text2_2" << "e" << 2
                                            << QStringList{"FF", "FF", "FF"};
    // An emptied field turns into "00" at once; the press still writes all three.
    QTest::newRow("green emptied, Strawberrymilk") << "Text2_1" << "" << 15
                                                   << QStringList{"FF", "E6", "F0"};
}

void tst_Palette::pressReplacesHalfTypedField()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, index);
    QFETCH(QStringList, pairs);

    // Given a hexadecimal field left half typed (or emptied) by the keyboard
    WindowUnderTest w;
    QVERIFY(w.start());
    Editor editor(w);
    QVERIFY(editor.complete());
    auto *edit = w.child<FieldEdit>(field);
    QVERIFY(edit);
    WindowUnderTest::typeOver(edit, typed);
    QCOMPARE(edit->text(), typed.isEmpty() ? QStringLiteral("00") : typed);

    // When a swatch is pressed
    swatch(w, index).press(Qt::LeftButton);

    // Then all three fields hold the swatch's pairs and the colour is its own
    QCOMPARE(editor.hexTexts(), pairs);
    const QString code = pairs.join(QString());
    const QColor color = colorOfCode(code);
    QCOMPARE(editor.channels(), (QList<int>{color.red(), color.green(), color.blue()}));
    QCOMPARE(editor.preview->backColor(), ColorValue(color.red(), color.green(), color.blue()));
}

void tst_Palette::pressOnCurrentColourChangesNothing()
{
    // Given the colour of "Tomato" picked from its swatch
    WindowUnderTest w;
    QVERIFY(w.start());
    Editor editor(w);
    QVERIFY(editor.complete());
    const GridPart tomato = swatch(w, 92);
    QVERIFY(tomato);
    tomato.click(Qt::LeftButton);
    QCOMPARE(editor.hexTexts(), (QStringList{"FF", "63", "47"}));

    const EditorSpies editorSpies(w.window());

    // When it is pressed again, with each button
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        tomato.click(button);

    // Then no field, slider or the preview changed
    QCOMPARE(editorSpies.changed(), QString());
    QCOMPARE(editor.preview->backColor(), ColorValue(255, 99, 71));
    QCOMPARE(editor.decimalTexts(), (QStringList{"255", "99", "71"}));
}

void tst_Palette::tooltipsAndAccessibleTexts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");

    QTest::newRow("first") << 0 << "Thistle" << "D8BFD8";
    QTest::newRow("own colour") << 15 << "Strawberrymilk" << "FFE6F0";
    QTest::newRow("slate") << 41 << "SlateGlay" << "708090";
    QTest::newRow("light slate") << 42 << "LightSlayGlay" << "778899";
    QTest::newRow("Maroon as X11 has it") << 101 << "Maroon" << "B03060";
    QTest::newRow("longest name") << 114 << "MediumVioletRed" << "C71585";
    QTest::newRow("last") << 128 << "Plum" << "DDA0DD";
}

void tst_Palette::tooltipsAndAccessibleTexts()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, code);

    WindowUnderTest w;
    QVERIFY(w.start());
    const GridPart part = swatch(w, index);
    QVERIFY(part);

    QCOMPARE(part.toolTip(), name);
    QCOMPARE(part.accessibleName(), name);
    QCOMPARE(part.accessibleDescription(), u'#' + code);
    QCOMPARE(palette(w)->caption(index), code);
    // A press never takes the keyboard focus: the palette is one stop of the
    // Tab chain, not a control a click focuses.
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    part.click(Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(part.grid()->focusPolicy(), Qt::TabFocus);
}

void tst_Palette::everySwatchCarriesItsEntry()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    QSet<QString> tooltips;
    for (const SampleColor &sample : SamplePalette) {
        const GridPart part = swatch(w, sample.index);
        QVERIFY(part);
        const QString tip = part.toolTip();
        QCOMPARE(tip, QString::fromLatin1(sample.name));
        QCOMPARE(palette(w)->caption(sample.index), QString::fromLatin1(sample.code));
        QCOMPARE(palette(w)->backColor(sample.index), sample.colorValue());
        tooltips.insert(tip);
    }
    QCOMPARE(tooltips.size(), 129);
    QVERIFY(!swatch(w, 129));
}

void tst_Palette::swatchesSitOnTheirGrid()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    // 120 twips are 8 pixels, the pitch of 240 twips 16 pixels and the size of
    // 255 twips 17 pixels, so neighbours share their border line.
    for (int k = 0; k < 129; ++k) {
        const GridPart part = swatch(w, k);
        QVERIFY(part);
        QCOMPARE(part.geometry(), QRect(8 + 16 * (k % 10), 16 * (k / 10), 17, 17));
        QVERIFY(part.grid()->isVisible());
    }

    // Row 12 holds nine swatches: 128 is in column 8 and column 9 is bare.
    const GridPart last = swatch(w, 128);
    QCOMPARE(last.geometry().topLeft(), QPoint(8 + 16 * 8, 16 * 12));
    SampleGrid *grid = palette(w);
    QWidget *client = grid->parentWidget();
    const QPoint column9(8 + 16 * 9 + 8, 16 * 12 + 8);
    QCOMPARE(grid->partAt(grid->mapFrom(client, column9)), -1);
    // while the same place one row up has swatch 119
    QCOMPARE(grid->partAt(grid->mapFrom(client, column9 - QPoint(0, 16))), 119);
    // and a press on the bare place picks nothing
    const EditorSpies editorSpies(w.window());
    QTest::mousePress(grid, Qt::LeftButton, {}, grid->mapFrom(client, column9));
    QCOMPARE(editorSpies.changed(), QString());
    // Nothing else of the window lies under the grid.
    for (QWidget *other : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other != grid && other->isVisible())
            QVERIFY2(!other->geometry().intersects(grid->geometry()), qPrintable(other->objectName()));
    }
}

void tst_Palette::swatchPixelsAreTheirCode_data()
{
    QTest::addColumn<qreal>("ratio");  // 0: a screenshot at the screen's own scale
    QTest::newRow("screenshot") << qreal(0);
    QTest::newRow("rendered at scale 2") << qreal(2);
    QTest::newRow("rendered at scale 1.5") << qreal(1.5);
}

void tst_Palette::swatchPixelsAreTheirCode()
{
    QFETCH(qreal, ratio);

    WindowUnderTest w;
    QVERIFY(w.start());
    for (const SampleColor &sample : SamplePalette) {
        const GridPart part = swatch(w, sample.index);
        QVERIFY(part);
        const QImage image = part.pixels(ratio);
        const qreal scale = image.devicePixelRatio();
        QCOMPARE(image.size(), part.rect().size() * scale);
        const QColor expected = colorOfCode(QString::fromLatin1(sample.code));
        // The middle and both ends of the inside, clear of the border.
        const int inset = qCeil(2 * scale);
        const QPoint probes[] = {image.rect().center(), QPoint(inset, inset),
                                 QPoint(image.width() - 1 - inset, image.height() - 1 - inset)};
        for (const QPoint &p : probes) {
            QVERIFY2(image.pixelColor(p) == expected,
                     qPrintable(QStringLiteral("%1 at (%2,%3): %4, not %5")
                                    .arg(QLatin1String(sample.name))
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(image.pixelColor(p).name(), expected.name())));
        }
    }
}

QTEST_MAIN(tst_Palette)
#include "tst_palette.moc"
