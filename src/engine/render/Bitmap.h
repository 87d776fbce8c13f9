#pragma once

#include "engine/base/Math.h"

namespace engine {

/// Premultiplied RGBA pixels, in rows from the top.
struct Bitmap {
    using Pixel = std::array<uint8_t, 4>;

    Bitmap() = default;
    explicit Bitmap(Vec2Int size) : size(size), pixels(size_t(size.x) * size.y) {}
    Pixel& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }

    Vec2Int size{0};
    std::vector<Pixel> pixels;
};

}  // namespace engine
