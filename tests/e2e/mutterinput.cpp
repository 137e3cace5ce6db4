// Gives a headless GNOME Shell's seat a pointer and a keyboard through
// mutter's remote desktop interface on the session bus: a RemoteDesktop
// session tied to a ScreenCast session that records the monitor, whose stream
// places the pointer. The session lives as long as this program's connection.
// It reads lines on standard input:
//
//   click X Y     moves the pointer to X Y on the monitor and clicks the left
//                 button
//   move X Y      moves the pointer there
//   29+18 1       chords of evdev key codes: Ctrl+E (pressed in order, let go
//                 in reverse), then Escape
//   pixel X Y     the colour the screen shows at X Y, answered as RRGGBB
//                 instead of "done"
//
// Prints "ready" once the session runs, and "done" after each line once mutter
// has taken its events. The shell takes screenshots only for a few names on the
// bus; this program owns one of them, org.gnome.Screenshot.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

constexpr int LeftButton = 0x110;  // BTN_LEFT

const QString RemoteDesktop = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString ScreenCast = QStringLiteral("org.gnome.Mutter.ScreenCast");

bool say(const QString &error)
{
    std::fprintf(stderr, "mutterinput: %s\n", qPrintable(error));
    return false;
}

class Seat
{
public:
    bool start()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QDBusInterface remote(RemoteDesktop, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), RemoteDesktop, bus);
        const QDBusReply<QDBusObjectPath> session = remote.call(QStringLiteral("CreateSession"));
        if (!session.isValid())
            return say(session.error().message());
        m_session = new QDBusInterface(RemoteDesktop, session.value().path(),
                                       RemoteDesktop + QStringLiteral(".Session"), bus);
        const QString id = m_session->property("SessionId").toString();

        QDBusInterface cast(ScreenCast, QStringLiteral("/org/gnome/Mutter/ScreenCast"), ScreenCast, bus);
        const QDBusReply<QDBusObjectPath> castSession =
            cast.call(QStringLiteral("CreateSession"), QVariantMap{{QStringLiteral("remote-desktop-session-id"), id}});
        if (!castSession.isValid())
            return say(castSession.error().message());
        QDBusInterface castInterface(ScreenCast, castSession.value().path(), ScreenCast + QStringLiteral(".Session"),
                                     bus);
        // The monitor of the headless shell is its only one.
        const QDBusReply<QDBusObjectPath> stream =
            castInterface.call(QStringLiteral("RecordMonitor"), QString(), QVariantMap());
        if (!stream.isValid())
            return say(stream.error().message());
        m_stream = stream.value().path();
        const QDBusMessage started = m_session->call(QStringLiteral("Start"));
        if (started.type() == QDBusMessage::ErrorMessage)
            return say(started.errorMessage());
        return true;
    }

    // The pixel's colour as RRGGBB, empty where the shell took no screenshot.
    static QString pixel(int x, int y)
    {
        const QString file = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("pixel.png"));
        QDBusInterface shell(QStringLiteral("org.gnome.Shell.Screenshot"), QStringLiteral("/org/gnome/Shell/Screenshot"),
                             QStringLiteral("org.gnome.Shell.Screenshot"));
        const QDBusMessage reply = shell.call(QStringLiteral("ScreenshotArea"), x, y, 1, 1, false, file);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            say(reply.errorMessage());
            return QString();
        }
        const QImage image(file);
        if (image.isNull())
            return QString();
        return QString::asprintf("%06X", image.pixel(0, 0) & 0xffffff);
    }

    bool run(const std::string &line)
    {
        const QStringList words = QString::fromStdString(line).split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            return true;
        if (words[0] == QLatin1String("pixel")) {
            std::printf("%s\n", qPrintable(pixel(words.value(1).toInt(), words.value(2).toInt())));
            std::fflush(stdout);
            return true;
        }
        if (words[0] == QLatin1String("click") || words[0] == QLatin1String("move")) {
            if (!call(QStringLiteral("NotifyPointerMotionAbsolute"), {m_stream, words.value(1).toDouble(),
                                                                       words.value(2).toDouble()}))
                return false;
            if (words[0] == QLatin1String("click"))
                return call(QStringLiteral("NotifyPointerButton"), {LeftButton, true})
                       && call(QStringLiteral("NotifyPointerButton"), {LeftButton, false});
            return true;
        }
        for (const QString &chord : words) {
            const QStringList keys = chord.split(u'+');
            for (const QString &key : keys) {
                if (!call(QStringLiteral("NotifyKeyboardKeycode"), {key.toUInt(), true}))
                    return false;
            }
            for (auto key = keys.crbegin(); key != keys.crend(); ++key) {
                if (!call(QStringLiteral("NotifyKeyboardKeycode"), {key->toUInt(), false}))
                    return false;
            }
        }
        return true;
    }

private:
    bool call(const QString &method, const QVariantList &arguments)
    {
        const QDBusMessage reply = m_session->callWithArgumentList(QDBus::Block, method, arguments);
        return reply.type() != QDBusMessage::ErrorMessage || say(method + QStringLiteral(": ") + reply.errorMessage());
    }

    QDBusInterface *m_session = nullptr;
    QString m_stream;
};

} // namespace

int main(int argc, char *argv[])
{
    // Pictures are read without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QDBusConnection::sessionBus().registerService(QStringLiteral("org.gnome.Screenshot"));
    Seat seat;
    if (!seat.start())
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!seat.run(line))
            return 1;
        if (line.rfind("pixel", 0) == 0)
            continue;
        std::printf("done\n");
        std::fflush(stdout);
    }
    return 0;
}
