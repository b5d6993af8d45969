#pragma once
// JumpPass: makes a platform one-way. Its solid box collider is switched on only while the girl's
// feet (her shadow) are above the platform's own height, so she jumps through it from below and
// lands on it from above. In the lobby the platform is scenery only and switches itself off.
#include "engine/Engine.h"

namespace eng {
class BoxCollider2D;
}

namespace rb {

class JumpPass : public eng::Component {
public:
    // --- state ---
    eng::BoxCollider2D* coll = nullptr;      ///< the platform's solid box, found at Start
    eng::Ref<eng::GameObject> playerBottom;  ///< the girl's shadow, taken from the input manager

    // --- lifecycle ---
    void Awake() override;        ///< deactivates the platform in "Lobby"
    void Start() override;        ///< finds the collider and the girl's shadow
    void FixedUpdate() override;  ///< collider enabled exactly when the shadow is higher
};

}  // namespace rb
