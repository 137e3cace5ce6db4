/*
 * Checks the text forms of one channel and of a whole colour, the packed colour value, the codes
 * an empty slot shows, and how a typed decimal field or hexadecimal pair becomes a channel. Each
 * `_data` function fills QTest columns row by row, and its slot fetches one row per run and calls
 * the ColorCodes or FieldNumbers function directly. No application object is built, so the
 * functions are tested as plain calculations.
 */
#include "colorcodes.h"
#include "fieldnumbers.h"

#include <QTest>

using namespace ColorCodes;

class tst_ColorCodes : public QObject
{
    Q_OBJECT

private slots:
    void channelForms_data();
    void channelForms();
    void colourForms_data();
    void colourForms();
    void noFormHasLowerCaseBlankOrSign();
    void emptySlotCodes();
    void decimalField_data();
    void decimalField();
    void hexadecimalPair_data();
    void hexadecimalPair();
};

// The rows sit on the values where a form changes its digit count (9/10, 15/16, 99/100), so a slip
// in padding or hexadecimal carry shows up. For example, 171 is 10·16 + 11, so its pair is "AB",
// and its padded form needs no zero.
void tst_ColorCodes::channelForms_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<QString>("channelText");
    QTest::addColumn<QString>("padded");
    QTest::addColumn<QString>("pair");
    QTest::newRow("0") << 0 << "0" << "000" << "00";
    QTest::newRow("5") << 5 << "5" << "005" << "05";
    QTest::newRow("9") << 9 << "9" << "009" << "09";
    QTest::newRow("10") << 10 << "10" << "010" << "0A";
    QTest::newRow("15") << 15 << "15" << "015" << "0F";
    QTest::newRow("16") << 16 << "16" << "016" << "10";
    QTest::newRow("26") << 26 << "26" << "026" << "1A";
    QTest::newRow("99") << 99 << "99" << "099" << "63";
    QTest::newRow("100") << 100 << "100" << "100" << "64";
    QTest::newRow("160") << 160 << "160" << "160" << "A0";
    QTest::newRow("171") << 171 << "171" << "171" << "AB";
    QTest::newRow("255") << 255 << "255" << "255" << "FF";
}

void tst_ColorCodes::channelForms()
{
    QFETCH(int, v);
    QFETCH(QString, channelText);
    QFETCH(QString, padded);
    QFETCH(QString, pair);
    QCOMPARE(ChannelText(v), channelText);
    QCOMPARE(PaddedChannelText(v), padded);
    QCOMPARE(HexadecimalPair(v), pair);
}

// The packed value holds red in the lowest byte, green in the next and blue above them. For tomato
// that is 71<<16 | 99<<8 | 255 = 0x4763FF, and pure blue is 255<<16 = 16711680.
void tst_ColorCodes::colourForms_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("notSharp");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("padded");
    QTest::addColumn<quint32>("value");
    QTest::newRow("orange") << 255 << 160 << 5 << "FFA005" << "#FFA005" << "255,160,5"
                            << "255,160,005" << quint32(0x05A0FF);
    QTest::newRow("black") << 0 << 0 << 0 << "000000" << "#000000" << "0,0,0" << "000,000,000"
                           << quint32(0);
    QTest::newRow("white") << 255 << 255 << 255 << "FFFFFF" << "#FFFFFF" << "255,255,255"
                           << "255,255,255" << quint32(16777215);
    QTest::newRow("red") << 255 << 0 << 0 << "FF0000" << "#FF0000" << "255,0,0" << "255,000,000"
                         << quint32(255);
    QTest::newRow("green") << 0 << 255 << 0 << "00FF00" << "#00FF00" << "0,255,0" << "000,255,000"
                           << quint32(65280);
    QTest::newRow("blue") << 0 << 0 << 255 << "0000FF" << "#0000FF" << "0,0,255" << "000,000,255"
                          << quint32(16711680);
    QTest::newRow("tomato") << 255 << 99 << 71 << "FF6347" << "#FF6347" << "255,99,71"
                            << "255,099,071" << quint32(0x4763FF);
}

// RedOf, GreenOf and BlueOf take the packed value apart again, so each row checks that packing and
// unpacking agree on the byte order.
void tst_ColorCodes::colourForms()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(QString, notSharp);
    QFETCH(QString, hex);
    QFETCH(QString, decimal);
    QFETCH(QString, padded);
    QFETCH(quint32, value);
    QCOMPARE(HexadecimalNotSharpCode(r, g, b), notSharp);
    QCOMPARE(HexadecimalCode(r, g, b), hex);
    QCOMPARE(DecimalCode(r, g, b), decimal);
    QCOMPARE(PaddedDecimalCode(r, g, b), padded);
    QCOMPARE(ColorValue(r, g, b), value);
    QCOMPARE(RedOf(value), r);
    QCOMPARE(GreenOf(value), g);
    QCOMPARE(BlueOf(value), b);
}

// Every channel value from 0 to 255 is checked in every single-channel form. Only ASCII digits and
// A–F may appear, each form must read back to the same number, and the padded form is always three
// characters.
void tst_ColorCodes::noFormHasLowerCaseBlankOrSign()
{
    for (int v = 0; v < 256; ++v) {
        for (const QString &form : {ChannelText(v), PaddedChannelText(v), HexadecimalPair(v)}) {
            for (const QChar c : form)
                QVERIFY2(c.isDigit() || (c >= u'A' && c <= u'F'), qPrintable(form));
        }
        QCOMPARE(ChannelText(v).toInt(), v);
        QCOMPARE(HexadecimalPair(v).toInt(nullptr, 16), v);
        QCOMPARE(PaddedChannelText(v).size(), 3);
    }
}

// The hex code of black is the very text of the empty slot's hex code. Only the padded decimal
// form "000,000,000", which differs from the blank-led empty code, tells black from an empty slot.
void tst_ColorCodes::emptySlotCodes()
{
    QCOMPARE(QByteArray(EmptyHexadecimalCode), QByteArray("#000000"));
    QCOMPARE(QByteArray(EmptyDecimalCode), QByteArray("     0,0,0"));
    // Black's padded code must never read as an empty slot.
    QVERIFY(PaddedDecimalCode(0, 0, 0) != QLatin1String(EmptyDecimalCode));
    QCOMPARE(HexadecimalCode(0, 0, 0), QLatin1String(EmptyHexadecimalCode));
}

// The value column shows how much of the text is read: a leading number with an optional blank,
// sign and one point, up to the first other character. So "12a" gives 12, "1.2.3" gives 1.2, "1e2"
// gives 1, and text with nothing readable gives 0. The channel column shows rounding half to even
// (2.5 gives 2, 3.5 gives 4). The -.5 row is accepted as 0 while -.6 is refused.
void tst_ColorCodes::decimalField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("channel"); // -1: out of range
    QTest::newRow("255") << "255" << 255.0 << 255;
    QTest::newRow("256") << "256" << 256.0 << -1;
    QTest::newRow("999") << "999" << 999.0 << -1;
    QTest::newRow("-1") << "-1" << -1.0 << -1;
    QTest::newRow("12a") << "12a" << 12.0 << 12;
    QTest::newRow("2.5 to even") << "2.5" << 2.5 << 2;
    QTest::newRow("3.5 to even") << "3.5" << 3.5 << 4;
    QTest::newRow("1.5 to even") << "1.5" << 1.5 << 2;
    QTest::newRow(".5") << ".5" << 0.5 << 0;
    QTest::newRow("-.4") << "-.4" << -0.4 << 0;
    QTest::newRow("-.5 rounds to zero") << "-.5" << -0.5 << 0;
    QTest::newRow("-.6") << "-.6" << -0.6 << -1;
    QTest::newRow("leading blank") << " 7" << 7.0 << 7;
    QTest::newRow("abc") << "abc" << 0.0 << 0;
    QTest::newRow("empty") << "" << 0.0 << 0;
    QTest::newRow("sign only") << "-" << 0.0 << 0;
    QTest::newRow("plus") << "+5" << 5.0 << 5;
    QTest::newRow("two points") << "1.2.3" << 1.2 << 1;
    QTest::newRow("leading zeros") << "007" << 7.0 << 7;
    QTest::newRow("exponent not read") << "1e2" << 1.0 << 1;
    QTest::newRow("hex prefix not read") << "0x1" << 0.0 << 0;
    QTest::newRow("255.4") << "255.4" << 255.4 << -1;
    QTest::newRow("blank inside") << "1 2" << 1.0 << 1;
    QTest::newRow("full-width digit") << "１" << 0.0 << 0;
}

// A channel of -1 in the row means no channel is expected. Otherwise `value_or(-1)` makes a
// missing result fail the comparison instead of being dereferenced.
void tst_ColorCodes::decimalField()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, channel);
    QCOMPARE(FieldNumbers::DecimalFieldValue(text), value);
    const auto result = FieldNumbers::ChannelOfDecimalField(text);
    if (channel < 0)
        QVERIFY(!result.has_value());
    else
        QCOMPARE(result.value_or(-1), channel);
}

// Only exactly two ASCII hexadecimal digits name a channel, and either case is read. A lone digit,
// a third digit, a sign, a blank, a non-hex letter or full-width forms all give no value.
void tst_ColorCodes::hexadecimalPair_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("channel"); // -1: names no channel
    QTest::newRow("FF") << "FF" << 255;
    QTest::newRow("ff") << "ff" << 255;
    QTest::newRow("0A") << "0A" << 10;
    QTest::newRow("A0") << "A0" << 160;
    QTest::newRow("a0") << "a0" << 160;
    QTest::newRow("aB") << "aB" << 171;
    QTest::newRow("00") << "00" << 0;
    QTest::newRow("one character") << "A" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("G") << "0G" << -1;
    QTest::newRow("sign") << "-1" << -1;
    QTest::newRow("blank") << " F" << -1;
    QTest::newRow("three") << "FFF" << -1;
    QTest::newRow("full-width") << "ＦＦ" << -1;
}

// Here, too, -1 stands for an empty result. Each valid row compares the parsed value, so upper and
// lower case must give the same number.
void tst_ColorCodes::hexadecimalPair()
{
    QFETCH(QString, text);
    QFETCH(int, channel);
    const auto result = FieldNumbers::ChannelOfHexadecimalPair(text);
    if (channel < 0)
        QVERIFY(!result.has_value());
    else
        QCOMPARE(result.value_or(-1), channel);
}

QTEST_APPLESS_MAIN(tst_ColorCodes)
#include "tst_colorcodes.moc"
