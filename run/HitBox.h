#pragma once
// HitBox: the girl's melee hit box, a trigger in front of her. Every monster tagged "enemy" that it
// touches is struck with the sword in hand: a draw 0..129 below the sword's critical value makes a
// critical hit, a second draw below the double-attack level strikes once more `delaySec` later.
// Each touch plays her strike; the strike's animation switches the box off and on (PlayerAniRecv),
// so a monster that survives is struck again.
#include "core/BigInt.h"
#include "engine/Engine.h"

namespace rb {

class PlayerController;

class HitBox : public eng::Component {
public:
    struct Def {
        float delaySec = 0.1f;  ///< delay of the second strike, seconds (within the swing)
    };
    Def def;

    eng::Ref<PlayerController> player;  ///< the girl (set by the scene)

    // --- lifecycle ---
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // --- operations ---
    /// One strike of the sword in hand on `monster` (the object of a live monster): critical or
    /// not. The girl's links reach the monster.
    void Strike(eng::GameObject& monster, bool critical);

private:
    eng::Routine SecondStrike(eng::Ref<eng::GameObject> monster, bool critical);
};

}  // namespace rb
