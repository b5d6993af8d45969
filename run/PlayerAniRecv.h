#pragma once
// PlayerAniRecv: on the girl's animated figure, it receives her strike's animation events:
// HitBoxOn and HitBoxOff switch the melee hit box, AttckAfterAniRecv returns her to running or
// falling and arms the hit box again for the next monster. A strike cut short (a jump rebinds
// her animator) would leave the box off: it is armed again whenever she is not striking.
#include "engine/Engine.h"

namespace eng {
class Animator;
}

namespace rb {

class PlayerController;

class PlayerAniRecv : public eng::Component {
public:
    eng::Ref<PlayerController> player;  ///< the girl (set by the scene)
    eng::Ref<eng::GameObject> hitBox;   ///< the hit box's object

    // --- lifecycle ---
    void Start() override;       ///< registers the event handlers on the figure's animator
    void LateUpdate() override;  ///< arms the hit box when no strike is playing

    // --- animation events ---
    void HitBoxOn();
    void HitBoxOff();
    void AttckAfterAniRecv();

private:
    eng::Animator* ani_ = nullptr;
};

}  // namespace rb
