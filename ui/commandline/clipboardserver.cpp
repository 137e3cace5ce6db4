/*
 * Starts tintbox-clipboard from the program's own directory, with the text and an optional colour
 * as its arguments, and waits for a one-line answer on a pipe that becomes the child's standard
 * output. SpawnSettings builds the posix_spawn file actions and attributes that set the child
 * apart. It gets its own session, an empty signal mask and default handling for every signal. Its
 * standard input and error go to /dev/null, and it receives no other descriptor. readAnswer polls
 * the pipe in steps of 100 ms for up to ten seconds. "ok" means success. A child that says nothing
 * is killed and reaped; any other line is returned as the reason.
 */
#include "clipboardserver.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace ClipboardServer {

namespace {

// Long enough for a desktop that opens a window to give the copy the
// keyboard; tintbox-clipboard gives up on that after three seconds.
constexpr int AnswerTimeoutMs = 10000;

QString errorText(int error)
{
    // strerror's text is in the locale's encoding, hence fromLocal8Bit.
    return QString::fromLocal8Bit(std::strerror(error));
}

// The first line tintbox-clipboard writes; empty when it wrote none in time.
QByteArray readAnswer(int fd)
{
    QByteArray answer;
    char buffer[256];
    int left = AnswerTimeoutMs;
    // Each poll that times out or is interrupted takes a whole step off the budget, so 100 empty
    // polls end the wait after about ten seconds.
    while (!answer.contains('\n') && left > 0) {
        pollfd ready{fd, POLLIN, 0};
        constexpr int Step = 100;
        const int polled = ::poll(&ready, 1, Step);
        // A poll error other than an interruption ends the wait with whatever was read so far.
        if (polled < 0 && errno != EINTR)
            break;
        if (polled <= 0) {
            left -= Step;
            continue;
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // A read of zero bytes means the child closed its output, so no more will come.
        if (n <= 0)
            break;
        answer.append(buffer, n);
    }
    return answer.left(answer.indexOf('\n'));
}

class SpawnSettings
{
public:
    explicit SpawnSettings(int answerFd)
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        // The pipe's write end becomes standard output. The dup2 copy loses O_CLOEXEC and so
        // survives the exec, while the original descriptor closes.
        posix_spawn_file_actions_adddup2(&actions, answerFd, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // Nothing else of the caller's, such as another pipe it waits on.
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        posix_spawnattr_init(&attributes);
        // A session of its own: no terminal's hang-up or Ctrl+C reaches it.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        sigset_t set;
        sigemptyset(&set);
        posix_spawnattr_setsigmask(&attributes, &set);
        sigfillset(&set);
        posix_spawnattr_setsigdefault(&attributes, &set);
    }
    ~SpawnSettings()
    {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    Q_DISABLE_COPY(SpawnSettings)

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

} // namespace

QString hand(const QString &text, const QColor &color)
{
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationDirPath()
                                                 + QStringLiteral("/tintbox-clipboard"));
    const QByteArray textArgument = text.toUtf8();
    const QByteArray colorArgument = color.isValid() ? color.name(QColor::HexRgb).toLatin1() : QByteArray();
    // argv holds the program, the text and the colour, then a null. Without a valid colour, the
    // colour slot is itself the terminating null, so the child sees one argument.
    char *arguments[] = {const_cast<char *>(program.constData()), const_cast<char *>(textArgument.constData()),
                         color.isValid() ? const_cast<char *>(colorArgument.constData()) : nullptr, nullptr};

    int answer[2];
    // O_CLOEXEC keeps both ends out of any other program this process starts; the child gets only
    // its dup2 copy of the write end.
    if (::pipe2(answer, O_CLOEXEC) != 0)
        return errorText(errno) + u'.';
    pid_t server = 0;
    int spawned = 0;
    {
        // The settings live only for the spawn call and are destroyed when the block ends.
        const SpawnSettings settings(answer[1]);
        spawned = posix_spawn(&server, program.constData(), &settings.actions, &settings.attributes, arguments,
                              environ);
    }
    ::close(answer[1]);
    // posix_spawn returns its error number instead of setting errno.
    if (spawned != 0) {
        ::close(answer[0]);
        return QCoreApplication::translate("ClipboardServer", "%1 cannot start: %2.")
            .arg(QFile::decodeName(program), errorText(spawned));
    }
    // The parent's write end is already closed, so once the child ends, read sees end of file
    // instead of waiting out the time.
    const QByteArray line = readAnswer(answer[0]);
    ::close(answer[0]);
    // On "ok" the child is left running and not waited for, as it holds the clipboard after this
    // program ends.
    if (line == "ok")
        return QString();
    if (line.isEmpty()) {
        // Silent in time, or ended without a word: it must not stay.
        ::kill(server, SIGKILL);
        ::waitpid(server, nullptr, 0);
        return QCoreApplication::translate("ClipboardServer", "tintbox-clipboard did not answer.");
    }
    ::waitpid(server, nullptr, 0);
    // For any other line, the waitpid above blocks until the child has exited, and the line
    // becomes the reason.
    return QString::fromUtf8(line) + u'.';
}

} // namespace ClipboardServer
