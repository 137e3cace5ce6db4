// The contrast ratio, its shown figure and verdicts, and the nearest passing
// colours.
//
// Where the expected ratios come from: an independent implementation of the
// formula of WCAG 2.2 (relative luminance and contrast ratio), written in
// Python with exact fractions for the channel values and the threshold, and
// 50-digit decimals for the power, run when this test was written:
//
//   from decimal import Decimal, getcontext
//   from fractions import Fraction
//   getcontext().prec = 50
//   def lum(hexcode):
//       total = Decimal(0)
//       for i, w in enumerate(("0.2126", "0.7152", "0.0722")):
//           c = Fraction(int(hexcode[2 * i:2 * i + 2], 16), 255)
//           v = Decimal(c.numerator) / Decimal(c.denominator)
//           if c <= Fraction(4045, 100000):
//               linear = v / Decimal("12.92")
//           else:
//               linear = ((v + Decimal("0.055")) / Decimal("1.055")) ** Decimal("2.4")
//           total += Decimal(w) * linear
//       return total
//   def ratio(a, b):
//       la, lb = sorted((lum(a), lum(b)))
//       return (lb + Decimal("0.05")) / (la + Decimal("0.05"))
//
// Published values agree: black on white 21:1, #767676 on white 4.54:1 (the
// lightest grey that passes AA on white), #777777 on white 4.48:1.

#include "contrast.h"
#include "csscolor.h"

#include <QTest>

#include <cmath>

using namespace Contrast;

namespace {

Channels channelsOf(const QString &hex)
{
    const uint v = hex.toUInt(nullptr, 16);
    return {int(v >> 16), int((v >> 8) & 0xFF), int(v & 0xFF)};
}

QString hexOf(const Channels &c)
{
    return QStringLiteral("%1%2%3")
        .arg(c[0], 2, 16, QLatin1Char('0'))
        .arg(c[1], 2, 16, QLatin1Char('0'))
        .arg(c[2], 2, 16, QLatin1Char('0'))
        .toUpper();
}

double hueDistance(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

bool insideSrgb(const std::array<double, 3> &linear)
{
    return std::all_of(linear.begin(), linear.end(),
                       [](double v) { return v >= -1e-9 && v <= 1 + 1e-9; });
}

CssColor::Oklch oklchOf(const Channels &c)
{
    return CssColor::OklchOf(c[0], c[1], c[2]);
}

} // namespace

class tst_Contrast : public QObject
{
    Q_OBJECT

private slots:
    void ratioOfPairs_data();
    void ratioOfPairs();
    void shownFigureIsCutNeverRoundedUp_data();
    void shownFigureIsCutNeverRoundedUp();
    void figuresFollowTheLocale_data();
    void figuresFollowTheLocale();
    void verdictsFollowTheLevels_data();
    void verdictsFollowTheLevels();
    void linearSrgbOfOklchInvertsOklchOf();
    void nearestPassing_data();
    void nearestPassing();
    void nearestPassingOnAGreyPath_data();
    void nearestPassingOnAGreyPath();
    void nearestDarkerOnAPrimaryEdge_data();
    void nearestDarkerOnAPrimaryEdge();
};

void tst_Contrast::ratioOfPairs_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("expected");  // from the reference above
    QTest::addColumn<QString>("shown");

    QTest::newRow("black on white") << "000000" << "FFFFFF" << 21.0 << "21.00:1";
    QTest::newRow("a colour on itself") << "FF6347" << "FF6347" << 1.0 << "1.00:1";
    QTest::newRow("767676 on white passes AA") << "767676" << "FFFFFF" << 4.542224959605 << "4.54:1";
    QTest::newRow("777777 on white fails AA") << "777777" << "FFFFFF" << 4.478089453577 << "4.47:1";
    // Rounded it would show 4.50 and read as a pass.
    QTest::newRow("just under 4.5") << "9A6C5A" << "FFFFFF" << 4.499999851007 << "4.49:1";
    QTest::newRow("just over 4.5") << "7C7290" << "FFFFFF" << 4.500000635232 << "4.50:1";
    QTest::newRow("tomato on white") << "FF6347" << "FFFFFF" << 2.946242628092 << "2.94:1";
    QTest::newRow("blue on black") << "0000FF" << "000000" << 2.444 << "2.44:1";
    QTest::newRow("yellow on white") << "FFFF00" << "FFFFFF" << 1.073839230927 << "1.07:1";
    QTest::newRow("gray on black") << "808080" << "000000" << 5.317210002278 << "5.31:1";
    QTest::newRow("sample Gray on white") << "BEBEBE" << "FFFFFF" << 1.858677935483 << "1.85:1";
    QTest::newRow("red on lime") << "FF0000" << "00FF00" << 2.913937547601 << "2.91:1";
    // Either side of the threshold 0.04045: 10/255 is below it, 11/255 above.
    QTest::newRow("0A0A0A on 0B0B0B") << "0A0A0A" << "0B0B0B" << 1.005869036386 << "1.00:1";
    QTest::newRow("123456 on ABCDEF") << "123456" << "ABCDEF" << 7.697307588980 << "7.69:1";
    QTest::newRow("darkslategray on thistle") << "2F4F4F" << "D8BFD8" << 5.256302397435 << "5.25:1";
}

void tst_Contrast::ratioOfPairs()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(double, expected);
    QFETCH(QString, shown);

    const Channels a = channelsOf(first);
    const Channels b = channelsOf(second);
    QVERIFY2(std::abs(Ratio(a, b) - expected) < 1e-9,
             qPrintable(QString::number(Ratio(a, b), 'f', 12)));
    QCOMPARE(Ratio(b, a), Ratio(a, b));
    QCOMPARE(RatioText(Ratio(a, b)), shown);
    QCOMPARE(Passes(Ratio(a, b), Level::AaNormalText), expected >= 4.5);
}

void tst_Contrast::shownFigureIsCutNeverRoundedUp_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<bool>("passesAa");

    QTest::newRow("4.4999") << 4.4999 << "4.49:1" << "4.49 to 1" << false;
    // The product with 100 rounds up to 450 here; the figure must not.
    QTest::newRow("a hair under 4.5") << std::nextafter(4.5, 0.0) << "4.49:1" << "4.49 to 1" << false;
    QTest::newRow("4.5") << 4.5 << "4.50:1" << "4.50 to 1" << true;
    QTest::newRow("4.54") << 4.5422 << "4.54:1" << "4.54 to 1" << true;
    QTest::newRow("4.999") << 4.999 << "4.99:1" << "4.99 to 1" << true;
    QTest::newRow("2.999999") << 2.999999 << "2.99:1" << "2.99 to 1" << false;
    QTest::newRow("1") << 1.0 << "1.00:1" << "1.00 to 1" << false;
    QTest::newRow("21") << 21.0 << "21.00:1" << "21.00 to 1" << true;
}

void tst_Contrast::shownFigureIsCutNeverRoundedUp()
{
    QFETCH(double, ratio);
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    QFETCH(bool, passesAa);

    QCOMPARE(RatioText(ratio), text);
    QCOMPARE(SpokenRatio(ratio), spoken);
    QVERIFY(ShownHundredths(ratio) / 100.0 <= ratio);
    QCOMPARE(Passes(ratio, Level::AaNormalText), passesAa);
    // What is shown and what is judged agree.
    QCOMPARE(ShownHundredths(ratio) >= 450, passesAa);
}

void tst_Contrast::figuresFollowTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("required");
    QTest::addColumn<QString>("whole");
    QTest::newRow("C") << "C"
                       << "4.54:1"
                       << "4.5:1"
                       << "3:1";
    QTest::newRow("English") << "en_US"
                             << "4.54:1"
                             << "4.5:1"
                             << "3:1";
    QTest::newRow("German") << "de_DE"
                            << "4,54:1"
                            << "4,5:1"
                            << "3:1";
    QTest::newRow("French") << "fr_FR"
                            << "4,54:1"
                            << "4,5:1"
                            << "3:1";
    QTest::newRow("Japanese") << "ja_JP"
                              << "4.54:1"
                              << "4.5:1"
                              << "3:1";
}

void tst_Contrast::figuresFollowTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, ratio);
    QFETCH(QString, required);
    QFETCH(QString, whole);
    const QLocale numbers(locale);
    QCOMPARE(RatioText(4.5422, numbers), ratio);
    QCOMPARE(RequiredRatioText(RequiredRatio(Level::AaNormalText), numbers), required);
    QCOMPARE(RequiredRatioText(RequiredRatio(Level::AaLargeText), numbers), whole);
    // A screen reader reads the same figure.
    QVERIFY(SpokenRatio(4.5422, numbers).startsWith(ratio.chopped(2)));
}

void tst_Contrast::verdictsFollowTheLevels_data()
{
    QTest::addColumn<double>("ratio");
    // AA normal, AA large, AAA normal, AAA large, non-text.
    QTest::addColumn<QList<bool>>("passes");

    QTest::newRow("2.99") << 2.999 << QList<bool>{false, false, false, false, false};
    QTest::newRow("3") << 3.0 << QList<bool>{false, true, false, false, true};
    QTest::newRow("4.4999") << 4.4999 << QList<bool>{false, true, false, false, true};
    QTest::newRow("4.5") << 4.5 << QList<bool>{true, true, false, true, true};
    QTest::newRow("6.999") << 6.999 << QList<bool>{true, true, false, true, true};
    QTest::newRow("7") << 7.0 << QList<bool>{true, true, true, true, true};
}

void tst_Contrast::verdictsFollowTheLevels()
{
    QFETCH(double, ratio);
    QFETCH(QList<bool>, passes);

    QCOMPARE(qsizetype(Levels.size()), passes.size());
    for (size_t i = 0; i < Levels.size(); ++i)
        QCOMPARE(Passes(ratio, Levels[i]), passes[i]);
}

void tst_Contrast::linearSrgbOfOklchInvertsOklchOf()
{
    for (int r = 0; r < 256; r += 15) {
        for (int g = 0; g < 256; g += 17) {
            for (int b = 0; b < 256; b += 51) {
                const auto linear = CssColor::LinearSrgbOf(CssColor::OklchOf(r, g, b));
                QVERIFY(std::abs(linear[0] - CssColor::LinearChannel(r)) < 1e-12);
                QVERIFY(std::abs(linear[1] - CssColor::LinearChannel(g)) < 1e-12);
                QVERIFY(std::abs(linear[2] - CssColor::LinearChannel(b)) < 1e-12);
            }
        }
    }
}

void tst_Contrast::nearestPassing_data()
{
    QTest::addColumn<QString>("adjusted");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("hasDarker");
    QTest::addColumn<bool>("hasLighter");

    // Greys: the path is grey, its ends black and white.
    QTest::newRow("mid grey on a lighter mid grey") << "808080" << "8C8C8C" << true << false;
    QTest::newRow("dark grey on black") << "333333" << "000000" << false << true;
    QTest::newRow("white on mid grey") << "FFFFFF" << "999999" << true << false;
    // Saturated colours, whose chroma must shrink to stay inside sRGB.
    QTest::newRow("blue on black") << "0000FF" << "000000" << false << true;
    QTest::newRow("yellow on white") << "FFFF00" << "FFFFFF" << true << false;
    QTest::newRow("red on grey") << "FF0000" << "808080" << true << false;
    QTest::newRow("tomato on white") << "FF6347" << "FFFFFF" << true << false;
    QTest::newRow("lime on white") << "00FF00" << "FFFFFF" << true << false;
    QTest::newRow("teal on navy") << "008080" << "000080" << false << true;
    // Near the blue primary's hue the sRGB edge at one hue is not straight.
    QTest::newRow("5C88E9 on white") << "5C88E9" << "FFFFFF" << true << false;
    QTest::newRow("1F5BFF on black") << "1F5BFF" << "000000" << false << true;
    QTest::newRow("blue 0E4AFF on mid grey") << "0E4AFF" << "767676" << true << true;
    QTest::newRow("blue 032EBD on black") << "032EBD" << "000000" << false << true;
    // There the chromas inside sRGB at one lightness may be two intervals
    // with a gap between them: the darker one lies where they are.
    QTest::newRow("blue 0019FE on A0A0A0") << "0019FE" << "A0A0A0" << true << false;
    // No darker colour passes where black fails (a luminance below 0 would
    // be needed), none lighter where white fails; the ratios are those of
    // black or white to the other colour.
    QTest::newRow("2800FF on 357C97: black 4.48") << "2800FF" << "357C97" << false << true;
    QTest::newRow("2800FF on 747474: black 4.49") << "2800FF" << "747474" << false << true;
    QTest::newRow("2800FF on 757575: black 4.55") << "2800FF" << "757575" << true << true;
    QTest::newRow("2800FF on 777777: white 4.47") << "2800FF" << "777777" << true << false;
    QTest::newRow("2800FF on 767676: white 4.54") << "2800FF" << "767676" << true << true;
}

// Each suggestion: passes against the other colour; is darker or lighter than
// the colour; keeps its hue where its chroma is large enough for whole channel
// values to hold it; keeps its chroma but where sRGB ends; and no colour of
// the search's path closer in lightness passes.
void tst_Contrast::nearestPassing()
{
    QFETCH(QString, adjusted);
    QFETCH(QString, other);
    QFETCH(bool, hasDarker);
    QFETCH(bool, hasLighter);

    const Channels colour = channelsOf(adjusted);
    const Channels against = channelsOf(other);
    QVERIFY(!Passes(Ratio(colour, against), Level::AaNormalText));
    const CssColor::Oklch base = oklchOf(colour);
    const Suggestions found = NearestPassing(colour, against, 4.5);
    QCOMPARE(found.darker.has_value(), hasDarker);
    QCOMPARE(found.lighter.has_value(), hasLighter);

    const int own = int(std::floor(base.lightness * LightnessSteps));
    for (const auto &[suggestion, direction] :
         {std::pair{found.darker, -1}, std::pair{found.lighter, +1}}) {
        // With no suggestion, no step of that side passes.
        const int end = suggestion ? suggestion->step : (direction < 0 ? -1 : LightnessSteps + 1);
        const QString side = direction < 0 ? QStringLiteral("darker") : QStringLiteral("lighter");
        for (int step = direction < 0 ? own : own + 1; step != end; step += direction) {
            if (step == own && own / double(LightnessSteps) >= base.lightness)
                continue;  // not below the colour's own lightness
            const Channels closer = AtLightness(base, step);
            QVERIFY2(Ratio(closer, against) < 4.5,
                     qPrintable(QStringLiteral("%1: step %2 (%3) passes, nearer than the suggestion")
                                    .arg(side).arg(step).arg(hexOf(closer))));
        }
        if (!suggestion)
            continue;

        const Channels c = suggestion->color;
        const QString what = side + QStringLiteral(" ") + hexOf(c);
        QCOMPARE(c, AtLightness(base, suggestion->step));
        for (int v : c)
            QVERIFY2(v >= 0 && v <= 255, qPrintable(what));
        QCOMPARE(suggestion->ratio, Ratio(c, against));
        QVERIFY2(Passes(suggestion->ratio, Level::AaNormalText), qPrintable(what));

        const CssColor::Oklch got = oklchOf(c);
        QVERIFY2(direction < 0 ? got.lightness < base.lightness : got.lightness > base.lightness,
                 qPrintable(what));
        // Whole channel values move a and b by up to about 0.002: a hue is
        // held to a degree from a chroma of 0.12 on.
        if (got.chroma >= 0.12)
            QVERIFY2(hueDistance(got.hue, base.hue) <= 1.0,
                     qPrintable(QStringLiteral("%1: hue %2, not %3").arg(what).arg(got.hue).arg(base.hue)));
        // The chroma is the colour's own, or sRGB ends a little beyond it at
        // this lightness and hue: no chroma from there up to the colour's own
        // is inside, also where the chromas inside are not one interval.
        const double lightness = suggestion->step / double(LightnessSteps);
        const double reach = got.chroma + 0.01;
        if (reach < base.chroma)
            for (double chroma = reach; chroma <= base.chroma; chroma += 0.0005)
                QVERIFY2(!insideSrgb(CssColor::LinearSrgbOf({lightness, chroma, base.hue})),
                         qPrintable(QStringLiteral("%1: chroma %2 of %3 reduced more than sRGB needs, "
                                                   "%4 is inside")
                                        .arg(what).arg(got.chroma).arg(base.chroma).arg(chroma)));
        else
            QVERIFY2(std::abs(got.chroma - base.chroma) < 0.01, qPrintable(what));
    }
}

void tst_Contrast::nearestPassingOnAGreyPath_data()
{
    QTest::addColumn<QString>("adjusted");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("darker");  // empty: none
    QTest::addColumn<QString>("lighter");

    // The lightest grey that passes on white is 767676, whatever grey it
    // starts from.
    QTest::newRow("777777 on white") << "777777" << "FFFFFF" << "767676" << "";
    QTest::newRow("sample Gray on white") << "BEBEBE" << "FFFFFF" << "767676" << "";
    // And the darkest that passes on black: 757575 gives 4.50 to black.
    QTest::newRow("333333 on black") << "333333" << "000000" << "" << "757575";
}

void tst_Contrast::nearestPassingOnAGreyPath()
{
    QFETCH(QString, adjusted);
    QFETCH(QString, other);
    QFETCH(QString, darker);
    QFETCH(QString, lighter);

    const Suggestions found = NearestPassing(channelsOf(adjusted), channelsOf(other), 4.5);
    QCOMPARE(found.darker ? hexOf(found.darker->color) : QString(), darker);
    QCOMPARE(found.lighter ? hexOf(found.lighter->color) : QString(), lighter);
}

void tst_Contrast::nearestDarkerOnAPrimaryEdge_data()
{
    QTest::addColumn<QString>("adjusted");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("darker");

    // A primary's darker colours of its own hue and chroma lie on the edge of
    // sRGB from black to it (the primary's channel alone, lower), so the
    // nearest darker that passes is the largest such value whose ratio, from
    // the reference above, is at least 4.5. At the blue primary's hue that
    // edge is all of sRGB at its chroma: the chromas just below it are
    // outside.
    QTest::newRow("blue on orange") << "0000FF" << "FFA500" << "0000F8";   // 4.5146
    QTest::newRow("blue on 999999") << "0000FF" << "999999" << "0000B1";   // 4.5086
    QTest::newRow("red on 808080") << "FF0000" << "808080" << "3A0000";    // 4.5065
    QTest::newRow("lime on white") << "00FF00" << "FFFFFF" << "008A00";    // 4.5304
}

void tst_Contrast::nearestDarkerOnAPrimaryEdge()
{
    QFETCH(QString, adjusted);
    QFETCH(QString, other);
    QFETCH(QString, darker);

    const Suggestions found = NearestPassing(channelsOf(adjusted), channelsOf(other), 4.5);
    QVERIFY(found.darker);
    QCOMPARE(hexOf(found.darker->color), darker);
}

QTEST_APPLESS_MAIN(tst_Contrast)
#include "tst_contrast.moc"
