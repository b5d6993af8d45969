#pragma once
// WeaponShopScroll: the sword shop's list. Its object is the list's window, with a ScrollRect that
// scrolls the rows (drag, wheel, arrow keys) and a RectMask that cuts them to the window, so a row
// half out of the window shows its inside half. The rows are the children of `strip`, laid out
// one under the other `rowStep` apart; a row wholly outside the window is switched off, so it
// costs no drawing and takes no touch.
#include "engine/Engine.h"

namespace eng {
class ScrollRect;
}

namespace rb {

class WeaponShopScroll : public eng::Component {
public:
    // --- settings (scene data) ---
    eng::GameObject* strip = nullptr;   ///< the rows' parent, moved vertically by the scroll
    eng::ScrollRect* scroll = nullptr;  ///< the window's scroll (on this object)
    float rowStep = 106;                ///< pixels from one row's centre to the next
    float rowHeight = 100;              ///< pixels of one row
    float windowHeight = 430;           ///< pixels of list shown

    // --- lifecycle ---
    void OnEnable() override;    ///< the list's length, as the rows are now
    void LateUpdate() override;  ///< lays out the rows and shows those touching the window

    // --- operations ---
    /// Scrolls at once so that row `index` is the first one shown (clamped to the list's ends).
    void ShowRow(int index);
    /// Highest strip offset: the last row at the window's bottom, pixels.
    float maxOffset() const;
    /// Lays out and shows the rows now (LateUpdate does it every frame).
    void Refresh();
};

}  // namespace rb
