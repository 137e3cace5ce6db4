// The shipped translations are complete: every source text has a finished
// translation in every language, with the placeholders and access keys of its
// source, and the check finds each of those faults in a small file; the desktop
// entry and the AppStream metadata speak every language too.

#include "translationfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QLocale>
#include <QTest>

class tst_TranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void problemsFound_data();
    void problemsFound();
    void shippedLanguageIsComplete_data();
    void shippedLanguageIsComplete();
    void everyLanguageHasTheSameSources();
    void desktopFilesInEveryLanguage_data();
    void desktopFilesInEveryLanguage();
};

namespace {

// Wraps one message in a German file with a single context, frmMain, so that reading it gives
// exactly one message. The message is pasted in as it is, so an ampersand in it must be written
// "&amp;".
QByteArray oneMessage(const char *message)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                      "<TS version=\"2.1\" language=\"de\" sourcelanguage=\"en\">\n"
                      "<context><name>frmMain</name>\n")
           + message + "\n</context>\n</TS>\n";
}

// The build's list, in the order the build gives it and unsorted, so the first language in
// everyLanguageHasTheSameSources is whichever the list names first.
QStringList shippedLanguages()
{
    return QStringLiteral(TINTBOX_LANGUAGES).split(u',');
}

QString pathOf(const QString &language)
{
    // For "de", the file tintbox_de.ts in the TINTBOX_TRANSLATIONS directory.
    return QDir(QStringLiteral(TINTBOX_TRANSLATIONS)).filePath(QStringLiteral("tintbox_%1.ts").arg(language));
}

}  // namespace

void tst_TranslationFiles::problemsFound_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QStringList>("problems");

    // The access key moves from "o" to "S" and %1 moves to the end, yet both sides have one key
    // and one %1, so nothing is found.
    QTest::newRow("finished") << oneMessage("<message><source>Cl&amp;ose %1</source>"
                                            "<translation>&amp;Schließen %1</translation></message>")
                              << QStringList();
    QTest::newRow("unfinished") << oneMessage(
        "<message><source>Close</source>"
        "<translation type=\"unfinished\">Schließen</translation></message>")
                                << QStringList{QStringLiteral("unfinished")};
    QTest::newRow("vanished") << oneMessage(
        "<message><source>Close</source>"
        "<translation type=\"vanished\">Schließen</translation></message>")
                              << QStringList{QStringLiteral("vanished")};
    QTest::newRow("empty") << oneMessage(
        "<message><source>Close</source><translation></translation></message>")
                           << QStringList{QStringLiteral("empty")};
    // The problem lists the translation's placeholders, then the source's: "%1" in place of "%1
    // %2".
    QTest::newRow("placeholder dropped")
        << oneMessage("<message><source>Cannot read %1: %2.</source>"
                      "<translation>%1 ist nicht lesbar.</translation></message>")
        << QStringList{QStringLiteral("placeholders %1 in place of %1 %2")};
    // The source has no placeholder, so the list after "in place of" is empty and the text ends in
    // a space.
    QTest::newRow("placeholder added") << oneMessage("<message><source>Close</source>"
                                                     "<translation>%1 schließen</translation></message>")
                                       << QStringList{QStringLiteral("placeholders %1 in place of ")};
    // Only which placeholders appear counts, not their order, so "%2: %1" matches "%1 of %2".
    QTest::newRow("placeholders swapped are kept")
        << oneMessage("<message><source>%1 of %2</source><translation>%2: %1</translation></message>")
        << QStringList();
    QTest::newRow("access key dropped") << oneMessage("<message><source>S&amp;wap</source>"
                                                      "<translation>Tauschen</translation></message>")
                                        << QStringList{QStringLiteral("0 access keys in place of 1")};
    QTest::newRow("access key added") << oneMessage("<message><source>Preview:</source>"
                                                    "<translation>&amp;Vorschau:</translation></message>")
                                      << QStringList{QStringLiteral("1 access keys in place of 0")};
    // A doubled ampersand writes one "&" and marks no key, so each side counts none.
    QTest::newRow("a doubled & is no key")
        << oneMessage("<message><source>Copy &amp;&amp; paste</source>"
                      "<translation>Kopieren &amp;&amp; einfügen</translation>"
                      "</message>")
        << QStringList();
    // Every plural form is held against the source. Here the second form drops %n, and its empty
    // list leaves two spaces after "placeholders".
    QTest::newRow("plural forms all checked")
        << oneMessage("<message numerus=\"yes\"><source>%n did not fit</source><translation>"
                      "<numerusform>%n passte nicht</numerusform><numerusform>passten nicht</numerusform>"
                      "</translation></message>")
        << QStringList{QStringLiteral("placeholders  in place of %n")};
    // One empty form is enough for "empty", though the first form is whole.
    QTest::newRow("plural form empty")
        << oneMessage("<message numerus=\"yes\"><source>%n did not fit</source><translation>"
                      "<numerusform>%n passte nicht</numerusform><numerusform></numerusform>"
                      "</translation></message>")
        << QStringList{QStringLiteral("empty")};
}

void tst_TranslationFiles::problemsFound()
{
    // Given a file of one message
    QFETCH(QByteArray, message);
    QFETCH(QStringList, problems);
    // read parses the bytes given, with no file involved. An empty error means the message parsed.
    const TranslationFile file = TranslationFile::read(message);
    QCOMPARE(file.error, QString());
    QCOMPARE(file.messages.size(), 1);

    // When it is checked, then exactly its faults are found.
    QCOMPARE(problemsOf(file.messages.constFirst()), problems);
}

void tst_TranslationFiles::shippedLanguageIsComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Each row runs on its own: TranslationFile::load reads the shipped file for that language, and
// every message goes through problemsOf.
void tst_TranslationFiles::shippedLanguageIsComplete()
{
    QFETCH(QString, language);
    const TranslationFile file = TranslationFile::load(pathOf(language));
    QCOMPARE(file.error, QString());
    // Both sides go through QLocale, so a file that names its language "de" passes for the row
    // "de", and so would one that names it "de_DE", since both give the same QLocale name.
    QCOMPARE(QLocale(file.language).name(), QLocale(language).name());
    QVERIFY(!file.messages.isEmpty());

    QStringList faults;
    for (const TranslatedMessage &message : file.messages) {
        const QStringList problems = problemsOf(message);
        if (!problems.isEmpty())
            faults
                << QStringLiteral("%1 \"%2\": %3").arg(message.context, message.source, problems.join(u"; "));
    }
    if (!faults.isEmpty()) {
        // At most 20 faults are listed, with "…" when more are left out; the first line still
        // gives the full count.
        const qsizetype shown = std::min<qsizetype>(faults.size(), 20);
        QFAIL(qPrintable(QStringLiteral("%1 of %2 messages are not ready:\n  %3%4")
                             .arg(faults.size())
                             .arg(file.messages.size())
                             .arg(faults.first(shown).join(QStringLiteral("\n  ")),
                                  shown < faults.size() ? QStringLiteral("\n  …") : QString())));
    }
}

// lupdate writes every file from the same sources: a file left behind when the
// sources changed misses texts the others have.
void tst_TranslationFiles::everyLanguageHasTheSameSources()
{
    // A message is its context, source and comment, joined by \x4 so that no two differ only in
    // where the parts split. Sorting makes the order of messages in a file irrelevant, while a
    // duplicate still counts twice.
    const auto sourcesOf = [](const QString &language) {
        QStringList sources;
        for (const TranslatedMessage &message : TranslationFile::load(pathOf(language)).messages)
            sources << message.context + u'\x4' + message.source + u'\x4' + message.comment;
        sources.sort();
        return sources;
    };
    const QStringList languages = shippedLanguages();
    const QStringList first = sourcesOf(languages.constFirst());
    QVERIFY(!first.isEmpty());
    // The first language is checked against itself too; a failure names the language that differs.
    for (const QString &language : languages)
        QVERIFY2(sourcesOf(language) == first, qPrintable(language));
}

void tst_TranslationFiles::desktopFilesInEveryLanguage_data()
{
    // The same rows as shippedLanguageIsComplete: one for each shipped language.
    shippedLanguageIsComplete_data();
}

// The menu entry and the software centre's page: every translated key, and
// the action's name, once for the program and once for the action.
void tst_TranslationFiles::desktopFilesInEveryLanguage()
{
    QFETCH(QString, language);
    // A file that is missing or unreadable gives an empty string, which the check that follows
    // rejects.
    const auto read = [](const char *name) {
        QFile file(QDir(QStringLiteral(TINTBOX_PACKAGING)).filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QString entry = read("tintbox.desktop");
    const QString metainfo = read("tintbox.metainfo.xml");
    QVERIFY(!entry.isEmpty() && !metainfo.isEmpty());
    // Counts the lines that start with the key, "=" and a character other than a space, so
    // "Name[de]=" with nothing after it does not count. The key is escaped because its "[" would
    // otherwise open a class, and the multiline option lets "^" match at the start of each line.
    const auto count = [](const QString &text, const QString &key) {
        return text.count(QRegularExpression(QStringLiteral("^%1=\\S").arg(QRegularExpression::escape(key)),
                                             QRegularExpression::MultilineOption));
    };
    // The count runs over the whole file, not one group, so two means one translated name for the
    // program and one for the action.
    QCOMPARE(count(entry, QStringLiteral("Name[%1]").arg(language)), 2);
    for (const char *key : {"GenericName", "Comment", "Keywords"})
        QCOMPARE(count(entry, QStringLiteral("%1[%2]").arg(QLatin1String(key), language)), 1);
    QCOMPARE(metainfo.count(QStringLiteral("<summary xml:lang=\"%1\">").arg(language)), 1);
    // Each plain "<p>" paragraph needs one in the language; a paragraph written with other
    // attributes falls in neither count.
    QCOMPARE(metainfo.count(QStringLiteral("<p xml:lang=\"%1\">").arg(language)),
             metainfo.count(QStringLiteral("<p>")));
}

// No QApplication is made: these tests only read files and text.
QTEST_APPLESS_MAIN(tst_TranslationFiles)
#include "tst_translationfiles.moc"
