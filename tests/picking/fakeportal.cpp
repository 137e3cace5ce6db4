// A stand-in for the desktop portal's Screenshot interface on a private
// session bus, for the tests of picking through the portal. It owns
// org.freedesktop.portal.Desktop, answers as the mode says, and writes one line
// on standard output for each call it gets, so a test can see what was asked.
//
//   fakeportal answer R G B     PickColor answers the colour (three numbers 0..1),
//                               its Response sent before the call's own reply
//   fakeportal cancel           PickColor answers response 1 at once
//   fakeportal other            PickColor and Screenshot end some other way
//                               (response 2) at once, as the portal answers
//                               where its backend fails
//   fakeportal nopicker URI     its back end has no colour picker: PickColor
//                               ends with response 2 at once, as the portal
//                               answers then; Screenshot answers the URI
//   fakeportal late N MS        PickColor returns its request at once, which
//                               answers response N (no results) MS
//                               milliseconds later
//   fakeportal latescreenshot N MS  the same for Screenshot, in version 1
//   fakeportal nointerface      no Screenshot interface: its version is an
//                               InvalidArgs error, as GDBus answers
//   fakeportal held             PickColor and Screenshot wait, their call's
//                               reply too, until a line on standard input
//                               answers the last request: "N" (response N),
//                               "0 R G B", "0 URI", or "refuse" (an error as
//                               the call's reply)
//   fakeportal refuse           PickColor fails with an error
//   fakeportal never            PickColor returns its request, which never answers
//   fakeportal silent           PickColor never returns at all
//   fakeportal oldpath R G B    answers on a request path of its own, as portals
//                               before 0.9 did
//   fakeportal screenshot URI   version 1, without PickColor; Screenshot answers
//                               the URI
//   fakeportal unknown URI      says version 2 but has no PickColor after all
//
// With FAKEPORTAL_BACKEND set in its environment it is the portal's back end
// too: it owns that bus name, and its object offers the back end's Screenshot
// interface, with PickColor unless the mode is nopicker.
//
// It runs until it is killed; whoever starts it ends it.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

const QString DesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

class FakePortal : public QDBusVirtualObject
{
public:
    FakePortal(QString mode, QStringList arguments)
        : m_mode(std::move(mode))
        , m_arguments(std::move(arguments))
    {
    }

    QString introspect(const QString &path) const override
    {
        if (path != DesktopPath)
            return QString();
        QString methods = QStringLiteral(
            "<method name=\"Screenshot\"><arg type=\"s\" direction=\"in\"/>"
            "<arg type=\"a{sv}\" direction=\"in\"/><arg type=\"o\" direction=\"out\"/></method>");
        if (hasPickColor())
            methods += QStringLiteral(
                "<method name=\"PickColor\"><arg type=\"s\" direction=\"in\"/>"
                "<arg type=\"a{sv}\" direction=\"in\"/><arg type=\"o\" direction=\"out\"/></method>");
        QString backend;
        if (qEnvironmentVariableIsSet("FAKEPORTAL_BACKEND")) {
            backend = QStringLiteral("<interface name=\"org.freedesktop.impl.portal.Screenshot\">"
                                     "<method name=\"Screenshot\"/>%1</interface>")
                          .arg(m_mode == QLatin1String("nopicker") ? QString()
                                                                    : QStringLiteral("<method name=\"PickColor\"/>"));
        }
        return QStringLiteral("<interface name=\"%1\">%2<property name=\"version\" type=\"u\" "
                              "access=\"read\"/></interface>%3")
            .arg(ScreenshotInterface, methods, backend);
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QString member = message.member();
        if (m_mode == QLatin1String("nointerface") && message.path() == DesktopPath
            && message.interface() != QLatin1String("org.freedesktop.DBus.Introspectable")) {
            connection.send(message.createErrorReply(
                QDBusError::InvalidArgs, QStringLiteral("No such interface “%1”").arg(ScreenshotInterface)));
            return true;
        }
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") && member == QLatin1String("Get"))
            return getProperty(message, connection);
        if (message.interface() == RequestInterface && member == QLatin1String("Close")) {
            say(QStringLiteral("Close %1").arg(message.path()));
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() != ScreenshotInterface || message.path() != DesktopPath)
            return false;
        if (member == QLatin1String("PickColor") && hasPickColor())
            return pickColor(message, connection);
        if (member == QLatin1String("Screenshot"))
            return screenshot(message, connection);
        connection.send(message.createErrorReply(QDBusError::UnknownMethod,
                                                 QStringLiteral("No such method %1").arg(member)));
        return true;
    }

private:
    bool isVersion1() const
    {
        return m_mode == QLatin1String("screenshot") || m_mode == QLatin1String("latescreenshot");
    }
    bool hasPickColor() const { return !isVersion1() && m_mode != QLatin1String("unknown"); }

    // Answers the request m_arguments' milliseconds after its call.
    void answerLate(const QDBusConnection &connection, const QDBusMessage &message, const QString &handle)
    {
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(handle))));
        const uint response = m_arguments.value(0).toUInt();
        const QString receiver = message.service();
        QTimer::singleShot(m_arguments.value(1).toInt(), [connection, receiver, handle, response] {
            respond(connection, receiver, handle, response, {});
        });
    }

    bool getProperty(const QDBusMessage &message, const QDBusConnection &connection)
    {
        const QList<QVariant> args = message.arguments();
        if (args.size() == 2 && args[0].toString() == ScreenshotInterface
            && args[1].toString() == QLatin1String("version")) {
            const uint version = isVersion1() ? 1 : 2;
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(version))));
        } else {
            connection.send(message.createErrorReply(QDBusError::UnknownProperty, QStringLiteral("No such property")));
        }
        return true;
    }

    // The request path that the portal documentation promises for a token.
    static QString requestPath(const QDBusMessage &message, const QString &token)
    {
        QString sender = message.service().mid(1);
        sender.replace(u'.', u'_');
        return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    }

    static QVariantMap optionsOf(const QDBusMessage &message)
    {
        const QList<QVariant> args = message.arguments();
        if (args.size() != 2)
            return {};
        return qdbus_cast<QVariantMap>(args[1]);
    }

    static void respond(const QDBusConnection &connection, const QString &receiver,
                        const QString &handle, uint response, const QVariantMap &results)
    {
        QDBusMessage signal = QDBusMessage::createTargetedSignal(receiver, handle, RequestInterface,
                                                                 QStringLiteral("Response"));
        signal << response << results;
        connection.send(signal);
    }

    QVariantMap colour() const
    {
        QDBusArgument rgb;
        rgb.beginStructure();
        rgb << m_arguments.value(0).toDouble() << m_arguments.value(1).toDouble()
            << m_arguments.value(2).toDouble();
        rgb.endStructure();
        return {{QStringLiteral("color"), QVariant::fromValue(rgb)}};
    }

    bool pickColor(const QDBusMessage &message, const QDBusConnection &connection)
    {
        const QVariantMap options = optionsOf(message);
        const QString token = options.value(QStringLiteral("handle_token")).toString();
        say(QStringLiteral("PickColor parent=%1 handle_token=%2")
                .arg(message.arguments().value(0).toString(), token));
        QString handle = requestPath(message, token);
        const QString receiver = message.service();

        if (m_mode == QLatin1String("silent")) {
            message.setDelayedReply(true);
            m_unanswered.append(message);
            return true;
        }
        if (m_mode == QLatin1String("held")) {
            hold(message, handle, QStringLiteral("color"));
            return true;
        }
        if (m_mode == QLatin1String("late")) {
            answerLate(connection, message, handle);
            return true;
        }
        if (m_mode == QLatin1String("refuse")) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotAllowed"),
                                                     QStringLiteral("Picking colours is not allowed")));
            return true;
        }
        if (m_mode == QLatin1String("oldpath")) {
            handle = QStringLiteral("/org/freedesktop/portal/desktop/request/old/%1").arg(++m_requests);
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(handle))));
            const QVariantMap results = colour();
            QTimer::singleShot(100, [connection, receiver, handle, results] {
                respond(connection, receiver, handle, 0, results);
            });
            return true;
        }
        // The answer goes out before the call's reply: a caller that listens
        // only once the reply is in misses it.
        if (m_mode == QLatin1String("answer"))
            respond(connection, receiver, handle, 0, colour());
        else if (m_mode == QLatin1String("cancel"))
            respond(connection, receiver, handle, 1, {});
        else if (m_mode == QLatin1String("other") || m_mode == QLatin1String("nopicker"))
            respond(connection, receiver, handle, 2, {});
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(handle))));
        return true;
    }

    bool screenshot(const QDBusMessage &message, const QDBusConnection &connection)
    {
        const QVariantMap options = optionsOf(message);
        const QString token = options.value(QStringLiteral("handle_token")).toString();
        say(QStringLiteral("Screenshot interactive=%1 handle_token=%2")
                .arg(options.value(QStringLiteral("interactive")).toBool() ? "true" : "false", token));
        const QString handle = requestPath(message, token);
        if (m_mode == QLatin1String("held")) {
            hold(message, handle, QStringLiteral("uri"));
            return true;
        }
        if (m_mode == QLatin1String("latescreenshot")) {
            answerLate(connection, message, handle);
            return true;
        }
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(handle))));
        if (m_mode == QLatin1String("other"))
            respond(connection, message.service(), handle, 2, {});
        else
            respond(connection, message.service(), handle, 0, {{QStringLiteral("uri"), m_arguments.value(0)}});
        return true;
    }

public:
    // Answers the request held last with a line of standard input.
    void answer(const QString &line)
    {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || m_held.path().isEmpty())
            return;
        QDBusConnection connection = QDBusConnection::sessionBus();
        if (words[0] == QLatin1String("refuse")) {
            if (m_heldCall.type() == QDBusMessage::MethodCallMessage)
                connection.send(m_heldCall.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotAllowed"),
                                                            QStringLiteral("Picking colours is not allowed")));
            m_held = {};
            return;
        }
        QVariantMap results;
        if (words[0] == QLatin1String("0") && m_heldKind == QLatin1String("color")) {
            m_arguments = words.mid(1);
            results = colour();
        } else if (words[0] == QLatin1String("0")) {
            results.insert(QStringLiteral("uri"), words.value(1));
        }
        respond(connection, m_heldCall.service(), m_held.path(), words[0].toUInt(), results);
        connection.send(m_heldCall.createReply(QVariant::fromValue(m_held)));
        m_held = {};
    }

private:
    void hold(const QDBusMessage &message, const QString &handle, const QString &kind)
    {
        message.setDelayedReply(true);
        m_heldCall = message;
        m_held = QDBusObjectPath(handle);
        m_heldKind = kind;
    }

    QString m_mode;
    QStringList m_arguments;
    QDBusMessage m_heldCall;
    QDBusObjectPath m_held;
    QString m_heldKind;
    QList<QDBusMessage> m_unanswered;
    int m_requests = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: fakeportal MODE [ARGUMENTS]\n");
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "fakeportal: no session bus\n");
        return 1;
    }
    FakePortal portal(args[0], args.mid(1));
    if (!bus.registerVirtualObject(DesktopPath, &portal, QDBusConnection::SubPath)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))
        || (qEnvironmentVariableIsSet("FAKEPORTAL_BACKEND")
            && !bus.registerService(qEnvironmentVariable("FAKEPORTAL_BACKEND")))) {
        std::fprintf(stderr, "fakeportal: cannot own the portal's name\n");
        return 1;
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, n);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1))
            portal.answer(QString::fromUtf8(pending.left(end)));
    });
    say(QStringLiteral("ready"));
    return app.exec();
}
