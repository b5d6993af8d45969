/*
 * Numbers the active children in order and turns each number into a grid cell, so a hidden child
 * leaves no gap.
 */
#include "scenes/game/RowLayout.h"

namespace rb::game {

void RowLayout::LateUpdate() {
    int i = 0;
    for (eng::Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        const int col = i % perRow, row = i / perRow;
        child->localPosition = {spacing * static_cast<float>(col),
                                spacing * static_cast<float>(row), 0};
        ++i;
    }
}

}  // namespace rb::game
