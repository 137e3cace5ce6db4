// The library panel on the live window: add, delete, initialise, pick, the slot
// pop-up and the show/hide toggle, with the library file after every change.

#include "colorbox.h"
#include "colorcodes.h"
#include "editorspies.h"
#include "fieldedit.h"
#include "gridpart.h"
#include "librarygrid.h"
#include "windowundertest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace ColorCodes;

namespace {

using Slot = WindowUnderTest::Codes;

const Slot Tomato{"#FF6347", "255,099,071"};
const Slot White{"#FFFFFF", "255,255,255"};
const Slot Plum{"#DDA0DD", "221,160,221"};
const Slot Black{"#000000", "000,000,000"};

QByteArray fileOf(const QList<Slot> &entries)
{
    return WindowUnderTest::library(entries);
}

LibraryGrid *library(const WindowUnderTest &w)
{
    return w.child<LibraryGrid>(QStringLiteral("lblLibrary"));
}

// What the panel shows, slot by slot, as "hex|decimal".
QStringList shown(const WindowUnderTest &w)
{
    QStringList texts;
    for (int i = 0; i < 20; ++i)
        texts << library(w)->hexadecimalCaption(i) + u'|' + library(w)->decimalCaption(i);
    return texts;
}

QStringList shownOf(const QList<Slot> &entries)
{
    QStringList texts;
    for (const Slot &s : entries)
        texts << QString::fromLatin1(s.first + '|' + s.second);
    while (texts.size() < 20)
        texts << QStringLiteral("#000000|     0,0,0");
    return texts;
}

GridPart label(const WindowUnderTest &w, const QString &name)
{
    return GridPart::find(w.window(), name);
}

GridPart swatch(const WindowUnderTest &w, int i)
{
    return label(w, QStringLiteral("lblColor_%1").arg(i));
}

quint32 backColor(const WindowUnderTest &w, int i)
{
    return library(w)->backColor(i);
}

void pressSample(const WindowUnderTest &w, int index)
{
    label(w, QStringLiteral("lblSColor_%1").arg(index)).press(Qt::LeftButton);
}

void setColour(const WindowUnderTest &w, int red, int green, int blue)
{
    w.child<QScrollBar>(QStringLiteral("HScroll1_0"))->setValue(red);
    w.child<QScrollBar>(QStringLiteral("HScroll1_1"))->setValue(green);
    w.child<QScrollBar>(QStringLiteral("HScroll1_2"))->setValue(blue);
}

QMenu *openPopup()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

} // namespace

class tst_LibraryPanel : public QObject
{
    Q_OBJECT

private slots:
    void newUserWalk();
    void addStoresTheStandardCodesOfTheSliders_data();
    void addStoresTheStandardCodesOfTheSliders();
    void addBlackCountsAsFilled();
    void addRepaintsOnlyTheNewSlot();
    void fullLibrary();
    void deleteInTheMiddleThenAdd();
    void deleteSlot19OfFullLibrary();
    void initialise_data();
    void initialise();
    void pickSlot_data();
    void pickSlot();
    void leftPressOnCodeLabelOnlySetsSlotIndex_data();
    void leftPressOnCodeLabelOnlySetsSlotIndex();
    void pressOnSlotLabel_data();
    void pressOnSlotLabel();
    void showAndHide();
    void saveFailureKeepsSlotsShown();
    void addAfterFailedSaveKeepsWhatIsShown();
    void reloadFailureDuringAdd_data();
    void reloadFailureDuringAdd();
    void startUpFailure_data();
    void startUpFailure();
};

void tst_LibraryPanel::newUserWalk()
{
    // Given a fresh start on the empty library
    WindowUnderTest w;
    QCOMPARE(w.libraryBytes().size(), 580);
    QVERIFY(w.start());
    QCOMPARE(w.window().LibraryCount(), 0);
    QCOMPARE(shown(w), shownOf({}));

    // When "Tomato" is pressed, the timer has padded the readouts, and
    // "Add to Library(&A)" is clicked
    pressSample(w, 92);
    QTRY_COMPARE(w.child<QLabel>(QStringLiteral("lblG"))->text(), QStringLiteral("099"));
    QCOMPARE(w.child<QLabel>(QStringLiteral("lblB"))->text(), QStringLiteral("071"));
    auto *add = w.child<QPushButton>(QStringLiteral("cmdAddLibrary"));
    QVERIFY(add);
    QTest::mouseClick(add, Qt::LeftButton);

    // Then slot 0 shows it, in its own colour, and the file's first line holds it
    QCOMPARE(w.window().LibraryCount(), 1);
    QCOMPARE(shown(w), shownOf({Tomato}));
    QCOMPARE(backColor(w, 0), ColorValue(255, 99, 71));
    const QImage pixels = swatch(w, 0).pixels();
    QCOMPARE(pixels.pixelColor(pixels.rect().center()), QColor(255, 99, 71));
    QCOMPARE(swatch(w, 0).accessibleDescription(), QStringLiteral("#FF6347 255,099,071"));
    QCOMPARE(swatch(w, 1).accessibleDescription(), QStringLiteral("empty"));
    const QByteArray expected = "\"#FF6347\",     \"255,099,071\"\r\n"
                                + WindowUnderTest::emptyLine().repeated(19);
    QCOMPARE(w.libraryBytes(), expected);
    QCOMPARE(expected.size(), 30 + 19 * 29);

    // When the slot is right-clicked and "Copy(#FFFFFF)" chosen
    swatch(w, 0).press(Qt::RightButton);
    QCOMPARE(openPopup(), w.child<QMenu>(QStringLiteral("LMenuCopy")));
    QVERIFY(w.chooseFromPopup("LMenuCopyHexadecimal"));

    // Then the clipboard holds the slot's code and nothing else moved
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#FF6347"));
    QCOMPARE(w.libraryBytes(), expected);
    QVERIFY(w.messages().isEmpty());
}

void tst_LibraryPanel::addStoresTheStandardCodesOfTheSliders_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");

    // Before the timer pads the readouts they still read "5".
    QTest::newRow("right after a slider change") << QString() << QString();
    QTest::newRow("red half typed") << "Text2_0" << "f";
    QTest::newRow("green typed in lower case") << "Text2_1" << "a0";
    QTest::newRow("blue half typed") << "Text2_2" << "F";
}

void tst_LibraryPanel::addStoresTheStandardCodesOfTheSliders()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);

    // Given the colour 5, 160, 255 set by the sliders, before any timer tick
    WindowUnderTest w;
    QVERIFY(w.start());
    setColour(w, 5, 160, 255);
    QCOMPARE(w.child<QLabel>(QStringLiteral("lblR"))->text(), QStringLiteral("5"));
    // and perhaps a hexadecimal field typed over
    if (!field.isEmpty()) {
        auto *edit = w.child<FieldEdit>(field);
        WindowUnderTest::typeOver(edit, typed);
        QCOMPARE(edit->text(), typed);
    }

    // When the colour is added
    QTest::mouseClick(w.child<QPushButton>(QStringLiteral("cmdAddLibrary")), Qt::LeftButton);

    // Then the slot holds the standard codes of the sliders' colour
    const Slot expected{"#05A0FF", "005,160,255"};
    QCOMPARE(shown(w), shownOf({expected}));
    QCOMPARE(backColor(w, 0), ColorValue(5, 160, 255));
    QCOMPARE(w.libraryBytes(), fileOf({expected}));
    // and the fields stay as typed
    if (!field.isEmpty())
        QCOMPARE(w.child<FieldEdit>(field)->text(), typed);
}

void tst_LibraryPanel::addBlackCountsAsFilled()
{
    // Given black, the colour at start
    WindowUnderTest w;
    QVERIFY(w.start());

    // When it is added with Ctrl+A
    w.ctrlKey(Qt::Key_A);

    // Then slot 0 is filled although its hex code is the empty one
    QCOMPARE(w.window().LibraryCount(), 1);
    QCOMPARE(shown(w), shownOf({Black}));
    QCOMPARE(w.libraryBytes(), fileOf({Black}));
    QCOMPARE(swatch(w, 0).accessibleDescription(), QStringLiteral("#000000 000,000,000"));
    swatch(w, 0).press(Qt::RightButton);
    QVERIFY(openPopup());
    QVERIFY(w.child<QAction>(QStringLiteral("LMenuDelete"))->isEnabled());
    openPopup()->close();

    // and the next add goes to slot 1
    w.ctrlKey(Qt::Key_A);
    QCOMPARE(w.window().LibraryCount(), 2);
    QCOMPARE(w.libraryBytes(), fileOf({Black, Black}));
}

namespace {

// Collects the regions the library panel paints.
class PaintWatcher : public QObject
{
public:
    explicit PaintWatcher(QWidget *watched)
    {
        watched->installEventFilter(this);
    }
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

} // namespace

void tst_LibraryPanel::addRepaintsOnlyTheNewSlot()
{
    // Given two filled slots on the shown window, all painted
    WindowUnderTest w(fileOf({Tomato, White}));
    QVERIFY(w.start());
    setColour(w, 5, 160, 255);
    QCoreApplication::processEvents();
    PaintWatcher watcher(library(w));

    // When a colour is added, which shows every slot again
    w.ctrlKey(Qt::Key_A);
    QTRY_VERIFY(!watcher.painted.isEmpty());
    QCoreApplication::processEvents();

    // Then only the third slot's swatch and captions were painted
    QRegion third;
    for (const char *label : {"lblColor_2", "lblHexadecimal_2", "lblDecimal_2"})
        third += ::label(w, QString::fromLatin1(label)).rect();
    QVERIFY2((watcher.painted - third).isEmpty(),
             qPrintable(QStringLiteral("painted beyond the slot: %1 rectangles")
                            .arg((watcher.painted - third).rectCount())));
    // and all three of them, with the new codes
    QVERIFY((third - watcher.painted).isEmpty());
    QCOMPARE(shown(w), shownOf({Tomato, White, {"#05A0FF", "005,160,255"}}));
}

void tst_LibraryPanel::fullLibrary()
{
    // Given 20 adds of 20 colours
    WindowUnderTest w;
    QVERIFY(w.start());
    QList<Slot> added;
    for (int i = 0; i < 20; ++i) {
        setColour(w, i, 2 * i, 255 - i);
        w.ctrlKey(Qt::Key_A);
        added << Slot{HexadecimalCode(i, 2 * i, 255 - i).toLatin1(),
                      PaddedDecimalCode(i, 2 * i, 255 - i).toLatin1()};
    }
    QCOMPARE(w.window().LibraryCount(), 20);
    QCOMPARE(shown(w), shownOf(added));
    QCOMPARE(backColor(w, 19), ColorValue(19, 38, 236));
    QCOMPARE(w.libraryBytes(), fileOf(added));
    QVERIFY(w.messages().isEmpty());

    // and the same slots written from outside in the other layout the reader
    // accepts, to see whether the file is written again. (A file changed to
    // other slots is read before the add: tst_librarysync.)
    QByteArray otherLayout;
    for (const Slot &s : added)
        otherLayout += '"' + s.first + "\"     ,\"" + s.second + "\"\r\n";
    QVERIFY(w.writeLibrary(otherLayout));
    QByteArray fileWhileMessageShown;
    w.onMessage([&](const WindowUnderTest::Message &) { fileWhileMessageShown = w.libraryBytes(); });

    // When a 21st colour is added
    setColour(w, 1, 2, 3);
    QTest::mouseClick(w.child<QPushButton>(QStringLiteral("cmdAddLibrary")), Qt::LeftButton);

    // Then the user is told, no slot changes, and the file is rewritten after
    // the message
    QCOMPARE(w.messages().size(), 1);
    QCOMPARE(w.messages()[0].kind, frmMain::MessageKind::Mistake);
    QCOMPARE(w.messages()[0].text, QStringLiteral("Library is full !!"));
    QCOMPARE(fileWhileMessageShown, otherLayout);
    QCOMPARE(w.window().LibraryCount(), 20);
    QCOMPARE(shown(w), shownOf(added));
    QCOMPARE(w.libraryBytes(), fileOf(added));
}

void tst_LibraryPanel::deleteInTheMiddleThenAdd()
{
    // Given A, B and C added from the palette
    WindowUnderTest w;
    QVERIFY(w.start());
    auto *add = w.child<QPushButton>(QStringLiteral("cmdAddLibrary"));
    for (const int sample : {92, 2, 128}) {
        pressSample(w, sample);
        QTest::mouseClick(add, Qt::LeftButton);
    }
    QCOMPARE(w.libraryBytes(), fileOf({Tomato, White, Plum}));

    // When B is deleted from the pop-up of its hex code
    label(w, QStringLiteral("lblHexadecimal_1")).press(Qt::RightButton);
    QCOMPARE(w.window().SlotIndex(), 1);
    QVERIFY(w.child<QAction>(QStringLiteral("LMenuDelete"))->isEnabled());
    QVERIFY(w.chooseFromPopup("LMenuDelete"));

    // Then C moves up and the file follows
    QCOMPARE(w.window().LibraryCount(), 2);
    QCOMPARE(shown(w), shownOf({Tomato, Plum}));
    QCOMPARE(backColor(w, 1), ColorValue(0xDD, 0xA0, 0xDD));
    QCOMPARE(backColor(w, 2), 0u);
    QCOMPARE(swatch(w, 2).accessibleDescription(), QStringLiteral("empty"));
    QCOMPARE(w.libraryBytes(), fileOf({Tomato, Plum}));

    // When D is added
    pressSample(w, 18);
    QTest::mouseClick(add, Qt::LeftButton);

    // Then it follows C
    QCOMPARE(w.window().LibraryCount(), 3);
    QCOMPARE(shown(w), shownOf({Tomato, Plum, Black}));
    QCOMPARE(w.libraryBytes(), fileOf({Tomato, Plum, Black}));
    QVERIFY(w.messages().isEmpty());
}

void tst_LibraryPanel::deleteSlot19OfFullLibrary()
{
    // Given a file of 20 filled slots
    QList<Slot> full;
    for (int i = 0; i < 20; ++i) {
        full << Slot{HexadecimalCode(10 * i, 5, 200).toLatin1(),
                     PaddedDecimalCode(10 * i, 5, 200).toLatin1()};
    }
    WindowUnderTest w(fileOf(full));
    QVERIFY(w.start());
    QCOMPARE(w.window().LibraryCount(), 20);

    // When slot 19 is deleted from the pop-up of its decimal code
    label(w, QStringLiteral("lblDecimal_19")).press(Qt::RightButton);
    QVERIFY(w.child<QAction>(QStringLiteral("LMenuDelete"))->isEnabled());
    QVERIFY(w.chooseFromPopup("LMenuDelete"));

    // Then only slot 19 is emptied
    QCOMPARE(w.window().LibraryCount(), 19);
    QCOMPARE(shown(w), shownOf(full.first(19)));
    QCOMPARE(backColor(w, 18), ColorValue(180, 5, 200));
    QCOMPARE(backColor(w, 19), 0u);
    QCOMPARE(w.libraryBytes(), fileOf(full.first(19)));
}

void tst_LibraryPanel::initialise_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("byButton");

    QTest::newRow("three slots, Ctrl+P") << fileOf({Tomato, White, Plum}) << false;
    QTest::newRow("three slots, button") << fileOf({Tomato, White, Plum}) << true;
    // Lines after the first end marker are never read; initialise drops them.
    QTest::newRow("empty with stale lines, Ctrl+P")
        << WindowUnderTest::emptyLine() + WindowUnderTest::line("#FFFFFF", "255,255,255").repeated(19)
        << false;
}

void tst_LibraryPanel::initialise()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, byButton);

    WindowUnderTest w(file);
    QVERIFY(w.start());

    if (byButton)
        QTest::mouseClick(w.child<QPushButton>(QStringLiteral("cmdInitialize")), Qt::LeftButton);
    else
        w.ctrlKey(Qt::Key_P);

    QCOMPARE(w.window().LibraryCount(), 0);
    QCOMPARE(shown(w), shownOf({}));
    for (int i = 0; i < 20; ++i)
        QCOMPARE(backColor(w, i), 0u);
    QCOMPARE(w.libraryBytes(), WindowUnderTest::emptyLibrary());
    QCOMPARE(w.window().LibraryState(), 0);
    QVERIFY(w.messages().isEmpty());
}

void tst_LibraryPanel::pickSlot_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<QList<int>>("channels");

    QTest::newRow("filled") << 0 << QStringList{"05", "A0", "FF"} << QList<int>{5, 160, 255};
    // The colour changes, so the fields are rewritten in upper case.
    QTest::newRow("filled from a hand-edited file")
        << 1 << QStringList{"FF", "63", "47"} << QList<int>{255, 99, 71};
    QTest::newRow("empty") << 2 << QStringList{"00", "00", "00"} << QList<int>{0, 0, 0};
    QTest::newRow("last, empty") << 19 << QStringList{"00", "00", "00"} << QList<int>{0, 0, 0};
}

void tst_LibraryPanel::pickSlot()
{
    QFETCH(int, slot);
    QFETCH(QStringList, pairs);
    QFETCH(QList<int>, channels);

    // Given two filled slots and a colour of none of them
    const QByteArray file = fileOf({{"#05A0FF", "005,160,255"}, {"#ff6347", "255,099,071"}});
    WindowUnderTest w(file);
    QVERIFY(w.start());
    setColour(w, 1, 2, 3);
    const QStringList before = shown(w);

    // When the slot's swatch is clicked
    swatch(w, slot).click(Qt::LeftButton);

    // Then its colour is current, and the slot and the file are as they were
    QStringList fields;
    QList<int> values;
    for (int c = 0; c < 3; ++c) {
        fields << w.child<FieldEdit>(QStringLiteral("Text2_%1").arg(c))->text();
        values << w.child<QScrollBar>(QStringLiteral("HScroll1_%1").arg(c))->value();
    }
    QCOMPARE(fields, pairs);
    QCOMPARE(values, channels);
    QCOMPARE(w.child<ColorBox>(QStringLiteral("Label1"))->backColor(),
             ColorValue(channels[0], channels[1], channels[2]));
    QCOMPARE(w.window().SlotIndex(), slot);
    QCOMPARE(shown(w), before);
    QCOMPARE(w.libraryBytes(), file);
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_LibraryPanel::leftPressOnCodeLabelOnlySetsSlotIndex_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("slot");

    QTest::newRow("hex code of a filled slot") << "lblHexadecimal_0" << 0;
    QTest::newRow("hex code of an empty slot") << "lblHexadecimal_7" << 7;
    QTest::newRow("decimal code of an empty slot") << "lblDecimal_12" << 12;
}

void tst_LibraryPanel::leftPressOnCodeLabelOnlySetsSlotIndex()
{
    QFETCH(QString, label);
    QFETCH(int, slot);

    const QByteArray file = fileOf({Tomato});
    WindowUnderTest w(file);
    QVERIFY(w.start());
    setColour(w, 1, 2, 3);
    const EditorSpies editorSpies(w.window());

    const GridPart pressed = ::label(w, label);
    QVERIFY(pressed);
    pressed.click(Qt::LeftButton);

    QCOMPARE(w.window().SlotIndex(), slot);
    QCOMPARE(editorSpies.changed(), QString());
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(shown(w), shownOf({Tomato}));
    QCOMPARE(w.libraryBytes(), file);
}

void tst_LibraryPanel::pressOnSlotLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("popup");
    QTest::addColumn<bool>("deleteEnabled");

    QTest::newRow("right on an empty swatch") << "lblColor_4" << Qt::RightButton << true << false;
    QTest::newRow("right on an empty hex code")
        << "lblHexadecimal_4" << Qt::RightButton << true << false;
    QTest::newRow("right on an empty decimal code")
        << "lblDecimal_4" << Qt::RightButton << true << false;
    QTest::newRow("right on a filled swatch") << "lblColor_1" << Qt::RightButton << true << true;
    QTest::newRow("right on a filled hex code")
        << "lblHexadecimal_1" << Qt::RightButton << true << true;
    QTest::newRow("right on a filled decimal code")
        << "lblDecimal_1" << Qt::RightButton << true << true;
    QTest::newRow("middle on a filled decimal code")
        << "lblDecimal_1" << Qt::MiddleButton << false << false;
}

void tst_LibraryPanel::pressOnSlotLabel()
{
    QFETCH(QString, label);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, popup);
    QFETCH(bool, deleteEnabled);

    // Given two filled slots, and Delete left in the opposite state by an
    // earlier pop-up
    WindowUnderTest w(fileOf({Tomato, White}));
    QVERIFY(w.start());
    auto *deleteItem = w.child<QAction>(QStringLiteral("LMenuDelete"));
    QVERIFY(deleteItem);
    swatch(w, deleteEnabled ? 10 : 0).press(Qt::RightButton);
    QVERIFY(openPopup());
    QCOMPARE(deleteItem->isEnabled(), !deleteEnabled);
    openPopup()->close();

    // When a label of a slot is pressed
    const GridPart target = ::label(w, label);
    QVERIFY(target);
    target.press(button, {}, QPoint(3, 3));

    // Then it becomes the slot of the pop-up commands
    const int slot = label.section(u'_', 1).toInt();
    QCOMPARE(w.window().SlotIndex(), slot);
    if (popup) {
        QMenu *menu = openPopup();
        QCOMPARE(menu, w.child<QMenu>(QStringLiteral("LMenuCopy")));
        QCOMPARE(deleteItem->isEnabled(), deleteEnabled);
        for (const char *copy : {"LMenuCopyHexadecimalNotSharp", "LMenuCopyHexadecimal",
                                 "LMenuCopyDecimal"})
            QVERIFY(w.child<QAction>(QString::fromLatin1(copy))->isEnabled());
        // at the pointer
        // at the pointer (moved sideways only where the screen ends)
        const QPoint pointer = target.mapToGlobal(QPoint(3, 3));
        QCOMPARE(menu->y(), pointer.y());
        QVERIFY(menu->geometry().contains(pointer));
    } else {
        QVERIFY(!QApplication::activePopupWidget());
    }
    QCOMPARE(w.libraryBytes(), fileOf({Tomato, White}));
}

void tst_LibraryPanel::showAndHide()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    frmMain &window = w.window();
    auto *toggle = w.child<QPushButton>(QStringLiteral("cmdLookLibrary"));
    auto *look = w.child<QAction>(QStringLiteral("MenuLookLibrary"));
    auto *close = w.child<QAction>(QStringLiteral("MenuCloseLibrary"));
    QVERIFY(toggle && look && close);
    const int fullWidth = window.width();
    // 10965 twips of client area.
    QCOMPARE(fullWidth, 731);

    auto checkShown = [&] {
        QCOMPARE(window.LibraryState(), 0);
        QCOMPARE(window.outerWidthTwips(), 11085);
        QCOMPARE(toggle->text(), QStringLiteral("<<"));
        QCOMPARE(toggle->toolTip(), QStringLiteral("Close Library"));
        QVERIFY(!look->isEnabled());
        QVERIFY(close->isEnabled());
        QTRY_COMPARE(window.width(), fullWidth);
    };
    auto checkHidden = [&] {
        QCOMPARE(window.LibraryState(), 1);
        QCOMPARE(window.outerWidthTwips(), 5995);
        QCOMPARE(toggle->text(), QStringLiteral(">>"));
        QCOMPARE(toggle->toolTip(), QStringLiteral("Open Library"));
        QVERIFY(look->isEnabled());
        QVERIFY(!close->isEnabled());
        // 5995 twips less the two borders of 60 leave 5875 twips, 392 pixels:
        // the slots (from 400 pixels on) are cut off, the Add button is not.
        QTRY_COMPARE(window.width(), 392);
        QVERIFY(window.mapFromGlobal(swatch(w, 0).mapToGlobal(QPoint(0, 0))).x() >= window.width());
        auto *add = w.child<QPushButton>(QStringLiteral("cmdAddLibrary"));
        QVERIFY(add->mapTo(&window, QPoint(add->width(), 0)).x() <= window.width());
    };
    checkShown();

    // Ctrl+O while shown does nothing
    w.ctrlKey(Qt::Key_O);
    checkShown();

    // Ctrl+Q hides, and again does nothing
    w.ctrlKey(Qt::Key_Q);
    checkHidden();
    w.ctrlKey(Qt::Key_Q);
    checkHidden();

    // Adding and initialising still work while hidden
    pressSample(w, 92);
    w.ctrlKey(Qt::Key_A);
    QCOMPARE(window.LibraryCount(), 1);
    QCOMPARE(w.libraryBytes(), fileOf({Tomato}));
    QTest::mouseClick(w.child<QPushButton>(QStringLiteral("cmdAddLibrary")), Qt::LeftButton);
    QCOMPARE(w.libraryBytes(), fileOf({Tomato, Tomato}));
    w.ctrlKey(Qt::Key_P);
    QCOMPARE(window.LibraryCount(), 0);
    QCOMPARE(w.libraryBytes(), WindowUnderTest::emptyLibrary());
    checkHidden();

    // Ctrl+O shows it again; the button toggles both ways
    w.ctrlKey(Qt::Key_O);
    checkShown();
    QTest::mouseClick(toggle, Qt::LeftButton);
    checkHidden();
    QTest::mouseClick(toggle, Qt::LeftButton);
    checkShown();
    QVERIFY(w.messages().isEmpty());
}

void tst_LibraryPanel::saveFailureKeepsSlotsShown()
{
    // Given a write-protected library file (refused also to root)
    WindowUnderTest w;
    QVERIFY(w.start());
    QVERIFY(QFile::setPermissions(w.libraryPath(), QFile::ReadOwner | QFile::ReadGroup
                                                       | QFile::ReadOther));

    // When a colour is added
    pressSample(w, 92);
    w.ctrlKey(Qt::Key_A);

    // Then an error names the file, the slot stays shown and the file is untouched
    QCOMPARE(w.messages().size(), 1);
    QCOMPARE(w.messages()[0].kind, frmMain::MessageKind::Error);
    QVERIFY2(w.messages()[0].text.contains(QFileInfo(w.libraryPath()).absoluteFilePath()),
             qPrintable(w.messages()[0].text));
    QCOMPARE(w.window().LibraryCount(), 1);
    QCOMPARE(shown(w), shownOf({Tomato}));
    QCOMPARE(w.libraryBytes(), WindowUnderTest::emptyLibrary());
    QVERIFY(w.ends().isEmpty());

    // When the file is writable again and another colour is added
    QVERIFY(QFile::setPermissions(w.libraryPath(), QFile::ReadOwner | QFile::WriteOwner));
    pressSample(w, 2);
    w.ctrlKey(Qt::Key_A);

    // Then both slots are saved without a further message
    QCOMPARE(w.messages().size(), 1);
    QCOMPARE(shown(w), shownOf({Tomato, White}));
    QCOMPARE(w.libraryBytes(), fileOf({Tomato, White}));
}

void tst_LibraryPanel::addAfterFailedSaveKeepsWhatIsShown()
{
    // Given slots A and B, and the delete of A not saved: the file is read-only
    WindowUnderTest w(fileOf({Tomato, White}));
    QVERIFY(w.start());
    QVERIFY(QFile::setPermissions(w.libraryPath(), QFile::ReadOwner));
    swatch(w, 0).press(Qt::RightButton);
    QVERIFY(w.chooseFromPopup("LMenuDelete"));
    QCOMPARE(w.messages().size(), 1);
    QCOMPARE(shown(w), shownOf({White}));
    QCOMPARE(w.libraryBytes(), fileOf({Tomato, White}));

    // When the file is writable again and C is added
    QVERIFY(QFile::setPermissions(w.libraryPath(), QFile::ReadOwner | QFile::WriteOwner));
    pressSample(w, 128);
    w.ctrlKey(Qt::Key_A);

    // Then the stale file does not bring A back over B: what was shown is saved
    QCOMPARE(shown(w), shownOf({White, Plum}));
    QCOMPARE(w.libraryBytes(), fileOf({White, Plum}));
    QCOMPARE(w.messages().size(), 1);
}

void tst_LibraryPanel::reloadFailureDuringAdd_data()
{
    QTest::addColumn<QByteArray>("outside");  // null: the file is deleted

    QTest::newRow("deleted") << QByteArray();
    QTest::newRow("emptied") << QByteArray("");
    QTest::newRow("number spoilt") << fileOf({{"#FF6347", "2x5,099,071"}});
}

void tst_LibraryPanel::reloadFailureDuringAdd()
{
    QFETCH(QByteArray, outside);

    // Given slot A, and the file then deleted or spoilt from outside
    WindowUnderTest w(fileOf({Tomato}));
    QVERIFY(w.start());
    if (outside.isNull())
        QVERIFY(QFile::remove(w.libraryPath()));
    else
        QVERIFY(w.writeLibrary(outside));

    // When B is added
    pressSample(w, 2);
    w.ctrlKey(Qt::Key_A);

    // Then A stays and the save writes both back
    QCOMPARE(w.window().LibraryCount(), 2);
    QCOMPARE(shown(w), shownOf({Tomato, White}));
    QCOMPARE(backColor(w, 0), ColorValue(255, 99, 71));
    QCOMPARE(w.libraryBytes(), fileOf({Tomato, White}));
    QVERIFY(w.ends().isEmpty());
}

void tst_LibraryPanel::startUpFailure_data()
{
    QTest::addColumn<QByteArray>("file");  // null: there is none
    QTest::addColumn<QString>("where");

    QTest::newRow("missing") << QByteArray() << QString();
    QTest::newRow("ends after three slots")
        << (WindowUnderTest::line("#FF6347", "255,099,071").repeated(3)) << "line 4";
    QTest::newRow("number spoilt on line 2")
        << fileOf({Tomato, {"#FFFFFF", "255,2x5,255"}}) << "line 2";
}

void tst_LibraryPanel::startUpFailure()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, where);

    WindowUnderTest w(file);
    QVERIFY(!w.window().StartUp());

    QCOMPARE(w.messages().size(), 1);
    QCOMPARE(w.messages()[0].kind, frmMain::MessageKind::Error);
    const QString text = w.messages()[0].text;
    QVERIFY2(text.contains(QFileInfo(w.libraryPath()).absoluteFilePath()), qPrintable(text));
    if (!where.isEmpty())
        QVERIFY2(text.contains(where), qPrintable(text));
    QVERIFY(!w.window().isVisible());
    // Nothing was written in place of the missing or broken file.
    QCOMPARE(w.libraryBytes(), file.isNull() ? QByteArray() : file);
}

QTEST_MAIN(tst_LibraryPanel)
#include "tst_librarypanel.moc"
