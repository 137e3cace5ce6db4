/*
 * Starts the clipboard helper with posix_spawn, its standard input and output on two close-on-exec
 * pipes, writes it the encoded request and reads the first line it answers. Pipe, SpawnSettings
 * and SigpipeHeld are scoped owners: pipe ends close when they go out of scope, the spawn settings
 * are destroyed right after the spawn, and SIGPIPE stays blocked only while the request is
 * written. hand() closes the parent's copies of the child's pipe ends right after spawning, so
 * that a helper that ends shows up as end-of-file or a failed write. One deadline covers both the
 * write and the read, and a helper that gives no answer is killed and reaped.
 */
#include "clipboardlauncher.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawn, so the helper gets this program's environment, its display variables
// included.
extern char **environ;

namespace ClipboardLauncher {

namespace {

using Clock = std::chrono::steady_clock;

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What is left of the time, for poll(); 0 once it is up.
int msLeft(Clock::time_point deadline)
{
    // Rounded up so that a fraction of a millisecond still left, say 0.4 ms, becomes 1 and not 0,
    // which callers take as time up.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

class Pipe
{
public:
    // O_CLOEXEC keeps these ends out of other programs; the helper still gets its two ends,
    // because the dup2 copies onto 0 and 1 do not carry the flag.
    Pipe() { m_ok = ::pipe2(m_ends, O_CLOEXEC) == 0; }
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
    Q_DISABLE_COPY(Pipe)

    bool ok() const { return m_ok; }
    int read() const { return m_ends[0]; }
    int write() const { return m_ends[1]; }
    void closeRead() { closeEnd(0); }
    void closeWrite() { closeEnd(1); }

private:
    void closeEnd(int end)
    {
        if (m_ends[end] >= 0)
            ::close(m_ends[end]);
        // Set to -1 so that a second close, or the destructor after an early close, does not close
        // a number that may since belong to another file.
        m_ends[end] = -1;
    }

    int m_ends[2] = {-1, -1};
    bool m_ok = false;
};

class SpawnSettings
{
public:
    // requestFd becomes the child's standard input and answerFd its standard output; its standard
    // error goes to /dev/null.
    SpawnSettings(int requestFd, int answerFd)
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, requestFd, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, answerFd, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // Nothing else of the caller's, such as another pipe it waits on.
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        posix_spawnattr_init(&attributes);
        // A session of its own: no terminal's hang-up or Ctrl+C reaches it.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        // The empty mask unblocks every signal in the child, and the full default set resets every
        // signal's handling to the default, so nothing this program ignores or blocks carries over
        // into the helper.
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

// A helper that ends early must not end this program with SIGPIPE: the
// signal is held while the request is written, and one it raised is taken
// back before it is let through.
class SigpipeHeld
{
public:
    SigpipeHeld()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // Recorded before blocking, so that the destructor takes back only a SIGPIPE that was
        // raised while the signal was held.
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~SigpipeHeld()
    {
        sigset_t pending;
        sigpending(&pending);
        if (!m_wasPending && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{0, 0};
            // A zero timeout removes the pending SIGPIPE without waiting. Once it is gone,
            // restoring the old mask delivers nothing. EINTR is retried.
            while (sigtimedwait(&m_pipe, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    Q_DISABLE_COPY(SigpipeHeld)

private:
    sigset_t m_pipe;
    sigset_t m_previous;
    bool m_wasPending = false;
};

// Writes the whole request; false when the helper stopped reading or the
// time ran out. Whatever the helper says about it is read afterwards.
bool writeRequest(int fd, const std::string &request, Clock::time_point deadline)
{
    const SigpipeHeld held;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    size_t done = 0;
    // The descriptor is non-blocking, so a full pipe gives EAGAIN; the loop then waits in poll for
    // the time left instead of blocking past the deadline.
    while (done < request.size()) {
        const ssize_t n = ::write(fd, request.data() + done, request.size() - done);
        if (n > 0) {
            done += size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Any other error ends the write, for example EPIPE once the helper has closed its input.
        if (n < 0 && errno != EAGAIN)
            return false;
        pollfd ready{fd, POLLOUT, 0};
        // No time left, or a poll error other than EINTR, gives up. An interrupted or ready poll
        // loops back to write.
        if (msLeft(deadline) == 0 || (::poll(&ready, 1, msLeft(deadline)) < 0 && errno != EINTR))
            return false;
    }
    return true;
}

// The first line the helper writes; empty when it wrote none in time.
QByteArray readAnswer(int fd, Clock::time_point deadline)
{
    QByteArray answer;
    char buffer[256];
    // Keeps reading until a newline has arrived. A timeout, a poll error, end-of-file or a read
    // error stops it with what was read so far.
    while (!answer.contains('\n')) {
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, msLeft(deadline));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            break;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        answer.append(buffer, n);
    }
    // Cuts the text at the first newline: "ok\nrest" gives "ok".
    return answer.left(answer.indexOf('\n'));
}

} // namespace

QString helperPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tintbox-clipboard");
}

QString hand(const QString &helper, const QString &text, const HandOff::Rgb &color,
             std::chrono::milliseconds timeout)
{
    // A single deadline for the whole exchange, so writing and reading together take at most the
    // timeout.
    const Clock::time_point deadline = Clock::now() + timeout;
    const QByteArray program = QFile::encodeName(helper);
    // The helper gets no arguments beyond its own name; the code travels through the pipe.
    char *arguments[] = {const_cast<char *>(program.constData()), nullptr};
    const QByteArray code = text.toUtf8();
    const std::string request = HandOff::encode(std::string_view(code.constData(), size_t(code.size())), color);

    Pipe requestPipe;
    Pipe answerPipe;
    if (!requestPipe.ok() || !answerPipe.ok())
        return errorText(errno) + u'.';
    pid_t server = 0;
    int spawned = 0;
    {
        // The settings live only in this block and are destroyed as soon as posix_spawn returns.
        const SpawnSettings settings(requestPipe.read(), answerPipe.write());
        spawned = posix_spawn(&server, program.constData(), &settings.actions, &settings.attributes, arguments,
                              environ);
    }
    // Without these closes the parent would hold the child's ends open: a helper that quits would
    // never give end-of-file on the answer pipe, nor EPIPE on the request pipe.
    requestPipe.closeRead();
    answerPipe.closeWrite();
    // posix_spawn returns its error number and does not set errno.
    if (spawned != 0) {
        return QCoreApplication::translate("ClipboardLauncher", "%1 cannot start: %2.")
            .arg(helper, errorText(spawned));
    }
    // Whether the write succeeded is not checked; closing the write end gives the helper the end
    // of input it reads up to, and its answer says what went wrong.
    writeRequest(requestPipe.write(), request, deadline);
    requestPipe.closeWrite();
    const QByteArray line = readAnswer(answerPipe.read(), deadline);
    // On success the helper is neither waited for nor reaped, since it goes on serving the
    // clipboard.
    if (line == QByteArrayView(HandOff::HeldLine.data(), qsizetype(HandOff::HeldLine.size())))
        return QString();
    if (line.isEmpty()) {
        // Silent in time, or ended without a word: it must not stay.
        ::kill(server, SIGKILL);
        ::waitpid(server, nullptr, 0);
        return QCoreApplication::translate("ClipboardLauncher", "tintbox-clipboard did not answer.");
    }
    ::waitpid(server, nullptr, 0);
    return QString::fromUtf8(line) + u'.';
}

} // namespace ClipboardLauncher
