// The CSS colour forms: rgb(), hsl(), oklch() and the named colours, their
// rounding and their written form.
//
// Where the expected values come from:
// - the named colours and their sRGB values: CSS Color 4, "Named Colors"
//   (https://www.w3.org/TR/css-color-4/#named-colors);
// - oklch(): white oklch(100% 0 0), #FF0000 oklch(62.8% 0.258 29.2) and #0000FF
//   oklch(45.2% 0.313 264.1) as commonly published, and purple from the oklch()
//   examples of CSS Color 4 (rgb(50.2% 0% 50.2%) is oklch(42.1% 48.25% 328.4),
//   and 48.25% of chroma 0.4 is 0.193); the other rows were worked out with the
//   sample conversion code of CSS Color 4 ("Sample code for color conversions")
//   in double precision, then rounded by hand to the rules of csscolor.h;
// - hsl(): tomato hsl(9 100% 64%) and rebeccapurple hsl(270 50% 40%) as
//   published; the rest by the hsl() conversion of CSS Color 4 in exact
//   fractions.

#include "csscolor.h"

#include <QColor>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace CssColor;

namespace {

struct Rgb
{
    int r, g, b;
};

Rgb channelsOf(const QString &hex)
{
    const uint v = hex.toUInt(nullptr, 16);
    return {int(v >> 16), int((v >> 8) & 0xFF), int(v & 0xFF)};
}

// Where a value lies within a hair of a half, rounding may go either way.
bool nearHalf(double value)
{
    const double fraction = value - std::floor(value);
    return std::abs(fraction - 0.5) < 0.01;
}

} // namespace

class tst_CssColor : public QObject
{
    Q_OBJECT

private slots:
    void forms_data();
    void forms();
    void oklchCoordinates_data();
    void oklchCoordinates();
    void textsAreWellFormedAcrossTheCube();
    void hslAgreesWithQColorAcrossTheCube();
    void namedColoursAreThoseOfCss();
    void sharedColourGivesItsFirstName_data();
    void sharedColourGivesItsFirstName();
    void everyNameLeadsBackToItsColour();
};

void tst_CssColor::forms_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("hsl");
    QTest::addColumn<QString>("oklch");
    QTest::addColumn<QString>("name");  // empty: no CSS name

    const auto row = [](const char *label, const char *hex, const char *rgb, const char *hsl,
                        const char *oklch, const char *name) {
        QTest::newRow(label) << hex << rgb << hsl << oklch << name;
    };

    // The primaries, white and black: hue 0 where there is no chroma.
    row("white", "FFFFFF", "rgb(255 255 255)", "hsl(0 0% 100%)", "oklch(100% 0 0)", "white");
    row("black", "000000", "rgb(0 0 0)", "hsl(0 0% 0%)", "oklch(0% 0 0)", "black");
    row("red", "FF0000", "rgb(255 0 0)", "hsl(0 100% 50%)", "oklch(62.8% 0.258 29.2)", "red");
    row("lime", "00FF00", "rgb(0 255 0)", "hsl(120 100% 50%)", "oklch(86.6% 0.295 142.5)", "lime");
    row("blue", "0000FF", "rgb(0 0 255)", "hsl(240 100% 50%)", "oklch(45.2% 0.313 264.1)", "blue");

    // Named colours from every region of the colour space.
    row("tomato", "FF6347", "rgb(255 99 71)", "hsl(9 100% 64%)", "oklch(69.6% 0.196 32.3)", "tomato");
    row("crimson", "DC143C", "rgb(220 20 60)", "hsl(348 83% 47%)", "oklch(57.1% 0.222 20.1)",
        "crimson");
    row("firebrick", "B22222", "rgb(178 34 34)", "hsl(0 68% 42%)", "oklch(49.7% 0.18 26.8)",
        "firebrick");
    row("maroon", "800000", "rgb(128 0 0)", "hsl(0 100% 25%)", "oklch(37.7% 0.155 29.2)", "maroon");
    row("orange", "FFA500", "rgb(255 165 0)", "hsl(39 100% 50%)", "oklch(79.3% 0.171 70.7)", "orange");
    row("chocolate", "D2691E", "rgb(210 105 30)", "hsl(25 75% 47%)", "oklch(63.4% 0.155 50.3)",
        "chocolate");
    row("saddlebrown", "8B4513", "rgb(139 69 19)", "hsl(25 76% 31%)", "oklch(47.1% 0.112 50.8)",
        "saddlebrown");
    row("tan", "D2B48C", "rgb(210 180 140)", "hsl(34 44% 69%)", "oklch(78.6% 0.064 74.6)", "tan");
    row("gold", "FFD700", "rgb(255 215 0)", "hsl(51 100% 50%)", "oklch(88.7% 0.182 95.3)", "gold");
    row("yellow", "FFFF00", "rgb(255 255 0)", "hsl(60 100% 50%)", "oklch(96.8% 0.211 109.8)",
        "yellow");
    row("olive", "808000", "rgb(128 128 0)", "hsl(60 100% 25%)", "oklch(58.1% 0.127 109.8)", "olive");
    row("chartreuse", "7FFF00", "rgb(127 255 0)", "hsl(90 100% 50%)", "oklch(89% 0.265 136)",
        "chartreuse");
    row("green", "008000", "rgb(0 128 0)", "hsl(120 100% 25%)", "oklch(52% 0.177 142.5)", "green");
    row("seagreen", "2E8B57", "rgb(46 139 87)", "hsl(146 50% 36%)", "oklch(56.9% 0.119 154.9)",
        "seagreen");
    row("aqua", "00FFFF", "rgb(0 255 255)", "hsl(180 100% 50%)", "oklch(90.5% 0.155 194.8)", "aqua");
    row("teal", "008080", "rgb(0 128 128)", "hsl(180 100% 25%)", "oklch(54.3% 0.093 194.8)", "teal");
    row("powderblue", "B0E0E6", "rgb(176 224 230)", "hsl(187 52% 80%)", "oklch(87.5% 0.05 205.7)",
        "powderblue");
    row("steelblue", "4682B4", "rgb(70 130 180)", "hsl(207 44% 49%)", "oklch(58.8% 0.099 245.7)",
        "steelblue");
    row("royalblue", "4169E1", "rgb(65 105 225)", "hsl(225 73% 57%)", "oklch(56% 0.188 266.4)",
        "royalblue");
    row("navy", "000080", "rgb(0 0 128)", "hsl(240 100% 25%)", "oklch(27.1% 0.188 264.1)", "navy");
    row("midnightblue", "191970", "rgb(25 25 112)", "hsl(240 64% 27%)", "oklch(28.8% 0.144 272.8)",
        "midnightblue");
    row("indigo", "4B0082", "rgb(75 0 130)", "hsl(275 100% 25%)", "oklch(33.9% 0.179 301.7)",
        "indigo");
    row("rebeccapurple", "663399", "rgb(102 51 153)", "hsl(270 50% 40%)", "oklch(44% 0.16 303.4)",
        "rebeccapurple");
    row("purple", "800080", "rgb(128 0 128)", "hsl(300 100% 25%)", "oklch(42.1% 0.193 328.4)",
        "purple");
    row("fuchsia", "FF00FF", "rgb(255 0 255)", "hsl(300 100% 50%)", "oklch(70.2% 0.322 328.4)",
        "fuchsia");
    row("deeppink", "FF1493", "rgb(255 20 147)", "hsl(328 100% 54%)", "oklch(65.5% 0.261 356.9)",
        "deeppink");
    row("aliceblue", "F0F8FF", "rgb(240 248 255)", "hsl(208 100% 97%)", "oklch(97.5% 0.013 244.3)",
        "aliceblue");
    row("ivory", "FFFFF0", "rgb(255 255 240)", "hsl(60 100% 97%)", "oklch(99.6% 0.02 106.8)", "ivory");
    row("mintcream", "F5FFFA", "rgb(245 255 250)", "hsl(150 100% 98%)", "oklch(99.1% 0.012 164.8)",
        "mintcream");

    // Greys: no chroma, so hue 0 and saturation 0%. Slate grey is a blue.
    row("dimgray", "696969", "rgb(105 105 105)", "hsl(0 0% 41%)", "oklch(52.1% 0 0)", "dimgray");
    row("gray", "808080", "rgb(128 128 128)", "hsl(0 0% 50%)", "oklch(60% 0 0)", "gray");
    row("darkgray", "A9A9A9", "rgb(169 169 169)", "hsl(0 0% 66%)", "oklch(73.5% 0 0)", "darkgray");
    row("silver", "C0C0C0", "rgb(192 192 192)", "hsl(0 0% 75%)", "oklch(80.8% 0 0)", "silver");
    row("whitesmoke", "F5F5F5", "rgb(245 245 245)", "hsl(0 0% 96%)", "oklch(97% 0 0)",
        "whitesmoke");
    row("slategray", "708090", "rgb(112 128 144)", "hsl(210 13% 50%)", "oklch(59.3% 0.031 248.3)",
        "slategray");

    // Colours without a name, next to named ones.
    row("grey without a name", "7F7F7F", "rgb(127 127 127)", "hsl(0 0% 50%)", "oklch(59.6% 0 0)", "");
    row("nearly black", "010101", "rgb(1 1 1)", "hsl(0 0% 0%)", "oklch(6.7% 0 0)", "");
    row("nearly white", "FEFEFE", "rgb(254 254 254)", "hsl(0 0% 100%)", "oklch(99.7% 0 0)", "");
    row("one step from tomato", "FF6348", "rgb(255 99 72)", "hsl(9 100% 64%)", "oklch(69.6% 0.195 32)",
        "");
    row("sky", "05A0FF", "rgb(5 160 255)", "hsl(203 100% 51%)", "oklch(68.5% 0.176 246.4)", "");

    // Rounding at its edges: true halves round up, and a hue that rounds to
    // 360 is 0. Saturation 2.5% and hue 7.5 are exact halves, which floating
    // point would put a hair below.
    row("saturation exactly 2.5%", "292827", "rgb(41 40 39)", "hsl(30 3% 16%)",
        "oklch(27.8% 0.002 67.7)", "");
    row("hue exactly 7.5", "6C6564", "rgb(108 101 100)", "hsl(8 4% 41%)", "oklch(51.3% 0.009 27.3)",
        "");
    row("hsl hue 359.8 is 0", "FF0001", "rgb(255 0 1)", "hsl(0 100% 50%)", "oklch(62.8% 0.258 29.2)",
        "");
    row("oklch hue 359.9997 is 0", "B71B63", "rgb(183 27 99)", "hsl(332 74% 41%)",
        "oklch(51.5% 0.194 0)", "");
}

void tst_CssColor::forms()
{
    QFETCH(QString, hex);
    QFETCH(QString, rgb);
    QFETCH(QString, hsl);
    QFETCH(QString, oklch);
    QFETCH(QString, name);

    const Rgb c = channelsOf(hex);
    QCOMPARE(RgbFunction(c.r, c.g, c.b), rgb);
    QCOMPARE(HslFunction(c.r, c.g, c.b), hsl);
    QCOMPARE(OklchFunction(c.r, c.g, c.b), oklch);
    QCOMPARE(Name(c.r, c.g, c.b), name);
    QCOMPARE(Name(c.r, c.g, c.b).isNull(), name.isEmpty());

    QCOMPARE(Text(Form::Rgb, c.r, c.g, c.b), rgb);
    QCOMPARE(Text(Form::Hsl, c.r, c.g, c.b), hsl);
    QCOMPARE(Text(Form::Oklch, c.r, c.g, c.b), oklch);
    QCOMPARE(Text(Form::Name, c.r, c.g, c.b), name);
}

void tst_CssColor::oklchCoordinates_data()
{
    // Unrounded coordinates to five places, which tell the matrices apart more
    // finely than the written forms do; each within half a unit of its last
    // place.
    QTest::addColumn<QString>("hex");
    QTest::addColumn<double>("lightness");
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("hueTolerance");

    QTest::newRow("red") << "FF0000" << 0.62796 << 0.25768 << 29.2339 << 0.00005;
    QTest::newRow("lime") << "00FF00" << 0.86644 << 0.29483 << 142.495 << 0.0005;
    QTest::newRow("blue") << "0000FF" << 0.45201 << 0.31321 << 264.052 << 0.0005;
    QTest::newRow("rebeccapurple") << "663399" << 0.44027 << 0.16030 << 303.373 << 0.0005;
    QTest::newRow("white") << "FFFFFF" << 1.00000 << 0.0 << -1.0 << 0.0;
    QTest::newRow("black") << "000000" << 0.0 << 0.0 << -1.0 << 0.0;
}

void tst_CssColor::oklchCoordinates()
{
    QFETCH(QString, hex);
    QFETCH(double, lightness);
    QFETCH(double, chroma);
    QFETCH(double, hue);
    QFETCH(double, hueTolerance);

    const Rgb c = channelsOf(hex);
    const Oklch o = OklchOf(c.r, c.g, c.b);
    const auto shown = [](double value) { return QByteArray::number(value, 'g', 10); };
    QVERIFY2(std::abs(o.lightness - lightness) <= 0.000005, shown(o.lightness).constData());
    QVERIFY2(std::abs(o.chroma - chroma) <= 0.000005, shown(o.chroma).constData());
    if (hue >= 0)
        QVERIFY2(std::abs(o.hue - hue) <= hueTolerance, shown(o.hue).constData());
    QVERIFY(o.hue >= 0 && o.hue < 360);
}

void tst_CssColor::textsAreWellFormedAcrossTheCube()
{
    // No trailing zeros, no trailing point, no "100.0%", hues below 360.
    const QRegularExpression rgbForm(QStringLiteral(R"(^rgb\((\d{1,3}) (\d{1,3}) (\d{1,3})\)$)"));
    const QString degrees = QStringLiteral(R"((?:0|[1-9]\d?|[12]\d\d|3[0-5]\d))");
    const QString percent = QStringLiteral(R"((?:0|[1-9]\d?|100))");
    const QRegularExpression hslForm(
        QStringLiteral(R"(^hsl\(%1 %2% %2%\)$)").arg(degrees, percent));
    const QRegularExpression oklchForm(
        QStringLiteral(R"(^oklch\(((?:0|[1-9]\d?)(?:\.[1-9])?|100)% (0|0\.\d?\d?[1-9]) (%1(?:\.[1-9])?)\)$)")
            .arg(degrees));

    int checked = 0;
    for (int r = 0; r <= 255; r += 5) {
        for (int g = 0; g <= 255; g += 5) {
            for (int b = 0; b <= 255; b += 5) {
                const QString rgb = RgbFunction(r, g, b);
                const auto rgbMatch = rgbForm.match(rgb);
                QVERIFY2(rgbMatch.hasMatch(), qPrintable(rgb));
                QCOMPARE(rgbMatch.captured(1).toInt(), r);
                QCOMPARE(rgbMatch.captured(3).toInt(), b);

                const QString hsl = HslFunction(r, g, b);
                QVERIFY2(hslForm.match(hsl).hasMatch(), qPrintable(hsl));

                const QString oklch = OklchFunction(r, g, b);
                const auto oklchMatch = oklchForm.match(oklch);
                QVERIFY2(oklchMatch.hasMatch(), qPrintable(oklch));
                const bool grey = r == g && g == b;
                // Greys have no chroma and so hue 0 in both forms; every other
                // colour of the grid has some.
                QCOMPARE(oklchMatch.captured(2) == u"0", grey);
                if (grey) {
                    QCOMPARE(oklchMatch.captured(3), QStringLiteral("0"));
                    QVERIFY2(hsl.startsWith(QStringLiteral("hsl(0 0% ")), qPrintable(hsl));
                }
                ++checked;
            }
        }
    }
    QCOMPARE(checked, 52 * 52 * 52);
}

void tst_CssColor::hslAgreesWithQColorAcrossTheCube()
{
    // QColor works out HSL on its own, in floating point; away from halves the
    // rounded values must be equal, at a half either neighbour will do.
    const QRegularExpression hslForm(QStringLiteral(R"(^hsl\((\d+) (\d+)% (\d+)%\)$)"));
    int ties = 0;
    for (int r = 0; r <= 255; r += 5) {
        for (int g = 0; g <= 255; g += 5) {
            for (int b = 0; b <= 255; b += 5) {
                const auto match = hslForm.match(HslFunction(r, g, b));
                QVERIFY(match.hasMatch());
                const QColor colour(r, g, b);
                const double hue = colour.hslHueF() < 0 ? 0.0 : colour.hslHueF() * 360.0;
                const double expected[3] = {hue, colour.hslSaturationF() * 100.0,
                                            colour.lightnessF() * 100.0};
                for (int part = 0; part < 3; ++part) {
                    const int got = match.captured(part + 1).toInt();
                    const int want = int(std::floor(expected[part] + 0.5));
                    // Hues go round: 360 is 0.
                    int apart = std::abs(got - want);
                    if (part == 0)
                        apart = std::min(apart % 360, 360 - apart % 360);
                    const bool tie = nearHalf(expected[part]);
                    ties += tie;
                    QVERIFY2(apart == 0 || (tie && apart == 1),
                             qPrintable(QStringLiteral("%1 for %2, %3, %4: QColor %5")
                                            .arg(match.captured(0))
                                            .arg(r)
                                            .arg(g)
                                            .arg(b)
                                            .arg(expected[part])));
                }
            }
        }
    }
    QVERIFY(ties > 0);
}

void tst_CssColor::namedColoursAreThoseOfCss()
{
    const auto named = NamedColors();
    QCOMPARE(named.size(), size_t(148));

    // Alphabetical and unique, lower case as CSS writes them.
    QSet<QString> names;
    for (size_t i = 0; i < named.size(); ++i) {
        const QString name = QString::fromLatin1(named[i].name);
        QCOMPARE(name, name.toLower());
        QVERIFY2(!names.contains(name), named[i].name);
        names.insert(name);
        if (i > 0)
            QVERIFY2(qstrcmp(named[i - 1].name, named[i].name) < 0, named[i].name);
    }

    // QColor knows the same keywords with the same values, less rebeccapurple
    // (added by CSS Color 4) and plus transparent (no colour).
    QSet<QString> known;
    for (const QString &qtName : QColor::colorNames()) {
        if (qtName == u"transparent")
            continue;
        known.insert(qtName);
        QVERIFY2(names.contains(qtName), qPrintable(qtName));
    }
    for (const NamedColor &entry : named) {
        const QString name = QString::fromLatin1(entry.name);
        if (known.contains(name)) {
            const QColor colour = QColor::fromString(name);
            QCOMPARE(quint32(colour.rgb() & 0xFFFFFF), entry.rgb);
        } else {
            QCOMPARE(name, QStringLiteral("rebeccapurple"));
            QCOMPARE(entry.rgb, quint32(0x663399));
        }
    }
}

void tst_CssColor::sharedColourGivesItsFirstName_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QStringList>("sharing");
    QTest::addColumn<QString>("name");

    QTest::newRow("aqua, cyan") << "00FFFF" << QStringList{"aqua", "cyan"} << "aqua";
    QTest::newRow("fuchsia, magenta") << "FF00FF" << QStringList{"fuchsia", "magenta"} << "fuchsia";
    QTest::newRow("gray, grey") << "808080" << QStringList{"gray", "grey"} << "gray";
    QTest::newRow("darkgray, darkgrey") << "A9A9A9" << QStringList{"darkgray", "darkgrey"}
                                        << "darkgray";
    QTest::newRow("darkslategray, darkslategrey")
        << "2F4F4F" << QStringList{"darkslategray", "darkslategrey"} << "darkslategray";
    QTest::newRow("dimgray, dimgrey") << "696969" << QStringList{"dimgray", "dimgrey"} << "dimgray";
    QTest::newRow("lightgray, lightgrey") << "D3D3D3" << QStringList{"lightgray", "lightgrey"}
                                          << "lightgray";
    QTest::newRow("lightslategray, lightslategrey")
        << "778899" << QStringList{"lightslategray", "lightslategrey"} << "lightslategray";
    QTest::newRow("slategray, slategrey") << "708090" << QStringList{"slategray", "slategrey"}
                                          << "slategray";
}

void tst_CssColor::sharedColourGivesItsFirstName()
{
    QFETCH(QString, hex);
    QFETCH(QStringList, sharing);
    QFETCH(QString, name);

    // Given the names that the table holds for this colour
    QStringList inTable;
    for (const NamedColor &entry : NamedColors()) {
        if (entry.rgb == hex.toUInt(nullptr, 16))
            inTable << QString::fromLatin1(entry.name);
    }
    QCOMPARE(inTable, sharing);

    // Then the colour is called by the first
    const Rgb c = channelsOf(hex);
    QCOMPARE(Name(c.r, c.g, c.b), name);
}

void tst_CssColor::everyNameLeadsBackToItsColour()
{
    // Every named colour has a name, and it is the entry's own unless an
    // earlier name shares the colour; exactly the nine pairs above share one.
    int shadowed = 0;
    for (const NamedColor &entry : NamedColors()) {
        const int r = int(entry.rgb >> 16);
        const int g = int((entry.rgb >> 8) & 0xFF);
        const int b = int(entry.rgb & 0xFF);
        const QString name = Name(r, g, b);
        QVERIFY2(!name.isEmpty(), entry.name);
        if (name != QLatin1String(entry.name)) {
            ++shadowed;
            QVERIFY2(name < QLatin1String(entry.name), entry.name);
            QCOMPARE(QColor::fromString(name), QColor::fromString(QLatin1String(entry.name)));
        }
    }
    QCOMPARE(shadowed, 9);
}

QTEST_APPLESS_MAIN(tst_CssColor)
#include "tst_csscolor.moc"
