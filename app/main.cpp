#include "codeoutput.h"
#include "commandlineoptions.h"
#include "exitstatus.h"
#include "fonts.h"
#include "frmmain.h"
#include "pickcommand.h"
#include "stopsignals.h"
#include "toolkitmessages.h"
#include "translations.h"

#include <QApplication>
#include <QScreen>

#include <csignal>
#include <malloc.h>
#include <thread>

#include <fontconfig/fontconfig.h>

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Reading the system's font configuration is the longest step of start-up
// and needs nothing of Qt: it runs on another processor while the
// application connects to the display, and Qt finds it done.
// One heap for both threads: a second one would only add its own pages.
std::thread readFontConfiguration()
{
    mallopt(M_ARENA_MAX, 1);
    return std::thread([] { FcInit(); });
}

void nameApplication()
{
    QApplication::setApplicationName(QStringLiteral("Tintbox"));
    QApplication::setApplicationVersion(QStringLiteral(TINTBOX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("tintbox"));
}

int runWindow(int argc, char *argv[])
{
    // The menu bar belongs to the window, whose size is fixed. Asking the
    // desktop for a global menu would also cost a blocking D-Bus round trip.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    std::thread fontConfiguration = readFontConfiguration();
    QApplication app(argc, argv);
    fontConfiguration.join();
    nameApplication();
    Translations::install();

    // Menus, tooltips and message boxes use the window's font. A text field
    // lays its text out once in the application font before it takes its own;
    // with this one no further face is loaded for that.
    QApplication::setFont(Fonts::windowFont());
    frmMain window;
    if (!window.StartUp())
        return 1;

    // First shown in the middle of the screen.
    const QRect screen = window.screen()->availableGeometry();
    window.adjustSize();
    window.move(screen.center() - window.rect().center());
    window.show();
    return app.exec();
}

// One pick, and no main window: the loupe (or the portal's picker) is all
// that shows.
int runPick(int argc, char *argv[], const CommandLineRequest &request)
{
    std::thread fontConfiguration = readFontConfiguration();
    ToolkitMessages::hold();
    QApplication app(argc, argv);
    fontConfiguration.join();
    nameApplication();
    // What a failed pick says, in the user's language.
    Translations::install();
    // The loupe writes its code in the window's font.
    QApplication::setFont(Fonts::windowFont());
    QApplication::setQuitOnLastWindowClosed(false);

    PickCommand pick(request.format, request.copy);
    if (request.custom)
        pick.setTemplate(*request.custom);
    pick.setArea(request.area);
    // Queued: a pick that fails at once ends the event loop once it runs.
    QObject::connect(&pick, &PickCommand::finished, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    // Nothing of this program shows while the desktop's picker is up: where
    // none shows, Ctrl+C or kill gives the pick up, the portal's request
    // closed. Otherwise they end the program as ever.
    StopSignals stopSignals;
    QObject::connect(&stopSignals, &StopSignals::received, &pick, [&pick](int signalNumber) {
        if (!pick.giveUp())
            StopSignals::endAsIfUncaught(signalNumber);
    });
    pick.start();
    const int status = app.exec();
    // A pick that went wrong has said why in one line.
    if (status == ExitStatus::Failed || status == ExitStatus::NoName)
        ToolkitMessages::drop();
    else
        ToolkitMessages::release();
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything is opened, so that nothing opened takes a standard
    // stream's number.
    CodeOutput::guard();
    // Under a file-size limit a save past the limit would otherwise
    // kill the program with SIGXFSZ; ignored, the write fails with EFBIG and
    // the failure is reported like a full disk, with the slots kept.
    std::signal(SIGXFSZ, SIG_IGN);

    // Without arguments the window starts at once, as it always has.
    const QStringList arguments = argc > 1 ? argumentsOf(argc, argv) : QStringList();
    const CommandLineRequest request = argc > 1 ? CommandLineOptions::parse(arguments) : CommandLineRequest{};
    switch (request.kind) {
    case CommandLineRequest::Kind::Window:
        return runWindow(argc, argv);
    case CommandLineRequest::Kind::Pick:
        return runPick(argc, argv, request);
    case CommandLineRequest::Kind::Help:
    case CommandLineRequest::Kind::Version:
    case CommandLineRequest::Kind::Recent:
    case CommandLineRequest::Kind::Usage:
        break;
    }
    return CommandLineOptions::answer(arguments);
}
