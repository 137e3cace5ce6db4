#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <poll.h>

// The pastes being written, each to the pipe of the program that pastes.
// Writes never block: a program that stops reading holds up nothing else,
// and its paste is given up at its own deadline.
class Pastes
{
public:
    using Clock = std::chrono::steady_clock;

    explicit Pastes(std::chrono::milliseconds timeLimit);
    ~Pastes();
    Pastes(const Pastes &) = delete;
    Pastes &operator=(const Pastes &) = delete;

    // Takes the pipe, and writes what it can at once.
    void add(int fd, std::string bytes);
    bool empty() const { return m_pastes.empty(); }

    // The pipes to wait on, to be written once they take more.
    void addWaits(std::vector<pollfd> &waits) const;
    // Writes what the pipes take, and gives up the pastes past their
    // deadline.
    void serve();
    // When the earliest deadline comes; Clock::time_point::max() without
    // pastes.
    Clock::time_point nextDeadline() const;

private:
    struct Paste
    {
        int fd;
        std::string bytes;
        size_t written;
        Clock::time_point deadline;
    };
    // False once the paste is done or failed.
    static bool write(Paste &paste);

    std::chrono::milliseconds m_timeLimit;
    std::vector<Paste> m_pastes;
};
