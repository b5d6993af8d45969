#pragma once
// CPU-side RGBA8 picture: what the procedural art draws, what atlases pack and what the renderer
// uploads. Row 0 is the top row.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

struct Image {
    int width = 0, height = 0;
    std::vector<Rgba8> pixels;  ///< width * height, row-major from the top

    Image() = default;
    Image(int w, int h, Rgba8 fill = {})
        : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
    bool empty() const { return width == 0 || height == 0; }
    Rgba8& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    const Rgba8& at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

}  // namespace eng
