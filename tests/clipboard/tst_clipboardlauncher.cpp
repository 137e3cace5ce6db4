#include "clipboardlauncher.h"
#include "handoff.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>

using namespace std::chrono_literals;

// tintbox's side of the copy, against stand-in helpers: shell scripts that
// keep what they were given and answer as told.
class TestClipboardLauncher : public QObject
{
    Q_OBJECT

private slots:
    void handsTheCodeAndTellsTheAnswer_data();
    void handsTheCodeAndTellsTheAnswer();

private:
    QTemporaryDir m_dir;
};

void TestClipboardLauncher::handsTheCodeAndTellsTheAnswer_data()
{
    // %DIR% is the stand-in's folder: "request" is what it read, "arguments"
    // its argument count, "pid" its process (for those it is to end).
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("codeBytes");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("readsTheRequest");
    const QString keeps = QStringLiteral("cat >%DIR%/request; echo $# >%DIR%/arguments; ");
    QTest::newRow("holds the clipboard") << keeps + "echo ok" << 7 << "" << true;
    // Beyond the command line's limit, which the code once travelled on.
    QTest::newRow("holds a long code") << keeps + "echo ok" << (2 << 20) << "" << true;
    QTest::newRow("says why not") << keeps + "echo 'the desktop did not take the copy'" << 7
                                  << "the desktop did not take the copy." << true;
    // Ends before the code is written: no SIGPIPE may end the caller.
    QTest::newRow("ends at once without a word") << "exit 3" << (2 << 20) << "tintbox-clipboard did not answer."
                                                 << false;
    QTest::newRow("never reads, never answers") << "echo $$ >%DIR%/pid; exec sleep 60" << (2 << 20)
                                                << "tintbox-clipboard did not answer." << false;
    QTest::newRow("reads, never answers") << "echo $$ >%DIR%/pid; cat >/dev/null; exec sleep 60" << 7
                                          << "tintbox-clipboard did not answer." << false;
}

void TestClipboardLauncher::handsTheCodeAndTellsTheAnswer()
{
    QFETCH(QString, script);
    QFETCH(int, codeBytes);
    QFETCH(QString, answer);
    QFETCH(bool, readsTheRequest);

    // Given a stand-in helper and a code with its colour
    QVERIFY(m_dir.isValid());
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
    QVERIFY(QDir().mkpath(folder));
    const QString helper = folder + "/helper";
    QFile file(helper);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + script.replace("%DIR%", folder).toUtf8() + '\n');
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString code = QString(codeBytes - 1, u'x') + u'\n';
    const HandOff::Rgb color{0xD2, 0x69, 0x1E};

    // When the code is handed to it, with a short wait for its answer
    const QString result = ClipboardLauncher::hand(helper, code, color, 1500ms);

    // Then the answer is told; the code came whole through standard input
    // and not on the command line; a helper that failed or stayed silent is
    // gone
    QCOMPARE(result, answer);
    if (readsTheRequest) {
        QFile request(folder + "/request");
        QVERIFY(request.open(QIODevice::ReadOnly));
        QCOMPARE(request.readAll().toStdString(), HandOff::encode(code.toStdString(), color));
        QFile arguments(folder + "/arguments");
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        QCOMPARE(arguments.readAll(), QByteArray("0\n"));
    }
    QFile pidFile(folder + "/pid");
    if (pidFile.open(QIODevice::ReadOnly)) {
        const pid_t pid = pid_t(pidFile.readAll().trimmed().toInt());
        QVERIFY(pid > 0);
        QVERIFY(::kill(pid, 0) == -1 && errno == ESRCH);
    }
}

QTEST_GUILESS_MAIN(TestClipboardLauncher)
#include "tst_clipboardlauncher.moc"
