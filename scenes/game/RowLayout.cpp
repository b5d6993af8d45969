#include "scenes/game/RowLayout.h"

#include <algorithm>

namespace rb::game {

void RowLayout::LateUpdate() {
    // Two passes over the children instead of a list of the shown ones: a frame allocates nothing.
    size_t shown = 0;
    for (eng::Transform* child : transform().children())
        if (child->gameObject().activeSelf()) ++shown;
    float pitch = spacing;
    if (maxSpan > 0 && shown > 1) pitch = std::min(pitch, maxSpan / static_cast<float>(shown - 1));
    size_t i = 0;
    for (eng::Transform* child : transform().children())
        if (child->gameObject().activeSelf())
            child->SetLocalPosition({pitch * static_cast<float>(i++), 0, 0});
}

}  // namespace rb::game
