// The lists kept in the settings file: the recent colours (order, repeats,
// limit, the file's text, a damaged file, two programs adding at once) and
// the copy formats (the examples, a round trip, a damaged entry), each beside
// the contrast window's keys, which they must leave alone.

#include "copyformats.h"
#include "recentcolors.h"
#include "settingsfile.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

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
    void recentDamagedFileIsEmpty_data();
    void recentDamagedFileIsEmpty();
    void recentTwoWritersKeepEveryEntry();
    void formatsStartWithTheExamples();
    void formatsRoundTrip();
    void formatsSkipDamagedEntries();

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
    // Each test starts without a settings file.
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
    QVERIFY(!fileBytes().contains("RecentColors"));
    QVERIFY(fileBytes().contains("Text=#102030"));
}

void tst_SettingsFile::recentDamagedFileIsEmpty_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not a code") << QByteArray("[RecentColors]\nColors=#FF6347 #GG0000\n");
    QTest::newRow("a name") << QByteArray("[RecentColors]\nColors=tomato\n");
    QTest::newRow("short code") << QByteArray("[RecentColors]\nColors=#F63\n");
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe[Rec\x01\n=\n\xc3", 11);
    QTest::newRow("unterminated group") << QByteArray("[RecentColors\nColors=#FF6347\n");
}

void tst_SettingsFile::recentDamagedFileIsEmpty()
{
    QFETCH(QByteArray, bytes);
    writeFile(bytes);

    // Then the list is empty, and an add starts it afresh
    QVERIFY(RecentColors::load().isEmpty());
    RecentColors::add({255, 99, 71});
    QCOMPARE(RecentColors::load(), (QList<Color>{{255, 99, 71}}));
}

void tst_SettingsFile::recentTwoWritersKeepEveryEntry()
{
    // Two programs add six colours each, started together, five times over.
    for (int round = 0; round < 5; ++round) {
        RecentColors::clear();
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

QTEST_GUILESS_MAIN(tst_SettingsFile)
#include "tst_settingsfile.moc"
