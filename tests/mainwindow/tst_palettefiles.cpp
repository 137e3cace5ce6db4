// The library exported as a palette for other tools and imported from one,
// through the Library menu's items, with the file dialog answered by the test:
// the files written, the messages, the library left alone by a refused file,
// the round trip, and an import while another window has saved favourites.

#include "colorcodes.h"
#include "library.h"
#include "windowundertest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Slot = WindowUnderTest::Codes;

const Slot Tomato{"#FF6347", "255,099,071"};
const Slot Dark{"#010203", "001,002,003"};
const Slot Plum{"#DDA0DD", "221,160,221"};
const Slot Gold{"#FFD700", "255,215,000"};

Slot slotOf(int r, int g, int b)
{
    return {ColorCodes::HexadecimalCode(r, g, b).toLatin1(), ColorCodes::PaddedDecimalCode(r, g, b).toLatin1()};
}

// n colours no other test uses: #00iiFE.
QList<Slot> numbered(int from, int n)
{
    QList<Slot> entries;
    for (int i = from; i < from + n; ++i)
        entries << slotOf(0, i, 254);
    return entries;
}

QList<Slot> slotsOf(const WindowUnderTest &w)
{
    QList<Slot> held;
    const Library &library = w.window().library();
    for (int i = 0; i < library.LibraryCount(); ++i)
        held << Slot{library.slot(i).hexCode, library.slot(i).decimalCode};
    return held;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Answers the window's file dialogs with a name and a filter, and counts them.
struct Dialog
{
    void answerFor(WindowUnderTest &w)
    {
        w.window().setFileChooser([this](bool save, const QString &, const QString &,
                                         const QString &filters, QString *selectedFilter) {
            ++asked;
            saving = save;
            offered = filters;
            if (!filter.isEmpty())
                *selectedFilter = filter;
            return answer;
        });
    }

    QString answer;
    QString filter;  // empty: the one offered first is kept
    int asked = 0;
    bool saving = false;
    QString offered;
};

void trigger(const WindowUnderTest &w, const char *action)
{
    w.child<QAction>(QString::fromLatin1(action))->trigger();
}

QString gplOf(const QByteArray &name, const QByteArray &lines)
{
    return QString::fromUtf8("GIMP Palette\nName: " + name + "\nColumns: 5\n" + lines);
}

} // namespace

class tst_PaletteFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void libraryMenuEndsWithExportAndImport();
    void exportWritesTheFilledSlots_data();
    void exportWritesTheFilledSlots();
    void exportFailureNamesFileAndCause_data();
    void exportFailureNamesFileAndCause();
    void exportOfAnEmptyLibraryAsksNothing();
    void dialogsGivenUpChangeNothing();
    void importFillsTheFreeSlots_data();
    void importFillsTheFreeSlots();
    void refusedFileLeavesTheLibrary_data();
    void refusedFileLeavesTheLibrary();
    void roundTripGivesTheSameSlots_data();
    void roundTripGivesTheSameSlots();
    void importKeepsAnotherWindowsFavourites();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_PaletteFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_PaletteFiles::libraryMenuEndsWithExportAndImport()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    const auto actions = w.child<QMenu>(QStringLiteral("MenuLibrary"))->actions();
    QStringList items;
    for (const QAction *action : actions)
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(items, (QStringList{"AddLibrary(&A)", "LookLibrary(&O)", "CloseLibrary(&Q)", "-",
                                 "InitializeLibrary(&I)", "-", "Export Library…(&E)",
                                 "Import Library…(&M)"}));
    // Each access key once in the menu; the new items have no shortcut.
    QSet<QChar> keys;
    for (const QString &item : std::as_const(items)) {
        const qsizetype at = item.indexOf(u'&');
        if (at >= 0) {
            QVERIFY2(!keys.contains(item[at + 1].toUpper()), qPrintable(item));
            keys.insert(item[at + 1].toUpper());
        }
    }
    QVERIFY(w.child<QAction>(QStringLiteral("MenuExportLibrary"))->shortcut().isEmpty());
    QVERIFY(w.child<QAction>(QStringLiteral("MenuImportLibrary"))->shortcut().isEmpty());
}

void tst_PaletteFiles::exportWritesTheFilledSlots_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter"); // empty: the one offered first
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");

    QTest::newRow("gpl") << "favourites.gpl" << "" << "favourites.gpl"
                         << gplOf("favourites", "255  99  71\ttomato\n  1   2   3\t#010203\n");
    QTest::newRow("css by its ending, whatever the filter")
        << "web.CSS" << "GIMP palette (*.gpl)" << "web.CSS"
        << ":root {\n  --tintbox-1: #FF6347;\n  --tintbox-2: #010203;\n}\n";
    QTest::newRow("txt") << "codes.txt" << "" << "codes.txt" << "#FF6347\n#010203\n";
    QTest::newRow("no ending: the filter's format and ending")
        << "palette" << "CSS custom properties (*.css)" << "palette.css"
        << ":root {\n  --tintbox-1: #FF6347;\n  --tintbox-2: #010203;\n}\n";
    QTest::newRow("another ending: the first filter")
        << "palette.png" << "" << "palette.png.gpl"
        << gplOf("palette.png", "255  99  71\ttomato\n  1   2   3\t#010203\n");
}

void tst_PaletteFiles::exportWritesTheFilledSlots()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(QString, expected);

    // Given two filled slots and a palette of that name already there
    WindowUnderTest w(WindowUnderTest::library(QList<Slot>{Tomato, Dark}));
    QVERIFY(w.start());
    QVERIFY(writeFile(m_dir->filePath(written), "old palette\n"));
    Dialog dialog;
    dialog.answer = m_dir->filePath(name);
    dialog.filter = filter;
    dialog.answerFor(w);

    // When the library is exported
    trigger(w, "MenuExportLibrary");

    // Then the file holds the slots in the format, and nothing was said
    QCOMPARE(dialog.asked, 1);
    QVERIFY(dialog.saving);
    QCOMPARE(dialog.offered, QStringLiteral("GIMP palette (*.gpl);;CSS custom properties (*.css);;"
                                            "Plain text, one #RRGGBB a line (*.txt)"));
    QCOMPARE(QString::fromUtf8(readFile(m_dir->filePath(written))), expected);
    QVERIFY(w.messages().isEmpty());
    if (name != written)
        QVERIFY(!QFile::exists(m_dir->filePath(name)));
}

void tst_PaletteFiles::exportFailureNamesFileAndCause_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("protect");
    QTest::addColumn<QString>("cause");

    QTest::newRow("missing folder") << "no/such/folder/a.gpl" << false << "No such file or directory";
    QTest::newRow("write-protected file") << "kept.gpl" << true << "the file is write-protected";
}

void tst_PaletteFiles::exportFailureNamesFileAndCause()
{
    QFETCH(QString, name);
    QFETCH(bool, protect);
    QFETCH(QString, cause);

    WindowUnderTest w(WindowUnderTest::library(QList<Slot>{Tomato}));
    QVERIFY(w.start());
    const QString path = m_dir->filePath(name);
    if (protect) {
        QVERIFY(writeFile(path, "a good palette\n"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    }
    Dialog dialog;
    dialog.answer = path;
    dialog.answerFor(w);

    trigger(w, "MenuExportLibrary");

    QCOMPARE(w.messages().size(), 1);
    QCOMPARE(w.messages()[0].kind, frmMain::MessageKind::Error);
    QVERIFY2(w.messages()[0].text.startsWith(QStringLiteral("Cannot export the library to \"%1\": ").arg(path)),
             qPrintable(w.messages()[0].text));
    QVERIFY2(w.messages()[0].text.contains(cause), qPrintable(w.messages()[0].text));
    if (protect)
        QCOMPARE(readFile(path), QByteArray("a good palette\n"));
    // Nothing half written is left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), protect ? 1 : 0);
}

void tst_PaletteFiles::exportOfAnEmptyLibraryAsksNothing()
{
    WindowUnderTest w;
    QVERIFY(w.start());
    Dialog dialog;
    dialog.answerFor(w);
    trigger(w, "MenuExportLibrary");
    QCOMPARE(dialog.asked, 0);
    QCOMPARE(w.messages().size(), 1);
    QCOMPARE(w.messages()[0].kind, frmMain::MessageKind::Mistake);
    QCOMPARE(w.messages()[0].text, QStringLiteral("The library holds no colour to export."));
}

void tst_PaletteFiles::dialogsGivenUpChangeNothing()
{
    const QByteArray start = WindowUnderTest::library(QList<Slot>{Tomato});
    WindowUnderTest w(start);
    QVERIFY(w.start());
    Dialog dialog;
    dialog.answerFor(w);
    trigger(w, "MenuExportLibrary");
    trigger(w, "MenuImportLibrary");
    QCOMPARE(dialog.asked, 2);
    QVERIFY(!dialog.saving);
    QVERIFY(w.messages().isEmpty());
    QCOMPARE(w.libraryBytes(), start);
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void tst_PaletteFiles::importFillsTheFreeSlots_data()
{
    QTest::addColumn<QList<Slot>>("start");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<Slot>>("expected");
    QTest::addColumn<QString>("message"); // empty: none

    QByteArray css25 = ":root {\n";
    for (int i = 0; i < 25; ++i)
        css25 += QStringLiteral("  --c%1: #00%2FE;\n").arg(i).arg(100 + i, 2, 16).toLatin1();
    css25 += "}\n";
    QTest::newRow("25 codes, 3 free slots")
        << numbered(0, 17) << "many.css" << css25 << numbered(0, 17) + numbered(100, 3)
        << "3 colours were added to the library and 22 did not fit.";
    QTest::newRow("all fit") << QList<Slot>{Tomato} << "two.txt" << QByteArray("#ddA0dd\n#FD0\n")
                             << QList<Slot>{Tomato, Plum, slotOf(255, 221, 0)} << "";
    QTest::newRow("gpl, some held already")
        << QList<Slot>{Tomato, Plum} << "p.gpl"
        << QByteArray("GIMP Palette\nName: p\n# comment\n221 160 221 plum\n255 215 0 gold\n255 99 71 tomato\n")
        << QList<Slot>{Tomato, Plum, Gold} << "1 colour was added to the library and 2 were in it already.";
    QTest::newRow("held already, given twice, and too many")
        << numbered(0, 19) << "x.txt" << QByteArray("#0000FE #0001FE #FFD700 #ffd700 #DDA0DD")
        << numbered(0, 19) + QList<Slot>{Gold}
        << "1 colour was added to the library, 3 were in it already and 1 did not fit.";
    QTest::newRow("a full library") << numbered(0, 20) << "x.txt" << QByteArray("#FFD700")
                                    << numbered(0, 20) << "No colour was added to the library: 1 did not fit.";
}

void tst_PaletteFiles::importFillsTheFreeSlots()
{
    QFETCH(QList<Slot>, start);
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QList<Slot>, expected);
    QFETCH(QString, message);

    // Given a library and a palette file
    WindowUnderTest w(WindowUnderTest::library(start));
    QVERIFY(w.start());
    const QString path = m_dir->filePath(name);
    QVERIFY(writeFile(path, content));
    Dialog dialog;
    dialog.answer = path;
    dialog.answerFor(w);

    // When it is imported
    trigger(w, "MenuImportLibrary");

    // Then the new colours fill the free slots, in the file's order, saved
    QCOMPARE(slotsOf(w), expected);
    QCOMPARE(w.libraryBytes(), WindowUnderTest::library(expected));
    QCOMPARE(dialog.offered, QStringLiteral("Palettes (*.gpl *.css *.txt);;All files (*)"));
    // and what did not go in is said
    if (message.isEmpty()) {
        QVERIFY(w.messages().isEmpty());
    } else {
        QCOMPARE(w.messages().size(), 1);
        QCOMPARE(w.messages()[0].kind, frmMain::MessageKind::Mistake);
        QCOMPARE(w.messages()[0].text, message);
    }
}

void tst_PaletteFiles::refusedFileLeavesTheLibrary_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // null: no such file
    QTest::addColumn<QString>("cause");

    QTest::newRow("no colour") << "none.css" << QByteArray("body { color: red; }\n")
                               << "it holds no colour code (#RRGGBB or #RGB)";
    QTest::newRow("over 1 MiB") << "big.txt" << QByteArray("#FFD700\n").repeated(140000)
                                << "it is larger than 1 MiB";
    QTest::newRow("binary") << "picture.txt" << QByteArray("\x89PNG\r\n\x1A\n\0\0#FFD700", 17)
                            << "it is not a text file";
    QTest::newRow("gpl with a bad line")
        << "bad.gpl" << QByteArray("GIMP Palette\n255 215 0 gold\n255 215 gold\n")
        << "line 3 is not a colour of a GIMP palette (three numbers from 0 to 255, then a name): "
           "\"255 215 gold\"";
    QTest::newRow("gpl without its header") << "nohead.gpl" << QByteArray("255 215 0 gold\n")
                                            << "its first line is not \"GIMP Palette\", so it is no GIMP palette";
    QTest::newRow("missing") << "gone.gpl" << QByteArray() << "No such file or directory";
}

void tst_PaletteFiles::refusedFileLeavesTheLibrary()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, cause);

    const QByteArray start = WindowUnderTest::library(QList<Slot>{Tomato, Plum});
    WindowUnderTest w(start);
    QVERIFY(w.start());
    const QString path = m_dir->filePath(name);
    if (!content.isNull())
        QVERIFY(writeFile(path, content));
    Dialog dialog;
    dialog.answer = path;
    dialog.answerFor(w);

    trigger(w, "MenuImportLibrary");

    QCOMPARE(w.messages().size(), 1);
    QCOMPARE(w.messages()[0].kind, frmMain::MessageKind::Error);
    QCOMPARE(w.messages()[0].text, QStringLiteral("Cannot import \"%1\": %2.").arg(path, cause));
    QCOMPARE(slotsOf(w), (QList<Slot>{Tomato, Plum}));
    QCOMPARE(w.libraryBytes(), start);
}

void tst_PaletteFiles::roundTripGivesTheSameSlots_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("gpl") << "round.gpl";
    QTest::newRow("css") << "round.css";
    QTest::newRow("txt") << "round.txt";
}

void tst_PaletteFiles::roundTripGivesTheSameSlots()
{
    QFETCH(QString, name);
    // Twenty slots, with and without CSS names, black and white among them.
    const QList<Slot> twenty = QList<Slot>{Tomato, Dark, slotOf(0, 0, 0), slotOf(255, 255, 255), Plum}
                               + numbered(40, 15);
    WindowUnderTest w(WindowUnderTest::library(twenty));
    QVERIFY(w.start());
    Dialog dialog;
    dialog.answer = m_dir->filePath(name);
    dialog.answerFor(w);

    trigger(w, "MenuExportLibrary");
    if (name.endsWith(u".gpl")) {
        // What GIMP checks: its header, the column line, a colour line a slot.
        const QList<QByteArray> lines = readFile(dialog.answer).split('\n');
        QCOMPARE(lines.size(), 3 + 20 + 1);
        QCOMPARE(lines[0], QByteArray("GIMP Palette"));
        QCOMPARE(lines[1], QByteArray("Name: round"));
        QCOMPARE(lines[2], QByteArray("Columns: 5"));
        const QRegularExpression colour(QStringLiteral("^[ \\d]{3} [ \\d]{3} [ \\d]{3}\\t\\S.*$"));
        for (int i = 3; i < 23; ++i)
            QVERIFY2(colour.match(QString::fromUtf8(lines[i])).hasMatch(), lines[i].constData());
        QVERIFY(lines[23].isEmpty());
    }
    trigger(w, "MenuInitialize");
    QVERIFY(slotsOf(w).isEmpty());
    trigger(w, "MenuImportLibrary");

    QVERIFY(w.messages().isEmpty());
    QCOMPARE(slotsOf(w), twenty);
    QCOMPARE(w.libraryBytes(), WindowUnderTest::library(twenty));
}

void tst_PaletteFiles::importKeepsAnotherWindowsFavourites()
{
    // Given two windows on one file, and the second one's add saved while the
    // first has not followed the file yet
    WindowUnderTest first(WindowUnderTest::library(QList<Slot>{Tomato}));
    QVERIFY(first.start());
    WindowUnderTest second(WindowUnderTest::SameFileAs{first});
    QVERIFY(second.start());
    for (int c = 0; c < 3; ++c) {
        second.child<QScrollBar>(QStringLiteral("HScroll1_%1").arg(c))
            ->setValue(QList<int>{221, 160, 221}[c]);
    }
    trigger(second, "MenuAddLibrary");
    QCOMPARE(slotsOf(first), (QList<Slot>{Tomato}));

    // When the first imports a palette
    const QString path = m_dir->filePath(QStringLiteral("in.txt"));
    QVERIFY(writeFile(path, "#FFD700\n#DDA0DD\n#010203\n"));
    Dialog dialog;
    dialog.answer = path;
    dialog.answerFor(first);
    trigger(first, "MenuImportLibrary");

    // Then the other window's favourite is kept, and not added twice
    const QList<Slot> expected{Tomato, Plum, Gold, Dark};
    QCOMPARE(slotsOf(first), expected);
    QCOMPARE(first.libraryBytes(), WindowUnderTest::library(expected));
    QCOMPARE(first.messages().size(), 1);
    QCOMPARE(first.messages()[0].text, QStringLiteral("2 colours were added to the library and 1 was in it already."));
    // and the second window follows the file.
    QTRY_COMPARE(slotsOf(second), expected);
}

QTEST_MAIN(tst_PaletteFiles)
#include "tst_palettefiles.moc"
