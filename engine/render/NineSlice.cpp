#include "engine/render/NineSlice.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// One axis: source cuts (texture pixels) and output cuts (whole pixels between the ends).
struct Axis {
    int src[4];
    float dst[4];
};

Axis CutAxis(int srcStart, int srcSize, int lowBorder, int highBorder, float start, float size,
             float scale) {
    // A border wider than the picture is cut to what the picture holds.
    const int low = std::clamp(lowBorder, 0, srcSize);
    const int high = std::clamp(highBorder, 0, srcSize - low);
    float lowOut = low * scale, highOut = high * scale;
    if (lowOut + highOut > size && lowOut + highOut > 0) {
        const float k = size / (lowOut + highOut);
        lowOut *= k;
        highOut *= k;
    }
    Axis a{};
    a.src[0] = srcStart;
    a.src[1] = srcStart + low;
    a.src[2] = srcStart + srcSize - high;
    a.src[3] = srcStart + srcSize;
    a.dst[0] = start;
    a.dst[3] = start + size;
    a.dst[1] = std::clamp(std::round(start + lowOut), a.dst[0], a.dst[3]);
    a.dst[2] = std::clamp(std::round(start + size - highOut), a.dst[1], a.dst[3]);
    return a;
}
}  // namespace

NineSliceCut CutNineSlice(const Sprite& sprite, float x, float y, float w, float h, float scaleX,
                          float scaleY) {
    NineSliceCut cut;
    if (w <= 0 || h <= 0 || sprite.w <= 0 || sprite.h <= 0) return cut;
    const SliceBorder& b = sprite.border;
    const Axis cols = CutAxis(sprite.x, sprite.w, b.left, b.right, x, w, std::fabs(scaleX));
    // Output rows run down from the top, so the top border comes first.
    const Axis rows = CutAxis(sprite.y, sprite.h, b.top, b.bottom, y, h, std::fabs(scaleY));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            NineSlicePiece p{.srcX = cols.src[c],
                             .srcY = rows.src[r],
                             .srcW = cols.src[c + 1] - cols.src[c],
                             .srcH = rows.src[r + 1] - rows.src[r],
                             .x = cols.dst[c],
                             .y = rows.dst[r],
                             .w = cols.dst[c + 1] - cols.dst[c],
                             .h = rows.dst[r + 1] - rows.dst[r]};
            if (p.srcW <= 0 || p.srcH <= 0 || p.w <= 0 || p.h <= 0) continue;
            cut.pieces[size_t(cut.count++)] = p;
        }
    return cut;
}

}  // namespace eng
