/*
 * Builds and parses the text of a single request. encode writes the byte length, an optional
 * colour name and a newline, then the code itself. decode reverses this and refuses any request
 * whose parts do not match exactly. parseColor and colorName convert between Rgb and "#RRGGBB";
 * colorName always writes upper-case digits.
 */
#include "handoff.h"

#include <charconv>

namespace HandOff {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string encode(std::string_view text, std::optional<Rgb> color)
{
    // Example: "abc" with colour {255, 0, 16} encodes as "3 #FF0010\nabc".
    std::string request = std::to_string(text.size());
    if (color)
        request += ' ' + colorName(*color);
    request += '\n';
    request.append(text);
    return request;
}

std::optional<Request> decode(std::string_view input)
{
    const size_t headerEnd = input.find('\n');
    if (headerEnd == std::string_view::npos)
        return std::nullopt;
    const std::string_view header = input.substr(0, headerEnd);
    const std::string_view body = input.substr(headerEnd + 1);
    // With no blank, substr(0, npos) takes the whole header as the length.
    const size_t blank = header.find(' ');
    const std::string_view length = header.substr(0, blank);

    size_t size = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), size);
    // The length must be all digits and must match the body exactly, so a short body or trailing
    // bytes are refused.
    if (length.empty() || error != std::errc() || end != length.data() + length.size() || size > MaxTextBytes
        || size != body.size())
        return std::nullopt;
    Request request{std::string(body), std::nullopt};
    if (blank != std::string_view::npos) {
        // A colour part that does not parse refuses the whole request; "3 \nabc" fails here on its
        // empty colour.
        request.color = parseColor(header.substr(blank + 1));
        if (!request.color)
            return std::nullopt;
    }
    return request;
}

std::optional<Rgb> parseColor(std::string_view text)
{
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    Rgb rgb{};
    for (size_t i = 0; i < 3; ++i) {
        const int high = hexDigit(text[1 + 2 * i]);
        const int low = hexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // For instance "1a" gives 1 * 16 + 10 = 26.
        rgb[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return rgb;
}

std::string colorName(const Rgb &color)
{
    constexpr char Digits[] = "0123456789ABCDEF";
    std::string name = "#";
    for (const unsigned char channel : color) {
        // High nibble first: channel 0x1A gives "1A".
        name += Digits[channel >> 4];
        name += Digits[channel & 0xF];
    }
    return name;
}

} // namespace HandOff
