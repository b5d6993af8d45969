#pragma once
// SwordIcon: a UI picture of one sword; the run's bar of equipped swords shows one per sword.
#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace eng {
class UIImage;
}

namespace rb {

class SwordIcon : public eng::Component {
public:
    eng::UIImage* swImg = nullptr;  ///< the picture (on this object unless set)

    // --- lifecycle ---
    void Awake() override;  ///< finds the picture on this object when none was set

    // --- operations ---
    /// Shows `sprite` in the picture.
    void Show(eng::SpritePtr sprite);
};

}  // namespace rb
