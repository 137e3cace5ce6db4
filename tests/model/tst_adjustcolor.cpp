// The Adjust panel's numbers: every sRGB code through them and back, the rule
// that brings a colour inside sRGB as the contrast suggestions use it, and the
// lighter and darker steps.

#include "adjustcolor.h"
#include "contrast.h"
#include "csscolor.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

using namespace AdjustColor;

namespace {

constexpr int Codes = 1 << 24;

Channels channelsOfCode(int code)
{
    return {code >> 16, (code >> 8) & 0xFF, code & 0xFF};
}

// A code (0xRRGGBB) that does not come back from the numbers the panel
// shows, and the largest difference of a channel.
struct Miss
{
    int code;
    int move;
};

std::vector<Miss> codesNotComingBack(Model model)
{
    // The codes are shared out among the processors in blocks of one red.
    std::atomic<int> nextRed = 0;
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::vector<Miss>> found(workers);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            for (int red = nextRed++; red < 256; red = nextRed++) {
                for (int code = red << 16; code < (red + 1) << 16; ++code) {
                    const Channels color = channelsOfCode(code);
                    const std::array<int, 3> shown = ShownOf(model, color);
                    Coordinates c{};
                    for (int i = 0; i < 3; ++i)
                        c[i] = shown[i] * RangeOf(model, i).unit;
                    const Channels back = ChannelsOf(model, c);
                    if (back == color)
                        continue;
                    int move = 0;
                    for (int i = 0; i < 3; ++i)
                        move = std::max(move, std::abs(back[i] - color[i]));
                    found[w].push_back({code, move});
                }
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    std::vector<Miss> all;
    for (const auto &list : found)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

} // namespace

class tst_AdjustColor : public QObject
{
    Q_OBJECT

private slots:
    void everyCodeComesBack_data();
    void everyCodeComesBack();
    void shownNumbersAreThoseOfTheCssForms_data();
    void shownNumbersAreThoseOfTheCssForms();
    void outsideSrgbIsTheContrastSuggestionsRule_data();
    void outsideSrgbIsTheContrastSuggestionsRule();
    void fittedChromaIsTheLargestInside_data();
    void fittedChromaIsTheLargestInside();
    void stepsKeepHueAtTheirLightness_data();
    void stepsKeepHueAtTheirLightness();
    void stepsCssIsOneCustomPropertyALine();
    void tomatoStepsAreTheManualPagesExample();
};

void tst_AdjustColor::everyCodeComesBack_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<int>("notBack");
    QTest::addColumn<int>("notWithinOne");
    QTest::addColumn<int>("largestMove");
    // The manual page gives these figures and says why: a chroma of three
    // decimals is coarser than the channels for a fifth of the codes.
    QTest::newRow("HSL") << Model::Hsl << 0 << 0 << 0;
    QTest::newRow("OKLCH") << Model::Oklch << 3741534 << 726101 << 39;
}

void tst_AdjustColor::everyCodeComesBack()
{
    QFETCH(Model, model);
    QFETCH(int, notBack);
    QFETCH(int, notWithinOne);
    QFETCH(int, largestMove);
    // Given every one of the 16.7 million codes, when each is shown at the
    // panel's precision and the shown numbers are turned back into a colour,
    // then all come back but the codes the manual page counts, and none of
    // those moves further than it says.
    const std::vector<Miss> misses = codesNotComingBack(model);
    int beyondOne = 0;
    int largest = 0;
    for (const Miss &miss : misses) {
        beyondOne += miss.move > 1;
        largest = std::max(largest, miss.move);
    }
    QCOMPARE(int(misses.size()), notBack);
    QCOMPARE(beyondOne, notWithinOne);
    QCOMPARE(largest, largestMove);
    // Greys always come back: their numbers are exact in both models.
    QVERIFY(std::none_of(misses.begin(), misses.end(), [](const Miss &m) {
        const Channels c = channelsOfCode(m.code);
        return c[0] == c[1] && c[1] == c[2];
    }));
}

void tst_AdjustColor::shownNumbersAreThoseOfTheCssForms_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("hsl");  // tenths
    QTest::newRow("tomato") << 0xFF6347 << QStringLiteral("91 1000 639");
    QTest::newRow("black") << 0x000000 << QStringLiteral("0 0 0");
    QTest::newRow("white") << 0xFFFFFF << QStringLiteral("0 0 1000");
    QTest::newRow("blue") << 0x0000FF << QStringLiteral("2400 1000 500");
    QTest::newRow("hue just below 360") << 0xFF0001 << QStringLiteral("3598 1000 500");
    QTest::newRow("dark grey") << 0x010101 << QStringLiteral("0 0 4");
    QTest::newRow("rebeccapurple") << 0x663399 << QStringLiteral("2700 500 400");
}

void tst_AdjustColor::shownNumbersAreThoseOfTheCssForms()
{
    QFETCH(int, code);
    QFETCH(QString, hsl);
    const Channels color = channelsOfCode(code);
    const auto [r, g, b] = color;

    const std::array<int, 3> shownHsl = ShownOf(Model::Hsl, color);
    QCOMPARE(QStringLiteral("%1 %2 %3").arg(shownHsl[0]).arg(shownHsl[1]).arg(shownHsl[2]), hsl);
    // Rounded once more to whole numbers, the tenths never stray more than a
    // unit from what hsl() prints.
    const CssColor::Whole whole = CssColor::HslOf(r, g, b);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(std::abs(shownHsl[i] - 10 * whole[i]) <= 5 || (i == 0 && shownHsl[0] >= 3595),
                 qPrintable(CssColor::HslFunction(r, g, b)));

    // oklch() prints the panel's own precision: the numbers are the same.
    const std::array<int, 3> shownOklch = ShownOf(Model::Oklch, color);
    const CssColor::OklchTexts texts = CssColor::OklchTextsOf(r, g, b);
    QCOMPARE(shownOklch[0] / 10.0, texts.lightness.toDouble());
    QCOMPARE(shownOklch[1] / 1000.0, texts.chroma.toDouble());
    QCOMPARE(shownOklch[2] / 10.0, texts.hue.toDouble());
}

void tst_AdjustColor::outsideSrgbIsTheContrastSuggestionsRule_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("tomato") << 0xFF6347;
    QTest::newRow("blue, two intervals inside near its hue") << 0x0000FF;
    QTest::newRow("lime") << 0x00FF00;
    QTest::newRow("yellow") << 0xFFFF00;
    QTest::newRow("magenta") << 0xFF00FF;
    QTest::newRow("dark teal") << 0x005F5F;
    QTest::newRow("grey") << 0x808080;
}

void tst_AdjustColor::outsideSrgbIsTheContrastSuggestionsRule()
{
    QFETCH(int, code);
    const auto [r, g, b] = channelsOfCode(code);
    const CssColor::Oklch base = CssColor::OklchOf(r, g, b);
    // Given the colour's hue and chroma at every lightness the contrast
    // suggestions walk (a step of 0.5 %), the panel's OKLCH coordinates give
    // the very colour the suggestions would.
    for (int step = 0; step <= Contrast::LightnessSteps; step += 50) {
        const Coordinates panel{step / 100.0, base.chroma, base.hue};
        const Contrast::Channels suggested = Contrast::AtLightness(base, step);
        QVERIFY2(ChannelsOf(Model::Oklch, panel) == suggested, qPrintable(QString::number(step)));
        // The grooves' samples are the same colours.
        const Sample sample = SampleOf(Model::Oklch, panel);
        QVERIFY(sample.color == suggested);
        QCOMPARE(sample.inside, InsideSrgb(panel));
    }
}

void tst_AdjustColor::fittedChromaIsTheLargestInside_data()
{
    QTest::addColumn<double>("lightness");
    QTest::addColumn<double>("hue");
    QTest::newRow("red hue, mid lightness") << 50.0 << 30.0;
    QTest::newRow("blue hue, light") << 80.0 << 264.0;
    QTest::newRow("blue hue, dark") << 20.0 << 264.0;
    QTest::newRow("yellow hue, light") << 95.0 << 110.0;
    QTest::newRow("green hue, dark") << 10.0 << 142.0;
}

void tst_AdjustColor::fittedChromaIsTheLargestInside()
{
    QFETCH(double, lightness);
    QFETCH(double, hue);
    // Given a chroma beyond anything sRGB holds, when it is fitted, then the
    // chroma used lies inside sRGB and a thousandth more lies outside.
    const double fitted = FittedChroma({lightness, 0.33, hue});
    QVERIFY(fitted > 0 && fitted < 0.33);
    QVERIFY(InsideSrgb({lightness, fitted, hue}));
    QVERIFY(!InsideSrgb({lightness, fitted + 0.001, hue}));
    // A chroma that fits is used as it is.
    QCOMPARE(FittedChroma({lightness, fitted / 2, hue}), fitted / 2);
}

void tst_AdjustColor::stepsKeepHueAtTheirLightness_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("tomato") << 0xFF6347;
    QTest::newRow("navy") << 0x000080;
    QTest::newRow("olive") << 0x808000;
}

void tst_AdjustColor::stepsKeepHueAtTheirLightness()
{
    QFETCH(int, code);
    const auto [r, g, b] = channelsOfCode(code);
    const CssColor::Oklch base = CssColor::OklchOf(r, g, b);
    const std::array<Channels, 10> steps = StepsOf({r, g, b});
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto [sr, sg, sb] = steps[i];
        const CssColor::Oklch step = CssColor::OklchOf(sr, sg, sb);
        // Rounding to whole channels moves a colour a little in OkLCh.
        QVERIFY2(std::abs(step.lightness * 100 - StepLightness[i]) < 0.5, qPrintable(QString::number(i)));
        if (step.chroma > 0.05)
            QVERIFY2(std::abs(step.hue - base.hue) < 2.5, qPrintable(QString::number(i)));
        QVERIFY(step.chroma <= base.chroma + 0.003);
    }
}

void tst_AdjustColor::stepsCssIsOneCustomPropertyALine()
{
    std::array<Channels, 10> steps{};
    for (size_t i = 0; i < steps.size(); ++i)
        steps[i] = {int(i) * 25, 0xAB, 0x0F};
    QCOMPARE(StepsCss(steps), QStringLiteral("--color-50: #00AB0F;\n"
                                             "--color-100: #19AB0F;\n"
                                             "--color-200: #32AB0F;\n"
                                             "--color-300: #4BAB0F;\n"
                                             "--color-400: #64AB0F;\n"
                                             "--color-500: #7DAB0F;\n"
                                             "--color-600: #96AB0F;\n"
                                             "--color-700: #AFAB0F;\n"
                                             "--color-800: #C8AB0F;\n"
                                             "--color-900: #E1AB0F;\n"));
}

void tst_AdjustColor::tomatoStepsAreTheManualPagesExample()
{
    // The manual page shows this text; it changes only with the page.
    QCOMPARE(StepsCss(StepsOf({255, 99, 71})), QStringLiteral("--color-50: #FFE9E4;\n"
                                                              "--color-100: #FFD2C8;\n"
                                                              "--color-200: #FFA18E;\n"
                                                              "--color-300: #FF664A;\n"
                                                              "--color-400: #DC4227;\n"
                                                              "--color-500: #B62000;\n"
                                                              "--color-600: #861400;\n"
                                                              "--color-700: #590A00;\n"
                                                              "--color-800: #300300;\n"
                                                              "--color-900: #0C0000;\n"));
}

QTEST_APPLESS_MAIN(tst_AdjustColor)
#include "tst_adjustcolor.moc"
