// The Adjust Colour panel on the live main window: opened and closed from the
// Edit menu, one colour with the window, walks that never drift, the rule
// for colours outside sRGB, the steps and their copy, the Tab chain, the
// window's shortcuts, the settings file, what a screen reader reads, and the
// grooves' pixels. The settings live in a folder of the test's own.

#include "adjustcolor.h"
#include "adjustpanel.h"
#include "channelslider.h"
#include "contrast.h"
#include "gridpart.h"
#include "recentcolors.h"
#include "samplepalette.h"
#include "settingsfile.h"
#include "stepsgrid.h"
#include "windowundertest.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStyleFactory>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <cmath>

using namespace AdjustColor;

namespace {

QString hexOf(const WindowUnderTest &w)
{
    QString code;
    for (int c = 0; c < 3; ++c)
        code += w.child<QLineEdit>(QStringLiteral("Text2_%1").arg(c))->text();
    return code;
}

Channels channelsOfHex(const QString &hex)
{
    return {hex.mid(0, 2).toInt(nullptr, 16), hex.mid(2, 2).toInt(nullptr, 16),
            hex.mid(4, 2).toInt(nullptr, 16)};
}

// Makes a colour current as a user types it into the hexadecimal fields.
void typeHex(const WindowUnderTest &w, const QString &hex)
{
    for (int c = 0; c < 3; ++c)
        WindowUnderTest::typeOver(w.child<QLineEdit>(QStringLiteral("Text2_%1").arg(c)), hex.mid(2 * c, 2));
    // The panel follows once the event loop's turn is over.
    QCoreApplication::processEvents();
}

AdjustPanel *panel(const WindowUnderTest &w)
{
    return w.child<AdjustPanel>(QStringLiteral("AdjustPanel"));
}

ChannelSlider *slider(const WindowUnderTest &w, int i)
{
    return w.child<ChannelSlider>(QStringLiteral("AdjustSlider_%1").arg(i));
}

QLineEdit *field(const WindowUnderTest &w, int i)
{
    return w.child<QLineEdit>(QStringLiteral("AdjustField_%1").arg(i));
}

void enterField(const WindowUnderTest &w, int i, const QString &text)
{
    WindowUnderTest::typeOver(field(w, i), text);
    QTest::keyClick(field(w, i), Qt::Key_Return);
}

// Switches to a model by the keyboard, as a user does on the tab bar.
void chooseModel(const WindowUnderTest &w, Model model)
{
    auto *tabs = w.child<QTabBar>(QStringLiteral("AdjustModels"));
    tabs->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tabs, model == Model::Hsl ? Qt::Key_Left : Qt::Key_Right);
}

QString fieldTexts(const WindowUnderTest &w)
{
    return field(w, 0)->text() + u' ' + field(w, 1)->text() + u' ' + field(w, 2)->text();
}

// Switched on as a screen reader's bridge switches it on.
class ScreenReader
{
public:
    ScreenReader()
    {
        if (QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration()) {
            if (QPlatformAccessibility *platform = integration->accessibility())
                platform->setActive(true);
        }
    }
    ~ScreenReader()
    {
        if (QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration()) {
            if (QPlatformAccessibility *platform = integration->accessibility())
                platform->setActive(false);
        }
    }
    Q_DISABLE_COPY(ScreenReader)
};

const char *const Styles[] = {"Fusion", "Windows", "Adwaita", "Adwaita-Dark",
                              "Adwaita-HighContrast", "Adwaita-HighContrastInverse"};

} // namespace

class tst_AdjustPanel : public QObject
{
    Q_OBJECT

public:
    tst_AdjustPanel() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path())); }

private slots:
    void init();

    void closedUntilCtrlJAndWindowAsBeforeOnceClosed();
    void walksReturnTheStartingCode_data();
    void walksReturnTheStartingCode();
    void blackKeepsHueAndSaturation();
    void greyFromOutsideKeepsTheHueLastUsed();
    void outsideChangesMoveThePanelAndRecentStaysUntouched();
    void chromaOutsideSrgbIsTheContrastSuggestionsChroma();
    void homeAndEndGoToTheEnds();
    void stepsAreChosenByClickAndEnterAndCopiedAsCss();
    void tabReachesThePanelAfterTheGrids();
    void windowShortcutsWorkFromThePanel();
    void remembersOpenAndModel();
    void screenReaderReadsNameValueAndUnit_data();
    void screenReaderReadsNameValueAndUnit();
    void groovesPaintTheColoursTheyGive_data();
    void groovesPaintTheColoursTheyGive();

private:
    QTemporaryDir m_config;
};

void tst_AdjustPanel::init()
{
    QFile::remove(SettingsFile::fileName());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void tst_AdjustPanel::closedUntilCtrlJAndWindowAsBeforeOnceClosed()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    const QSize closedSize = w.window().size();
    // Given a fresh start: nothing of the panel exists, and its item is the
    // Edit menu's last, behind a separator.
    QVERIFY(!panel(w));
    auto *item = w.child<QAction>(QStringLiteral("MenuAdjust"));
    const QList<QAction *> edit = w.child<QMenu>(QStringLiteral("MenuEdit"))->actions();
    QCOMPARE(edit.last(), item);
    QVERIFY(edit.at(edit.size() - 2)->isSeparator());
    QCOMPARE(item->text(), QStringLiteral("Ad&just Colour"));
    QVERIFY(item->isCheckable() && !item->isChecked());

    // When Ctrl+J is pressed, the panel opens below the controls with the
    // current colour, and the window grows downwards only.
    w.ctrlKey(Qt::Key_J);
    QVERIFY(panel(w) && panel(w)->isVisible());
    QVERIFY(item->isChecked());
    QTRY_VERIFY(w.window().height() > closedSize.height());
    QCOMPARE(w.window().width(), closedSize.width());
    QCOMPARE(fieldTexts(w), QStringLiteral("0.0 0.0 0.0"));

    // Pressed again, it closes and the window is its size of before.
    w.ctrlKey(Qt::Key_J);
    QVERIFY(!panel(w)->isVisible());
    QTRY_COMPARE(w.window().size(), closedSize);

    // With the library panel closed the window narrows as always, and the
    // panel fits the narrow window.
    w.ctrlKey(Qt::Key_Q);
    QTRY_VERIFY(w.window().width() < closedSize.width());
    const QSize narrow = w.window().size();
    w.ctrlKey(Qt::Key_J);
    QTRY_VERIFY(w.window().height() > narrow.height());
    QCOMPARE(w.window().width(), narrow.width());
}

void tst_AdjustPanel::walksReturnTheStartingCode_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("down");
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("count");
    for (const auto &[name, model] : {std::pair{"HSL", Model::Hsl}, std::pair{"OKLCH", Model::Oklch}}) {
        for (int channel = 0; channel < 3; ++channel) {
            // Tomato's hues cross 0 on the way down.
            for (const char *start : {"FF6347", "336699", "2E8B57"}) {
                QTest::addRow("%s %d from %s, arrows", name, channel, start)
                    << model << channel << QString::fromLatin1(start) << int(Qt::Key_Left)
                    << int(Qt::Key_Right) << 10;
            }
            QTest::addRow("%s %d from FF6347, pages", name, channel)
                << model << channel << QStringLiteral("FF6347") << int(Qt::Key_PageDown)
                << int(Qt::Key_PageUp) << 3;
        }
    }
}

void tst_AdjustPanel::walksReturnTheStartingCode()
{
    QFETCH(Model, model);
    QFETCH(int, channel);
    QFETCH(QString, start);
    QFETCH(int, down);
    QFETCH(int, up);
    QFETCH(int, count);
    WindowUnderTest w;
    QVERIFY(w.start());
    w.ctrlKey(Qt::Key_J);
    chooseModel(w, model);
    typeHex(w, start);
    QCOMPARE(hexOf(w), start);

    // Given the panel's slider focused, when it is stepped some times one
    // way and as many times back with the keys, then the code is the one it
    // started from, though the steps moved the colour.
    ChannelSlider *s = slider(w, channel);
    s->setFocus(Qt::TabFocusReason);
    QStringList seen;
    for (int k = 0; k < count; ++k) {
        QTest::keyClick(s, Qt::Key(down));
        seen << hexOf(w);
    }
    for (int k = 0; k < count; ++k)
        QTest::keyClick(s, Qt::Key(up));
    QCOMPARE(hexOf(w), start);
    seen.removeAll(start);
    QVERIFY2(!seen.isEmpty(), "the steps never moved the colour");
}

void tst_AdjustPanel::blackKeepsHueAndSaturation()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    w.ctrlKey(Qt::Key_J);
    typeHex(w, QStringLiteral("FF6347"));
    QCOMPARE(fieldTexts(w), QStringLiteral("9.1 100.0 63.9"));
    // Given Tomato, when the lightness is typed as 0 and then as 64, then the
    // colour goes to black and comes back to Tomato: hue and saturation
    // survived black.
    enterField(w, 2, QStringLiteral("0"));
    QCOMPARE(hexOf(w), QStringLiteral("000000"));
    QCOMPARE(fieldTexts(w), QStringLiteral("9.1 100.0 0.0"));
    enterField(w, 2, QStringLiteral("64"));
    QCOMPARE(hexOf(w), QStringLiteral("FF6347"));
    // A field that holds no number gets its value back and changes nothing.
    enterField(w, 0, QStringLiteral("abc"));
    QCOMPARE(field(w, 0)->text(), QStringLiteral("9.1"));
    QCOMPARE(hexOf(w), QStringLiteral("FF6347"));
}

void tst_AdjustPanel::greyFromOutsideKeepsTheHueLastUsed()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    w.ctrlKey(Qt::Key_J);
    for (Model model : {Model::Hsl, Model::Oklch}) {
        chooseModel(w, model);
        typeHex(w, QStringLiteral("FF6347"));
        const int hue = HueIndex[model == Model::Hsl ? 0 : 1];
        const QString tomatoHue = field(w, hue)->text();
        // Given Tomato, when a grey is typed into the window's own fields,
        // then the panel follows it but keeps Tomato's hue.
        typeHex(w, QStringLiteral("808080"));
        QCOMPARE(field(w, hue)->text(), tomatoHue);
        QCOMPARE(slider(w, 1)->value(), 0);
        // And the colour the saturation or chroma then gives has that hue.
        enterField(w, 1, model == Model::Hsl ? QStringLiteral("100") : QStringLiteral("0.1"));
        const Channels color = channelsOfHex(hexOf(w));
        QVERIFY2(color[0] > color[1] && color[1] > color[2], qPrintable(hexOf(w)));
    }
}

void tst_AdjustPanel::outsideChangesMoveThePanelAndRecentStaysUntouched()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    w.ctrlKey(Qt::Key_J);
    const QList<RecentColors::Color> recent = RecentColors::load();
    // A swatch press moves the panel.
    const GridPart swatch = GridPart::find(w.window(), QStringLiteral("lblSColor_92"));
    QVERIFY(swatch);
    swatch.click(Qt::LeftButton);
    QCoreApplication::processEvents();
    const Channels pressed = channelsOfHex(hexOf(w));
    const std::array<int, 3> shown = ShownOf(Model::Hsl, pressed);
    QCOMPARE(fieldTexts(w), QStringLiteral("%1 %2 %3").arg(shown[0] / 10.0, 0, 'f', 1)
                                .arg(shown[1] / 10.0, 0, 'f', 1).arg(shown[2] / 10.0, 0, 'f', 1));
    // A key on an RGB slider moves it too.
    auto *red = w.child<QAbstractSlider>(QStringLiteral("HScroll1_0"));
    red->setFocus(Qt::TabFocusReason);
    QTest::keyClick(red, Qt::Key_Home);
    QCoreApplication::processEvents();
    const std::array<int, 3> afterKey = ShownOf(Model::Hsl, channelsOfHex(hexOf(w)));
    QCOMPARE(slider(w, 2)->value(), afterKey[2]);
    // The panel's own changes go through the window's fields and leave the
    // recent colours alone.
    slider(w, 2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(slider(w, 2), Qt::Key_PageUp);
    QVERIFY(hexOf(w) != QStringLiteral("%1").arg(0));
    QCOMPARE(w.child<QLineEdit>(QStringLiteral("Text1_0"))->text().toInt(),
             channelsOfHex(hexOf(w))[0]);
    QCOMPARE(RecentColors::load(), recent);
    QVERIFY(w.messages().isEmpty());
}

void tst_AdjustPanel::chromaOutsideSrgbIsTheContrastSuggestionsChroma()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    w.ctrlKey(Qt::Key_J);
    chooseModel(w, Model::Oklch);
    typeHex(w, QStringLiteral("FF6347"));
    enterField(w, 0, QStringLiteral("60"));
    enterField(w, 2, QStringLiteral("32.3"));
    // Given lightness 60 % at Tomato's hue, when a chroma beyond sRGB is
    // typed, then the colour is the one the contrast suggestions give at that
    // lightness for that chroma, and the field shows the chroma used.
    enterField(w, 1, QStringLiteral("0.33"));
    const CssColor::Oklch asked{0.60, 0.33, field(w, 2)->text().toDouble()};
    const Contrast::Channels suggested = Contrast::AtLightness(asked, 6000);
    QCOMPARE(channelsOfHex(hexOf(w)), suggested);
    const double used = FittedChroma({60.0, 0.33, asked.hue});
    QVERIFY(used < 0.33);
    QCOMPARE(field(w, 1)->text(), QString::number(std::floor(used / 0.001 + 0.5) * 0.001, 'f', 3));
    QCOMPARE(slider(w, 1)->value(), int(std::lround(used * 1000)));
}

void tst_AdjustPanel::homeAndEndGoToTheEnds()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    w.ctrlKey(Qt::Key_J);
    typeHex(w, QStringLiteral("336699"));
    slider(w, 2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(slider(w, 2), Qt::Key_End);
    QCOMPARE(hexOf(w), QStringLiteral("FFFFFF"));
    QCOMPARE(field(w, 2)->text(), QStringLiteral("100.0"));
    QTest::keyClick(slider(w, 2), Qt::Key_Home);
    QCOMPARE(hexOf(w), QStringLiteral("000000"));
    // One arrow up from black is one percent of lightness at the kept hue
    // and saturation: hsl(210 50% 1%).
    QTest::keyClick(slider(w, 2), Qt::Key_Right);
    QCOMPARE(field(w, 2)->text(), QStringLiteral("1.0"));
    QCOMPARE(hexOf(w), QStringLiteral("010304"));
}

void tst_AdjustPanel::stepsAreChosenByClickAndEnterAndCopiedAsCss()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    w.ctrlKey(Qt::Key_J);
    typeHex(w, QStringLiteral("FF6347"));
    const std::array<Channels, 10> steps = StepsOf({255, 99, 71});
    auto *grid = w.child<StepsGrid>(QStringLiteral("AdjustSteps"));
    // A click makes the step current.
    GridPart(grid, 0).click(Qt::LeftButton);
    QCOMPARE(channelsOfHex(hexOf(w)), steps[0]);
    // From the keyboard: the third step, by Right twice and Enter.
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentCell(0);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Return);
    const std::array<Channels, 10> fromFirst = StepsOf(steps[0]);
    QCOMPARE(channelsOfHex(hexOf(w)), fromFirst[2]);

    // The copy: one custom property a line, the current colour's steps.
    QApplication::clipboard()->clear();
    QTest::mouseClick(w.child<QPushButton>(QStringLiteral("AdjustCopySteps")), Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, StepsCss(StepsOf(channelsOfHex(hexOf(w)))));
    QCOMPARE(copied.count(u'\n'), 10);
    QVERIFY(copied.startsWith(QStringLiteral("--color-50: #")));
}

void tst_AdjustPanel::tabReachesThePanelAfterTheGrids()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    w.ctrlKey(Qt::Key_J);
    // From the library grid, the last stop of the window's own chain, Tab
    // goes through the panel and then back to the first field.
    QWidget *library = w.child<QWidget>(QStringLiteral("lblLibrary"));
    library->setFocus(Qt::TabFocusReason);
    QStringList stops;
    for (int k = 0; k < 10; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(stops, (QStringList{"AdjustModels", "AdjustSlider_0", "AdjustField_0", "AdjustSlider_1",
                                 "AdjustField_1", "AdjustSlider_2", "AdjustField_2", "AdjustSteps",
                                 "AdjustCopySteps", "Text2_0"}));
}

void tst_AdjustPanel::windowShortcutsWorkFromThePanel()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    w.ctrlKey(Qt::Key_J);
    typeHex(w, QStringLiteral("FF6347"));
    // Given the focus in a panel field, when Ctrl+H and Ctrl+A are pressed,
    // then the code is copied and added to the library, not selected.
    field(w, 0)->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->clear();
    w.ctrlKey(Qt::Key_H);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("FF6347"));
    w.ctrlKey(Qt::Key_A);
    QCOMPARE(w.window().LibraryCount(), 1);
    slider(w, 0)->setFocus(Qt::TabFocusReason);
    w.ctrlKey(Qt::Key_T);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("#FF6347"));
    // And Ctrl+J closes the panel from inside it.
    w.ctrlKey(Qt::Key_J);
    QVERIFY(!panel(w)->isVisible());
}

void tst_AdjustPanel::remembersOpenAndModel()
{
    {
        WindowUnderTest w;
        QVERIFY(w.start());
        w.ctrlKey(Qt::Key_J);
        chooseModel(w, Model::Oklch);
    }
    {
        QSettings file(SettingsFile::fileName(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("AdjustColour/Open")).toString(), QStringLiteral("true"));
        QCOMPARE(file.value(QStringLiteral("AdjustColour/Model")).toString(), QStringLiteral("OKLCH"));
    }
    // The next start opens it as it was left; closing is remembered too.
    WindowUnderTest again;
    QVERIFY(again.start());
    QVERIFY(panel(again) && panel(again)->isVisible());
    QCOMPARE(panel(again)->model(), Model::Oklch);
    QVERIFY(again.child<QAction>(QStringLiteral("MenuAdjust"))->isChecked());
    QCOMPARE(slider(again, 0)->accessibleName(), QStringLiteral("Lightness"));
    again.ctrlKey(Qt::Key_J);
    WindowUnderTest third;
    QVERIFY(third.start());
    QVERIFY(!panel(third));
    // Opened again after a start with the panel closed, it shows the model
    // last chosen, and keeps it in the file.
    third.ctrlKey(Qt::Key_J);
    QVERIFY(panel(third) && panel(third)->isVisible());
    QCOMPARE(panel(third)->model(), Model::Oklch);
    QCOMPARE(SettingsFile::read().value(u"AdjustColour", u"Model"), QStringLiteral("OKLCH"));
}

void tst_AdjustPanel::screenReaderReadsNameValueAndUnit_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("HSL hue") << Model::Hsl << 0 << "Hue" << QStringLiteral("9.1°") << "9.1 degrees";
    QTest::newRow("HSL saturation") << Model::Hsl << 1 << "Saturation" << "100.0 %" << "100.0 percent";
    QTest::newRow("HSL lightness") << Model::Hsl << 2 << "Lightness" << "63.9 %" << "63.9 percent";
    QTest::newRow("OKLCH lightness") << Model::Oklch << 0 << "Lightness" << "69.6 %" << "69.6 percent";
    QTest::newRow("OKLCH chroma") << Model::Oklch << 1 << "Chroma" << "0.196" << "0.196";
    QTest::newRow("OKLCH hue") << Model::Oklch << 2 << "Hue" << QStringLiteral("32.3°") << "32.3 degrees";
}

void tst_AdjustPanel::screenReaderReadsNameValueAndUnit()
{
    QFETCH(Model, model);
    QFETCH(int, channel);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, spoken);
    WindowUnderTest w;
    QVERIFY(w.start());
    const ScreenReader reader;
    w.ctrlKey(Qt::Key_J);
    chooseModel(w, model);
    typeHex(w, QStringLiteral("FF6347"));

    QAccessibleInterface *s = QAccessible::queryAccessibleInterface(slider(w, channel));
    QVERIFY(s);
    QCOMPARE(s->role(), QAccessible::Slider);
    QCOMPARE(s->text(QAccessible::Name), name);
    QCOMPARE(s->text(QAccessible::Value), value);
    QCOMPARE(s->text(QAccessible::Description), spoken);
    QVERIFY(s->valueInterface());
    QCOMPARE(s->valueInterface()->currentValue().toDouble(), value.section(u' ', 0, 0).remove(u'°').toDouble());

    QAccessibleInterface *f = QAccessible::queryAccessibleInterface(field(w, channel));
    QCOMPARE(f->text(QAccessible::Name), name);
    QCOMPARE(f->text(QAccessible::Value), value.section(u' ', 0, 0).remove(u'°'));
    QCOMPARE(f->text(QAccessible::Description), spoken.section(u' ', 1));
}

void tst_AdjustPanel::groovesPaintTheColoursTheyGive_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<Model>("model");
    for (const char *style : Styles) {
        QTest::addRow("%s, HSL", style) << QString::fromLatin1(style) << Model::Hsl;
        QTest::addRow("%s, OKLCH", style) << QString::fromLatin1(style) << Model::Oklch;
    }
}

void tst_AdjustPanel::groovesPaintTheColoursTheyGive()
{
    QFETCH(QString, style);
    QFETCH(Model, model);
    QStyle *made = QStyleFactory::create(style);
    if (!made)
        QSKIP(qPrintable(QStringLiteral("style %1 not installed (Debian: adwaita-qt6)").arg(style)));
    QApplication::setStyle(made);
    QApplication::setPalette(QPalette());
    WindowUnderTest w;
    QVERIFY(w.start());
    w.ctrlKey(Qt::Key_J);
    chooseModel(w, model);
    typeHex(w, QStringLiteral("FF6347"));
    AdjustPanel *p = panel(w);
    const Coordinates held = [&] {
        Coordinates c{};
        for (int i = 0; i < 3; ++i)
            c[i] = field(w, i)->text().toDouble();
        return c;
    }();
    const QImage image = p->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    int outsideSeen = 0;
    for (int i = 0; i < 3; ++i) {
        ChannelSlider *s = slider(w, i);
        const QRect groove = s->grooveRect().adjusted(1, 1, -1, -1);
        // Away from the handle, at a tenth and at nine tenths of the groove
        // and between, the pixel on the groove's middle line is the colour
        // that value gives, within what the gradient's blending between its
        // samples allows.
        for (int tenth = 1; tenth < 10; tenth += 2) {
            const int x = groove.left() + groove.width() * tenth / 10;
            if (std::abs(x - s->xOfValue(s->value())) < 8)
                continue;
            const int value = s->minimum() + int(std::lround(double(x - groove.left()) / (groove.width() - 1)
                                                              * (s->maximum() - s->minimum())));
            Coordinates c = held;
            c[i] = value * RangeOf(model, i).unit;
            const Channels expected = ChannelsOf(model, c);
            const QPoint at = s->mapTo(p, QPoint(x, groove.center().y()));
            const QColor pixel = image.pixelColor(int(at.x() * scale), int(at.y() * scale));
            const bool inside = model == Model::Hsl || InsideSrgb(c);
            const QString where = QStringLiteral("slider %1 at %2: %3 for %4,%5,%6")
                                      .arg(i).arg(value).arg(pixel.name())
                                      .arg(expected[0]).arg(expected[1]).arg(expected[2]);
            if (!inside) {
                // Hatched over: not the colour itself.
                ++outsideSeen;
                continue;
            }
            QVERIFY2(std::abs(pixel.red() - expected[0]) <= 12 && std::abs(pixel.green() - expected[1]) <= 12
                         && std::abs(pixel.blue() - expected[2]) <= 12,
                     qPrintable(where));
        }
    }
    // Tomato lies on the edge of sRGB: in OKLCH part of its grooves is outside.
    QCOMPARE(outsideSeen > 0, model == Model::Oklch);
}

QTEST_MAIN(tst_AdjustPanel)
#include "tst_adjustpanel.moc"
