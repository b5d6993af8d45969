/*
 * Throws a spike that lands as a solid obstacle. Awake finds the components that the other methods
 * use, ThrowCoin launches it and starts its timer, and the trigger callback settles it.
 */
#include "run/SpikeControll.h"

#include "core/Tags.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"

namespace rb {

using namespace eng;

namespace {
constexpr double kLife = 4.0;  // seconds after the throw
constexpr float kFlightScale = 0.7f;
}  // namespace

void SpikeControll::Awake() {
    myRig = GetComponent<Rigidbody2D>();
    boxColl = GetComponent<BoxCollider2D>();
    ani = gameObject().GetComponentInChildren<Animator>(true);
}

void SpikeControll::ThrowCoin() {
    // Landing clears this flag and the object is only deactivated at the end, so throwing it again
    // needs the flag set anew.
    if (boxColl) boxColl->SetIsTrigger(true);
    const int a = Random::Range(7, 20);
    const int b = Random::Range(3, 10);
    Vector3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, 0});
    transform().SetLocalScale({kFlightScale, kFlightScale, kFlightScale});
    if (myRig) myRig->SetVelocity({18.0f + static_cast<float>(a), 25.0f + static_cast<float>(b)});
    StartRoutine(VanishCo());
}

void SpikeControll::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag(Tags::Ground) && !other.CompareTag(Tags::JumpGround)) return;
    if (boxColl) boxColl->SetIsTrigger(false);
    transform().SetLocalScale({1, 1, 1});
    if (ani && ani->HasState(kLandState)) ani->Play(kLandState);
}

Routine SpikeControll::VanishCo() {
    // Counted from the throw, so a longer flight leaves less time on the ground.
    co_await WaitForSeconds(kLife);
    gameObject().SetActive(false);
}

}  // namespace rb
