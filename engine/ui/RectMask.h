#pragma once
// RectMask: cuts what its element and everything below it draw to the element's rectangle, and
// lets the pointer hit them only inside it: the window of a scroll view, where a row half out of
// the window shows its inside half. Masks nest (a child mask cuts to both rectangles). The
// rectangle is the element's laid-out one, so a mask follows its element's moves and scale.
#include "engine/core/Component.h"

namespace eng {

class RectMask : public Component {
public:
    // --- lifecycle: the UI world keeps the enabled masks, so a tree without any costs nothing ---
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
