/*
 * Qt Test cases for a colour library kept in a 20-line file of quoted hex and decimal codes. They
 * cover the field reader, the decimal-code parser, loading and saving, and the save commands that
 * reread the file and apply an add, delete, initialise or rewrite to what it holds now. A typical
 * test writes bytes into a fresh temporary file, builds a Library on that path, calls LoadLibrary,
 * and may change the file as another program would through changeFromOutside. It then calls a save
 * or followFile and compares the slots in memory and the file's bytes with what the row expects.
 * Entries are named by letters that slotOf maps to fixed colours, so expected files and slot lists
 * come from the same strings. Two helper programs started with QProcess, one saving and one
 * holding the lock, are killed partway to check what a killed writer or lock owner leaves behind.
 */
#include "colorcodes.h"
#include "library.h"
#include "libraryreader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// The end-marker line: a load stops at the first line whose decimal code is this blank-padded
// "0,0,0", which ColorOfDecimalCode rejects, unlike the filled black "000,000,000". The line is 29
// bytes: 9 for the quoted hex code, one comma, five blanks, 12 for the quoted decimal code and 2
// for CR LF, so twenty of them make the 580 bytes of an empty saved library.
const QByteArray EmptyLine = "\"#000000\",     \"     0,0,0\"\r\n";

// Builds one line in the layout the program writes: quoted hex code, comma, five blanks, quoted
// decimal code, CR LF. The codes go in unchecked, so rows can plant malformed or binary codes.
QByteArray line(const QByteArray &hex, const QByteArray &decimal)
{
    return '"' + hex + "\",     \"" + decimal + "\"\r\n";
}

// n end-marker lines; an n of zero or less gives an empty array, which fileOf relies on for twenty
// letters.
QByteArray emptyLines(int n)
{
    return EmptyLine.repeated(n);
}

// A line with another line end than CR LF.
QByteArray lineEndingIn(const QByteArray &hex, const QByteArray &decimal, const QByteArray &end)
{
    // chopped(2) drops the CR LF that line() always ends with, so only the given ending is left.
    return line(hex, decimal).chopped(2) + end;
}

// n filled lines, the i-th with hexadecimal code #0000ii.
QByteArray filledLines(int n)
{
    QByteArray lines;
    // With n of 30 the last line has blue 29, but a load reads only the first 20, whose last hex
    // code is #000013 for blue 19.
    for (int i = 0; i < n; ++i)
        lines += line(ColorCodes::HexadecimalCode(0, 0, i).toLatin1(),
                      ColorCodes::PaddedDecimalCode(0, 0, i).toLatin1());
    return lines;
}

// Library entries named by letters: 'A' is the first colour, 'B' the second.
LibrarySlot slotOf(char letter)
{
    // 'A' gives i = 1 and the channels (10, 1, 254), 'B' gives (20, 2, 253); the rows use letters
    // up to 'Y', whose red of 250 still fits a byte. All three fields come from the same channels,
    // so the addSeveral rows can compare slots the library builds from packed colours with these.
    const int i = letter - 'A' + 1;
    return {ColorCodes::HexadecimalCode(10 * i, i, 255 - i).toLatin1(),
            ColorCodes::PaddedDecimalCode(10 * i, i, 255 - i).toLatin1(),
            ColorCodes::ColorValue(10 * i, i, 255 - i)};
}

// Only the filled lines, with no end marker, so rows can append EmptyLine, BadLine or more lines
// to make files that stop, fail or run on.
QByteArray linesOf(const QByteArray &letters)
{
    QByteArray lines;
    for (const char letter : letters)
        lines += line(slotOf(letter).hexCode, slotOf(letter).decimalCode);
    return lines;
}

// The file the program writes for these entries.
QByteArray fileOf(const QByteArray &letters)
{
    // Pads with end markers to the 20 lines a save writes; twenty letters get no marker, which a
    // load accepts because reading stops once all 20 slots are filled.
    return linesOf(letters) + emptyLines(20 - int(letters.size()));
}

// The slots a library should hold for these letters, in order, for comparison with filledSlotsOf.
QList<LibrarySlot> slotsOf(const QByteArray &letters)
{
    QList<LibrarySlot> entries;
    for (const char letter : letters)
        entries << slotOf(letter);
    return entries;
}

// The packed colours of the entries, as an import gives them.
QList<quint32> colorsOf(const QByteArray &letters)
{
    QList<quint32> colors;
    for (const char letter : letters)
        colors << slotOf(letter).color;
    return colors;
}

// Collects only slots 0 to LibraryCount minus one; the tests check separately that the slots after
// them equal LibrarySlot::empty().
QList<LibrarySlot> filledSlotsOf(const Library &library)
{
    QList<LibrarySlot> entries;
    for (int i = 0; i < library.LibraryCount(); ++i)
        entries << library.slot(i);
    return entries;
}

// A line whose middle decimal group is "0x2" and so is no number. After filled lines it makes a
// read fail partway, once some slots have been read.
const QByteArray BadLine = line("#010203", "001,0x2,003");
// Sentinel for changeFromOutside that means delete the file. It is kept apart from a null array,
// which leaves the file alone, and an empty one, which truncates it.
const QByteArray Gone = "<the file is removed>";

} // namespace

// Qt Test runs each private slot as a test; a slot named X_data supplies the rows that X reads
// with QFETCH.
class tst_Library : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so each row starts in a
    // new empty directory with no file at m_file.
    void init();

    void readerFields_data();
    void readerFields();
    void colorOfDecimalCode_data();
    void colorOfDecimalCode();

    void load_data();
    void load();
    void loadStopsAtEndMarkerAndReadsNoFurther();
    void loadErrors_data();
    void loadErrors();
    void loadHostileFiles_data();
    void loadHostileFiles();

    void saveEmptyLibraryIs580Bytes();
    void saveRoundTripsTheBytesRead();
    void saveRefusesWriteProtectedFile();
    void saveIntoMissingFolderFails();
    void saveKilledMidwayLeavesOldOrNewFile();


    void deleteAndInitialise();

    void commandOnTheFileAsItIsNow_data();
    void commandOnTheFileAsItIsNow();
    void addSeveral_data();
    void addSeveral();
    void addSeveralThatFailsIsKept();
    void followFile_data();
    void followFile();
    void failedSaveIsAppliedAgainToAChangedFile();
    void lockLeftByAKilledProgramIsTakenAtOnce();
    void lockWithoutOwnerIsTakenOnceStale();
    void lockHeldByALiveProgramIsNeverBroken();

private:
    // Stands in for another program changing the library file between the load and the command
    // under test.
    void changeFromOutside(const QByteArray &outside);

    void writeLibrary(const QByteArray &bytes);
    QByteArray readLibrary() const;

    // Replacing the pointer in init destroys the previous QTemporaryDir, which by default removes
    // the directory and its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Path of color.lib inside m_dir; tests write and read it directly, bypassing Library.
    QString m_file;
};

void tst_Library::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_file = m_dir->filePath(QStringLiteral("color.lib"));
}

void tst_Library::writeLibrary(const QByteArray &bytes)
{
    QFile file(m_file);
    // WriteOnly truncates an existing file, so the bytes replace the whole file. A failed QVERIFY
    // or QCOMPARE here returns from this helper only, not from the calling test.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray tst_Library::readLibrary() const
{
    QFile file(m_file);
    // A missing file reads as an empty array, the same as an empty file; followFile tells the Gone
    // case apart with QFile::exists.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void tst_Library::readerFields_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<QByteArray>>("fields"); // all fields before the error
    // The line the reader is on when readField stops; every row ends in an error, even one that
    // runs cleanly to the end of data.
    QTest::addColumn<int>("errorLine");

    // Each row: the bytes to read, the fields read before the stop, and the line of the stop.
    QTest::newRow("standard line")
        << QByteArray("\"#FFA500\",     \"255,165,000\"\r\n")
        << QList<QByteArray>{"#FFA500", "255,165,000"} << 2;
    QTest::newRow("blanks before the comma")
        << QByteArray("\"#FFA500\"     ,\"255,165,000\"\r\n")
        << QList<QByteArray>{"#FFA500", "255,165,000"} << 2;
    QTest::newRow("quoted keeps commas and blanks")
        << QByteArray("\" a, b \",\"     0,0,0\"\r\n")
        << QList<QByteArray>{" a, b ", "     0,0,0"} << 2;
    // Unquoted fields split at every comma and lose their leading blanks, so the decimal code
    // becomes the three fields "255", "165" and "000".
    QTest::newRow("unquoted fields")
        << QByteArray("#FFA500,  255,165,000\r\n")
        << QList<QByteArray>{"#FFA500", "255", "165", "000"} << 2;
    QTest::newRow("unquoted loses trailing blanks")
        << QByteArray("abc   ,def\r\n") << QList<QByteArray>{"abc", "def"} << 2;
    QTest::newRow("empty fields at comma and line end")
        << QByteArray(",\r\n,x") << QList<QByteArray>{"", "", "", "x"} << 2;
    QTest::newRow("text after closing quote skipped")
        << QByteArray("\"a\"junk,\"b\"junk\r\n\"c\"")
        << QList<QByteArray>{"a", "b", "c"} << 2;
    QTest::newRow("lone LF ends a line")
        << QByteArray("a\nb\n") << QList<QByteArray>{"a", "b"} << 3;
    QTest::newRow("lone CR ends a line")
        << QByteArray("a\rb\r") << QList<QByteArray>{"a", "b"} << 3;
    QTest::newRow("no line end at all")
        << QByteArray("\"#010203\",\"001,002,003\"")
        << QList<QByteArray>{"#010203", "001,002,003"} << 1;
    QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{} << 1;
    QTest::newRow("blanks only") << QByteArray("   ") << QList<QByteArray>{} << 1;
    QTest::newRow("unbalanced quote") << QByteArray("\"abc,def\r\n")
                                      << QList<QByteArray>{} << 1;
    QTest::newRow("quote spanning lines counts them")
        << QByteArray("\"a\r\nb\nc\",x\r\n\"")
        << QList<QByteArray>{"a\r\nb\nc", "x"} << 4;
    // The explicit length of 7 keeps the leading NUL in the literal, and the field keeps the same
    // three bytes.
    QTest::newRow("NUL and high bytes kept")
        << QByteArray("\"\x00\xff\x80\",z", 7) << QList<QByteArray>{QByteArray("\x00\xff\x80", 3), "z"}
        << 1;
}

void tst_Library::readerFields()
{
    QFETCH(QByteArray, data);
    QFETCH(QList<QByteArray>, fields);
    QFETCH(int, errorLine);

    LibraryReader reader(data);
    QList<QByteArray> read;
    // readField gives an empty optional at the end of data or on a fault; the loop collects every
    // field before that.
    while (const auto field = reader.readField())
        read.append(*field);
    QCOMPARE(read, fields);
    // Reading to the end of data also leaves an error text set, so every row checks for one.
    QVERIFY(!reader.error().isEmpty());
    QCOMPARE(reader.line(), errorLine);
}

void tst_Library::colorOfDecimalCode_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<qint64>("color"); // -1: no colour
    // Red goes in the low byte: "255,165,000" packs as 0xFF, then 0xA5 shifted left 8, then 0,
    // giving 0x00A5FF.
    QTest::newRow("padded") << QByteArray("255,165,000") << qint64(0x00A5FF);
    QTest::newRow("black") << QByteArray("000,000,000") << qint64(0);
    // Blanks pad a group: " 25" is 0x19, " 16" is 0x10 and "  5" is 0x05, which pack to 0x051019.
    QTest::newRow("blanks in parts") << QByteArray(" 25, 16,  5") << qint64(0x051019);
    // 999 caps at 0xFF in the red byte and 300 at 0xFF in the blue byte, with nothing carried into
    // green.
    QTest::newRow("above 255 stays in its channel") << QByteArray("999,000,300")
                                                    << qint64(0xFF00FF);
    QTest::newRow("short code") << QByteArray("1,2,3") << qint64(-1);
    QTest::newRow("letters") << QByteArray("abc,000,000") << qint64(-1);
    QTest::newRow("sign") << QByteArray("-12,000,000") << qint64(-1);
    QTest::newRow("empty") << QByteArray() << qint64(-1);
    // The end marker's decimal code gives no colour, which is how a load tells it apart from
    // filled black.
    QTest::newRow("empty mark") << QByteArray("     0,0,0") << qint64(-1);
    // Red and green come from the leading groups and blue from the last three characters, so the
    // "xyz" between them is ignored and blue is 4.
    QTest::newRow("blue from the last three") << QByteArray("001,002,003xyz004") << qint64(0x040201);
}

void tst_Library::colorOfDecimalCode()
{
    QFETCH(QByteArray, code);
    QFETCH(qint64, color);
    const auto result = ColorOfDecimalCode(code);
    // The fallback 0xFFFFFFFF lies outside every expected colour here, so a missing value fails
    // the compare instead of passing as black.
    if (color < 0)
        QVERIFY(!result.has_value());
    else
        QCOMPARE(qint64(result.value_or(0xFFFFFFFF)), color);
}

void tst_Library::load_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QByteArray>>("hexCodes");
    QTest::addColumn<QList<quint32>>("colors");

    // Each row: the file bytes, the number of filled slots, and the hex code and packed colour of
    // each filled slot.
    QTest::newRow("empty library") << emptyLines(20) << 0 << QList<QByteArray>{}
                                   << QList<quint32>{};
    QTest::newRow("one slot") << line("#FFA500", "255,165,000") + emptyLines(19) << 1
                              << QList<QByteArray>{"#FFA500"} << QList<quint32>{0x00A5FF};
    QTest::newRow("black counts as filled")
        << line("#000000", "000,000,000") + emptyLines(19) << 1
        << QList<QByteArray>{"#000000"} << QList<quint32>{0};
    // The first line has a red hex code but the marker's decimal code, so it ends the library with
    // no slots and the green line after it is never read.
    QTest::newRow("end marker decided on the decimal code")
        << line("#FF0000", "     0,0,0") + line("#00FF00", "000,255,000") << 0
        << QList<QByteArray>{} << QList<quint32>{};
    // The hex code is kept as read while the colour comes from "255,000,000" as 0x0000FF, so the
    // two can disagree.
    QTest::newRow("hex shown as read, colour from decimal")
        << line("#123456", "255,000,000") + EmptyLine << 1 << QList<QByteArray>{"#123456"}
        << QList<quint32>{0x0000FF};
    QTest::newRow("marker alone, nothing after")
        << line("#010101", "001,001,001") + EmptyLine << 1 << QList<QByteArray>{"#010101"}
        << QList<quint32>{0x010101};
    QByteArray full;
    QList<QByteArray> hexes;
    QList<quint32> colors;
    // The i-th line holds red i, and with red in the low byte its packed colour is simply i.
    for (int i = 0; i < 20; ++i) {
        const QByteArray hex = ColorCodes::HexadecimalCode(i, 0, 0).toLatin1();
        full += line(hex, ColorCodes::PaddedDecimalCode(i, 0, 0).toLatin1());
        hexes << hex;
        colors << quint32(i);
    }
    QTest::newRow("twenty filled, nothing after") << full << 20 << hexes << colors;
    // Reading stops after the twentieth slot, so the unterminated quote that follows is never
    // parsed and the load succeeds.
    QTest::newRow("twenty filled, garbage after") << full + "\"unterminated" << 20 << hexes
                                                  << colors;
}

void tst_Library::load()
{
    QFETCH(QByteArray, file);
    QFETCH(int, count);
    QFETCH(QList<QByteArray>, hexCodes);
    QFETCH(QList<quint32>, colors);

    writeLibrary(file);
    Library library(m_file);
    // LoadLibrary gives an empty optional on success, and otherwise an error with a line number
    // and a text.
    const auto error = library.LoadLibrary();
    QVERIFY2(!error, error ? qPrintable(error->what) : "");
    QCOMPARE(int(library.LibraryCount()), count);
    // Checks all SlotCount slots: the filled ones against the row, and the rest against
    // LibrarySlot::empty().
    for (int i = 0; i < Library::SlotCount; ++i) {
        const LibrarySlot &slot = library.slot(i);
        if (i < count) {
            QVERIFY(!slot.isEmpty());
            QCOMPARE(slot.hexCode, hexCodes[i]);
            QCOMPARE(slot.color, colors[i]);
        } else {
            QCOMPARE(slot, LibrarySlot::empty());
        }
    }
}

void tst_Library::loadStopsAtEndMarkerAndReadsNoFurther()
{
    // Filled lines after the marker are ignored, and the next save drops them.
    writeLibrary(line("#FFA500", "255,165,000") + EmptyLine + line("#00FF00", "000,255,000")
                 + "garbage that is never read \"");
    Library library(m_file);
    QVERIFY(!library.LoadLibrary());
    // Only the slot before the marker is loaded, even though a filled line and unparsed text
    // follow it.
    QCOMPARE(library.LibraryCount(), qint16(1));
    QVERIFY(!library.saveRewrite().error);
    // The rewrite writes that one slot and 19 markers, so the lines after the marker are gone from
    // the file.
    QCOMPARE(readLibrary(), line("#FFA500", "255,165,000") + emptyLines(19));
}

void tst_Library::loadErrors_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("errorLine");
    QTest::newRow("three lines and nothing more")
        << line("#010101", "001,001,001") + line("#020202", "002,002,002")
               + line("#030303", "003,003,003")
        << 4;
    QTest::newRow("empty file") << QByteArray() << 1;
    QTest::newRow("decimal part not a number") << line("#FFA500", "25x,165,000") << 1;
    // "1,2,3" is too short for a decimal code, so the second line fails.
    QTest::newRow("second line bad") << line("#FFA500", "255,165,000") + line("#1", "1,2,3") << 2;
    QTest::newRow("unbalanced quote") << QByteArray("\"#FFA500,     \"255") << 1;
    QTest::newRow("hex field only") << QByteArray("\"#FFA500\"") << 1;
}

void tst_Library::loadErrors()
{
    QFETCH(QByteArray, file);
    QFETCH(int, errorLine);
    writeLibrary(file);
    Library library(m_file);
    const auto error = library.LoadLibrary();
    QVERIFY(error.has_value());
    // The error carries the line the reader was on when it failed, counted as in the readerFields
    // rows.
    QCOMPARE(error->line, errorLine);
    QVERIFY(!error->what.isEmpty());
}

void tst_Library::loadHostileFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("count");       // -1: the load fails
    // Checked only when the load fails; rows that load give 0.
    QTest::addColumn<int>("errorLine");
    QTest::addColumn<QByteArray>("lastHex"); // hex code of the last filled slot

    // One mebibyte of 'A', used as an oversized hex code.
    const QByteArray megabyte(1 << 20, 'A');
    QTest::newRow("empty file") << QByteArray() << -1 << 1 << QByteArray();
    QTest::newRow("NUL bytes only") << QByteArray(64, '\0') << -1 << 1 << QByteArray();
    // The 7-byte length keeps the NULs, and the stored hex code holds all of them rather than
    // ending at the first.
    QTest::newRow("NUL bytes in the hex code kept")
        << line(QByteArray("#\0\0\0\0\0\0", 7), "001,002,003") + EmptyLine << 1 << 0
        << QByteArray("#\0\0\0\0\0\0", 7);
    QTest::newRow("NUL bytes in the decimal code")
        << line("#010203", QByteArray("001,\0\0\0,003", 11)) + EmptyLine << -1 << 1
        << QByteArray();
    QTest::newRow("megabyte hex code kept")
        << line(megabyte, "001,002,003") + EmptyLine << 1 << 0 << megabyte;
    QTest::newRow("megabyte without separators") << QByteArray(1 << 20, 'x') << -1 << 1
                                                 << QByteArray();
    // Fields are read in pairs whatever the line ends: two filled pairs, then the marker pair, end
    // the library at two slots.
    QTest::newRow("no line ends, entries joined by commas")
        << QByteArray("\"#010101\",\"001,001,001\",\"#020202\",\"002,002,002\","
                      "\"#000000\",\"     0,0,0\"")
        << 2 << 0 << QByteArray("#020202");
    // After a closing quote everything up to the next comma is skipped, here
    // the whole second hex code, so the entries slip by one field.
    QTest::newRow("no line ends, entries run together")
        << QByteArray("\"#010101\",\"001,001,001\"\"#020202\",\"002,002,002\"") << -1 << 1
        << QByteArray();
    QTest::newRow("lone CR ends a line")
        << lineEndingIn("#000001", "000,000,001", "\r") + lineEndingIn("#000002", "000,000,002", "\r")
               + lineEndingIn("#000003", "000,000,003", "\r")
        << -1 << 4 << QByteArray();
    QTest::newRow("lone LF ends a line")
        << lineEndingIn("#000001", "000,000,001", "\n") + lineEndingIn("#000002", "000,000,002", "\n")
               + lineEndingIn("#000003", "1,2,3", "\n")
        << -1 << 3 << QByteArray();
    // Three filled lines with three kinds of ending, then a marker ended by LF, load as three
    // slots.
    QTest::newRow("CR, LF and CR LF mixed")
        << lineEndingIn("#000001", "000,000,001", "\r") + lineEndingIn("#000002", "000,000,002", "\n")
               + line("#000003", "000,000,003") + lineEndingIn("#000000", "     0,0,0", "\n")
        << 3 << 0 << QByteArray("#000003");
    // The first quoted field runs to the quote that opens the decimal code;
    // what is left of that, "165", is no decimal code.
    QTest::newRow("unbalanced quote in the first line")
        << QByteArray("\"#FFA500,     \"255,165,000\"\r\n") + emptyLines(19) << -1 << 1
        << QByteArray();
    QTest::newRow("quote never closed after a filled line")
        << line("#FFA500", "255,165,000") + "\"#FFA500,     255,165,000\r\n" << -1 << 2
        << QByteArray();
    // Only the first 20 of the 30 lines are read; the last one kept is #000013 for blue 19.
    QTest::newRow("thirty filled lines") << filledLines(30) << 20 << 0 << QByteArray("#000013");
    QTest::newRow("non-ASCII bytes in the hex code kept")
        << line("#\xC3\xA9\xFF\x80", "255,000,000") + EmptyLine << 1 << 0
        << QByteArray("#\xC3\xA9\xFF\x80");
    QTest::newRow("non-ASCII digits in the decimal code") // full-width 255 in UTF-8
        << line("#FF0000", "\xEF\xBC\x92\xEF\xBC\x95\xEF\xBC\x95,000,000") + EmptyLine << -1 << 1
        << QByteArray();
}

void tst_Library::loadHostileFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, count);
    QFETCH(int, errorLine);
    QFETCH(QByteArray, lastHex);

    writeLibrary(file);
    Library library(m_file);
    const auto error = library.LoadLibrary();
    // A count below zero marks a row whose load must fail on errorLine with an error text.
    if (count < 0) {
        QVERIFY(error.has_value());
        QCOMPARE(error->line, errorLine);
        QVERIFY(!error->what.isEmpty());
        return;
    }
    QVERIFY2(!error, error ? qPrintable(error->what) : "");
    QCOMPARE(int(library.LibraryCount()), count);
    // Every row that loads has at least one slot, so count - 1 is a valid index.
    QCOMPARE(library.slot(count - 1).hexCode, lastHex);
    for (int i = count; i < Library::SlotCount; ++i)
        QCOMPARE(library.slot(i), LibrarySlot::empty());
}

void tst_Library::saveEmptyLibraryIs580Bytes()
{
    Library library(m_file); // no file yet: saving creates it
    QVERIFY(!library.saveRewrite().error);
    const QByteArray bytes = readLibrary();
    // 20 marker lines of 29 bytes each make 580.
    QCOMPARE(bytes.size(), 580);
    QCOMPARE(bytes, emptyLines(20));
}

void tst_Library::saveRoundTripsTheBytesRead()
{
    // Whatever 8-bit text the codes hold is written back unchanged.
    const QByteArray odd = line(QByteArray("#\xe9\xff\x01 x", 6), "255,165,000")
                           + line("", "001,002,003") + line("#0A0B0C", " 10, 11, 12");
    // The first hex code holds non-ASCII and control bytes, the second is empty, and the third
    // decimal code uses blanks instead of zeros; all three still load as slots.
    writeLibrary(odd + emptyLines(17));
    Library library(m_file);
    QVERIFY(!library.LoadLibrary());
    QCOMPARE(library.LibraryCount(), qint16(3));
    QVERIFY(!library.saveRewrite().error);
    // The file comes back byte for byte, so a save writes the codes as read rather than rebuilding
    // them from the colour.
    QCOMPARE(readLibrary(), odd + emptyLines(17));
}

void tst_Library::saveRefusesWriteProtectedFile()
{
    writeLibrary(emptyLines(20));
    Library library(m_file);
    QVERIFY(!library.LoadLibrary());
    // Read permission only, so opening the file for writing fails.
    QVERIFY(QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    // The add fails to save but stays on the library's slots, as the count below shows.
    QVERIFY(library.saveAdd({"#FFFFFF", "255,255,255", 0xFFFFFF}).error.has_value());
    QCOMPARE(readLibrary(), emptyLines(20));
    // The slot is kept, so a save after the file is writable again succeeds.
    QCOMPARE(library.LibraryCount(), qint16(1));
    QVERIFY(QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(!library.saveRewrite().error);
    QCOMPARE(readLibrary(), line("#FFFFFF", "255,255,255") + emptyLines(19));
}

void tst_Library::saveIntoMissingFolderFails()
{
    // The folder "gone" is never created, so opening the file for writing fails.
    Library library(m_dir->filePath(QStringLiteral("gone/color.lib")));
    const auto error = library.saveRewrite().error;
    QVERIFY(error.has_value());
    QVERIFY(!error->what.isEmpty());
}

void tst_Library::saveKilledMidwayLeavesOldOrNewFile()
{
    // Two libraries of very different lengths, so that a file cut short, or one
    // library written over part of the other, is neither of them.
    const QByteArray small = emptyLines(20);
    // Each big line has a 4000-byte hex code, so the big version runs to about 80 KB against the
    // small one's 580 bytes.
    QByteArray big;
    for (int i = 0; i < Library::SlotCount; ++i)
        big += line("#" + QByteArray(4000, char('A' + i)), ColorCodes::PaddedDecimalCode(i, i, i).toLatin1());
    const QString smallFile = m_dir->filePath(QStringLiteral("small.lib"));
    const QString bigFile = m_dir->filePath(QStringLiteral("big.lib"));
    // Both versions are written to files of their own, whose paths are handed to the saver.
    for (const auto &[name, bytes] : {std::pair{smallFile, small}, std::pair{bigFile, big}}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // The library file starts as the small version.
    writeLibrary(small);

    QRandomGenerator random(4217); // the same kill moments on every run
    int smallSeen = 0;
    int bigSeen = 0;
    for (int kill = 0; kill < 50; ++kill) {
        QProcess saver;
        // The saver gets the library path and then the two source files. Waiting for its first
        // output makes the kill land after it has started.
        saver.start(QStringLiteral(LIBRARYSAVER_PATH), {m_file, smallFile, bigFile});
        QVERIFY2(saver.waitForReadyRead(10000), saver.readAllStandardError().constData());
        // usleep takes microseconds, so the wait before the kill is between 0 and just under 20
        // ms.
        QThread::usleep(random.bounded(20000));
        saver.kill();
        QVERIFY(saver.waitForFinished(10000));
        // Killed while saving, not stopped by a failing save.
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        const QByteArray bytes = readLibrary();
        // Anything but an exact copy of one version means a kill left a partly written file.
        QVERIFY2(bytes == small || bytes == big,
                 qPrintable(QStringLiteral("kill %1 left %2 bytes").arg(kill).arg(bytes.size())));
        Library library(m_file);
        QVERIFY(!library.LoadLibrary());
        // The small version loads with no slots and the big one with all 20, so the loaded count
        // must match the bytes.
        QCOMPARE(int(library.LibraryCount()), bytes == small ? 0 : 20);
        // Adds one to whichever counter the bytes matched.
        ++(bytes == small ? smallSeen : bigSeen);
    }
    // The kills fell into both phases of the saver's loop.
    QVERIFY(smallSeen > 0);
    QVERIFY(bigSeen > 0);
}

void tst_Library::deleteAndInitialise()
{
    // No file exists yet; the first saveAdd creates it.
    Library library(m_file);
    for (const char *c : {"A", "B", "C"})
        QVERIFY(!library.saveAdd({QByteArray("#") + c, "001,002,003", 0x030201}).error);
    // saveDelete takes an index and the slot expected there; the slots after it move up one place,
    // so "#C" ends at index 1.
    QVERIFY(!library.saveDelete(1, library.slot(1)).error);
    QCOMPARE(library.LibraryCount(), qint16(2));
    QCOMPARE(library.slot(0).hexCode, QByteArray("#A"));
    QCOMPARE(library.slot(1).hexCode, QByteArray("#C"));
    QVERIFY(library.slot(2).isEmpty());
    QCOMPARE(library.slot(19), LibrarySlot::empty());
    QVERIFY(!library.saveInitialise().error);
    QCOMPARE(library.LibraryCount(), qint16(0));
    for (int i = 0; i < Library::SlotCount; ++i)
        QCOMPARE(library.slot(i), LibrarySlot::empty());
}

void tst_Library::changeFromOutside(const QByteArray &outside)
{
    // Three cases: Gone deletes the file, a null array leaves it alone, and any other array, even
    // an empty one, replaces its contents.
    if (outside == Gone)
        QVERIFY(QFile::remove(m_file));
    else if (!outside.isNull())
        writeLibrary(outside);
}

void tst_Library::commandOnTheFileAsItIsNow_data()
{
    QTest::addColumn<QByteArray>("start");   // letters, read at start
    QTest::addColumn<QByteArray>("outside"); // null: the file is left alone
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("expected"); // letters
    // Whether the save reported the library full.
    QTest::addColumn<bool>("full");

    // Twenty letters fill every slot.
    const QByteArray twenty = "ABCDEFGHIJKLMNOPQRST";
    const QByteArray none;
    // Each row: the letters loaded, the file another program writes afterwards, the command, and
    // the letters the library and the file must hold after the save.
    QTest::newRow("add, file as read") << QByteArray("AB") << none << "add C" << QByteArray("ABC") << false;
    // The file gained D, so C goes after the file's three slots rather than after the two the
    // library read.
    QTest::newRow("add after an add elsewhere")
        << QByteArray("AB") << fileOf("ABD") << "add C" << QByteArray("ABDC") << false;
    QTest::newRow("add after a delete elsewhere")
        << QByteArray("AB") << fileOf("B") << "add C" << QByteArray("BC") << false;
    QTest::newRow("add after an initialise elsewhere")
        << QByteArray("AB") << fileOf("") << "add C" << QByteArray("C") << false;
    // The library read 19 slots but the file now holds 20, so the add reports full and writes
    // nothing.
    QTest::newRow("add after the file was filled elsewhere")
        << twenty.first(19) << fileOf(twenty) << "add U" << twenty << true;
    // With no file to read, the add is applied to the slots in memory.
    QTest::newRow("add, the file removed") << QByteArray("AB") << Gone << "add C" << QByteArray("ABC") << false;
    QTest::newRow("add, the file emptied")
        << QByteArray("AB") << QByteArray("") << "add C" << QByteArray("ABC") << false;
    // What the file holds before a line that does not read is kept too.
    QTest::newRow("add, a line read before a bad one")
        << QByteArray("AB") << linesOf("D") + BadLine << "add C" << QByteArray("ABDC") << false;
    // With a line that fails, the slots in memory are kept and the file's slots read before the
    // failure are added after them unless already held: in the row above D joins to give ABDC,
    // while here B and A are held, so only C is added.
    QTest::newRow("add, the lines before a bad one shown already")
        << QByteArray("AB") << linesOf("BA") + BadLine << "add C" << QByteArray("ABC") << false;
    // Only the slots before the marker count: B is dropped because the file lacks it, and E after
    // the marker is ignored.
    QTest::newRow("add, lines after the end marker")
        << QByteArray("AB") << linesOf("AD") + EmptyLine + linesOf("E") << "add C"
        << QByteArray("ADC") << false;
    QTest::newRow("delete, file as read")
        << QByteArray("ABC") << none << "delete 1 B" << QByteArray("AC") << false;
    // B now sits at index 0 of the file, and that copy is deleted, so a delete follows the slot's
    // content, not only its index.
    QTest::newRow("delete of a slot moved up elsewhere")
        << QByteArray("ABC") << fileOf("BC") << "delete 1 B" << QByteArray("C") << false;
    // B is no longer in the file, so the delete changes nothing.
    QTest::newRow("delete of a colour deleted elsewhere")
        << QByteArray("ABC") << fileOf("AC") << "delete 1 B" << QByteArray("AC") << false;
    // D now at index 1 differs from B, so it is not deleted.
    QTest::newRow("delete of a colour whose place another took")
        << QByteArray("AB") << fileOf("AD") << "delete 1 B" << QByteArray("AD") << false;
    // The file holds B at indexes 0 and 2; the one nearer index 3 is deleted, leaving B and C.
    QTest::newRow("delete of one of two copies: the nearer")
        << QByteArray("ABCB") << fileOf("BCB") << "delete 3 B" << QByteArray("BC") << false;
    QTest::newRow("delete, the file removed")
        << QByteArray("ABC") << Gone << "delete 1 B" << QByteArray("AC") << false;
    // Initialise ignores whatever the file holds and leaves no slots.
    QTest::newRow("initialise, whatever the file holds")
        << QByteArray("A") << fileOf("AD") << "initialise" << QByteArray() << false;
    QTest::newRow("rewrite, file as read") << QByteArray("AB") << none << "rewrite" << QByteArray("AB") << false;
    // The library read no slots, but the rewrite takes the two the file now holds.
    QTest::newRow("rewrite takes the file's slots")
        << QByteArray() << fileOf("AB") << "rewrite" << QByteArray("AB") << false;
    // The same two slots, with the blanks before the comma instead of after it.
    QByteArray otherLayout;
    for (const char letter : {'A', 'B'})
        otherLayout += '"' + slotOf(letter).hexCode + "\"     ,\"" + slotOf(letter).decimalCode + "\"\r\n";
    QTest::newRow("rewrite writes the file's slots in the program's layout")
        << QByteArray("AB") << otherLayout + emptyLines(18) << "rewrite" << QByteArray("AB") << false;
    // As with add, the file's slot read before the bad line joins the slot held in memory.
    QTest::newRow("rewrite, a line read before a bad one")
        << QByteArray("A") << linesOf("B") + BadLine << "rewrite" << QByteArray("AB") << false;
    QTest::newRow("rewrite, the file removed")
        << QByteArray("AB") << Gone << "rewrite" << QByteArray("AB") << false;
}

void tst_Library::commandOnTheFileAsItIsNow()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, outside);
    QFETCH(QString, command);
    QFETCH(QByteArray, expected);
    QFETCH(bool, full);

    // Given a library read from its file, and the file changed since by another
    // program, or not
    writeLibrary(fileOf(start));
    Library library(m_file);
    QVERIFY(!library.LoadLibrary());
    changeFromOutside(outside);
    const QByteArray fileBefore = readLibrary();

    // When a command is saved
    const QStringList words = command.split(u' ');
    // The command is parsed from the row: "add X", "delete index X" or "initialise", and anything
    // else is a rewrite.
    LibrarySaveResult result;
    if (words[0] == u"add")
        result = library.saveAdd(slotOf(words[1][0].toLatin1()));
    else if (words[0] == u"delete")
        result = library.saveDelete(words[1].toInt(), slotOf(words[2][0].toLatin1()));
    else if (words[0] == u"initialise")
        result = library.saveInitialise();
    else
        result = library.saveRewrite();

    // Then it was applied to what the file held, and the file holds the result
    QVERIFY2(!result.error, result.error ? qPrintable(result.error->what) : "");
    QCOMPARE(result.full, full);
    // The slots in memory and, below, the bytes on disk are both compared with the expected
    // letters.
    QCOMPARE(filledSlotsOf(library), slotsOf(expected));
    for (int i = library.LibraryCount(); i < Library::SlotCount; ++i)
        QCOMPARE(library.slot(i), LibrarySlot::empty());
    // An add that found the library full writes nothing.
    QCOMPARE(readLibrary(), full ? fileBefore : fileOf(expected));
    // The lock file taken for the save is gone once the save returns.
    QVERIFY(!QFile::exists(library.lockFileName()));
}

void tst_Library::addSeveral_data()
{
    QTest::addColumn<QByteArray>("start");   // letters, read at start
    QTest::addColumn<QByteArray>("outside"); // null: the file is left alone
    QTest::addColumn<QByteArray>("adding");  // letters
    QTest::addColumn<QByteArray>("expected"); // letters
    QTest::addColumn<QList<int>>("counts");   // added, already there, not fitted, repeated

    const QByteArray twenty = "ABCDEFGHIJKLMNOPQRST";
    const QByteArray none;
    // Each row: the letters loaded, the outside change, the letters whose colours are added, the
    // letters expected, and the four counts.
    QTest::newRow("into an empty library") << QByteArray() << none << QByteArray("ABC")
                                           << QByteArray("ABC") << QList<int>{3, 0, 0, 0};
    // BCCAD onto AB: B is held, C added, C repeated, A held and D added, giving the counts 2, 2,
    // 0, 1 and the slots ABCD.
    QTest::newRow("colours held already, and given twice")
        << QByteArray("AB") << none << QByteArray("BCCAD") << QByteArray("ABCD") << QList<int>{2, 2, 0, 1};
    // 17 filled slots leave three free: U, V and W go in, and X and Y do not fit.
    QTest::newRow("more than the free slots")
        << twenty.first(17) << none << QByteArray("UVWXY") << twenty.first(17) + "UVW"
        << QList<int>{3, 0, 2, 0};
    // The file already holds X and Y, so Y counts as held and only B and C are added, after them.
    QTest::newRow("the other window's adds kept, its colours not added twice")
        << QByteArray("A") << fileOf("AXY") << QByteArray("BYC") << QByteArray("AXYBC")
        << QList<int>{2, 1, 0, 0};
    QTest::newRow("the other window's delete kept")
        << QByteArray("AB") << fileOf("B") << QByteArray("C") << QByteArray("BC") << QList<int>{1, 0, 0, 0};
    // The file is full, so both colours count as not fitted and the library takes the file's
    // twenty slots.
    QTest::newRow("the file filled elsewhere")
        << twenty.first(18) << fileOf(twenty) << QByteArray("UV") << twenty << QList<int>{0, 0, 2, 0};
    QTest::newRow("nothing new") << QByteArray("AB") << none << QByteArray("BA") << QByteArray("AB")
                                 << QList<int>{0, 2, 0, 0};
    // A repeat is counted once, whether its colour went in, was held or did not fit.
    QTest::newRow("repeats in a full library") << twenty << none << QByteArray("UUV") << twenty
                                               << QList<int>{0, 0, 2, 1};
    // A added, two repeats of A, then B added: counts 2, 0, 0, 2.
    QTest::newRow("repeats of an added colour") << QByteArray() << none << QByteArray("AAAB")
                                                << QByteArray("AB") << QList<int>{2, 0, 0, 2};
    QTest::newRow("repeats of a held colour") << QByteArray("A") << none << QByteArray("AA")
                                              << QByteArray("A") << QList<int>{0, 1, 0, 1};
}

void tst_Library::addSeveral()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, outside);
    QFETCH(QByteArray, adding);
    QFETCH(QByteArray, expected);
    QFETCH(QList<int>, counts);

    // Given a library read from its file, and the file changed since by another
    // program, or not
    writeLibrary(fileOf(start));
    Library library(m_file);
    QVERIFY(!library.LoadLibrary());
    changeFromOutside(outside);
    const QByteArray fileBefore = readLibrary();

    // When several colours are added at once
    const LibrarySaveResult result = library.saveAddSeveral(colorsOf(adding));

    // Then the new ones went to the free slots of what the file held, in order
    QVERIFY2(!result.error, result.error ? qPrintable(result.error->what) : "");
    // Even the rows that find the file full report full as false; the colours that do not fit are
    // counted in notFitted instead.
    QVERIFY(!result.full);
    // Compared as one list, so a failure shows all four counts in row order.
    QCOMPARE((QList<int>{result.added, result.alreadyThere, result.notFitted, result.repeated}), counts);
    QCOMPARE(filledSlotsOf(library), slotsOf(expected));
    // and the file holds them; an add that adds nothing writes nothing.
    QCOMPARE(readLibrary(), counts[0] > 0 ? fileOf(expected) : fileBefore);
    QVERIFY(!QFile::exists(library.lockFileName()));
}

void tst_Library::addSeveralThatFailsIsKept()
{
    // Given an add of several colours that could not be saved
    writeLibrary(fileOf("A"));
    Library library(m_file);
    QVERIFY(!library.LoadLibrary());
    // Read permission only, so the save fails after the slots in memory have changed.
    QVERIFY(QFile::setPermissions(m_file, QFileDevice::ReadOwner));
    const LibrarySaveResult failed = library.saveAddSeveral(colorsOf("BC"));
    QVERIFY(failed.error.has_value());
    // The failed save still reports both colours as added, because they stay on the library's
    // slots.
    QCOMPARE(failed.added, 2);
    QCOMPARE(readLibrary(), fileOf("A"));

    // When another program adds D, and the file may be written again
    QVERIFY(QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    writeLibrary(fileOf("AD"));

    // Then the next save writes D and the colours not saved before
    QVERIFY(!library.saveRewrite().error);
    // The rewrite reads the file with D and applies the unsaved adds after it, giving ADBC.
    QCOMPARE(readLibrary(), fileOf("ADBC"));
}

void tst_Library::followFile_data()
{
    QTest::addColumn<QByteArray>("outside"); // null: the file is left alone
    // What the first followFile call returns.
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QByteArray>("expected"); // letters

    // Each row: the outside change, whether followFile reports a change, and the letters the
    // library then holds.
    QTest::newRow("file as read") << QByteArray() << false << QByteArray("AB");
    QTest::newRow("other slots") << fileOf("CDE") << true << QByteArray("CDE");
    QTest::newRow("emptied by an initialise") << fileOf("") << true << QByteArray();
    QTest::newRow("lines after the end marker")
        << linesOf("C") + EmptyLine + linesOf("D") << true << QByteArray("C");
    // The file lacks the 18 trailing markers but holds the same two slots, so no change is
    // reported: followFile compares slots, not bytes.
    QTest::newRow("same slots, other bytes") << linesOf("AB") + EmptyLine << false << QByteArray("AB");
    // A removed, emptied, failing or unfinished file is not followed; the library keeps A and B
    // and reports no change.
    QTest::newRow("removed") << Gone << false << QByteArray("AB");
    QTest::newRow("empty") << QByteArray("") << false << QByteArray("AB");
    QTest::newRow("a bad line") << linesOf("C") + BadLine << false << QByteArray("AB");
    // Three filled lines with no marker and fewer than 20 slots fail to read, as in loadErrors, so
    // they are not followed.
    QTest::newRow("ends early") << linesOf("CDE") << false << QByteArray("AB");
}

void tst_Library::followFile()
{
    QFETCH(QByteArray, outside);
    QFETCH(bool, changed);
    QFETCH(QByteArray, expected);

    writeLibrary(fileOf("AB"));
    Library library(m_file);
    QVERIFY(!library.LoadLibrary());
    changeFromOutside(outside);

    QCOMPARE(library.followFile(), changed);
    QCOMPARE(filledSlotsOf(library), slotsOf(expected));
    for (int i = library.LibraryCount(); i < Library::SlotCount; ++i)
        QCOMPARE(library.slot(i), LibrarySlot::empty());
    // Following never writes.
    if (outside != Gone)
        QCOMPARE(readLibrary(), outside.isNull() ? fileOf("AB") : outside);
    else
        QVERIFY(!QFile::exists(m_file));
    // A second call, with the file unchanged since the first, reports no change.
    QCOMPARE(library.followFile(), false);
}

void tst_Library::failedSaveIsAppliedAgainToAChangedFile()
{
    // Given A, B and C, and the delete of B not saved: the file is read-only
    writeLibrary(fileOf("ABC"));
    Library library(m_file);
    QVERIFY(!library.LoadLibrary());
    QVERIFY(QFile::setPermissions(m_file, QFileDevice::ReadOwner));
    // The delete fails to save, but B is already gone from the slots in memory.
    const LibrarySaveResult failed = library.saveDelete(1, slotOf('B'));
    QVERIFY(failed.error.has_value());
    QCOMPARE(filledSlotsOf(library), slotsOf("AC"));
    QCOMPARE(readLibrary(), fileOf("ABC"));

    // When another program deletes A and adds D
    QVERIFY(QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    writeLibrary(fileOf("BCD"));

    // Then the library follows with B still deleted
    QVERIFY(library.followFile());
    // The library takes C and D from the file and again leaves out B, which the other program
    // kept.
    QCOMPARE(filledSlotsOf(library), slotsOf("CD"));

    // and the next save writes that, once; the save after it no longer
    // deletes the B that another program adds again
    QVERIFY(!library.saveAdd(slotOf('E')).error);
    // The add writes the unsaved delete and E together.
    QCOMPARE(readLibrary(), fileOf("CDE"));
    // Another program adds B back.
    writeLibrary(fileOf("CDEB"));
    QVERIFY(!library.saveRewrite().error);
    // The rewrite keeps that B: the delete, once saved, is no longer applied.
    QCOMPARE(readLibrary(), fileOf("CDEB"));
}

void tst_Library::lockLeftByAKilledProgramIsTakenAtOnce()
{
    // Given a lock left by a program killed while it held it
    writeLibrary(fileOf("A"));
    QProcess holder;
    // The holder takes the library's lock and reports on its output; killing it while it holds the
    // lock leaves the lock file behind.
    holder.start(QStringLiteral(LOCKHOLDER_PATH), {m_file});
    QVERIFY2(holder.waitForReadyRead(10000), holder.readAllStandardError().constData());
    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
    Library library(m_file);
    QVERIFY(QFile::exists(library.lockFileName()));
    // Loading succeeds with the lock file present.
    QVERIFY(!library.LoadLibrary());

    // When the library saves an add
    QElapsedTimer clock;
    clock.start();
    const LibrarySaveResult result = library.saveAdd(slotOf('B'));

    // Then the lock was taken over for its owner is gone, before it grew stale
    QVERIFY2(!result.error, result.error ? qPrintable(result.error->what) : "");
    // Taking over the lock must not wait out StaleLockMilliseconds, since its owner has ended.
    QVERIFY2(clock.elapsed() < Library::StaleLockMilliseconds, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(readLibrary(), fileOf("AB"));
    QVERIFY(!QFile::exists(library.lockFileName()));
}

void tst_Library::lockWithoutOwnerIsTakenOnceStale()
{
    // Given an empty lock file, as a program killed right after it created the
    // file leaves it: no owner to ask
    writeLibrary(fileOf("A"));
    Library library(m_file);
    QVERIFY(!library.LoadLibrary());
    // An empty lock file, created and closed at once: it names no owner, so only its age lets a
    // save take it.
    QFile lock(library.lockFileName());
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();

    // When the library saves an add
    const LibrarySaveResult result = library.saveAdd(slotOf('B'));

    // Then the save went through once the lock was stale
    QVERIFY2(!result.error, result.error ? qPrintable(result.error->what) : "");
    // No time bound is set: the save may wait until the lock counts as stale before it writes.
    QCOMPARE(readLibrary(), fileOf("AB"));
    QVERIFY(!QFile::exists(library.lockFileName()));
}

void tst_Library::lockHeldByALiveProgramIsNeverBroken()
{
    // Given a lock held by a running program for longer than the stale time
    writeLibrary(fileOf("A"));
    Library library(m_file);
    QVERIFY(!library.LoadLibrary());
    QProcess holder;
    // Unlike the killed holder, this one keeps running while the save is tried.
    holder.start(QStringLiteral(LOCKHOLDER_PATH), {m_file});
    QVERIFY2(holder.waitForReadyRead(10000), holder.readAllStandardError().constData());

    // When the library saves an add
    const LibrarySaveResult result = library.saveAdd(slotOf('B'));

    // Then the save fails and says why, the file is left alone, and the add
    // stays on the slots
    QVERIFY(result.error.has_value());
    // The error text names the lock file.
    QVERIFY2(result.error->what.contains(library.lockFileName()), qPrintable(result.error->what));
    QCOMPARE(readLibrary(), fileOf("A"));
    // The add stays in memory even though the file was left as it was.
    QCOMPARE(filledSlotsOf(library), slotsOf("AB"));

    // When the program has ended and the library saves again
    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
    // With the holder ended the lock is free, and the rewrite writes the add still held in memory.
    QVERIFY(!library.saveRewrite().error);

    // Then the add is saved
    QCOMPARE(readLibrary(), fileOf("AB"));
}

// QProcess needs an application object.
QTEST_GUILESS_MAIN(tst_Library)
#include "tst_library.moc"
