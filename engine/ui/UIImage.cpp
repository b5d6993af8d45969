/*
 * Works out which part of an element's rectangle an image covers and which part of the sprite
 * belongs there. Both are cut by the same clamped fill amount and origin, so a shrinking bar hides
 * part of the picture instead of squeezing it.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>

namespace eng {

UIImage::UIImage(const UIImage::Def& def) : sprite(def.sprite), type(def.type) {
    color = def.color;
    raycastTarget = def.raycastTarget;
}

namespace {
// Start-side origins (Left, Bottom) cut from the far end; end-side origins from the near end.
bool FromStart(FillOrigin o) {
    return o == FillOrigin::Left || o == FillOrigin::Bottom;
}
}  // namespace

Rect UIImage::DrawnRect(Rect r) const {
    if (preserveAspect && !sliced() && sprite && sprite->w > 0 && sprite->h > 0 && r.w > 0 &&
        r.h > 0) {
        const float aspect = static_cast<float>(sprite->w) / static_cast<float>(sprite->h);
        // The rectangle is wider than the sprite: a square sprite in 200 by 100 is drawn 100 wide,
        // moved 50 to the right.
        if (r.w / r.h > aspect) {
            const float w = r.h * aspect;
            r.x += (r.w - w) / 2;
            r.w = w;
        } else {
            const float h = r.w / aspect;
            r.y += (r.h - h) / 2;
            r.h = h;
        }
    }
    // The fill cuts the rectangle already fitted above, so it measures the picture and not the
    // empty margins.
    if (type != ImageType::Filled) return r;
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod == FillMethod::Horizontal) {
        // Filled to 0.25 from the right, the left edge moves by 0.75 of the width.
        if (!FromStart(fillOrigin)) r.x += r.w * (1 - f);
        r.w *= f;
    } else {
        if (!FromStart(fillOrigin)) r.y += r.h * (1 - f);
        r.h *= f;
    }
    return r;
}

Rect UIImage::SpriteFraction() const {
    Rect f{0, 0, 1, 1};
    if (type != ImageType::Filled) return f;
    const float a = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod == FillMethod::Horizontal) {
        if (!FromStart(fillOrigin)) f.x = 1 - a;
        f.w = a;
    } else {
        if (!FromStart(fillOrigin)) f.y = 1 - a;
        f.h = a;
    }
    return f;
}

}  // namespace eng
