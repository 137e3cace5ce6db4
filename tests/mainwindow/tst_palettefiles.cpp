// The library exported as a palette for other tools and imported from one,
// through the Library menu's items, with the file dialog answered by the test:
// the files written, the messages, the library left alone by a refused file,
// the round trip, and an import while another window has saved favourites.

#include "colorcodes.h"
#include "library.h"
#include "windowundertest.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {

using Slot = WindowUnderTest::Codes;

// Each Slot pairs a colour's hex code with its padded decimal code, the two forms slotsOf reads
// back from the library, so tests compare the library with these constants in both forms at once.
const Slot Tomato{"#FF6347", "255,099,071"};
const Slot Dark{"#010203", "001,002,003"};
const Slot Plum{"#DDA0DD", "221,160,221"};
const Slot Gold{"#FFD700", "255,215,000"};

Slot slotOf(int r, int g, int b)
{
    // Builds a colour's Slot with the same ColorCodes functions for both codes, converted to
    // Latin-1 bytes, so a colour given by its channels compares with the slots read back from the
    // library.
    return {ColorCodes::HexadecimalCode(r, g, b).toLatin1(), ColorCodes::PaddedDecimalCode(r, g, b).toLatin1()};
}

// n colours no other test uses: #00iiFE.
QList<Slot> numbered(int from, int n)
{
    QList<Slot> entries;
    // The index goes straight into the green channel, so from + n must stay within 0 to 256;
    // numbered(100, 3), for example, gives slotOf(0, 100, 254), slotOf(0, 101, 254) and slotOf(0,
    // 102, 254).
    for (int i = from; i < from + n; ++i)
        entries << slotOf(0, i, 254);
    return entries;
}

QList<Slot> slotsOf(const WindowUnderTest &w)
{
    QList<Slot> held;
    const Library &library = w.window().library();
    // Reads every held slot in index order up to LibraryCount, so the list's order is the
    // library's slot order that the tests compare with.
    for (int i = 0; i < library.LibraryCount(); ++i)
        held << Slot{library.slot(i).hexCode, library.slot(i).decimalCode};
    return held;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened, a missing one for instance, reads as an empty array, which no
    // expected content in these tests equals.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opened and every byte went out; a short write counts as failure, so
    // the QVERIFY around each call stops the test.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Answers the window's file dialogs with a name and a filter, and counts them.
struct Dialog
{
    void answerFor(WindowUnderTest &w)
    {
        // Replaces the window's file dialog: the lambda gets whether it saves, the offered filter
        // list and a pointer to the chosen filter, and returns the path. An answer left empty
        // makes the window change nothing, as dialogsGivenUpChangeNothing shows.
        w.window().setFileChooser([this](bool save, const QString &, const QString &,
                                         const QString &filters, QString *selectedFilter) {
            ++asked;
            // Each call overwrites saving, so after an export and then an import it reads false.
            saving = save;
            offered = filters;
            // With no filter set, the window's own choice is left in place, which the tests take
            // as the first filter offered.
            if (!filter.isEmpty())
                *selectedFilter = filter;
            return answer;
        });
    }

    QString answer;
    QString filter;  // empty: the one offered first is kept
    // Counts the calls, so a test can prove the dialog was never shown, as for an empty library.
    int asked = 0;
    bool saving = false;
    QString offered;
};

void trigger(const WindowUnderTest &w, const char *action)
{
    // Looks the action up by object name through the window's child lookup, so the name must be
    // one the window gives an action, such as "MenuExportLibrary".
    w.child<QAction>(QString::fromLatin1(action))->trigger();
}

// Runs `step` inside the next modal window of type T once it is shown, from
// that window's own event loop, as a person answering it would.
template<typename T>
void whenShown(QObject *context, std::function<void(T *)> step)
{
    // Parented to context, so the timer goes with it if no matching window ever shows; polling is
    // needed because the modal dialog's own loop keeps the caller blocked until it closes.
    auto *timer = new QTimer(context);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, context, [timer, step] {
        // Before the window is up, activeModalWidget may be null or of another type; that tick
        // then does nothing and the next one looks again.
        auto *window = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return;
        // Stopped and released before the step runs, so the step runs once only, for this window,
        // even when it opens a further modal window and waits in it.
        timer->stop();
        timer->deleteLater();
        step(window);
    });
    timer->start();
}

QString gplOf(const QByteArray &name, const QByteArray &lines)
{
    // The expected GIMP palette text: the header line, the name line and a five-column line, then
    // the colour lines as given; gplOf("favourites", …) starts "GIMP Palette\nName:
    // favourites\nColumns: 5\n".
    return QString::fromUtf8("GIMP Palette\nName: " + name + "\nColumns: 5\n" + lines);
}

} // namespace

// Each test starts its own WindowUnderTest and answers the file dialog through Dialog, except
// where the real QFileDialog is driven; the temporary folder from init is the only state held
// across a test's steps.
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
    void exportDialogAsksBeforeReplacing_data();
    void exportDialogAsksBeforeReplacing();
    void exportKeepsAFileTheUserWouldNotReplace();
    void exportRefusesANamedPipe();
    void importRefusesWhatIsNoRegularFile_data();
    void importRefusesWhatIsNoRegularFile();
    void roundTripOfAColourHeldTwice();
    void dialogsGivenUpChangeNothing();
    void importFillsTheFreeSlots_data();
    void importFillsTheFreeSlots();
    void refusedFileLeavesTheLibrary_data();
    void refusedFileLeavesTheLibrary();
    void roundTripGivesTheSameSlots_data();
    void roundTripGivesTheSameSlots();
    void importKeepsAnotherWindowsFavourites();

private:
    // Replaced by init before each test function and each data row, so the files one row writes
    // never meet the next row.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_PaletteFiles::init()
{
    // Assigning a new folder destroys the previous one, and its files with it.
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
        // Keys are compared upper-cased, so "&a" and "&A" count as the same key; a repeated key
        // fails with the item's text as the message.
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
    // The dialog asked about the name it gave; the window asks (and is
    // answered Yes) when it adds an ending and a file of that name is there.
    QTest::addColumn<bool>("asked");

    // Tomato's line carries a colour name and Dark's its hex code; the numbers are right-aligned
    // three wide.
    QTest::newRow("gpl") << "favourites.gpl" << "" << "favourites.gpl"
                         << gplOf("favourites", "255  99  71\ttomato\n  1   2   3\t#010203\n") << false;
    // The ending decides the format, upper case included, even against a GIMP filter, and a name
    // with an ending raises no question of the window's.
    QTest::newRow("css by its ending, whatever the filter")
        << "web.CSS" << "GIMP palette (*.gpl)" << "web.CSS"
        << ":root {\n  --tintbox-1: #FF6347;\n  --tintbox-2: #010203;\n}\n" << false;
    QTest::newRow("txt") << "codes.txt" << "" << "codes.txt" << "#FF6347\n#010203\n" << false;
    // With no ending, the chosen filter gives both the format and the appended ".css"; palette.css
    // was written beforehand, so the window asks whether to replace it and asked is true.
    QTest::newRow("no ending: the filter's format and ending")
        << "palette" << "CSS custom properties (*.css)" << "palette.css"
        << ":root {\n  --tintbox-1: #FF6347;\n  --tintbox-2: #010203;\n}\n" << true;
    // An ending no format has stays in the name and the first filter's ".gpl" is added; the
    // palette's name in the header is then palette.png.
    QTest::newRow("another ending: the first filter")
        << "palette.png" << "" << "palette.png.gpl"
        << gplOf("palette.png", "255  99  71\ttomato\n  1   2   3\t#010203\n") << true;
    // ".gpl" leaves an empty base name, and the header falls back to the name Tintbox.
    QTest::newRow("an empty base name: the palette still has a name")
        << ".gpl" << "" << ".gpl" << gplOf("Tintbox", "255  99  71\ttomato\n  1   2   3\t#010203\n") << false;
}

void tst_PaletteFiles::exportWritesTheFilledSlots()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(QString, expected);
    QFETCH(bool, asked);

    // Given two filled slots and a palette of that name already there
    WindowUnderTest w(WindowUnderTest::library(QList<Slot>{Tomato, Dark}));
    QVERIFY(w.start());
    // Every question the window asks is answered Yes and recorded, which the check of questions()
    // at the end reads.
    w.answerQuestions(true);
    // The file of the written name holds old content first, so every row also checks that the
    // export replaces it.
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
    // When the window completed the name, the bare name the dialog returned must not have been
    // created as well.
    if (name != written)
        QVERIFY(!QFile::exists(m_dir->filePath(name)));
    // The question quotes the full path of the completed name, so only the rows whose name gained
    // an ending expect one.
    QCOMPARE(w.questions(), asked ? QStringList{QStringLiteral("\"%1\" already exists. Do you want to replace it?")
                                                    .arg(m_dir->filePath(written))}
                                  : QStringList{});
}

void tst_PaletteFiles::exportFailureNamesFileAndCause_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("protect");
    QTest::addColumn<QString>("cause");

    // The cause is checked by containment after the fixed prefix, so the wording between them may
    // vary.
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
        // Readable by the owner only, so opening it for writing fails and the old content must
        // survive.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    }
    Dialog dialog;
    dialog.answer = path;
    dialog.answerFor(w);

    trigger(w, "MenuExportLibrary");

    QCOMPARE(w.messages().size(), 1);
    QCOMPARE(w.messages()[0].kind, frmMain::MessageKind::Error);
    // The message starts with the path quoted, then the cause follows the colon.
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
    // An empty library is refused before any dialog, with a Mistake rather than an Error message.
    QCOMPARE(dialog.asked, 0);
    QCOMPARE(w.messages().size(), 1);
    QCOMPARE(w.messages()[0].kind, frmMain::MessageKind::Mistake);
    QCOMPARE(w.messages()[0].text, QStringLiteral("The library holds no colour to export."));
}

void tst_PaletteFiles::exportDialogAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("there");    // palette.css is there already
    QTest::addColumn<bool>("replace");  // the answer to the dialog's question
    QTest::addColumn<QByteArray>("expected");

    // What the export writes for the single Tomato slot, when palette.css is replaced or new.
    const QByteArray css = ":root {\n  --tintbox-1: #FF6347;\n}\n";
    QTest::newRow("there, replaced") << true << true << css;
    QTest::newRow("there, kept") << true << false << QByteArray("old palette\n");
    QTest::newRow("a new name") << false << false << css;
}

void tst_PaletteFiles::exportDialogAsksBeforeReplacing()
{
    QFETCH(bool, there);
    QFETCH(bool, replace);
    QFETCH(QByteArray, expected);

    // Given a palette.css, or none, and the window's own file dialog
    WindowUnderTest w(WindowUnderTest::library(QList<Slot>{Tomato}));
    QVERIFY(w.start());
    const QString path = m_dir->filePath(QStringLiteral("palette.css"));
    if (there)
        QVERIFY(writeFile(path, "old palette\n"));
    // Owns the polling timers, so any still waiting when the test ends are destroyed with it.
    QObject steps;
    QStringList questions;
    QString offeredName;
    // Here the real QFileDialog is shown, so it is the dialog's own replace question that is
    // checked; the step runs inside the dialog's modal loop that the trigger below enters.
    whenShown<QFileDialog>(&steps, [&](QFileDialog *dialog) {
        // The name offered is read before anything is typed.
        offeredName = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        // When "palette" is typed with the CSS filter chosen
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        types->setFocus();
        // Down on the focused list moves from the first filter, GIMP, to the second, CSS.
        QTest::keyClick(types, Qt::Key_Down);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->setText(QDir(m_dir->path()).filePath(QStringLiteral("palette")));
        // Armed before Return is pressed, since Return can open the question modally and block
        // until it is answered.
        whenShown<QMessageBox>(&steps, [&](QMessageBox *box) {
            questions << box->text();
            QTest::mouseClick(box->button(replace ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
        });
        // The dialog completes the typed name to palette.css, as the question expected below
        // shows.
        QTest::keyClick(name, Qt::Key_Return);
        // A file kept leaves the dialog open: the user gives up.
        if (dialog->isVisible())
            dialog->reject();
    });
    // Blocks in the dialog's loop until the step above accepts or rejects it.
    trigger(w, "MenuExportLibrary");

    // Then the dialog itself asked about palette.css before it closed
    QCOMPARE(offeredName, QStringLiteral("favourites.gpl"));
    QCOMPARE(questions, there ? QStringList{QStringLiteral("palette.css already exists.\nDo you want to replace it?")}
                              : QStringList{});
    QCOMPARE(readFile(path), expected);
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("palette"))));
    // With the dialog having asked, the window asks nothing more, and a kept file brings no
    // message.
    QVERIFY(w.questions().isEmpty());
    QVERIFY(w.messages().isEmpty());
}

void tst_PaletteFiles::exportKeepsAFileTheUserWouldNotReplace()
{
    // Given a name without an ending that the window completes to a file there
    WindowUnderTest w(WindowUnderTest::library(QList<Slot>{Tomato}));
    QVERIFY(w.start());
    // The bare name "palette" completes with the first filter's ".gpl" to this file.
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("palette.gpl")), "old palette\n"));
    Dialog dialog;
    dialog.answer = m_dir->filePath(QStringLiteral("palette"));
    // answerQuestions(true) is not called here; the window's one question counts as declined, as
    // the unchanged file below shows.
    dialog.answerFor(w);

    // When the user answers No to the window's question
    trigger(w, "MenuExportLibrary");

    // Then the file is left as it was, and nothing else is written
    QCOMPARE(w.questions().size(), 1);
    QCOMPARE(readFile(m_dir->filePath(QStringLiteral("palette.gpl"))), QByteArray("old palette\n"));
    // A single file: no palette of another name and no copy left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QVERIFY(w.messages().isEmpty());
}

void tst_PaletteFiles::exportRefusesANamedPipe()
{
    // Given a named pipe chosen as the palette to export to
    WindowUnderTest w(WindowUnderTest::library(QList<Slot>{Tomato}));
    QVERIFY(w.start());
    const QString path = m_dir->filePath(QStringLiteral("pipe.gpl"));
    // mkfifo returns 0 on success; the pipe has no reader, so opening it for writing would block,
    // and the test ends only if the window refuses without that.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    Dialog dialog;
    dialog.answer = path;
    dialog.answerFor(w);

    trigger(w, "MenuExportLibrary");

    // Then the export is refused with the file's name and why, and the pipe stays
    QCOMPARE(w.messages().size(), 1);
    QCOMPARE(w.messages()[0].kind, frmMain::MessageKind::Error);
    QCOMPARE(w.messages()[0].text, QStringLiteral("Cannot export the library to \"%1\": it is a named pipe "
                                                  "(FIFO), not a regular file.")
                                       .arg(path));
    struct stat status {};
    // lstat looks at the path itself, so this proves it is still the pipe and was not replaced by
    // a regular file.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
}

void tst_PaletteFiles::importRefusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("leadsTo"); // empty: a named pipe of its own
    QTest::addColumn<QString>("cause");

    QTest::newRow("named pipe") << "" << "it is a named pipe (FIFO), not a regular file";
    // The link is followed to its target, and the message names the target and what kind of file
    // it is.
    QTest::newRow("symbolic link to /dev/zero")
        << "/dev/zero" << "it leads to \"/dev/zero\", a character device, not a regular file";
}

void tst_PaletteFiles::importRefusesWhatIsNoRegularFile()
{
    QFETCH(QString, leadsTo);
    QFETCH(QString, cause);

    // Given a named pipe no program writes to, or a link to an endless device
    const QByteArray start = WindowUnderTest::library(QList<Slot>{Tomato});
    WindowUnderTest w(start);
    QVERIFY(w.start());
    const QString path = m_dir->filePath(QStringLiteral("chosen.txt"));
    // An empty leadsTo makes the chosen path a pipe; otherwise it is a symbolic link to the given
    // target.
    if (leadsTo.isEmpty())
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    else
        QVERIFY(QFile::link(leadsTo, path));
    Dialog dialog;
    dialog.answer = path;
    dialog.answerFor(w);

    // When it is imported, then it is refused at once, unopened, and the
    // library is left alone
    trigger(w, "MenuImportLibrary");
    QCOMPARE(w.messages().size(), 1);
    QCOMPARE(w.messages()[0].kind, frmMain::MessageKind::Error);
    QCOMPARE(w.messages()[0].text, QStringLiteral("Cannot import \"%1\": %2.").arg(path, cause));
    QCOMPARE(w.libraryBytes(), start);
}

void tst_PaletteFiles::roundTripOfAColourHeldTwice()
{
    // Given a library that holds Tomato twice (as a file edited by hand may)
    const QList<Slot> held{Tomato, Plum, Tomato};
    WindowUnderTest w(WindowUnderTest::library(held));
    QVERIFY(w.start());
    Dialog dialog;
    dialog.answer = m_dir->filePath(QStringLiteral("twice.txt"));
    dialog.answerFor(w);

    // When it is exported, emptied and imported again
    trigger(w, "MenuExportLibrary");
    // The text export keeps both Tomato lines, so the repeat is dropped on import, not on export.
    QCOMPARE(readFile(dialog.answer), QByteArray("#FF6347\n#DDA0DD\n#FF6347\n"));
    // Empties the library, so the import fills it from the first slot.
    trigger(w, "MenuInitialize");
    trigger(w, "MenuImportLibrary");

    // Then Tomato comes back once, and the message says why
    QCOMPARE(slotsOf(w), (QList<Slot>{Tomato, Plum}));
    QCOMPARE(w.messages().size(), 1);
    QCOMPARE(w.messages()[0].text, QStringLiteral("2 colours were added to the library. 1 was a repeat of a "
                                                  "colour before it in the file, counted once."));
}

void tst_PaletteFiles::dialogsGivenUpChangeNothing()
{
    const QByteArray start = WindowUnderTest::library(QList<Slot>{Tomato});
    WindowUnderTest w(start);
    QVERIFY(w.start());
    Dialog dialog;
    // No answer set: both dialogs return an empty path, which the window takes as given up.
    dialog.answerFor(w);
    trigger(w, "MenuExportLibrary");
    trigger(w, "MenuImportLibrary");
    QCOMPARE(dialog.asked, 2);
    // Holds the last call's direction, the import's, so it reads false.
    QVERIFY(!dialog.saving);
    QVERIFY(w.messages().isEmpty());
    QCOMPARE(w.libraryBytes(), start);
    // Nothing was written into the folder, not even a stray file.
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
    // The green channel is 100 + i in two hex digits, so i = 0 gives "  --c0: #0064FE;", the same
    // colour as numbered(100, 1)'s first slot.
    for (int i = 0; i < 25; ++i)
        css25 += QStringLiteral("  --c%1: #00%2FE;\n").arg(i).arg(100 + i, 2, 16).toLatin1();
    css25 += "}\n";
    // 17 held slots leave 3 free of 20, so the first three codes fill them in the file's order and
    // the other 22 do not fit.
    QTest::newRow("25 codes, 3 free slots")
        << numbered(0, 17) << "many.css" << css25 << numbered(0, 17) + numbered(100, 3)
        << "3 colours were added to the library and 22 did not fit.";
    // Case is ignored and #RGB doubles each digit: #FD0 becomes 255,221,0.
    QTest::newRow("all fit") << QList<Slot>{Tomato} << "two.txt" << QByteArray("#ddA0dd\n#FD0\n")
                             << QList<Slot>{Tomato, Plum, slotOf(255, 221, 0)} << "";
    // The comment line and header are skipped; Plum and Tomato are counted as held, not added
    // again.
    QTest::newRow("gpl, some held already")
        << QList<Slot>{Tomato, Plum} << "p.gpl"
        << QByteArray("GIMP Palette\nName: p\n# comment\n221 160 221 plum\n255 215 0 gold\n255 99 71 tomato\n")
        << QList<Slot>{Tomato, Plum, Gold} << "1 colour was added to the library and 2 were in it already.";
    // #0000FE and #0001FE are the first two held slots; #FFD700 fills the one free slot; #ffd700
    // repeats it in the file; #DDA0DD finds no room. Codes separated by spaces on one line are all
    // read.
    QTest::newRow("held already, given twice, and too many")
        << numbered(0, 19) << "x.txt" << QByteArray("#0000FE #0001FE #FFD700 #ffd700 #DDA0DD")
        << numbered(0, 19) + QList<Slot>{Gold}
        << "1 colour was added to the library, 2 were in it already and 1 did not fit. "
           "1 was a repeat of a colour before it in the file, counted once.";
    QTest::newRow("a full library") << numbered(0, 20) << "x.txt" << QByteArray("#FFD700")
                                    << numbered(0, 20) << "No colour was added to the library: 1 did not fit.";
    // #0A0A0A counts once plus one repeat, so two distinct codes fail to fit.
    QTest::newRow("repeats, a full library")
        << numbered(0, 20) << "x.txt" << QByteArray("#0A0A0A #0A0A0A #0B0B0B") << numbered(0, 20)
        << "No colour was added to the library: 2 did not fit. "
           "1 was a repeat of a colour before it in the file, counted once.";
    // #0a0a0a repeats #0A0A0A despite its case, making two repeats in all.
    QTest::newRow("repeats, an empty library")
        << QList<Slot>{} << "x.txt" << QByteArray("#0A0A0A #0A0A0A #0B0B0B #0a0a0a")
        << QList<Slot>{slotOf(10, 10, 10), slotOf(11, 11, 11)}
        << "2 colours were added to the library. 2 were repeats of a colour before it in the file, counted once.";
    // Eight- and four-digit codes carry an alpha; #FFD700ff, at full alpha, is added as Gold,
    // while #0000330f and #FFF8 are left out.
    QTest::newRow("translucent codes left out")
        << QList<Slot>{} << "alpha.css"
        << QByteArray(":root {\n  --a: #FF6347;\n  --b: #0000330f;\n  --c: #FFD700ff;\n  --d: #FFF8;\n}\n")
        << QList<Slot>{Tomato, Gold}
        << "2 colours were added to the library. 2 colours were left out for their transparency "
           "(an alpha below 100%).";
    // With Channels: RGBA each line has an alpha fourth; 255 keeps the colour, 128 leaves it out,
    // and Tomato is held already.
    QTest::newRow("gpl with Channels: RGBA")
        << QList<Slot>{Tomato} << "rgba.gpl"
        << QByteArray("GIMP Palette\nChannels: RGBA\n#\n221 160 221 255\tplum\n255  99  71 255\ttomato\n"
                      "  1   2   3 128\thalf\n")
        << QList<Slot>{Tomato, Plum}
        << "1 colour was added to the library and 1 was in it already. 1 colour was left out for its "
           "transparency (an alpha below 100%).";
    // A hex code in a CMYK attribute is counted as a CMYK colour rather than read as RGB; rgb(221,
    // 160, 221) adds Plum, and rgba(… / 50%) is left out for its transparency.
    QTest::newRow("swatches with CMYK inks, and colour functions")
        << QList<Slot>{} << "swatches.xml"
        << QByteArray("<SCRIBUSCOLORS>\n<COLOR NAME=\"Black\" CMYK=\"#000000ff\"/>\n"
                      "<COLOR NAME=\"Tomato\" RGB=\"#ff6347\"/>\n<COLOR NAME=\"White\" CMYK=\"#00000000\"/>\n"
                      "</SCRIBUSCOLORS>\n<!-- rgb(221, 160, 221) rgba(1 2 3 / 50%) -->\n")
        << QList<Slot>{Tomato, Plum}
        << "2 colours were added to the library. 1 colour was left out for its transparency "
           "(an alpha below 100%). 2 CMYK colours were left out.";
    // Given with its length so that the zero bytes are kept; the row expects Plum alone and no
    // message.
    QTest::newRow("UTF-16 with its byte order mark")
        << QList<Slot>{} << "wide.txt" << QByteArray("\xFF\xFE#\0D\0D\0A\0\x30\0D\0D\0\n\0", 18)
        << QList<Slot>{Plum} << "";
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
    // The library file equals one made from the expected slots, so the import was saved as well as
    // shown.
    QCOMPARE(w.libraryBytes(), WindowUnderTest::library(expected));
    // The import offers one filter for the three endings, then all files.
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
    // 140000 lines of 8 bytes make 1,120,000 bytes, above 1 MiB's 1,048,576.
    QTest::newRow("over 1 MiB") << "big.txt" << QByteArray("#FFD700\n").repeated(140000)
                                << "it is larger than 1 MiB";
    // Given with its length to keep the zero bytes; the colour code after them does not make the
    // file importable.
    QTest::newRow("binary") << "picture.txt" << QByteArray("\x89PNG\r\n\x1A\n\0\0#FFD700", 17)
                            << "it is not a text file";
    QTest::newRow("gpl with a bad line")
        << "bad.gpl" << QByteArray("GIMP Palette\n255 215 0 gold\n255 215 gold\n")
        << "line 3 is not a colour of a GIMP palette (three numbers from 0 to 255, then a name): "
           "\"255 215 gold\"";
    QTest::newRow("gpl without its header") << "nohead.gpl" << QByteArray("255 215 0 gold\n")
                                            << "its first line is not \"GIMP Palette\", so it is no GIMP palette";
    // A null array writes no file at all, unlike an empty one.
    QTest::newRow("missing") << "gone.gpl" << QByteArray() << "No such file or directory";
    // Translucent codes alone count as no code, and the cause adds how many were left out.
    QTest::newRow("translucent codes alone")
        << "radix-alpha.css" << QByteArray(".a { --blackA1: #0000330f; --blackA2: #0000550f; }\n")
        << "it holds no colour code (#RRGGBB or #RGB); 2 translucent ones (an alpha below 100%) were left out";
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
    // isNull, not isEmpty, tells the missing-file row apart.
    if (!content.isNull())
        QVERIFY(writeFile(path, content));
    Dialog dialog;
    dialog.answer = path;
    dialog.answerFor(w);

    trigger(w, "MenuImportLibrary");

    QCOMPARE(w.messages().size(), 1);
    QCOMPARE(w.messages()[0].kind, frmMain::MessageKind::Error);
    QCOMPARE(w.messages()[0].text, QStringLiteral("Cannot import \"%1\": %2.").arg(path, cause));
    // Both the library in memory and the file on disk stay as they were.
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
        // The palette's name is the file's base name, without its ending.
        QCOMPARE(lines[1], QByteArray("Name: round"));
        QCOMPARE(lines[2], QByteArray("Columns: 5"));
        // Three numbers right-aligned three wide and separated by single spaces, then a tab and a
        // name that is not empty.
        const QRegularExpression colour(QStringLiteral("^[ \\d]{3} [ \\d]{3} [ \\d]{3}\\t\\S.*$"));
        for (int i = 3; i < 23; ++i)
            QVERIFY2(colour.match(QString::fromUtf8(lines[i])).hasMatch(), lines[i].constData());
        QVERIFY(lines[23].isEmpty());
    }
    // Emptied, so the import has all 20 slots free and must give back exactly the exported slots
    // in order.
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
    // Opens a second window on the first one's library file.
    WindowUnderTest second(WindowUnderTest::SameFileAs{first});
    QVERIFY(second.start());
    for (int c = 0; c < 3; ++c) {
        // Setting the three sliders to 221, 160, 221 makes the current colour Plum, which the
        // second window then adds.
        second.child<QScrollBar>(QStringLiteral("HScroll1_%1").arg(c))
            ->setValue(QList<int>{221, 160, 221}[c]);
    }
    trigger(second, "MenuAddLibrary");
    // The first window has not reloaded the file yet.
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
    // Two added, Gold and Dark, and one held already, Plum.
    QCOMPARE(first.messages()[0].text, QStringLiteral("2 colours were added to the library and 1 was in it already."));
    // and the second window follows the file.
    QTRY_COMPARE(slotsOf(second), expected);
}

// Creates the application object and runs each private slot as a test, calling init before each
// function and each data row.
QTEST_MAIN(tst_PaletteFiles)
#include "tst_palettefiles.moc"
