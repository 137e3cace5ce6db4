#pragma once

#include <QObject>

class QSocketNotifier;

// SIGINT, SIGTERM and SIGHUP (Ctrl+C, kill, the terminal closed) as a Qt
// signal in the event loop, for as long as the object lives: a pick that
// waits on the desktop is then given up properly, its portal request closed.
// Only one may live at a time.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;
    Q_DISABLE_COPY(StopSignals)

    // Ends the program as the signal would have without this object.
    [[noreturn]] static void endAsIfUncaught(int signalNumber);

signals:
    void received(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};
