#pragma once

#include <QIcon>

#include <array>

// A small square of one colour with a thin dark frame, for menu items.
namespace SwatchIcon {

QIcon of(const std::array<int, 3> &color);

} // namespace SwatchIcon
