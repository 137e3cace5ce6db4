// The cost of one change of the colour the contrast window follows: the new
// ratio, verdicts and suggestions shown and the window repainted. A program
// to run by hand, not a test:
//   bench_contrast --changes N [BACKGROUND TEXT1 TEXT2]
// opens the window alone, the text following and the background set by hand
// (default FFFFFF), and hands it N changes of the followed colour, TEXT1 and
// TEXT2 by turns (default BEBEBE and BFBFBF: the pair fails, so every change
// searches for the nearest passing backgrounds), after 20 uncounted ones. Each
// change is the hand-over, the event processing that shows it and repaints,
// all inside the function changeFollowed, so that
//   valgrind --tool=callgrind --toggle-collect='*changeFollowed*' bench_contrast --changes N
// counts the changes and nothing else;
//   bench_contrast --suggestions N [BACKGROUND TEXT1 TEXT2]
// runs the search for the nearest passing backgrounds alone, N times by turns
// for the two pairs, inside the function suggestOnce.
// The platform is the one QT_QPA_PLATFORM names (offscreen when unset); the
// settings go to a folder of the program's own.

#include "contrast.h"
#include "frmcontrast.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

Contrast::Channels channelsOf(const char *hex)
{
    const uint v = QByteArray(hex).toUInt(nullptr, 16);
    return {int(v >> 16), int((v >> 8) & 0xFF), int(v & 0xFF)};
}

// Out of line, so that callgrind can count them alone.
Q_NEVER_INLINE void changeFollowed(frmContrast *window, const Contrast::Channels &color)
{
    window->followColor(color);
    QCoreApplication::processEvents();
}

Q_NEVER_INLINE Contrast::Suggestions suggestOnce(const Contrast::Channels &background,
                                                 const Contrast::Channels &text)
{
    return Contrast::NearestPassing(background, text, 4.5);
}

int countChanges(int count, const Contrast::Channels &background,
                 const Contrast::Channels (&texts)[2], const char *backgroundHex)
{
    frmContrast *window = frmContrast::showInstance(texts[1]);
    auto *field = window->findChild<QLineEdit *>(QStringLiteral("BackgroundField"));
    if (!field || window->follows() != ContrastSettings::Follows::Text)
        qFatal("the window is not as expected");
    field->setText(QStringLiteral("#") + QLatin1String(backgroundHex));
    QCoreApplication::processEvents();
    if (window->color(frmContrast::Background) != background)
        qFatal("the background was not taken");
    // The first changes load fonts and fill caches; they are not counted, so
    // they do not go through changeFollowed.
    for (int i = 0; i < 20; ++i) {
        window->followColor(texts[i % 2]);
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < count; ++i)
        changeFollowed(window, texts[i % 2]);
    if (window->color(frmContrast::Text) != texts[(count + 1) % 2])
        qFatal("the window did not follow");
    frmContrast::closeInstance();
    return 0;
}

int countSuggestions(int count, const Contrast::Channels &background,
                     const Contrast::Channels (&texts)[2])
{
    int found = 0;
    for (int i = 0; i < count; ++i) {
        const Contrast::Suggestions s = suggestOnce(background, texts[i % 2]);
        found += s.darker.has_value() + s.lighter.has_value();
    }
    std::printf("%d suggestions found\n", found);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    if (argc != 3 && argc != 6) {
        std::fprintf(stderr, "usage: %s --changes|--suggestions N [BACKGROUND TEXT1 TEXT2]\n", argv[0]);
        return 2;
    }
    const char *backgroundHex = argc == 6 ? argv[3] : "FFFFFF";
    const Contrast::Channels background = channelsOf(backgroundHex);
    const Contrast::Channels texts[2] = {channelsOf(argc == 6 ? argv[4] : "BEBEBE"),
                                         channelsOf(argc == 6 ? argv[5] : "BFBFBF")};
    const int count = QByteArray(argv[2]).toInt();
    if (std::strcmp(argv[1], "--changes") == 0)
        return countChanges(count, background, texts, backgroundHex);
    if (std::strcmp(argv[1], "--suggestions") == 0)
        return countSuggestions(count, background, texts);
    return 2;
}
