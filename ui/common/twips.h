#pragma once

#include <QRect>
#include <QtMath>

// Places and sizes are laid out in twips, 15 to one device-independent pixel,
// so the window scales with the screen like any other Qt window.
namespace Twips {

constexpr int TwipsPerPixel = 15;

constexpr int toPixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace Twips
