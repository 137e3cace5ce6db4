#pragma once

// The exit statuses of the program run from the command line.
namespace ExitStatus {

inline constexpr int Picked = 0;     // also the window closed, --help, --version
inline constexpr int Cancelled = 1;  // the user gave the pick up
inline constexpr int Failed = 2;     // no display, no portal, a held grab, a timeout, ...
inline constexpr int NoName = 3;     // --format name for a colour without a CSS name
inline constexpr int Usage = 64;     // EX_USAGE: an unknown option, a bad format name

} // namespace ExitStatus
