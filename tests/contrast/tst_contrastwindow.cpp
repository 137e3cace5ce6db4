// The contrast check window on real widgets, opened from the live main window:
// following the current colour, the roles and the swap, typing and drops, the
// suggestions, the CSS copy, the settings file, the Tab chain and what a
// screen reader reads. The settings live in a folder of the test's own.

#include "contrastsettings.h"
#include "recentcolors.h"
#include "frmcontrast.h"
#include "gridpart.h"
#include "windowundertest.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <set>

using Channels = Contrast::Channels;

namespace {

frmContrast *contrast()
{
    return frmContrast::instance();
}

template<typename T>
T *part(const char *name)
{
    return contrast() ? contrast()->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

QString textOf(const char *labelName)
{
    const QLabel *label = part<QLabel>(labelName);
    return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(labelName));
}

void click(const char *buttonName)
{
    QAbstractButton *button = part<QAbstractButton>(buttonName);
    QVERIFY2(button, buttonName);
    QVERIFY2(button->isEnabled(), buttonName);
    // A radio button answers on its mark and caption, which the layout may
    // leave narrower than the button.
    const QPoint at = qobject_cast<QRadioButton *>(button)
                          ? QPoint(button->height() / 2, button->height() / 2)
                          : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

int shownContrastWindows()
{
    int n = 0;
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        n += window->objectName() == QLatin1String("frmContrast") && window->isVisible();
    return n;
}

bool messageBoxShown()
{
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget *window) {
        return qobject_cast<const QMessageBox *>(window) && window->isVisible();
    });
}

// Opens the window with Ctrl+K typed where the main window's focus is.
bool openWithCtrlK(WindowUnderTest &w)
{
    if (!w.activate())
        return false;
    w.ctrlKey(Qt::Key_K);
    return contrast() && QTest::qWaitForWindowExposed(contrast());
}

// Clicks a sample swatch of the main window: 21 is "Gray", #BEBEBE.
void clickSample(const WindowUnderTest &w, int index)
{
    const GridPart swatch = GridPart::find(w.window(), QStringLiteral("lblSColor_%1").arg(index));
    QVERIFY(swatch);
    swatch.click(Qt::LeftButton);
}

// Types a colour into the main window's hexadecimal fields.
void enterHex(const WindowUnderTest &w, const QString &rrggbb)
{
    for (int c = 0; c < 3; ++c)
        WindowUnderTest::typeOver(w.child<QLineEdit>(QStringLiteral("Text2_%1").arg(c)),
                                  rrggbb.mid(2 * c, 2));
}

void typeInto(const char *fieldName, const QString &keys)
{
    QLineEdit *field = part<QLineEdit>(fieldName);
    QVERIFY(field);
    contrast()->activateWindow();
    WindowUnderTest::typeOver(field, keys);
}

// Leaves a field as Tab does.
void leave(const char *fieldName)
{
    QLineEdit *field = part<QLineEdit>(fieldName);
    QVERIFY(field);
    QTest::keyClick(field, Qt::Key_Tab);
}

void dropText(QWidget *target, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
}

Channels rgb(int r, int g, int b)
{
    return {r, g, b};
}

QString hexOf(const Channels &c)
{
    return QStringLiteral("#%1%2%3")
        .arg(c[0], 2, 16, QLatin1Char('0'))
        .arg(c[1], 2, 16, QLatin1Char('0'))
        .arg(c[2], 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Switches accessibility on as a screen reader's bridge does, and records the
// name changes it is told of.
class ScreenReader
{
public:
    ScreenReader()
    {
        s_reader = this;
        QAccessible::installUpdateHandler(&ScreenReader::handle);
        if (QPlatformAccessibility *platform = platformAccessibility())
            platform->setActive(true);
    }
    ~ScreenReader()
    {
        if (QPlatformAccessibility *platform = platformAccessibility())
            platform->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        s_reader = nullptr;
    }
    Q_DISABLE_COPY(ScreenReader)

    static QString nameOf(QObject *object)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
        return iface ? iface->text(QAccessible::Name) : QString();
    }

    QList<QObject *> nameChanges;

private:
    static QPlatformAccessibility *platformAccessibility()
    {
        QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
        return integration ? integration->accessibility() : nullptr;
    }
    static void handle(QAccessibleEvent *event)
    {
        if (s_reader && event->type() == QAccessible::NameChanged)
            s_reader->nameChanges << event->object();
    }
    static ScreenReader *s_reader;
};
ScreenReader *ScreenReader::s_reader = nullptr;

const char *const VerdictNames[] = {"VerdictAaNormalText", "VerdictAaLargeText",
                                    "VerdictAaaNormalText", "VerdictAaaLargeText",
                                    "VerdictNonText"};

} // namespace

class tst_ContrastWindow : public QObject
{
    Q_OBJECT

public:
    // Before any settings are read: the settings file goes to a folder of the
    // test's own, never the user's.
    tst_ContrastWindow()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnceByCtrlKAndBuildsNothingBefore();
    void followsTheCurrentColour_data();
    void followsTheCurrentColour();
    void rolesSwapAndUseCurrent();
    void typingAndDropsSetTheColourSetByHand();
    void takingTheDarkerSuggestionPasses();
    void suggestionsForTheTextWhenNeitherFollows();
    void copiesThePairAsCss();
    void remembersItsSettings();
    void damagedSettingsGiveTheDefaults_data();
    void damagedSettingsGiveTheDefaults();
    void settingsValuesAreReadOnlyAsWritten_data();
    void settingsValuesAreReadOnlyAsWritten();
    void screenReaderReadsTheRatioAndVerdicts();
    void tabReachesEveryControl();

private:
    QString settingsFile() const { return ContrastSettings::fileName(); }

    QTemporaryDir m_config;
};

void tst_ContrastWindow::initTestCase()
{
    QVERIFY(m_config.isValid());
    QVERIFY2(settingsFile().startsWith(m_config.path() + u'/'), qPrintable(settingsFile()));
    QCOMPARE(QFileInfo(settingsFile()).fileName(), QStringLiteral("tintbox.conf"));
    QCOMPARE(QFileInfo(settingsFile()).dir().dirName(), QStringLiteral("tintbox"));
}

void tst_ContrastWindow::init()
{
    // The recent colours of the last test written before the file goes.
    RecentColors::flush();
    QFile::remove(settingsFile());
    QDir(settingsFile()).removeRecursively();
}

void tst_ContrastWindow::cleanup()
{
    frmContrast::closeInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(shownContrastWindows(), 0);
}

void tst_ContrastWindow::opensOnceByCtrlKAndBuildsNothingBefore()
{
    // Given the started main window, with the keyboard focus in a text field
    WindowUnderTest w;
    QVERIFY(w.start());
    QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    // Then nothing of the contrast window exists
    QVERIFY(!contrast());
    QCOMPARE(w.window().findChildren<QLabel *>(QStringLiteral("Ratio")).size(), 0);
    auto *item = w.child<QAction>(QStringLiteral("MenuContrast"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Contrast Check(&K)…"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));

    // When Ctrl+K is typed in the field
    QVERIFY(openWithCtrlK(w));

    // Then one window opens, a tool window of its own that blocks nothing
    frmContrast *first = contrast();
    QCOMPARE(shownContrastWindows(), 1);
    QWidget *window = first;
    QCOMPARE(window->windowTitle(), QStringLiteral("Contrast Check"));
    QCOMPARE(window->parentWidget(), nullptr);
    QCOMPARE(window->windowType(), Qt::Tool);
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QVERIFY(w.window().isVisible());

    // When it is asked for again from the main window
    QVERIFY(openWithCtrlK(w));

    // Then the same window is brought to the front
    QCOMPARE(contrast(), first);
    QCOMPARE(shownContrastWindows(), 1);
    QTRY_VERIFY(window->isActiveWindow());

    // When it is closed, the main window's changes go nowhere
    click("Close");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!contrast());
    QVERIFY(w.activate());
    clickSample(w, 21);
    QCoreApplication::processEvents();
    QCOMPARE(w.child<QScrollBar>(QStringLiteral("HScroll1_0"))->value(), 0xBE);

    // When the program ends with the window open, the window goes with it
    QVERIFY(openWithCtrlK(w));
    QVERIFY(w.activate());
    w.ctrlKey(Qt::Key_X);
    QCOMPARE(w.ends(), QList<int>{0});
    QVERIFY(!contrast());
    QCOMPARE(shownContrastWindows(), 0);
}

void tst_ContrastWindow::followsTheCurrentColour_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("ratio");  // against white

    QTest::newRow("sample swatch Gray") << "swatch" << "#BEBEBE" << "1.85:1";
    QTest::newRow("hexadecimal fields") << "hex" << "#767676" << "4.54:1";
    QTest::newRow("red slider to its end") << "slider" << "#FF0000" << "3.99:1";
}

void tst_ContrastWindow::followsTheCurrentColour()
{
    QFETCH(QString, how);
    QFETCH(QString, code);
    QFETCH(QString, ratio);

    // Given the window opened on black with its defaults: the text follows,
    // the background is white
    WindowUnderTest w;
    QVERIFY(w.start());
    QVERIFY(openWithCtrlK(w));
    QCOMPARE(contrast()->follows(), ContrastSettings::Follows::Text);
    QCOMPARE(contrast()->color(frmContrast::Text), rgb(0, 0, 0));
    QCOMPARE(contrast()->color(frmContrast::Background), rgb(255, 255, 255));
    QCOMPARE(textOf("Ratio"), QStringLiteral("21.00:1"));
    QVERIFY(part<QRadioButton>("FollowText")->isChecked());
    QVERIFY(part<QLineEdit>("TextField")->isReadOnly());

    // When the main window's colour changes
    QVERIFY(w.activate());
    if (how == QLatin1String("swatch")) {
        clickSample(w, 21);
    } else if (how == QLatin1String("hex")) {
        enterHex(w, code.mid(1));
    } else {
        auto *red = w.child<QScrollBar>(QStringLiteral("HScroll1_0"));
        red->setFocus(Qt::TabFocusReason);
        QTest::keyClick(red, Qt::Key_End);
    }

    // Then the text colour follows it, and the ratio with it
    QTRY_COMPARE(part<QLineEdit>("TextField")->text(), code);
    QCOMPARE(hexOf(contrast()->color(frmContrast::Text)), code);
    QCOMPARE(hexOf(contrast()->color(frmContrast::Background)), QStringLiteral("#FFFFFF"));
    QCOMPARE(textOf("Ratio"), ratio);
}

void tst_ContrastWindow::rolesSwapAndUseCurrent()
{
    // Given the text following the main window's #767676 on white
    WindowUnderTest w;
    QVERIFY(w.start());
    enterHex(w, QStringLiteral("767676"));
    QVERIFY(openWithCtrlK(w));
    QCOMPARE(contrast()->color(frmContrast::Text), rgb(0x76, 0x76, 0x76));

    // When the colours are swapped
    click("Swap");

    // Then the main window's colour is now the background, and follows there
    QCOMPARE(contrast()->color(frmContrast::Text), rgb(255, 255, 255));
    QCOMPARE(contrast()->color(frmContrast::Background), rgb(0x76, 0x76, 0x76));
    QCOMPARE(contrast()->follows(), ContrastSettings::Follows::Background);
    QVERIFY(part<QRadioButton>("FollowBackground")->isChecked());
    QVERIFY(part<QLineEdit>("BackgroundField")->isReadOnly());
    QVERIFY(!part<QLineEdit>("TextField")->isReadOnly());
    QVERIFY(!part<QPushButton>("BackgroundPick")->isEnabled());
    QVERIFY(part<QPushButton>("TextPick")->isEnabled());
    QCOMPARE(textOf("Ratio"), QStringLiteral("4.54:1"));
    QVERIFY(w.activate());
    clickSample(w, 21);
    QTRY_COMPARE(contrast()->color(frmContrast::Background), rgb(0xBE, 0xBE, 0xBE));
    QCOMPARE(contrast()->color(frmContrast::Text), rgb(255, 255, 255));

    // When neither follows, the main window's changes leave both as they are
    click("FollowNeither");
    QCOMPARE(contrast()->follows(), ContrastSettings::Follows::Neither);
    QVERIFY(w.activate());
    enterHex(w, QStringLiteral("102030"));
    QCoreApplication::processEvents();
    QCOMPARE(contrast()->color(frmContrast::Background), rgb(0xBE, 0xBE, 0xBE));
    QCOMPARE(contrast()->color(frmContrast::Text), rgb(255, 255, 255));

    // And "Use Current Colour" takes the main window's colour into a row
    click("TextTakeCurrent");
    QCOMPARE(contrast()->color(frmContrast::Text), rgb(0x10, 0x20, 0x30));
    QCOMPARE(part<QLineEdit>("TextField")->text(), QStringLiteral("#102030"));

    // When the text follows again, it takes the current colour at once
    click("FollowText");
    QCOMPARE(contrast()->color(frmContrast::Text), rgb(0x10, 0x20, 0x30));
    QCOMPARE(contrast()->color(frmContrast::Background), rgb(0xBE, 0xBE, 0xBE));
    QVERIFY(!part<QPushButton>("TextTakeCurrent")->isEnabled());
}

void tst_ContrastWindow::typingAndDropsSetTheColourSetByHand()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    QVERIFY(openWithCtrlK(w));

    // When a code is typed into the background's field
    typeInto("BackgroundField", QStringLiteral("#336699"));
    // Then the background takes it at once
    QCOMPARE(contrast()->color(frmContrast::Background), rgb(0x33, 0x66, 0x99));

    // A code in lower case and without # is taken, and written out on leaving
    typeInto("BackgroundField", QStringLiteral("abcdef"));
    QCOMPARE(contrast()->color(frmContrast::Background), rgb(0xAB, 0xCD, 0xEF));
    QCOMPARE(part<QLineEdit>("BackgroundField")->text(), QStringLiteral("abcdef"));
    leave("BackgroundField");
    QCOMPARE(part<QLineEdit>("BackgroundField")->text(), QStringLiteral("#ABCDEF"));

    // A text that names no colour changes nothing, and leaving shows the colour
    typeInto("BackgroundField", QStringLiteral("#12"));
    QCOMPARE(contrast()->color(frmContrast::Background), rgb(0xAB, 0xCD, 0xEF));
    leave("BackgroundField");
    QCOMPARE(part<QLineEdit>("BackgroundField")->text(), QStringLiteral("#ABCDEF"));

    // The following field takes no typing
    typeInto("TextField", QStringLiteral("#FF0000"));
    QCOMPARE(contrast()->color(frmContrast::Text), rgb(0, 0, 0));
    QCOMPARE(part<QLineEdit>("TextField")->text(), QStringLiteral("#000000"));

    // A colour dropped on the background's swatch or field is taken
    dropText(part<QWidget>("BackgroundSwatch"), QStringLiteral("#123456"));
    QCOMPARE(contrast()->color(frmContrast::Background), rgb(0x12, 0x34, 0x56));
    dropText(part<QWidget>("BackgroundField"), QStringLiteral("rgb(1, 2, 3)"));
    QCOMPARE(contrast()->color(frmContrast::Background), rgb(1, 2, 3));
    QCOMPARE(part<QLineEdit>("BackgroundField")->text(), QStringLiteral("#010203"));
    // Not on the following row, which does not take drops at all
    QVERIFY(!part<QWidget>("TextSwatch")->acceptDrops());
    QVERIFY(part<QWidget>("BackgroundSwatch")->acceptDrops());
    dropText(part<QWidget>("TextSwatch"), QStringLiteral("#654321"));
    QCOMPARE(contrast()->color(frmContrast::Text), rgb(0, 0, 0));
}

void tst_ContrastWindow::takingTheDarkerSuggestionPasses()
{
    // Given the sample Gray as text on white: it fails AA
    WindowUnderTest w;
    QVERIFY(w.start());
    clickSample(w, 21);
    QVERIFY(openWithCtrlK(w));
    QCOMPARE(textOf("Ratio"), QStringLiteral("1.85:1"));
    QCOMPARE(textOf("VerdictAaNormalText"), QStringLiteral("✗ Fail: AA normal text (4.5:1)"));

    // Then the background is offered a darker grey that passes, and no lighter
    const Contrast::Suggestions expected =
        Contrast::NearestPassing(rgb(255, 255, 255), rgb(0xBE, 0xBE, 0xBE), 4.5);
    QVERIFY(expected.darker && !expected.lighter);
    const Channels darker = expected.darker->color;
    QCOMPARE(darker[0], darker[1]);
    QCOMPARE(darker[1], darker[2]);
    QCOMPARE(textOf("SuggestionTitle"),
             QStringLiteral("Nearest background of this hue that passes AA normal text:"));
    QCOMPARE(textOf("DarkerText"),
             hexOf(darker) + QStringLiteral("  ") + Contrast::RatioText(expected.darker->ratio));
    QVERIFY(part<QWidget>("DarkerSwatch")->isVisible());
    QCOMPARE(textOf("LighterText"), QStringLiteral("No lighter background of this hue passes."));
    QVERIFY(!part<QWidget>("LighterSwatch")->isVisible());
    QVERIFY(!part<QPushButton>("UseLighter")->isEnabled());

    // When it is taken
    click("UseDarker");

    // Then the background is that grey and the pair passes AA
    QCOMPARE(contrast()->color(frmContrast::Background), darker);
    QCOMPARE(contrast()->color(frmContrast::Text), rgb(0xBE, 0xBE, 0xBE));
    QCOMPARE(textOf("VerdictAaNormalText"), QStringLiteral("✓ Pass: AA normal text (4.5:1)"));
    QCOMPARE(textOf("Ratio"), Contrast::RatioText(expected.darker->ratio));
    QCOMPARE(textOf("SuggestionTitle"), QStringLiteral("The pair passes AA normal text."));
    QVERIFY(!part<QPushButton>("UseDarker")->isEnabled());
    QCOMPARE(part<QLineEdit>("BackgroundField")->text(), hexOf(darker));
}

void tst_ContrastWindow::suggestionsForTheTextWhenNeitherFollows()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    QVERIFY(openWithCtrlK(w));
    click("FollowNeither");
    typeInto("TextField", QStringLiteral("#777777"));

    // The text colour is offered 767676, the lightest grey that passes on white
    QCOMPARE(textOf("SuggestionTitle"),
             QStringLiteral("Nearest text colour of this hue that passes AA normal text:"));
    QCOMPARE(textOf("DarkerText"), QStringLiteral("#767676  4.54:1"));
    QCOMPARE(textOf("LighterText"), QStringLiteral("No lighter text colour of this hue passes."));
    click("UseDarker");
    QCOMPARE(contrast()->color(frmContrast::Text), rgb(0x76, 0x76, 0x76));
    QCOMPARE(textOf("VerdictAaNormalText"), QStringLiteral("✓ Pass: AA normal text (4.5:1)"));
}

void tst_ContrastWindow::copiesThePairAsCss()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    clickSample(w, 21);
    QVERIFY(openWithCtrlK(w));
    QGuiApplication::clipboard()->setText(QStringLiteral("nothing"));

    click("CopyCss");

    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("color: #BEBEBE; background-color: #FFFFFF;"));
}

void tst_ContrastWindow::remembersItsSettings()
{
    // Given a window set by hand: neither follows, two colours typed
    {
        WindowUnderTest w;
        QVERIFY(w.start());
        QVERIFY(openWithCtrlK(w));
        click("FollowNeither");
        typeInto("TextField", QStringLiteral("#112233"));
        typeInto("BackgroundField", QStringLiteral("#445566"));
        click("Close");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY2(saved.contains("[ContrastCheck]") && saved.contains("Follows=neither"), saved.constData());

    // When the program runs again and the window opens
    WindowUnderTest w;
    QVERIFY(w.start());
    enterHex(w, QStringLiteral("FF0000"));
    QVERIFY(openWithCtrlK(w));

    // Then it is as it was left
    QCOMPARE(contrast()->follows(), ContrastSettings::Follows::Neither);
    QVERIFY(part<QRadioButton>("FollowNeither")->isChecked());
    QCOMPARE(contrast()->color(frmContrast::Text), rgb(0x11, 0x22, 0x33));
    QCOMPARE(contrast()->color(frmContrast::Background), rgb(0x44, 0x55, 0x66));

    // And with the background following, the hand-set text is what is kept
    click("FollowBackground");
    click("Close");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(openWithCtrlK(w));
    QCOMPARE(contrast()->follows(), ContrastSettings::Follows::Background);
    QCOMPARE(contrast()->color(frmContrast::Text), rgb(0x11, 0x22, 0x33));
    QCOMPARE(contrast()->color(frmContrast::Background), rgb(255, 0, 0));
}

void tst_ContrastWindow::damagedSettingsGiveTheDefaults_data()
{
    QTest::addColumn<QByteArray>("bytes");  // empty with folder: a folder in its place
    QTest::addColumn<bool>("folder");

    QTest::newRow("binary garbage") << QByteArray("\x00\x01[[[\xff\xfe\n=\x07", 10) << false;
    QTest::newRow("values not written by the window")
        << QByteArray("[ContrastCheck]\nFollows=sideways\nText=#GGGGGG\nBackground=12\n") << false;
    QTest::newRow("cut short") << QByteArray("[ContrastCheck]\nFollows=neither\nBackground=\"#12") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("a folder in its place") << QByteArray() << true;
}

void tst_ContrastWindow::damagedSettingsGiveTheDefaults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);

    // Given a settings file that cannot be used
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
    if (folder) {
        QVERIFY(QDir().mkpath(settingsFile()));
    } else {
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // When the window opens
    WindowUnderTest w;
    QVERIFY(w.start());
    enterHex(w, QStringLiteral("BEBEBE"));
    QVERIFY(openWithCtrlK(w));

    // Then it starts from the defaults, without a message
    QVERIFY(!messageBoxShown());
    QCOMPARE(contrast()->follows(), ContrastSettings::Follows::Text);
    QCOMPARE(contrast()->color(frmContrast::Text), rgb(0xBE, 0xBE, 0xBE));
    QCOMPARE(contrast()->color(frmContrast::Background), rgb(255, 255, 255));

    // And a change made now is kept where a file can be written
    typeInto("BackgroundField", QStringLiteral("#445566"));
    click("Close");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!messageBoxShown());
    const ContrastSettings::State read = ContrastSettings::load();
    QCOMPARE(read.background, folder ? rgb(255, 255, 255) : rgb(0x44, 0x55, 0x66));
    QCOMPARE(read.follows, ContrastSettings::Follows::Text);
}

void tst_ContrastWindow::settingsValuesAreReadOnlyAsWritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("follows");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("background");

    QTest::newRow("as the window writes it")
        << QByteArray("[ContrastCheck]\nFollows=background\nText=#112233\nBackground=#445566\n")
        << "background" << "#112233" << "#445566";
    QTest::newRow("the text alone") << QByteArray("[ContrastCheck]\nText=#112233\n")
                                    << "text" << "#112233" << "#FFFFFF";
    // One value that the window never writes spoils the whole file.
    QTest::newRow("the follows value damaged")
        << QByteArray("[ContrastCheck]\nFollows=sideways\nText=#112233\nBackground=#445566\n")
        << "text" << "#000000" << "#FFFFFF";
    QTest::newRow("follows in capitals")
        << QByteArray("[ContrastCheck]\nFollows=Neither\nText=#112233\n") << "text" << "#000000" << "#FFFFFF";
    QTest::newRow("a code a digit short")
        << QByteArray("[ContrastCheck]\nFollows=neither\nText=#112233\nBackground=#44556\n")
        << "text" << "#000000" << "#FFFFFF";
    QTest::newRow("a code a digit long")
        << QByteArray("[ContrastCheck]\nFollows=neither\nBackground=#4455667\n")
        << "text" << "#000000" << "#FFFFFF";
    QTest::newRow("a code without its #")
        << QByteArray("[ContrastCheck]\nFollows=neither\nText=112233\n") << "text" << "#000000" << "#FFFFFF";
    QTest::newRow("a code with a blank before it")
        << QByteArray("[ContrastCheck]\nFollows=neither\nText=\" #112233\"\n")
        << "text" << "#000000" << "#FFFFFF";
    QTest::newRow("a list in place of a code")
        << QByteArray("[ContrastCheck]\nFollows=neither\nText=#112233, #445566\n")
        << "text" << "#000000" << "#FFFFFF";
}

// The settings alone, read straight from the file, without a window.
void tst_ContrastWindow::settingsValuesAreReadOnlyAsWritten()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, follows);
    QFETCH(QString, text);
    QFETCH(QString, background);

    // Given a settings file
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    // When it is read
    const ContrastSettings::State read = ContrastSettings::load();

    // Then each value is the one written, or all are the defaults
    const auto followsText = [](ContrastSettings::Follows f) {
        switch (f) {
        case ContrastSettings::Follows::Text:
            return QStringLiteral("text");
        case ContrastSettings::Follows::Background:
            return QStringLiteral("background");
        case ContrastSettings::Follows::Neither:
            return QStringLiteral("neither");
        }
        return QString();
    };
    const auto code = [](const std::array<int, 3> &c) {
        return QStringLiteral("#%1").arg(c[0] << 16 | c[1] << 8 | c[2], 6, 16, QLatin1Char('0')).toUpper();
    };
    QCOMPARE(followsText(read.follows), follows);
    QCOMPARE(code(read.text), text);
    QCOMPARE(code(read.background), background);
}

void tst_ContrastWindow::screenReaderReadsTheRatioAndVerdicts()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    clickSample(w, 21);
    QVERIFY(openWithCtrlK(w));
    ScreenReader reader;
    QVERIFY(QAccessible::isActive());

    // The ratio and each verdict are text a screen reader speaks
    QLabel *ratio = part<QLabel>("Ratio");
    QAccessibleInterface *ratioInterface = QAccessible::queryAccessibleInterface(ratio);
    QVERIFY(ratioInterface);
    QCOMPARE(ratioInterface->role(), QAccessible::StaticText);
    QCOMPARE(ScreenReader::nameOf(ratio), QStringLiteral("Contrast 1.85 to 1"));
    const QStringList failing{"AA normal text: fail", "AA large text: fail", "AAA normal text: fail",
                              "AAA large text: fail", "Interface parts and graphics: fail"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(ScreenReader::nameOf(part<QLabel>(VerdictNames[i])), failing[i]);
    QVERIFY(ScreenReader::nameOf(part<QLabel>("DarkerText")).startsWith(QStringLiteral("Darker background #")));

    // When the darker suggestion is taken, the reader is told of the new
    // figure and verdicts
    reader.nameChanges.clear();
    click("UseDarker");
    QVERIFY(reader.nameChanges.contains(ratio));
    QVERIFY(reader.nameChanges.contains(part<QLabel>("VerdictAaNormalText")));
    const double now = Contrast::Ratio(contrast()->color(frmContrast::Text),
                                       contrast()->color(frmContrast::Background));
    QCOMPARE(ScreenReader::nameOf(ratio), QStringLiteral("Contrast ") + Contrast::SpokenRatio(now));
    QCOMPARE(ScreenReader::nameOf(part<QLabel>("VerdictAaNormalText")), QStringLiteral("AA normal text: pass"));
    QCOMPARE(ScreenReader::nameOf(part<QLabel>("VerdictAaLargeText")), QStringLiteral("AA large text: pass"));
}

void tst_ContrastWindow::tabReachesEveryControl()
{
    // Given the window with a failing pair, so that a suggestion can be taken
    WindowUnderTest w;
    QVERIFY(w.start());
    clickSample(w, 21);
    QVERIFY(openWithCtrlK(w));
    QTRY_VERIFY(contrast()->isActiveWindow());

    // When Tab is pressed round the window
    std::set<QWidget *> reached;
    for (int i = 0; i < 40; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->window(), contrast());
        reached.insert(focus);
        // A label draws no focus: the ratio shows it by being selected whole
        if (auto *label = qobject_cast<QLabel *>(focus))
            QCOMPARE(label->selectedText(), QStringLiteral("1.85:1"));
        QTest::keyClick(focus, Qt::Key_Tab);
    }

    // Then every enabled control was reached (of the radio buttons the chosen
    // one; arrows move between them), the ratio among them
    const auto widgets = contrast()->findChildren<QWidget *>();
    QStringList missed;
    for (QWidget *widget : widgets) {
        if (!widget->isEnabled() || !widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        const auto *radio = qobject_cast<QRadioButton *>(widget);
        if (radio && !radio->isChecked())
            continue;
        if (!reached.count(widget))
            missed << widget->objectName();
    }
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(u',')));
    for (const char *name : {"FollowText", "TextField", "BackgroundField", "BackgroundPick",
                             "BackgroundTakeCurrent", "Swap", "Ratio", "UseDarker", "CopyCss", "Close"})
        QVERIFY2(reached.count(part<QWidget>(name)), name);
}

QTEST_MAIN(tst_ContrastWindow)
#include "tst_contrastwindow.moc"
