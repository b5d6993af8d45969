/*
 * Stacks the shop rows under each other from the window's top and switches off those wholly
 * outside it. ShowRow sets the strip's offset, through the ScrollRect when there is one, and ends
 * in Refresh, which reads that offset back; LateUpdate repeats Refresh after the frame's
 * scrolling.
 */
#include "collection/WeaponShopScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ScrollRect.h"

namespace rb {

using namespace eng;

float WeaponShopScroll::maxOffset() const {
    if (!strip) return 0;
    const float rows = static_cast<float>(strip->transform().childCount());
    // Ten rows give 10 * 106 - 430 = 630; a list shorter than the window gives 0, so it cannot
    // scroll.
    return std::max(0.0f, rows * rowStep - windowHeight);
}

void WeaponShopScroll::ShowRow(int index) {
    if (!strip) return;
    if (scroll) scroll->length = maxOffset();
    const float at = static_cast<float>(std::max(0, index)) * rowStep;
    if (scroll) {
        scroll->SetOffset(at);
    } else {
        Transform& t = strip->transform();
        t.SetLocalPosition(
            {t.localPosition().x, std::clamp(at, 0.0f, maxOffset()), t.localPosition().z});
    }
    Refresh();
}

void WeaponShopScroll::Refresh() {
    if (!strip) return;
    if (scroll) scroll->length = maxOffset();
    const float offset = strip->transform().localPosition().y;
    const float top = windowHeight / 2 - rowStep / 2;
    const auto& rows = strip->transform().children();
    for (size_t i = 0; i < rows.size(); ++i) {
        const float y = top - static_cast<float>(i) * rowStep;
        rows[i]->SetLocalPosition({0, y, 0});
        // Shown while any of the row lies inside the window; the mask cuts the rest.
        const bool touches = std::abs(y + offset) < windowHeight / 2 + rowHeight / 2;
        if (rows[i]->gameObject().activeSelf() != touches) rows[i]->gameObject().SetActive(touches);
    }
}

void WeaponShopScroll::OnEnable() {
    if (scroll) scroll->length = maxOffset();
}

void WeaponShopScroll::LateUpdate() {
    Refresh();
}

}  // namespace rb
