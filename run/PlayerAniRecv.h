#pragma once
// PlayerAniRecv: on the girl's animated figure, it receives her strike's animation events:
// HitBoxOn and HitBoxOff switch the melee hit box, AttckAfterAniRecv returns her to running or
// falling and arms the hit box again for the next monster.
#include "engine/Engine.h"

namespace rb {

class PlayerController;

class PlayerAniRecv : public eng::Component {
public:
    eng::Ref<PlayerController> player;  ///< the girl (set by the scene)
    eng::Ref<eng::GameObject> hitBox;   ///< the hit box's object

    // --- lifecycle ---
    void Start() override;  ///< registers the event handlers on the figure's animator

    // --- animation events ---
    void HitBoxOn();
    void HitBoxOff();
    void AttckAfterAniRecv();
};

}  // namespace rb
