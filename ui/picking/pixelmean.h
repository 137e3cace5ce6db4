#pragma once

#include <QImage>
#include <QRect>

#include <optional>

namespace PixelMean {

// The mean of the pixels of the image within the rectangle, channel by
// channel, rounded half up: of the codes as the screen shows them, not of
// linear light. Pixels beyond the image's edge do not count; none where none
// is left.
std::optional<QRgb> of(const QImage &image, const QRect &rect);

} // namespace PixelMean
