#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What tintbox and tintbox-clipboard say to each other. The starter writes
// one request to the helper's standard input and closes it: a header line,
// the code's length in bytes and, when a colour goes along, a blank and the
// colour as #RRGGBB; then the code's bytes, nothing after them. The code
// travels through the pipe rather than on the command line, where its length
// is limited and `ps` shows it to everyone. The helper answers with one line
// on standard output: HeldLine once the clipboard holds the code, else why
// not.
namespace HandOff {

using Rgb = std::array<unsigned char, 3>;

struct Request
{
    std::string text;
    std::optional<Rgb> color;
};

inline constexpr std::string_view HeldLine = "ok";
// Far beyond any code or format; a request that claims more is refused
// before anything is read into memory.
inline constexpr std::size_t MaxTextBytes = std::size_t(64) << 20;

std::string encode(std::string_view text, std::optional<Rgb> color);

// The request a whole input holds; none for anything else (cut short, bytes
// after the code, a length or colour that is none).
std::optional<Request> decode(std::string_view input);

// "#RRGGBB" (either case) as a colour; none for anything else.
std::optional<Rgb> parseColor(std::string_view text);
std::string colorName(const Rgb &color);

} // namespace HandOff
