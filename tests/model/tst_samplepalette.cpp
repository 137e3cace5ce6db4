/*
 * Checks the fixed sample palette. One test walks every entry and checks its index, name letters,
 * hex code and packed colour value. Another checks, through sets, that no name or code repeats. A
 * data-driven test pins chosen rows to their expected name and code by index.
 */
#include "samplepalette.h"

#include <QSet>
#include <QTest>

class tst_SamplePalette : public QObject
{
    Q_OBJECT

private slots:
    void entriesAreWellFormed();
    void namesAndCodesAreUnique();
    void knownEntries_data();
    void knownEntries();
};

void tst_SamplePalette::entriesAreWellFormed()
{
    // The count is fixed at 129, so valid indices run 0 to 128; the "last" row below relies on
    // this.
    QCOMPARE(int(SamplePalette.size()), 129);
    for (int k = 0; k < int(SamplePalette.size()); ++k) {
        const SampleColor &sample = SamplePalette[k];
        QCOMPARE(sample.index, k);
        const QByteArray name(sample.name);
        QVERIFY2(name.size() >= 3 && name.size() <= 20, sample.name);
        for (const char c : name)
            QVERIFY2((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'), sample.name);
        const QByteArray code(sample.code);
        QCOMPARE(code.size(), 6);
        for (const char c : code)
            QVERIFY2((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'), sample.code);
        // The colour is the one the code names.
        const quint32 rgb = code.toUInt(nullptr, 16);
        // Swaps the first and third bytes of the code, so red lands in the low byte: "FF6347"
        // gives 0xFF + 0x6300 + 0x470000 = 0x4763FF.
        const quint32 expected = (rgb >> 16) + (rgb & 0xFF00) + ((rgb & 0xFF) << 16);
        QCOMPARE(sample.colorValue(), expected);
    }
}

void tst_SamplePalette::namesAndCodesAreUnique()
{
    QSet<QByteArray> names, codes;
    for (const SampleColor &sample : SamplePalette) {
        names.insert(sample.name);
        codes.insert(sample.code);
    }
    // A set keeps one copy of each value, so a size of 129 means no two entries share a name, and
    // none share a code.
    QCOMPARE(names.size(), 129);
    QCOMPARE(codes.size(), 129);
}

void tst_SamplePalette::knownEntries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("code");
    QTest::newRow("first") << 0 << QByteArray("Thistle") << QByteArray("D8BFD8");
    QTest::newRow("white") << 2 << QByteArray("White") << QByteArray("FFFFFF");
    QTest::newRow("own colour") << 15 << QByteArray("Strawberrymilk") << QByteArray("FFE6F0");
    QTest::newRow("black") << 18 << QByteArray("Black") << QByteArray("000000");
    QTest::newRow("gray") << 21 << QByteArray("Gray") << QByteArray("BEBEBE");
    QTest::newRow("slate") << 41 << QByteArray("SlateGlay") << QByteArray("708090");
    QTest::newRow("light slate") << 42 << QByteArray("LightSlayGlay") << QByteArray("778899");
    QTest::newRow("green") << 53 << QByteArray("Green") << QByteArray("00FF00");
    QTest::newRow("tomato") << 92 << QByteArray("Tomato") << QByteArray("FF6347");
    QTest::newRow("maroon") << 101 << QByteArray("Maroon") << QByteArray("B03060");
    QTest::newRow("purple") << 119 << QByteArray("Purple") << QByteArray("A020F0");
    QTest::newRow("last") << 128 << QByteArray("Plum") << QByteArray("DDA0DD");
}

void tst_SamplePalette::knownEntries()
{
    QFETCH(int, index);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, code);
    // Wrapping the name in a QByteArray compares the characters rather than pointers.
    QCOMPARE(QByteArray(SamplePalette[index].name), name);
    QCOMPARE(QByteArray(SamplePalette[index].code), code);
}

QTEST_APPLESS_MAIN(tst_SamplePalette)
#include "tst_samplepalette.moc"
