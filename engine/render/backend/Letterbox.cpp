/*
 * Fits the reference screen into a window and converts points both ways with the same scale and
 * offsets, flipping y.
 */
#include "engine/render/backend/Letterbox.h"

#include <algorithm>

namespace eng {

Letterbox Letterbox::Fit(int windowW, int windowH) {
    Letterbox box;
    if (windowW <= 0 || windowH <= 0) {
        box.scale = 0;
        box.width = box.height = 0;
        return box;
    }
    const float w = static_cast<float>(windowW), h = static_cast<float>(windowH);
    // The tighter side decides: a 1000 x 1000 window gives min(0.78125, 1.39), a picture of 1000 x
    // 562.5 and a top offset of 218.75, cut to 218.
    box.scale = std::min(w / kReferenceWidth, h / kReferenceHeight);
    box.width = kReferenceWidth * box.scale;
    box.height = kReferenceHeight * box.scale;
    // Whole pixels for the bars keep the picture's edges crisp.
    box.offsetX = static_cast<float>(static_cast<int>((w - box.width) / 2));
    box.offsetY = static_cast<float>(static_cast<int>((h - box.height) / 2));
    return box;
}

Vector2 Letterbox::WindowToReference(Vector2 window) const {
    // Fit() gives scale 0 for a window without area, which would divide by zero here.
    if (scale <= 0) return {};
    return {(window.x - offsetX) / scale, kReferenceHeight - (window.y - offsetY) / scale};
}

Vector2 Letterbox::ReferenceToWindow(Vector2 reference) const {
    return {offsetX + reference.x * scale, offsetY + (kReferenceHeight - reference.y) * scale};
}

bool Letterbox::ContainsWindowPoint(Vector2 window) const {
    return window.x >= offsetX && window.x < offsetX + width && window.y >= offsetY &&
           window.y < offsetY + height;
}

}  // namespace eng
