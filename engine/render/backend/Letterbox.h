#pragma once
// Letterbox: how the 1280 x 720 reference screen sits in a window of any size. The picture keeps
// its 16:9 shape, is scaled as large as fits and centred; the rest are black bars. Reference
// coordinates have their origin at the lower-left corner with y up; window pixels have theirs at
// the upper-left corner with y down. Pure arithmetic, no SDL: hosts, renderer and tests share it.
#include "engine/core/Math.h"

namespace eng {

struct Letterbox {
    // --- the reference screen ---
    static constexpr float kReferenceWidth = 1280;
    static constexpr float kReferenceHeight = 720;

    // --- placement in the window (window pixels) ---
    float scale = 1;                  ///< window pixels per reference pixel
    float offsetX = 0;                ///< left edge of the picture
    float offsetY = 0;                ///< top edge of the picture
    float width = kReferenceWidth;    ///< picture width
    float height = kReferenceHeight;  ///< picture height

    /// The placement for a window (or render output) of `windowW` x `windowH` pixels.
    static Letterbox Fit(int windowW, int windowH);

    // --- conversions ---
    /// Window pixel (y down) -> reference point (y up); points in the bars map outside 0..1280 x
    /// 0..720.
    Vector2 WindowToReference(Vector2 window) const;
    /// Reference point (y up) -> window pixel (y down).
    Vector2 ReferenceToWindow(Vector2 reference) const;
    /// True when the window pixel lies on the picture rather than on a bar.
    bool ContainsWindowPoint(Vector2 window) const;
};

}  // namespace eng
