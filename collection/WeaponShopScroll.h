#pragma once
// WeaponShopScroll: the sword shop's list scrolled by dragging. Its object is the list's window;
// the rows are the children of `strip`, laid out one under the other `rowStep` apart. Dragging
// anywhere over the list (a row or its buy button included) moves the strip, kept within the
// list's ends, and only the rows inside the window are shown: the UI draws no clipping, so a row
// outside would spill over the screen. A drag cancels the click of the button it began on.
#include "engine/Engine.h"
#include "engine/ui/EventHandlers.h"

namespace rb {

class WeaponShopScroll : public eng::Component,
                         public eng::IBeginDragHandler,
                         public eng::IDragHandler {
public:
    // --- settings (scene data) ---
    eng::GameObject* strip = nullptr;  ///< the rows' parent, moved vertically
    float rowStep = 106;               ///< pixels from one row's centre to the next
    float windowHeight = 430;          ///< pixels of list shown

    // --- lifecycle ---
    void LateUpdate() override;  ///< lays out the rows and shows those in the window

    // --- operations ---
    /// Scrolls so that row `index` is the first one shown (clamped to the list's ends).
    void ShowRow(int index);
    /// Highest strip offset: the last row at the window's bottom, pixels.
    float maxOffset() const;
    /// Lays out and shows the rows now (LateUpdate does it every frame).
    void Refresh();

    // --- gestures ---
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
};

}  // namespace rb
