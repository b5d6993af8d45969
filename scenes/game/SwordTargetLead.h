#pragma once
// SwordTargetLead: keeps the point the flying swords circle ahead of the running girl by what she
// covers in one of their arcs. An arc takes a second and aims where the point was when it began,
// so a point fixed to her would leave the swords a second's run behind her, off the screen during
// a dash; leading by her current speed brings them in around her.
#include "engine/Engine.h"

namespace rb {
class PlayerController;
}

namespace rb::game {

class SwordTargetLead : public eng::Component {
public:
    eng::Ref<PlayerController> player;  ///< the girl whose speed sets the lead
    float leadSeconds = 1;              ///< how long a run the lead covers, seconds
    eng::Vector2 offset{-1, 6};         ///< the point's place beside her lead, world units

    /// Places this object (a child of the girl) at offset + her run speed x leadSeconds ahead.
    void LateUpdate() override;
};

}  // namespace rb::game
