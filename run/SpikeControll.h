#pragma once
// SpikeControll: a spike thrown by a dying monster. It flies up and forward as a trigger, turns
// solid where it meets the ground or a platform and lies there as a trap (the girl's item box sets
// it off), and is gone 4 s after the throw.
#include "engine/Engine.h"

namespace eng {
class Animator;
class BoxCollider2D;
class Rigidbody2D;
}  // namespace eng

namespace rb {

class SpikeControll : public eng::Component {
public:
    static constexpr char kLandState[] = "Event06";

    eng::Rigidbody2D* myRig = nullptr;
    eng::BoxCollider2D* boxColl = nullptr;
    eng::Animator* ani = nullptr;

    void Awake() override;                                   ///< finds body, collider and animator
    void OnTriggerEnter2D(eng::Collider2D& other) override;  ///< lands on "Ground" / "jumpGround"

    /// Throws the spike from where it was placed: (18 + 7..19, 25 + 3..9) world units per second.
    void ThrowCoin();

private:
    eng::Routine VanishCo();
};

}  // namespace rb
