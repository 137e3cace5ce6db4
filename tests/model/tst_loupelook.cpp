// The loupe's zoom steps and square sizes, and what the settings file keeps
// of them: a round trip, and a damaged or hand-edited value read as the default.

#include "loupelook.h"
#include "settingsfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_LoupeLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void steps_data();
    void steps();
    void roundTrip();
    void badValuesGiveTheDefault_data();
    void badValuesGiveTheDefault();

private:
    // Temporary folder used as the configuration home for the whole run; QTemporaryDir deletes it
    // when the test object is destroyed.
    std::unique_ptr<QTemporaryDir> m_config;
};

void tst_LoupeLook::initTestCase()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    // Set before any test slot runs, because roundTrip and badValuesGiveTheDefault expect the
    // settings to live in the tintbox folder under this path.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
}

void tst_LoupeLook::steps_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::addColumn<int>("square");
    QTest::addColumn<int>("grown");
    QTest::addColumn<int>("shrunk");
    // Zooms move between fixed steps and squares between odd sizes up to 15, and a value at either
    // end stays put. In the "between steps" row, zoom 10 is not a step, so zooming in lands on 11
    // and out on 8, while square 13 grows to 15 and shrinks to 11.
    QTest::newRow("defaults") << 11 << 16 << 8 << 1 << 3 << 1;
    QTest::newRow("smallest") << 2 << 3 << 2 << 3 << 5 << 1;
    QTest::newRow("largest") << 32 << 32 << 24 << 15 << 15 << 13;
    QTest::newRow("between steps") << 10 << 11 << 8 << 13 << 15 << 11;
}

void tst_LoupeLook::steps()
{
    QFETCH(int, zoom);
    QFETCH(int, in);
    QFETCH(int, out);
    QFETCH(int, square);
    QFETCH(int, grown);
    QFETCH(int, shrunk);
    QCOMPARE(LoupeLooks::zoomedIn(zoom), in);
    QCOMPARE(LoupeLooks::zoomedOut(zoom), out);
    QCOMPARE(LoupeLooks::grown(square), grown);
    QCOMPARE(LoupeLooks::shrunk(square), shrunk);
}

void tst_LoupeLook::roundTrip()
{
    // Given no settings file, the default look
    QVERIFY(QDir(m_config->filePath(QStringLiteral("tintbox"))).removeRecursively());
    QCOMPARE(LoupeLooks::load(), LoupeLook());

    // When a look is saved, then it is read back, and the file's other keys stay
    SettingsFile::change([](SettingsText &file) {
        file.setValue(QStringLiteral("Other"), QStringLiteral("Key"), QStringLiteral("7"));
    });
    LoupeLooks::save({.zoom = 32, .square = 15});
    QCOMPARE(LoupeLooks::load(), (LoupeLook{.zoom = 32, .square = 15}));
    QCOMPARE(SettingsFile::read().value(u"Other", u"Key"), QStringLiteral("7"));
}

void tst_LoupeLook::badValuesGiveTheDefault_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("square");
    QTest::newRow("good") << QByteArray("[Loupe]\nZoom=4\nSquare=7\n") << 4 << 7;
    // Each key falls back to its default on its own, and the other good key is kept. Zoom 10 is no
    // step and reads as 11. An even square 4, or a square 17 past the largest 15, reads as 1.
    QTest::newRow("zoom off the steps") << QByteArray("[Loupe]\nZoom=10\nSquare=7\n") << 11 << 7;
    QTest::newRow("even square") << QByteArray("[Loupe]\nZoom=4\nSquare=4\n") << 4 << 1;
    QTest::newRow("square too large") << QByteArray("[Loupe]\nZoom=4\nSquare=17\n") << 4 << 1;
    QTest::newRow("no numbers") << QByteArray("[Loupe]\nZoom=large\nSquare=\n") << 11 << 1;
}

void tst_LoupeLook::badValuesGiveTheDefault()
{
    QFETCH(QByteArray, file);
    QFETCH(int, zoom);
    QFETCH(int, square);
    // roundTrip may have removed the folder, and opening a file for writing does not create its
    // folders.
    QDir().mkpath(m_config->filePath(QStringLiteral("tintbox")));
    QFile settings(SettingsFile::fileName());
    // Truncate drops whatever an earlier row left in the file.
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write(file);
    settings.close();
    QCOMPARE(LoupeLooks::load(), (LoupeLook{.zoom = zoom, .square = square}));
}

QTEST_GUILESS_MAIN(tst_LoupeLook)

#include "tst_loupelook.moc"
