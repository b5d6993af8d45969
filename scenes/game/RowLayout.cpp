#include "scenes/game/RowLayout.h"

#include <algorithm>
#include <vector>

namespace rb::game {

void RowLayout::LateUpdate() {
    std::vector<eng::Transform*> shown;
    for (eng::Transform* child : transform().children())
        if (child->gameObject().activeSelf()) shown.push_back(child);
    float pitch = spacing;
    if (maxSpan > 0 && shown.size() > 1)
        pitch = std::min(pitch, maxSpan / static_cast<float>(shown.size() - 1));
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->localPosition = {pitch * static_cast<float>(i), 0, 0};
}

}  // namespace rb::game
