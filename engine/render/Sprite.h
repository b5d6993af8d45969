#pragma once
// A sprite is a rectangle of a texture (usually an atlas page) with a pivot and a scale from
// pixels to world units. Textures keep their pixels on the CPU, or make them on demand from a
// compact source; the renderer uploads them lazily and keeps its own handle in `gpu`.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace eng {

/// Pixels made on demand, for a texture that keeps no CPU copy of its own (an atlas page held
/// compressed). The renderer fills its texture from it at upload, and may drop the texture while
/// nothing draws it and fill it again later.
class TexturePixelSource {
public:
    virtual ~TexturePixelSource() = default;
    /// Writes rows [y, y + rows) of the picture as ARGB8888 words (0xAARRGGBB) into `out`, row
    /// after row, `pitchBytes` apart. Pixels that nothing covers are transparent black.
    virtual void FillArgb(int y, int rows, uint32_t* out, int pitchBytes) const = 0;
    /// Writes `width` pixels of row `y` from column `x` as FillArgb would, into `out`: enough
    /// for a sprite baked straight from the source, with no texture of the whole page.
    virtual void FillArgbSpan(int y, int x, int width, uint32_t* out) const = 0;
    /// Bytes the source holds.
    virtual size_t bytes() const = 0;
};

struct Texture {
    std::string name;
    Image image;  ///< size always; pixels unless `source` makes them (or they were released)
    std::shared_ptr<const TexturePixelSource> source;  ///< makes the pixels when `image` has none
    uint64_t version = 1;       ///< bump after changing `image`: the renderer re-uploads
    std::shared_ptr<void> gpu;  ///< renderer-owned handle (SDL_Texture), may be empty
    uint64_t gpuVersion = 0;
    /// The pixels are freed once a renderer holds its own copy (any renderer: the software one
    /// bakes from its texture's pixels); `image` keeps its size. For big pages that never change
    /// and are drawn by one renderer for the rest of the process.
    bool releaseAfterUpload = false;
};

/// A sprite's edges for nine-slice drawing, in texture pixels: the corners keep their size, the
/// edges between them stretch along their length and the middle both ways. All zero: not sliced.
struct SliceBorder {
    int left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    constexpr bool operator==(const SliceBorder&) const = default;
};

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    int x = 0, y = 0, w = 0, h = 0;  ///< pixel rectangle in the texture (y from the top)
    Vector2 pivot{0.5f, 0.5f};       ///< 0..1 within the rectangle, from the lower-left corner
    float pixelsPerUnit = 32;        ///< texture pixels per world unit
    SliceBorder border;              ///< a UI image draws a bordered sprite nine-sliced
    Vector2 worldSize() const { return {w / pixelsPerUnit, h / pixelsPerUnit}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace eng
