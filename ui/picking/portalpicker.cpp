#include "portalpicker.h"

#include "portalbackend.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QUrl>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcPortal, "tintbox.portal", QtWarningMsg)

namespace {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString DesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const char *const ResponseSlot = SLOT(onResponse(uint, QVariantMap));

QString noAnswer()
{
    return QCoreApplication::translate(
               "PortalPicker",
               "Cannot pick from the screen: the desktop portal did not answer within %1 seconds.")
        .arg(PortalPicker::ReplyTimeoutMs / 1000);
}

QString pickerCannotRun()
{
    return QCoreApplication::translate(
        "PortalPicker",
        "Cannot pick from the screen: the desktop's colour picker cannot run here; the desktop "
        "portal ended the pick at once, before anything showed. Its log may say why; KWin "
        "picks only with OpenGL compositing, and the wlr backend runs grim and slurp, which "
        "must be installed.");
}

QString screenshotCannotRun()
{
    return QCoreApplication::translate(
        "PortalPicker",
        "Cannot pick from the screen: the desktop's screenshot tool cannot run here; the desktop "
        "portal ended the screenshot at once, before anything showed. Its log may say why.");
}

QString noPortal()
{
    return QCoreApplication::translate("PortalPicker",
                                       "Cannot pick from the screen: no desktop portal runs on this session "
                                       "(org.freedesktop.portal.Desktop is not on the session bus).");
}

// The front end offers the Screenshot interface only where it found a backend
// for screenshots and one for its access dialogs, and both started.
QString noScreenshotPortal()
{
    return QCoreApplication::translate(
        "PortalPicker", "Cannot pick from the screen: the desktop portal has no Screenshot portal, which "
                        "picks colours. It needs the portal backend of your desktop (such as "
                        "xdg-desktop-portal-gnome, -kde or -wlr) and one for its access dialogs "
                        "(xdg-desktop-portal-gtk): install what is missing, or see the portal's log for a "
                        "backend that cannot start.");
}

// What a failed call tells the user, with the portal's own words where they help.
QString reasonOf(const QDBusError &error)
{
    if (error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return noPortal();
    // GDBus answers a property of an interface that is not there with
    // InvalidArgs, "No such interface".
    if (error.type() == QDBusError::UnknownInterface
        || (error.type() == QDBusError::InvalidArgs && error.message().contains(QLatin1String("interface"))))
        return noScreenshotPortal();
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
        return noPortal();
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return noAnswer();
    case QDBusError::UnknownObject:
    case QDBusError::UnknownProperty:
        return noScreenshotPortal();
    default:
        return QCoreApplication::translate("PortalPicker",
                                           "Cannot pick from the screen: the desktop portal refused (%1).")
            .arg(error.message().isEmpty() ? error.name() : error.message());
    }
}

} // namespace

PortalPicker::PortalPicker(QObject *parent)
    : QObject(parent)
{
}

PortalPicker::~PortalPicker()
{
    if (isRunning())
        cancel();
}

std::optional<int> PortalPicker::channelOf(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return qRound(std::clamp(value, 0.0, 1.0) * 255.0);
}

void PortalPicker::start()
{
    if (isRunning())
        return;
    if (!QDBusConnection::sessionBus().isConnected()) {
        fail(QCoreApplication::translate("PortalPicker",
                                         "Cannot pick from the screen: this session has no D-Bus session bus "
                                         "on which to ask the desktop portal."));
        return;
    }
    askVersion();
}

void PortalPicker::askVersion()
{
    // Version 2 of the interface brought PickColor.
    QDBusMessage get = QDBusMessage::createMethodCall(Service, DesktopPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << ScreenshotInterface << QStringLiteral("version");
    m_step = Step::AskingVersion;
    watch(QDBusConnection::sessionBus().asyncCall(get, ReplyTimeoutMs), &PortalPicker::onVersion);
}

void PortalPicker::watch(const QDBusPendingCall &call, void (PortalPicker::*handler)(QDBusPendingCallWatcher *))
{
    m_call = new QDBusPendingCallWatcher(call, this);
    connect(m_call, &QDBusPendingCallWatcher::finished, this, handler);
}

void PortalPicker::dropCall()
{
    if (!m_call)
        return;
    m_call->disconnect(this);
    m_call->deleteLater();
    m_call = nullptr;
}

void PortalPicker::onVersion(QDBusPendingCallWatcher *call)
{
    const QDBusPendingReply<QDBusVariant> reply = *call;
    dropCall();
    if (reply.isError()) {
        fail(reasonOf(reply.error()));
        return;
    }
    const uint version = reply.value().variant().toUInt();
    m_backend.clear();
    if (version >= 2)
        askBackend();
    else
        callPortal(Method::Screenshot);
}

// The portal says version 2 whatever its back end offers; where the back end
// has no colour picker, PickColor ends at once as a picker that cannot run
// would. So the running back end is asked what it offers, and where that
// fails the pick goes on as if it were unknown.
void PortalPicker::askBackend()
{
    const QString backend = PortalBackend::screenshotBackend();
    if (backend.isEmpty()) {
        callPortal(Method::PickColor);
        return;
    }
    QDBusMessage introspect = QDBusMessage::createMethodCall(
        backend, DesktopPath, QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    // Only a running back end counts; none is started for the question.
    introspect.setAutoStartService(false);
    m_backend = backend;
    m_step = Step::AskingBackend;
    watch(QDBusConnection::sessionBus().asyncCall(introspect, ReplyTimeoutMs), &PortalPicker::onBackend);
}

void PortalPicker::onBackend(QDBusPendingCallWatcher *call)
{
    const QDBusPendingReply<QString> reply = *call;
    dropCall();
    const PortalBackend::Offer offer = reply.isError() ? PortalBackend::Offer() : PortalBackend::offerOf(reply.value());
    qCDebug(lcPortal) << "back end" << m_backend << (reply.isError() ? reply.error().message() : QString())
                      << "screenshots" << offer.screenshots << "colour picks" << offer.colourPicks;
    if (!offer.screenshots) {
        m_backend.clear();
        callPortal(Method::PickColor);
        return;
    }
    callPortal(offer.colourPicks ? Method::PickColor : Method::Screenshot);
}

void PortalPicker::callPortal(Method method)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The request's path follows from our name on the bus and a token of ours,
    // so the answer is listened for before the call: it may come before the
    // call's reply.
    const QString sender = bus.baseService().mid(1).replace(u'.', u'_');
    const QString token = QStringLiteral("tintbox%1").arg(QRandomGenerator::global()->generate());
    m_method = method;
    listen(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));

    QVariantMap options{{QStringLiteral("handle_token"), token}};
    if (method == Method::Screenshot) {
        options.insert(QStringLiteral("interactive"), true);
        options.insert(QStringLiteral("modal"), true);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        Service, DesktopPath, ScreenshotInterface,
        method == Method::PickColor ? QStringLiteral("PickColor") : QStringLiteral("Screenshot"));
    call << m_parentWindow << options;
    m_step = Step::Calling;
    m_sinceCall.start();
    watch(bus.asyncCall(call, ReplyTimeoutMs), &PortalPicker::onCallReply);
}

void PortalPicker::onCallReply(QDBusPendingCallWatcher *call)
{
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    dropCall();
    if (reply.isError()) {
        stopListening();
        if (m_method == Method::PickColor && reply.error().type() == QDBusError::UnknownMethod) {
            // A portal that says version 2 but has no colour picker after all.
            callPortal(Method::Screenshot);
            return;
        }
        fail(reasonOf(reply.error()));
        return;
    }
    // Portals before 0.9 choose the path themselves; the answer comes there.
    const QString handle = reply.value().path();
    if (handle != m_handle) {
        stopListening();
        listen(handle);
    }
    m_step = Step::Waiting;
}

void PortalPicker::listen(const QString &handle)
{
    m_handle = handle;
    m_listening = QDBusConnection::sessionBus().connect(Service, handle, RequestInterface,
                                                        QStringLiteral("Response"), this, ResponseSlot);
}

void PortalPicker::stopListening()
{
    if (m_listening)
        QDBusConnection::sessionBus().disconnect(Service, m_handle, RequestInterface,
                                                 QStringLiteral("Response"), this, ResponseSlot);
    m_listening = false;
}

void PortalPicker::onResponse(uint response, const QVariantMap &results)
{
    if (m_step != Step::Calling && m_step != Step::Waiting)
        return;
    // An answer before the call's reply ends the request all the same.
    dropCall();
    stopListening();
    m_step = Step::Idle;
    switch (response) {
    case 0:
        if (m_method == Method::PickColor)
            takeColor(results);
        else
            takeScreenshot(results);
        break;
    case 1:
    case 2:
        if (endedByUser(response))
            emit cancelled();
        else
            fail(m_method == Method::PickColor ? pickerCannotRun() : screenshotCannotRun());
        break;
    default:
        fail(m_method == Method::PickColor
                 ? QCoreApplication::translate("PortalPicker",
                                               "The desktop's colour picker ended without a colour.")
                 : QCoreApplication::translate("PortalPicker",
                                               "The desktop's screenshot ended without a picture."));
        break;
    }
}

// The back ends disagree on the codes: GNOME's answers 1 for the user's
// cancel and 2 for a failure, KDE's 1 for both, also where KWin cannot run
// its picker, and the wlr back end 2 for both. Where the codes do not tell,
// the time does: a picker that cannot run ends at once, before anyone could
// see it and press Escape.
bool PortalPicker::endedByUser(uint response) const
{
    qCDebug(lcPortal) << "answer" << response << "after" << m_sinceCall.elapsed() << "ms from" << m_backend;
    if (PortalBackend::tellsCancelFromFailure(m_backend))
        return response == 1;
    return m_sinceCall.elapsed() >= QuickAnswerMs;
}

void PortalPicker::takeColor(const QVariantMap &results)
{
    const QVariant value = results.value(QStringLiteral("color"));
    const QString noColour =
        QCoreApplication::translate("PortalPicker", "The desktop's colour picker answered without a colour.");
    if (value.metaType() != QMetaType::fromType<QDBusArgument>()) {
        fail(noColour);
        return;
    }
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)")) {
        fail(noColour);
        return;
    }
    double rgb[3];
    argument.beginStructure();
    argument >> rgb[0] >> rgb[1] >> rgb[2];
    argument.endStructure();
    int channel[3];
    for (int c = 0; c < 3; ++c) {
        const auto v = channelOf(rgb[c]);
        if (!v) {
            fail(noColour);
            return;
        }
        channel[c] = *v;
    }
    emit picked(QColor(channel[0], channel[1], channel[2]));
}

void PortalPicker::takeScreenshot(const QVariantMap &results)
{
    // The answer names a file for us to open. Only a local file is read, opened
    // read-only and decoded as a picture whatever its name says; nothing else
    // is done with the name.
    const QString uri = results.value(QStringLiteral("uri")).toString();
    const QUrl url(uri, QUrl::StrictMode);
    const QString host = url.host();
    if (!url.isValid() || url.scheme() != QLatin1String("file")
        || !(host.isEmpty() || host == QLatin1String("localhost")) || !url.path().startsWith(u'/')) {
        fail(QCoreApplication::translate("PortalPicker",
                                         "The desktop's screenshot is not a local file: \"%1\".")
                 .arg(uri));
        return;
    }
    const QString path = url.path();
    if (!QFileInfo(path).isFile()) {
        fail(QCoreApplication::translate("PortalPicker",
                                         "Cannot read the screenshot \"%1\": it is not a file.")
                 .arg(path));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QCoreApplication::translate("PortalPicker", "Cannot read the screenshot \"%1\": %2.")
                 .arg(path, file.errorString()));
        return;
    }
    QImageReader reader(&file);
    const QImage image = reader.read();
    if (image.isNull()) {
        fail(QCoreApplication::translate("PortalPicker", "Cannot read the screenshot \"%1\": %2.")
                 .arg(path, reader.errorString()));
        return;
    }
    emit screenshotTaken(image);
}

void PortalPicker::cancel()
{
    if (!isRunning())
        return;
    const bool requested = m_step == Step::Calling || m_step == Step::Waiting;
    dropCall();
    stopListening();
    m_step = Step::Idle;
    if (requested) {
        // Ends the portal's own picker; its reply is of no interest.
        QDBusMessage close = QDBusMessage::createMethodCall(Service, m_handle, RequestInterface,
                                                           QStringLiteral("Close"));
        QDBusConnection::sessionBus().send(close);
    }
}

void PortalPicker::fail(const QString &why)
{
    dropCall();
    stopListening();
    m_step = Step::Idle;
    emit failed(why);
}
