/*
 * Sums each channel over the part of the rectangle inside the image and divides the sums, rounding
 * half up.
 */
#include "pixelmean.h"

namespace PixelMean {

std::optional<QRgb> of(const QImage &image, const QRect &rect)
{
    const QRect inside = rect & image.rect();
    if (inside.isEmpty())
        return std::nullopt;
    long red = 0;
    long green = 0;
    long blue = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
        }
    }
    // Half up: floor(sum / n + 1/2) in whole numbers.
    const long n = long(inside.width()) * inside.height();
    // For a channel sum of 3 over 2 pixels, (6 + 2) / 4 = 2, so 1.5 rounds up to 2.
    const auto mean = [n](long sum) { return int((2 * sum + n) / (2 * n)); };
    return qRgb(mean(red), mean(green), mean(blue));
}

} // namespace PixelMean
