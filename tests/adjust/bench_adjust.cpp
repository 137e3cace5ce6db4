// The cost of the Adjust panel on the real, shown main window, to count under
// callgrind:
//   bench_adjust --steps N [--oklch]
// makes N key steps of the panel's lightness slider, to and fro, after a
// warm-up, each inside the function stepOnce: the key, the cascade it runs
// through the window's fields, and the event processing that repaints the
// panel and the window:
//   valgrind --tool=callgrind --toggle-collect='*stepOnce*' bench_adjust --steps N
//   bench_adjust --grooves N [--oklch]
// paints the three grooves afresh N times, each inside paintGrooves:
//   valgrind --tool=callgrind --toggle-collect='*paintGrooves*' bench_adjust --grooves N
// The platform is the one QT_QPA_PLATFORM names (offscreen when unset).

#include "adjustpanel.h"
#include "channelslider.h"
#include "frmmain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

Q_NEVER_INLINE void stepOnce(ChannelSlider *slider, Qt::Key key)
{
    QTest::keyClick(slider, key);
    QCoreApplication::processEvents();
}

Q_NEVER_INLINE void paintGrooves(const std::array<ChannelSlider *, 3> &sliders, QImage &canvas)
{
    for (ChannelSlider *slider : sliders) {
        slider->invalidateGroove();
        slider->render(&canvas);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    if (argc < 3 || (std::strcmp(argv[1], "--steps") != 0 && std::strcmp(argv[1], "--grooves") != 0)) {
        std::fprintf(stderr, "usage: bench_adjust --steps N | --grooves N [--oklch]\n");
        return 2;
    }
    const bool steps = std::strcmp(argv[1], "--steps") == 0;
    const int count = std::atoi(argv[2]);
    const bool oklch = argc > 3 && std::strcmp(argv[3], "--oklch") == 0;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("color.lib"));
    if (!QFile::copy(QStringLiteral(TINTBOX_EMPTY_LIBRARY), path))
        qFatal("cannot copy the empty library");
    frmMain window(path);
    window.setMessageHandler([](frmMain::MessageKind, const QString &text) {
        qFatal("unexpected message: %s", qPrintable(text));
    });
    window.setEndHandler([](int) {});
    if (!window.StartUp())
        qFatal("the window did not start");
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not exposed");
    window.findChild<QAction *>(QStringLiteral("MenuAdjust"))->trigger();
    auto *panel = window.findChild<AdjustPanel *>(QStringLiteral("AdjustPanel"));
    if (oklch)
        panel->setModel(AdjustColor::Model::Oklch);
    // Tomato, as a user types it.
    const char *const pairs[3] = {"FF", "63", "47"};
    for (int c = 0; c < 3; ++c)
        window.findChild<QLineEdit *>(QStringLiteral("Text2_%1").arg(c))->setText(QString::fromLatin1(pairs[c]));
    std::array<ChannelSlider *, 3> sliders{};
    for (int i = 0; i < 3; ++i)
        sliders[i] = window.findChild<ChannelSlider *>(QStringLiteral("AdjustSlider_%1").arg(i));
    QCoreApplication::processEvents();

    if (steps) {
        ChannelSlider *lightness = sliders[oklch ? 0 : 2];
        lightness->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        // The first steps fill caches; they are not counted.
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(lightness, i % 2 ? Qt::Key_Right : Qt::Key_Left);
            QCoreApplication::processEvents();
        }
        const QString before = window.findChild<QLineEdit *>(QStringLiteral("Text2_0"))->text();
        int changed = 0;
        for (int i = 0; i < count; ++i) {
            const QString hex = window.findChild<QLineEdit *>(QStringLiteral("Text2_1"))->text();
            stepOnce(lightness, i % 2 ? Qt::Key_Right : Qt::Key_Left);
            changed += window.findChild<QLineEdit *>(QStringLiteral("Text2_1"))->text() != hex;
        }
        std::printf("%d steps, %d changed the colour (red pair %s)\n", count, changed, qPrintable(before));
        return 0;
    }
    QImage canvas(sliders[0]->size() * sliders[0]->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(sliders[0]->devicePixelRatio());
    for (int i = 0; i < count; ++i)
        paintGrooves(sliders, canvas);
    std::printf("%d paintings of three grooves %d pixels wide\n", count, sliders[0]->grooveRect().width());
    return 0;
}
