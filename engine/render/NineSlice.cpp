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

// A border wider than the picture is cut to what the picture holds.
int Low(int border, int srcSize) {
    return std::clamp(border, 0, srcSize);
}
int High(int border, int low, int srcSize) {
    return std::clamp(border, 0, srcSize - low);
}

// How far corners of `low + high` sprite pixels must shrink to fit `size` output pixels (1: not).
float Fit(int low, int high, float size, float scale) {
    const float out = float(low + high) * scale;
    return out > size && out > 0 ? size / out : 1.f;
}

Axis CutAxis(int srcStart, int srcSize, int low, int high, float start, float size, float scale) {
    const float lowOut = low * scale, highOut = high * scale;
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
    const int left = Low(b.left, sprite.w), right = High(b.right, left, sprite.w);
    const int top = Low(b.top, sprite.h), bottom = High(b.bottom, top, sprite.h);
    // Corners that do not fit shrink alike both ways, so round corners stay round.
    const float fit =
        std::min(Fit(left, right, w, std::fabs(scaleX)), Fit(top, bottom, h, std::fabs(scaleY)));
    const Axis cols = CutAxis(sprite.x, sprite.w, left, right, x, w, std::fabs(scaleX) * fit);
    // Output rows run down from the top, so the top border comes first.
    const Axis rows = CutAxis(sprite.y, sprite.h, top, bottom, y, h, std::fabs(scaleY) * fit);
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
