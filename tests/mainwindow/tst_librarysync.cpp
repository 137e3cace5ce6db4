// Two windows on one library file, and a window whose file changes from
// outside: each follows the file, and no save writes over a change it has not
// seen.

#include "colorcodes.h"
#include "gridpart.h"
#include "library.h"
#include "librarygrid.h"
#include "librarywatcher.h"
#include "windowundertest.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSaveFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

using Slot = WindowUnderTest::Codes;

const Slot Tomato{"#FF6347", "255,099,071"};
const Slot White{"#FFFFFF", "255,255,255"};
const Slot Plum{"#DDA0DD", "221,160,221"};
const Slot Gold{"#FFD700", "255,215,000"};

QByteArray fileOf(const QList<Slot> &entries)
{
    return WindowUnderTest::library(entries);
}

// The slots a window holds, filled ones only.
QList<Slot> slotsOf(const WindowUnderTest &w)
{
    QList<Slot> held;
    const Library &library = w.window().library();
    for (int i = 0; i < library.LibraryCount(); ++i)
        held << Slot{library.slot(i).hexCode, library.slot(i).decimalCode};
    return held;
}

// What the panel's code labels show, filled slots only.
QList<Slot> panelOf(const WindowUnderTest &w)
{
    QList<Slot> shown;
    const auto *panel = w.child<LibraryGrid>(QStringLiteral("lblLibrary"));
    for (int i = 0; i < Library::SlotCount; ++i) {
        const QByteArray hex = panel->hexadecimalCaption(i).toLatin1();
        const QByteArray decimal = panel->decimalCaption(i).toLatin1();
        if (decimal != ColorCodes::EmptyDecimalCode)
            shown << Slot{hex, decimal};
    }
    return shown;
}

void setColour(const WindowUnderTest &w, const Slot &colour)
{
    const auto channels = colour.second.split(',');
    for (int c = 0; c < 3; ++c)
        w.child<QScrollBar>(QStringLiteral("HScroll1_%1").arg(c))->setValue(channels[c].toInt());
}

void trigger(const WindowUnderTest &w, const char *action)
{
    w.child<QAction>(QString::fromLatin1(action))->trigger();
}

// Adds a colour with the window's menu command, events aside: the window gets
// no chance to follow the file first.
void add(const WindowUnderTest &w, const Slot &colour)
{
    setColour(w, colour);
    trigger(w, "MenuAddLibrary");
}

// Right-presses slot i, as the user does to choose it, and closes the pop-up
// without a choice. Delete(&D) stays as the press left it.
bool chooseSlot(const WindowUnderTest &w, int i)
{
    GridPart::find(w.window(), QStringLiteral("lblHexadecimal_%1").arg(i)).press(Qt::RightButton);
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!popup)
        return false;
    popup->close();
    return w.window().SlotIndex() == i;
}

void deleteSlot(const WindowUnderTest &w, int i)
{
    QVERIFY(chooseSlot(w, i));
    trigger(w, "LMenuDelete");
}

QStringList folderEntries(const WindowUnderTest &w)
{
    return QFileInfo(w.libraryPath()).dir().entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class tst_LibrarySync : public QObject
{
    Q_OBJECT

private slots:
    void closeAfterAddInOtherWindowKeepsTheAdd();
    void bothOrdersOfClosing_data();
    void bothOrdersOfClosing();
    void commandsOnAFileTheWindowHasNotFollowed_data();
    void commandsOnAFileTheWindowHasNotFollowed();
    void deleteOfASlotThatMoved_data();
    void deleteOfASlotThatMoved();
    void addFindsTheFileFull();
    void followsChangesFromOutside_data();
    void followsChangesFromOutside();
    void unreadableFileKeepsTheSlotsUntilItReadsAgain();
    void followingStartsAfterTheFirstPaintAndCatchesUp();
    void failedSaveStaysOnTheSlotsWhileTheWindowFollows();
};

void tst_LibrarySync::closeAfterAddInOtherWindowKeepsTheAdd()
{
    // Given windows A and B on one empty library
    WindowUnderTest a;
    WindowUnderTest b(WindowUnderTest::SameFileAs{a});
    QVERIFY(a.start());
    QVERIFY(b.start());
    auto *watcherOfB = b.window().findChild<LibraryWatcher *>();
    QVERIFY(watcherOfB);
    QSignalSpy toldB(watcherOfB, &LibraryWatcher::changed);

    // When a colour is added in A with Ctrl+A
    QVERIFY(a.activate());
    setColour(a, Tomato);
    a.ctrlKey(Qt::Key_A);

    // Then the file holds it on its first line, and B shows it a moment later
    QCOMPARE(a.libraryBytes(), fileOf({Tomato}));
    QTRY_COMPARE(slotsOf(b), QList<Slot>{Tomato});
    QCOMPARE(panelOf(b), QList<Slot>{Tomato});
    QVERIFY(toldB.count() >= 1);

    // When B is closed from its title bar
    QVERIFY(b.window().close());

    // Then it has rewritten the file with the slot, not erased it
    QCOMPARE(b.ends(), QList<int>{0});
    QCOMPARE(a.libraryBytes(), fileOf({Tomato}));
    QCOMPARE(slotsOf(a), QList<Slot>{Tomato});
    QVERIFY(a.messages().isEmpty());
    QVERIFY(b.messages().isEmpty());
    // and no lock is left beside the file
    QCOMPARE(folderEntries(a), QStringList{"color.lib"});
}

void tst_LibrarySync::bothOrdersOfClosing_data()
{
    QTest::addColumn<bool>("addingWindowClosesFirst");
    QTest::addColumn<bool>("otherHasFollowed");

    QTest::newRow("A closes first, B has followed") << true << true;
    QTest::newRow("B closes first, B has followed") << false << true;
    QTest::newRow("A closes first, before B followed") << true << false;
    QTest::newRow("B closes first, before B followed") << false << false;
}

void tst_LibrarySync::bothOrdersOfClosing()
{
    QFETCH(bool, addingWindowClosesFirst);
    QFETCH(bool, otherHasFollowed);

    // Given A and B on a library of one slot, and a colour added in A
    WindowUnderTest a(fileOf({Tomato}));
    WindowUnderTest b(WindowUnderTest::SameFileAs{a});
    QVERIFY(a.start());
    QVERIFY(b.start());
    add(a, White);
    QCOMPARE(a.libraryBytes(), fileOf({Tomato, White}));
    if (otherHasFollowed)
        QTRY_COMPARE(slotsOf(b), (QList<Slot>{Tomato, White}));
    else
        QCOMPARE(slotsOf(b), QList<Slot>{Tomato});

    // When both are closed from their title bars, one after the other
    WindowUnderTest &first = addingWindowClosesFirst ? a : b;
    WindowUnderTest &second = addingWindowClosesFirst ? b : a;
    QVERIFY(first.window().close());
    QCOMPARE(a.libraryBytes(), fileOf({Tomato, White}));
    QVERIFY(second.window().close());

    // Then the file still holds both slots
    QCOMPARE(a.libraryBytes(), fileOf({Tomato, White}));
    QCOMPARE(first.ends(), QList<int>{0});
    QCOMPARE(second.ends(), QList<int>{0});
    QVERIFY(a.messages().isEmpty());
    QVERIFY(b.messages().isEmpty());
}

void tst_LibrarySync::commandsOnAFileTheWindowHasNotFollowed_data()
{
    QTest::addColumn<QString>("commandInB");
    QTest::addColumn<QList<Slot>>("expected");

    // A adds Plum to Tomato and White; B has not followed yet.
    QTest::newRow("add") << "add" << QList<Slot>{Tomato, White, Plum, Gold};
    QTest::newRow("delete") << "delete" << QList<Slot>{White, Plum};
    QTest::newRow("title-bar close") << "close" << QList<Slot>{Tomato, White, Plum};
    // Initialise empties the library, whatever it holds.
    QTest::newRow("initialise") << "initialise" << QList<Slot>{};
}

void tst_LibrarySync::commandsOnAFileTheWindowHasNotFollowed()
{
    QFETCH(QString, commandInB);
    QFETCH(QList<Slot>, expected);

    // Given A and B on Tomato and White, and Plum added in A that B has not
    // followed yet
    WindowUnderTest a(fileOf({Tomato, White}));
    WindowUnderTest b(WindowUnderTest::SameFileAs{a});
    QVERIFY(a.start());
    QVERIFY(b.start());
    QVERIFY(chooseSlot(b, 0));
    add(a, Plum);
    QCOMPARE(slotsOf(b), (QList<Slot>{Tomato, White}));

    // When B gives its command
    if (commandInB == u"add")
        add(b, Gold);
    else if (commandInB == u"delete")
        trigger(b, "LMenuDelete");
    else if (commandInB == u"initialise")
        trigger(b, "MenuInitialize");
    else
        QVERIFY(b.window().close());

    // Then it was applied to the file's slots, and both windows show them
    QCOMPARE(a.libraryBytes(), fileOf(expected));
    QCOMPARE(slotsOf(b), expected);
    QTRY_COMPARE(slotsOf(a), expected);
    QCOMPARE(panelOf(a), expected);
    if (commandInB != u"close")
        QCOMPARE(panelOf(b), expected);
    QVERIFY(a.messages().isEmpty());
    QVERIFY(b.messages().isEmpty());
}

void tst_LibrarySync::deleteOfASlotThatMoved_data()
{
    QTest::addColumn<QList<Slot>>("start");
    QTest::addColumn<int>("chosenInB");
    QTest::addColumn<QStringList>("commandsInA");
    QTest::addColumn<QList<Slot>>("expected");
    QTest::addColumn<bool>("followFirst");

    const QList<Slot> three{Tomato, White, Plum};
    for (const bool followFirst : {false, true}) {
        const char *when = followFirst ? ", B followed" : ", B has not followed";
        QTest::addRow("moved up by a delete in A%s", when)
            << three << 1 << QStringList{"delete 0"} << QList<Slot>{Plum} << followFirst;
        QTest::addRow("moved down by an initialise and adds in A%s", when)
            << three << 0 << QStringList{"initialise", "add Gold", "add Tomato"}
            << QList<Slot>{Gold} << followFirst;
        QTest::addRow("place taken by A's add after its delete%s", when)
            << three << 2 << QStringList{"delete 2", "add Gold"}
            << QList<Slot>{Tomato, White, Gold} << followFirst;
        QTest::addRow("gone%s", when) << three << 1 << QStringList{"initialise"} << QList<Slot>{}
                                      << followFirst;
        QTest::addRow("still in place after A's add%s", when)
            << three << 1 << QStringList{"add Gold"} << QList<Slot>{Tomato, Plum, Gold}
            << followFirst;
    }
    // Two copies of the chosen colour: the one nearest to where it was chosen.
    QTest::newRow("two copies, the nearer goes")
        << QList<Slot>{Gold, White, Tomato, White, Plum} << 3 << QStringList{"delete 0"}
        << QList<Slot>{White, Tomato, Plum} << false;
}

void tst_LibrarySync::deleteOfASlotThatMoved()
{
    QFETCH(QList<Slot>, start);
    QFETCH(int, chosenInB);
    QFETCH(QStringList, commandsInA);
    QFETCH(QList<Slot>, expected);
    QFETCH(bool, followFirst);

    // Given A and B on one library, and a slot chosen in B's panel
    WindowUnderTest a(fileOf(start));
    WindowUnderTest b(WindowUnderTest::SameFileAs{a});
    QVERIFY(a.start());
    QVERIFY(b.start());
    QVERIFY(chooseSlot(b, chosenInB));

    // When A changes the library meanwhile
    const QMap<QString, Slot> colours{{"Gold", Gold}, {"Tomato", Tomato}};
    for (const QString &command : commandsInA) {
        const QString argument = command.section(u' ', 1);
        if (command.startsWith(u"delete"))
            deleteSlot(a, argument.toInt());
        else if (command.startsWith(u"add"))
            add(a, colours[argument]);
        else
            trigger(a, "MenuInitialize");
    }
    const QList<Slot> changedByA = slotsOf(a);
    if (followFirst)
        QTRY_COMPARE(slotsOf(b), changedByA);
    else
        QCOMPARE(slotsOf(b), start);

    // and B deletes the slot it chose
    trigger(b, "LMenuDelete");

    // Then the chosen colour is gone, wherever it went, and nothing else
    QCOMPARE(a.libraryBytes(), fileOf(expected));
    QCOMPARE(slotsOf(b), expected);
    QTRY_COMPARE(slotsOf(a), expected);
    QVERIFY(b.messages().isEmpty());
}

void tst_LibrarySync::addFindsTheFileFull()
{
    // Given A and B on 19 filled slots, and the 20th added in A
    QList<Slot> nineteen;
    for (int i = 0; i < 19; ++i) {
        nineteen << Slot{ColorCodes::HexadecimalCode(i, 100, 200).toLatin1(),
                         ColorCodes::PaddedDecimalCode(i, 100, 200).toLatin1()};
    }
    WindowUnderTest a(fileOf(nineteen));
    WindowUnderTest b(WindowUnderTest::SameFileAs{a});
    QVERIFY(a.start());
    QVERIFY(b.start());
    add(a, Plum);
    const QList<Slot> twenty = nineteen + QList<Slot>{Plum};
    QCOMPARE(a.libraryBytes(), fileOf(twenty));
    QByteArray fileWhileMessageShown;
    QList<Slot> shownWhileMessageShown;
    b.onMessage([&](const WindowUnderTest::Message &) {
        fileWhileMessageShown = b.libraryBytes();
        shownWhileMessageShown = panelOf(b);
    });

    // When B, still showing 19, adds a colour
    QCOMPARE(b.window().LibraryCount(), 19);
    add(b, Gold);

    // Then B tells the user the library is full, showing the 20 slots, and
    // rewrites them after the message
    QCOMPARE(b.messages().size(), 1);
    QCOMPARE(b.messages()[0].kind, frmMain::MessageKind::Mistake);
    QCOMPARE(b.messages()[0].text, QStringLiteral("Library is full !!"));
    QCOMPARE(shownWhileMessageShown, twenty);
    QCOMPARE(fileWhileMessageShown, fileOf(twenty));
    QCOMPARE(b.window().LibraryCount(), 20);
    QCOMPARE(a.libraryBytes(), fileOf(twenty));
    QVERIFY(a.messages().isEmpty());
}

void tst_LibrarySync::followsChangesFromOutside_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("written in place twice") << "in place" << "in place";
    QTest::newRow("replaced by an atomic save, then written in place") << "atomic" << "in place";
    // The replaced file lives on while it is open, and so would a watch on it.
    QTest::newRow("replaced while the old file is held open, then written in place")
        << "atomic, old held open" << "in place";
    QTest::newRow("removed and created again, then written in place") << "recreated" << "in place";
    QTest::newRow("saved twice by another program's library") << "library" << "library";
}

void tst_LibrarySync::followsChangesFromOutside()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    // Given a window on Tomato alone
    WindowUnderTest w(fileOf({Tomato}));
    QVERIFY(w.start());
    QFile oldFile(w.libraryPath());
    auto change = [&](const QString &how, const QList<Slot> &entries) {
        const QByteArray bytes = fileOf(entries);
        if (how == u"in place") {
            QVERIFY(w.writeLibrary(bytes));
        } else if (how.startsWith(u"atomic")) {
            if (how.endsWith(u"held open"))
                QVERIFY(oldFile.open(QIODevice::ReadOnly));
            QSaveFile file(w.libraryPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
            QVERIFY(file.commit());
        } else if (how == u"recreated") {
            QVERIFY(QFile::remove(w.libraryPath()));
            QTest::qWait(2 * LibraryWatcher::SettleMilliseconds);
            QVERIFY(w.writeLibrary(bytes));
        } else {
            Library other(w.libraryPath());
            QVERIFY(!other.LoadLibrary());
            QVERIFY(!other.saveInitialise().error);
            for (const Slot &s : entries)
                QVERIFY(!other.saveAdd({s.first, s.second, 0}).error);
        }
    };

    // When the file is changed from outside
    change(first, {White, Plum});

    // Then the panel shows the file's slots a moment later, without a message
    QTRY_COMPARE(slotsOf(w), (QList<Slot>{White, Plum}));
    QCOMPARE(panelOf(w), (QList<Slot>{White, Plum}));

    // and it follows the next change as well, made to the file that stands
    // under the name now
    change(second, {Gold});
    QTRY_COMPARE(slotsOf(w), QList<Slot>{Gold});
    QCOMPARE(panelOf(w), QList<Slot>{Gold});
    QVERIFY(w.messages().isEmpty());
}

void tst_LibrarySync::followingStartsAfterTheFirstPaintAndCatchesUp()
{
    // Given a window on Tomato, started but not yet shown
    WindowUnderTest w(fileOf({Tomato}));
    QVERIFY(w.window().StartUp());
    QCoreApplication::processEvents();
    QVERIFY(!w.window().findChild<LibraryWatcher *>());

    // When the file changes before the window is on the screen
    QVERIFY(w.writeLibrary(fileOf({White, Plum})));
    QCoreApplication::processEvents();
    QCOMPARE(slotsOf(w), QList<Slot>{Tomato});

    // and the window is then shown, hidden and shown again
    w.window().show();
    w.window().hide();
    w.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window()));

    // Then it follows the file with one watcher, and shows the change made
    // before, without a message
    QTRY_COMPARE(w.window().findChildren<LibraryWatcher *>().size(), 1);
    QTRY_COMPARE(slotsOf(w), (QList<Slot>{White, Plum}));
    QCOMPARE(panelOf(w), (QList<Slot>{White, Plum}));
    QVERIFY(w.messages().isEmpty());

    // and the next change too
    QVERIFY(w.writeLibrary(fileOf({Gold})));
    QTRY_COMPARE(slotsOf(w), QList<Slot>{Gold});
    QCOMPARE(w.window().findChildren<LibraryWatcher *>().size(), 1);
}

void tst_LibrarySync::unreadableFileKeepsTheSlotsUntilItReadsAgain()
{
    // Given a window on Tomato and White
    WindowUnderTest w(fileOf({Tomato, White}));
    QVERIFY(w.start());
    auto *watcher = w.window().findChild<LibraryWatcher *>();
    QVERIFY(watcher);

    // When the file is emptied, and then ends in the middle of its third line
    for (const QByteArray &broken :
         {QByteArray(""), fileOf({Plum, Gold}).left(2 * 30 + 10)}) {
        QSignalSpy told(watcher, &LibraryWatcher::changed);
        QVERIFY(w.writeLibrary(broken));
        QVERIFY(told.wait());

        // Then the slots stay as shown, without a message
        QCOMPARE(slotsOf(w), (QList<Slot>{Tomato, White}));
        QCOMPARE(panelOf(w), (QList<Slot>{Tomato, White}));
    }
    QVERIFY(w.messages().isEmpty());

    // When the file reads again
    QVERIFY(w.writeLibrary(fileOf({Plum, Gold})));

    // Then its slots are shown
    QTRY_COMPARE(slotsOf(w), (QList<Slot>{Plum, Gold}));
    QCOMPARE(panelOf(w), (QList<Slot>{Plum, Gold}));
}

void tst_LibrarySync::failedSaveStaysOnTheSlotsWhileTheWindowFollows()
{
    // Given A and B on Tomato and White, and B's delete of Tomato not saved:
    // the file is write-protected
    WindowUnderTest a(fileOf({Tomato, White}));
    WindowUnderTest b(WindowUnderTest::SameFileAs{a});
    QVERIFY(a.start());
    QVERIFY(b.start());
    QVERIFY(QFile::setPermissions(a.libraryPath(), QFile::ReadOwner));
    deleteSlot(b, 0);
    QCOMPARE(b.messages().size(), 1);
    QCOMPARE(b.messages()[0].kind, frmMain::MessageKind::Error);
    QCOMPARE(slotsOf(b), QList<Slot>{White});

    // When the file is writable again and A adds Plum
    QVERIFY(QFile::setPermissions(a.libraryPath(), QFile::ReadOwner | QFile::WriteOwner));
    add(a, Plum);
    QCOMPARE(a.libraryBytes(), fileOf({Tomato, White, Plum}));

    // Then B follows with its delete still on the slots
    QTRY_COMPARE(slotsOf(b), (QList<Slot>{White, Plum}));

    // and its close saves the delete with A's add
    QVERIFY(b.window().close());
    QCOMPARE(a.libraryBytes(), fileOf({White, Plum}));
    QTRY_COMPARE(slotsOf(a), (QList<Slot>{White, Plum}));
    QCOMPARE(b.messages().size(), 1);
}

QTEST_MAIN(tst_LibrarySync)
#include "tst_librarysync.moc"
