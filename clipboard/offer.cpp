#include "offer.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::string_view ColorType = "application/x-color";

// The names programs ask for plain text by: the MIME types first, then the
// X11 targets that older programs and xclip use.
constexpr std::string_view TextTypes[] = {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING", "STRING",
                                          "TEXT"};

} // namespace

Offer::Offer(std::string text, std::optional<Rgb> color)
    : m_text(std::move(text))
    , m_color(color)
{
    for (std::string_view type : TextTypes)
        m_types.emplace_back(type);
    if (m_color)
        m_types.emplace_back(ColorType);
}

std::optional<std::string> Offer::data(std::string_view type) const
{
    for (std::string_view text : TextTypes) {
        if (type == text)
            return m_text;
    }
    if (type != ColorType || !m_color)
        return std::nullopt;
    // 0xFF stretched to 0xFFFF, as Qt widens an 8-bit channel.
    const std::uint16_t channels[4] = {std::uint16_t((*m_color)[0] * 0x101), std::uint16_t((*m_color)[1] * 0x101),
                                       std::uint16_t((*m_color)[2] * 0x101), 0xFFFF};
    std::string bytes(sizeof channels, '\0');
    std::memcpy(bytes.data(), channels, sizeof channels);
    return bytes;
}
