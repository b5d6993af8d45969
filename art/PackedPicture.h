#pragma once
// PackedPicture: a picture held compactly until a texture needs it. Each row is run-length coded
// on its own (runs of one colour, plain stretches between them), so any band of rows decodes
// without the rows above it. The painted art is flat colour over wide transparent margins, and
// packs to about a sixth of its pixels.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace art {

class PackedPicture {
public:
    PackedPicture() = default;
    /// Packs `image` grown by `gutter` pixels on every side, the gutter repeating the border.
    PackedPicture(const eng::Image& image, int gutter);

    int width() const { return width_; }    ///< pixels, gutter included
    int height() const { return height_; }  ///< pixels, gutter included
    /// Writes row `y` as ARGB8888 words (0xAARRGGBB), `width()` of them.
    void DecodeRow(int y, uint32_t* out) const;
    /// Writes `count` pixels of row `y` from column `x` as DecodeRow would, into `out`.
    void DecodeSpan(int y, int x, int count, uint32_t* out) const;
    /// Bytes held.
    size_t bytes() const { return words_.size() * 4 + rowStart_.size() * 4; }

private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> rowStart_;  // index of each row's first word, and one past the last
    std::vector<uint32_t> words_;     // per row: (count << 1 | 1) colour, or (count << 1) colours
};

}  // namespace art
