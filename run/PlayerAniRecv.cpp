/*
 * Links the strike animation to the melee hit box: Start binds three named animation events to the
 * methods here, and LateUpdate restores the box when the strike state is left before its events
 * came.
 */
#include "run/PlayerAniRecv.h"

#include "engine/render/Animator.h"
#include "run/PlayerController.h"

namespace rb {

using namespace eng;

void PlayerAniRecv::Start() {
    auto* ani = GetComponent<Animator>();
    ani_ = ani;
    if (!ani) return;
    ani->SetEventHandler(
        "HitBoxOn", [this] { HitBoxOn(); }, this);
    ani->SetEventHandler(
        "HitBoxOff", [this] { HitBoxOff(); }, this);
    ani->SetEventHandler(
        "AttckAfterAniRecv", [this] { AttckAfterAniRecv(); }, this);
}

void PlayerAniRecv::LateUpdate() {
    // During a strike the box is left to the events; otherwise the effect of HitBoxOff would be
    // undone in the same frame.
    if (!ani_ || ani_->IsCurrentState(PlayerController::kAttackState)) return;
    if (GameObject* box = hitBox.Get(); box && !box->activeSelf()) box->SetActive(true);
}

void PlayerAniRecv::HitBoxOn() {
    if (GameObject* box = hitBox.Get()) box->SetActive(true);
}

void PlayerAniRecv::HitBoxOff() {
    if (GameObject* box = hitBox.Get()) box->SetActive(false);
}

void PlayerAniRecv::AttckAfterAniRecv() {
    if (PlayerController* girl = player.Get()) girl->AttAfter();
    // The swing is over: the box is armed again, so a monster still in reach is struck anew.
    HitBoxOn();
}

}  // namespace rb
