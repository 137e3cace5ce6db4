#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

class QDBusPendingCall;
class QDBusPendingCallWatcher;

// Asks the desktop portal for a colour on the session bus: the Screenshot
// portal's PickColor, or, where the portal has no colour picker, an
// interactive screenshot to pick from. Everything is asynchronous; after
// start() exactly one of picked, screenshotTaken, cancelled and failed follows,
// unless cancel() comes first.
class PortalPicker : public QObject
{
    Q_OBJECT

public:
    explicit PortalPicker(QObject *parent = nullptr);
    ~PortalPicker() override;
    Q_DISABLE_COPY(PortalPicker)

    // The window the portal's dialogs belong to, as the portal names windows
    // ("x11:" and the window's id in hexadecimal); empty for none.
    void setParentWindow(const QString &parentWindow) { m_parentWindow = parentWindow; }

    void start();
    // Gives up: the portal is asked to close its request and nothing follows.
    void cancel();
    bool isRunning() const { return m_step != Step::Idle; }

    // How long a call may go without a reply before it counts as unanswered.
    static constexpr int ReplyTimeoutMs = 5000;
    // A request that ends without a result sooner than this after the call
    // ended before anyone could act on the desktop's picker: the picker could
    // not run. Only where the back end's codes do not tell (endedByUser).
    static constexpr int QuickAnswerMs = 200;

    // A channel of the portal's colour, 0 to 1, as 0 to 255: rounded to the
    // nearest value, halves upwards, values outside 0..1 clamped. None for a
    // value that is not a number.
    static std::optional<int> channelOf(double value);

signals:
    void picked(const QColor &color);
    void screenshotTaken(const QImage &image);
    void cancelled();
    void failed(const QString &why);

private slots:
    void onResponse(uint response, const QVariantMap &results);

private:
    enum class Step { Idle, AskingVersion, AskingBackend, Calling, Waiting };
    enum class Method { PickColor, Screenshot };

    void watch(const QDBusPendingCall &call, void (PortalPicker::*handler)(QDBusPendingCallWatcher *));
    void dropCall();
    void askVersion();
    void onVersion(QDBusPendingCallWatcher *call);
    void askBackend();
    void onBackend(QDBusPendingCallWatcher *call);
    void callPortal(Method method);
    void onCallReply(QDBusPendingCallWatcher *call);
    void listen(const QString &handle);
    void stopListening();
    void fail(const QString &why);
    void takeColor(const QVariantMap &results);
    void takeScreenshot(const QVariantMap &results);
    bool endedByUser(uint response) const;

    Step m_step = Step::Idle;
    Method m_method = Method::PickColor;
    // Since the running request's call.
    QElapsedTimer m_sinceCall;
    QString m_parentWindow;
    // The running back end's bus name, once it answered as one that takes
    // screenshots; empty where none is known.
    QString m_backend;
    QString m_handle;  // the request's object path, expected or known
    bool m_listening = false;
    QDBusPendingCallWatcher *m_call = nullptr;
};
