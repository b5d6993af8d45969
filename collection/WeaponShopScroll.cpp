/*
 * Dragging and ShowRow change one value, the strip's vertical offset, and Refresh derives the rest
 * from it: it clamps the offset, places the rows and switches them on or off.
 */
#include "collection/WeaponShopScroll.h"

#include <algorithm>
#include <cmath>

namespace rb {

using namespace eng;

float WeaponShopScroll::maxOffset() const {
    if (!strip) return 0;
    const float rows = static_cast<float>(strip->transform().childCount());
    // Ten rows at the default sizes give 10 * 106 - 430 = 630; a list shorter than the window
    // gives 0 and stays put.
    return std::max(0.0f, rows * rowStep - windowHeight);
}

void WeaponShopScroll::ShowRow(int index) {
    if (!strip) return;
    strip->transform().localPosition.y = static_cast<float>(std::max(0, index)) * rowStep;
    Refresh();
}

void WeaponShopScroll::Refresh() {
    if (!strip) return;
    Vector3& at = strip->transform().localPosition;
    at.y = std::clamp(at.y, 0.0f, maxOffset());
    const float top = windowHeight / 2 - rowStep / 2;
    const auto& rows = strip->transform().children();
    for (size_t i = 0; i < rows.size(); ++i) {
        const float y = top - static_cast<float>(i) * rowStep;
        rows[i]->localPosition = {0, y, 0};
        // Shown while the whole row lies inside the window (with a pixel of slack for rounding).
        const float onScreen = y + at.y;
        // With the defaults the limit is 163: at offset 0, row 3 (y -156) shows and row 4 (y -262)
        // is hidden.
        const bool inside = std::abs(onScreen) <= windowHeight / 2 - rowStep / 2 + 1;
        if (rows[i]->gameObject().activeSelf() != inside) rows[i]->gameObject().SetActive(inside);
    }
}

void WeaponShopScroll::LateUpdate() {
    Refresh();
}

void WeaponShopScroll::OnBeginDrag(PointerEventData& e) {
    OnDrag(e);
}

void WeaponShopScroll::OnDrag(PointerEventData& e) {
    if (!strip) return;
    strip->transform().localPosition.y += e.delta.y;
    Refresh();
}

}  // namespace rb
