#pragma once

#include <string_view>

// The answer to the program that started this one, one line on standard
// output: HandOff::HeldLine once the clipboard holds the code, or why it
// could not. Then standard output goes to /dev/null, so that whoever reads
// the starter's pipe sees its end while this program goes on serving.
class Handshake
{
public:
    Handshake() = default;
    Handshake(const Handshake &) = delete;
    Handshake &operator=(const Handshake &) = delete;

    void owned();
    // Returns the exit status of a copy that failed.
    int failed(std::string_view why);
    // The display went away: the answer if none was given yet, else one line
    // on standard error. Returns the exit status.
    int lost(std::string_view why);

private:
    void answer(std::string_view line);

    bool m_answered = false;
};
