// The lists kept in the settings file: the recent colours (order, repeats,
// limit, the file's text, a damaged file, two programs adding at once, a lock
// held elsewhere) and the copy formats (the examples, a round trip, a damaged
// entry), each beside the contrast window's keys, which they must leave alone;
// damaged groups, files of other kinds and long lists; and the text's escaping
// against Qt's own INI settings.

#include "copyformats.h"
#include "recentcolors.h"
#include "settingsfile.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using RecentColors::Color;

class tst_SettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void recentNewestFirstOnceAndTwelve();
    void recentFileRoundTripKeepsOtherKeys();
    void recentClear();
    void recentDamagedFileIsRepaired_data();
    void recentDamagedFileIsRepaired();
    void recentTwoWritersKeepEveryEntry();
    void recentAddNeverWaitsAndLosesNothing();
    void recentAddedRightBeforeTheEndIsWritten();
    void formatsStartWithTheExamples();
    void formatsRoundTrip();
    void formatsSkipDamagedEntries();
    void unclosedHeaderHidesOnlyItsGroup_data();
    void unclosedHeaderHidesOnlyItsGroup();
    void otherKindsReadEmptyAndStay_data();
    void otherKindsReadEmptyAndStay();
    void longListsAreCut();
    void textAsQtSettingsWritesIt_data();
    void textAsQtSettingsWritesIt();

private:
    void writeFile(const QByteArray &bytes);
    QByteArray fileBytes() const;

    std::unique_ptr<QTemporaryDir> m_config;
};

void tst_SettingsFile::initTestCase()
{
    // The toolkit finds the settings folder once for the whole program.
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    QCOMPARE(SettingsFile::fileName(), m_config->filePath(QStringLiteral("tintbox/tintbox.conf")));
}

void tst_SettingsFile::init()
{
    // Each test starts without a settings file, the last test's writes done.
    RecentColors::flush();
    QVERIFY(QDir(m_config->filePath(QStringLiteral("tintbox"))).removeRecursively());
}

void tst_SettingsFile::writeFile(const QByteArray &bytes)
{
    QDir().mkpath(m_config->filePath(QStringLiteral("tintbox")));
    QFile file(SettingsFile::fileName());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray tst_SettingsFile::fileBytes() const
{
    QFile file(SettingsFile::fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_SettingsFile::recentNewestFirstOnceAndTwelve()
{
    // Given an empty list
    QVERIFY(RecentColors::load().isEmpty());

    // When fourteen colours are added, then the fourth again
    for (int i = 0; i < 14; ++i)
        RecentColors::add({i, 10, 20});
    RecentColors::add({3, 10, 20});

    // Then twelve stay, newest first, the repeat moved to the top
    QList<Color> expected{{3, 10, 20}};
    for (int i = 13; i >= 2; --i) {
        if (i != 3)
            expected.append({i, 10, 20});
    }
    expected.resize(12);
    QCOMPARE(RecentColors::load(), expected);
}

void tst_SettingsFile::recentFileRoundTripKeepsOtherKeys()
{
    // Given the contrast window's settings in the file
    writeFile("[ContrastCheck]\nFollows=background\nText=#102030\n");

    // When two colours are added
    RecentColors::add({255, 99, 71});
    RecentColors::add({0, 0, 0});
    RecentColors::flush();

    // Then the file holds them as codes, newest first, and the other keys stay
    const QByteArray bytes = fileBytes();
    QVERIFY2(bytes.contains("Colors=#000000 #FF6347\n"), bytes.constData());
    QVERIFY2(bytes.contains("[ContrastCheck]\nFollows=background\nText=#102030\n"), bytes.constData());
    QCOMPARE(RecentColors::load(), (QList<Color>{{0, 0, 0}, {255, 99, 71}}));
}

void tst_SettingsFile::recentClear()
{
    writeFile("[ContrastCheck]\nText=#102030\n");
    RecentColors::add({1, 2, 3});
    RecentColors::clear();
    QVERIFY(RecentColors::load().isEmpty());
    RecentColors::flush();
    QVERIFY(!fileBytes().contains("RecentColors"));
    QVERIFY(fileBytes().contains("Text=#102030"));
}

namespace {

QStringList codes(const QList<Color> &list)
{
    QStringList out;
    for (const Color &c : list)
        out << QStringLiteral("#%1").arg(c[0] << 16 | c[1] << 8 | c[2], 6, 16, QLatin1Char('0')).toUpper();
    return out;
}

} // namespace

void tst_SettingsFile::recentDamagedFileIsRepaired_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("before");  // the list read from it
    QTest::addColumn<QByteArray>("damage");   // gone after the next add

    const QByteArray contrast("[ContrastCheck]\nText=#102030\n");
    QTest::newRow("not a code") << "[RecentColors]\nColors=#FF6347 #GG0000\n" + contrast
                                << QStringList() << QByteArray("FF6347");
    QTest::newRow("a name") << "[RecentColors]\nColors=tomato\n" + contrast << QStringList()
                            << QByteArray("tomato");
    QTest::newRow("short code") << contrast + "[RecentColors]\nColors=#F63\n" << QStringList()
                                << QByteArray("#F63");
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe[Rec\x01\n=\n\xc3", 11) + contrast
                            << QStringList() << QByteArray("\xff\xfe");
    QTest::newRow("header without its bracket")
        << "[RecentColors\nColors=#FF6347\n" + contrast << QStringList() << QByteArray("FF6347");
    QTest::newRow("damaged header after the list")
        << contrast + "[RecentColors]\nColors=#00FF00\n[RecentColors\nColors=#FF6347\n"
        << QStringList{"#00FF00"} << QByteArray("FF6347");
    QTest::newRow("a stored type")
        << "[RecentColors]\nColors=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3\\0\\0\\0\\x6\\0\\x46\\0o\\0o)\n" + contrast
        << QStringList() << QByteArray("@Variant");
}

void tst_SettingsFile::recentDamagedFileIsRepaired()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, before);
    QFETCH(QByteArray, damage);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    // Given a damaged file
    writeFile(bytes);
    QCOMPARE(codes(RecentColors::load()), before);

    // When a colour other than the damaged one is added
    RecentColors::add({1, 2, 3});
    RecentColors::flush();

    // Then the damage is gone, and the other groups are kept
    QCOMPARE(codes(RecentColors::load()), QStringList{"#010203"} + before);
    const QByteArray after = fileBytes();
    QVERIFY2(!after.contains(damage), after.constData());
    QVERIFY2(after.contains("[ContrastCheck]\nText=#102030\n"), after.constData());
}

void tst_SettingsFile::recentTwoWritersKeepEveryEntry()
{
    // Two programs add six colours each, started together, five times over.
    for (int round = 0; round < 5; ++round) {
        RecentColors::clear();
        RecentColors::flush();
        const QString go = m_config->filePath(QStringLiteral("go%1").arg(round));
        QProcess a, b;
        a.start(QStringLiteral(RECENTADDER_PATH), {go, QStringLiteral("10"), QStringLiteral("6")});
        b.start(QStringLiteral(RECENTADDER_PATH), {go, QStringLiteral("100"), QStringLiteral("6")});
        QVERIFY(a.waitForStarted() && b.waitForStarted());
        QFile(go).open(QIODevice::WriteOnly);
        QVERIFY(a.waitForFinished(20000) && b.waitForFinished(20000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);

        // Then all twelve are there, each program's in the order it added them
        const QList<Color> list = RecentColors::load();
        QCOMPARE(list.size(), 12);
        for (const int first : {10, 100}) {
            qsizetype before = list.size();
            for (int i = 0; i < 6; ++i) {
                const qsizetype at = list.indexOf(Color{first + i, 0, 0});
                QVERIFY2(at >= 0, qPrintable(QStringLiteral("round %1: %2 lost").arg(round).arg(first + i)));
                QVERIFY(at < before);
                before = at;
            }
        }
    }
}

void tst_SettingsFile::recentAddNeverWaitsAndLosesNothing()
{
    // Given another program holding the settings lock
    QProcess holder;
    holder.start(QStringLiteral(RECENTADDER_PATH), {QStringLiteral("--hold")});
    QVERIFY(holder.waitForReadyRead(20000));
    QCOMPARE(holder.readAll(), QByteArray("locked\n"));

    // When two colours are added (add() waiting on the lock would never
    // return here)
    RecentColors::add({7, 8, 9});
    RecentColors::add({1, 2, 3});

    // Then they are listed at once, though not yet written
    QCOMPARE(codes(RecentColors::load()), (QStringList{"#010203", "#070809"}));
    QVERIFY(!fileBytes().contains("#070809"));

    // And once the other program is gone, both are written, in order
    holder.kill();
    QVERIFY(holder.waitForFinished(20000));
    QTRY_VERIFY_WITH_TIMEOUT(fileBytes().contains("Colors=#010203 #070809\n"), 20000);
}

void tst_SettingsFile::recentAddedRightBeforeTheEndIsWritten()
{
    // Programs that add a colour and end at once, one after the other
    for (int red = 1; red <= 3; ++red) {
        QProcess ender;
        ender.start(QStringLiteral(RECENTADDER_PATH), {QStringLiteral("--end"), QString::number(red)});
        QVERIFY(ender.waitForFinished(20000));
        QCOMPARE(ender.exitCode(), 0);
    }

    // Each wrote its colour before it ended
    QVERIFY2(fileBytes().contains("Colors=#030000 #020000 #010000\n"), fileBytes().constData());
}

void tst_SettingsFile::formatsStartWithTheExamples()
{
    QCOMPARE(CopyFormats::load(), CopyFormats::examples());
    QCOMPARE(CopyFormats::examples().size(), 5);
    const auto swift = CopyFormats::find(u"SwiftUI");
    QVERIFY(swift);
    QCOMPARE(swift->format(255, 99, 71), QStringLiteral("Color(red: 1.000, green: 0.388, blue: 0.278)"));
    QVERIFY(!CopyFormats::find(u"html"));
}

void tst_SettingsFile::formatsRoundTrip()
{
    writeFile("[ContrastCheck]\nText=#102030\n");
    RecentColors::add({1, 2, 3});
    const QList<CopyFormat> mine{{QStringLiteral("a, b"), QStringLiteral("{r}, {g} ; # {b}")},
                                 {QStringLiteral("Braces"), QStringLiteral("{{{hex}}}")}};
    QVERIFY(CopyFormats::save(mine));
    QCOMPARE(CopyFormats::load(), mine);

    // A shorter list leaves no entry of the longer one, and an empty list
    // stays empty rather than bringing the examples back
    QVERIFY(CopyFormats::save({mine[1]}));
    QCOMPARE(CopyFormats::load(), QList<CopyFormat>{mine[1]});
    QVERIFY(CopyFormats::save({}));
    QVERIFY(CopyFormats::load().isEmpty());
    QVERIFY(fileBytes().contains("Text=#102030"));
    QCOMPARE(RecentColors::load(), (QList<Color>{{1, 2, 3}}));
}

void tst_SettingsFile::formatsSkipDamagedEntries()
{
    // An entry that does not parse, one without a name, a repeat and a
    // built-in name; the others stay in their order
    writeFile("[CopyFormats]\n"
              "1\\name=Good\n1\\template=#{hex}\n"
              "2\\name=Broken\n2\\template={nope}\n"
              "3\\name=\n3\\template={r}\n"
              "4\\name=Good\n4\\template={g}\n"
              "5\\name=rgb\n5\\template={b}\n"
              "6\\name=Last\n6\\template={name}\n"
              "size=6\n");
    QCOMPARE(CopyFormats::load(),
             (QList<CopyFormat>{{QStringLiteral("Good"), QStringLiteral("#{hex}")},
                                {QStringLiteral("Last"), QStringLiteral("{name}")}}));
}

void tst_SettingsFile::unclosedHeaderHidesOnlyItsGroup_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray broken("[Broken\nColors=#FF6347\n1\\name=Lost\n");
    const QByteArray recent("[RecentColors]\nColors=#00FF00\n");
    const QByteArray formats("[CopyFormats]\n1\\name=Mine\n1\\template={r}\nsize=1\n");
    QTest::newRow("first") << broken + recent + formats;
    QTest::newRow("between") << recent + broken + formats;
    QTest::newRow("last, without an end of line") << recent + formats + broken.chopped(1);
    QTest::newRow("an empty name") << recent + "[]\nColors=#FF6347\n" + formats;
}

void tst_SettingsFile::unclosedHeaderHidesOnlyItsGroup()
{
    QFETCH(QByteArray, bytes);

    // Given a file with one damaged header among good groups
    writeFile(bytes);

    // Then each list is read but for the damaged group's lines
    QCOMPARE(codes(RecentColors::load()), QStringList{"#00FF00"});
    const QList<CopyFormat> mine{{QStringLiteral("Mine"), QStringLiteral("{r}")}};
    QCOMPARE(CopyFormats::load(), mine);

    // And the next write leaves the damaged group out and keeps the others
    QVERIFY(CopyFormats::save(mine));
    const QByteArray after = fileBytes();
    QVERIFY2(!after.contains("FF6347") && !after.contains("Lost"), after.constData());
    QCOMPARE(codes(RecentColors::load()), QStringList{"#00FF00"});
    QCOMPARE(CopyFormats::load(), mine);
}

void tst_SettingsFile::otherKindsReadEmptyAndStay_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to /dev/zero") << "/dev/zero";
    QTest::newRow("link to /dev/null") << "/dev/null";
}

void tst_SettingsFile::otherKindsReadEmptyAndStay()
{
    QFETCH(QString, kind);

    // Given something other than a regular file in the settings file's place
    const QString name = SettingsFile::fileName();
    QVERIFY(QDir().mkpath(QFileInfo(name).path()));
    if (kind == u"pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    else if (kind == u"folder")
        QVERIFY(QDir().mkpath(name));
    else
        QVERIFY(QFile::link(kind, name));
    const auto type = [&name] {
        struct stat status {};
        ::lstat(QFile::encodeName(name).constData(), &status);
        return status.st_mode & S_IFMT;
    };
    const auto typeBefore = type();

    // Then it reads as empty, without blocking
    QVERIFY(RecentColors::load().isEmpty());
    QCOMPARE(CopyFormats::load(), CopyFormats::examples());

    // And nothing replaces it
    RecentColors::add({1, 2, 3});
    RecentColors::flush();
    QVERIFY(!CopyFormats::save({}));
    QCOMPARE(type(), typeBefore);
    QCOMPARE(QFileInfo(name).symLinkTarget(), kind.startsWith(u'/') ? kind : QString());
}

void tst_SettingsFile::longListsAreCut()
{
    // Given a format count far beyond the two entries there
    writeFile("[CopyFormats]\n1\\name=A\n1\\template={r}\n2\\name=B\n2\\template={g}\nsize=2147483647\n");
    // Then the two are read
    QCOMPARE(CopyFormats::load().size(), 2);

    // Given more valid formats than are read, and a long list of colours
    QByteArray bytes("[CopyFormats]\n");
    const int formats = CopyFormats::MaxFormats + 500;
    for (int i = 1; i <= formats; ++i)
        bytes += QByteArray::number(i) + "\\name=F" + QByteArray::number(i) + "\n" + QByteArray::number(i) + "\\template={r}\n";
    bytes += "size=" + QByteArray::number(formats) + "\n[RecentColors]\nColors=";
    for (int i = 0; i < 50000; ++i)
        bytes += QStringLiteral("#%1 ").arg(i, 6, 16, QLatin1Char('0')).toLatin1();
    writeFile(bytes + "\n");

    // Then the first of each are read, up to the limit
    const QList<CopyFormat> read = CopyFormats::load();
    QCOMPARE(read.size(), CopyFormats::MaxFormats);
    QCOMPARE(read.last().name, QStringLiteral("F%1").arg(CopyFormats::MaxFormats));
    const QList<Color> recent = RecentColors::load();
    QCOMPARE(recent.size(), RecentColors::Limit);
    QCOMPARE(recent.last(), (Color{0, 0, RecentColors::Limit - 1}));
}

void tst_SettingsFile::textAsQtSettingsWritesIt_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("a code") << "#FF6347";
    QTest::newRow("empty") << "";
    QTest::newRow("comma, semicolon, equals") << "{r}, {g} ; # {b} = x";
    QTest::newRow("quotes and backslashes") << R"("q" \ \\ \n)";
    QTest::newRow("blanks at the ends") << "  both  ";
    QTest::newRow("a leading at") << "@Variant(x)";
    QTest::newRow("controls") << QStringLiteral("tab\there\nline\r\a\b\f\v\x01" "a\x1f");
    QTest::newRow("NUL before a digit") << QString(QChar(0)) + QStringLiteral("7f");
    QTest::newRow("beyond ASCII") << QStringLiteral("Grün € \U0001F600 \u00A0 \u007F");
    QTest::newRow("brackets") << "[Group]";
    QTest::newRow("byte order marks") << QStringLiteral("\uFEFF\uFEFF\u00A4");
}

void tst_SettingsFile::textAsQtSettingsWritesIt()
{
    QFETCH(QString, value);
    const QString qtFile = m_config->filePath(QStringLiteral("qt-%1.ini").arg(QTest::currentDataTag()));

    // Given a value written by Qt's own INI settings, as an earlier version wrote it
    {
        QSettings qt(qtFile, QSettings::IniFormat);
        qt.setValue(QStringLiteral("Group/1/key"), value);
    }
    QFile file(qtFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray qtBytes = file.readAll();

    // Then it reads back the same, and is written byte for byte the same
    QCOMPARE(SettingsText(qtBytes).value(u"Group", u"1/key"), std::optional(value));
    SettingsText text;
    text.setValue(QStringLiteral("Group"), QStringLiteral("1/key"), value);
    QCOMPARE(text.text(), qtBytes);
}

QTEST_GUILESS_MAIN(tst_SettingsFile)
#include "tst_settingsfile.moc"
