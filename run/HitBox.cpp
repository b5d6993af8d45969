/*
 * Turns each touch of a monster into one strike or two through the girl's links. Both draws are
 * made at the touch; the first strike lands at once, and a routine carries the second, with the
 * same critical result. The attack animation plays even if the links find no monster for the
 * collider.
 */
#include "run/HitBox.h"

#include "core/LoadinManager.h"
#include "core/Tags.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "run/PlayerController.h"

namespace rb {

using namespace eng;

namespace {
constexpr int kDrawRange = 130;  // draws 0..129
}

void HitBox::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag(Tags::Enemy)) return;
    PlayerController* girl = player.Get();
    if (!girl) return;
    GameObject* enemy = girl->links.monsterOf ? girl->links.monsterOf(other) : nullptr;
    if (enemy) {
        const int a = Random::Range(0, kDrawRange);
        const int b = Random::Range(0, kDrawRange);
        // A critical value of 13 makes draws 0 to 12 critical, 13 in 130 or 10 percent.
        const bool critical = a < girl->maxWeapon.criPerAtk;
        const int32_t doubleLevel =
            LoadinManager::instance ? LoadinManager::instance->e_SpeedUp_Recv : 0;
        // At level 0, also used without a LoadinManager, no draw is low enough for a second
        // strike.
        if (b < doubleLevel && !girl->playerDead)
            StartRoutine(SecondStrike(enemy->ref(), critical));
        Strike(*enemy, critical);
    }
    if (girl->ani) girl->ani->Play(PlayerController::kAttackState);
}

void HitBox::Strike(GameObject& monster, bool critical) {
    const PlayerController* girl = player.Get();
    if (!girl || !girl->links.strike) return;
    if (critical)
        girl->links.strike(monster, girl->maxWeapon.criDemAtk, 1, true);
    else
        girl->links.strike(monster, girl->maxWeapon.atk, 0, true);
}

Routine HitBox::SecondStrike(Ref<GameObject> monster, bool critical) {
    co_await WaitForSeconds(def.delaySec);
    // Ends with the box switched off (the routine dies with it); the monster may be gone too.
    if (GameObject* m = monster.Get())
        if (m->activeInHierarchy()) Strike(*m, critical);
}

}  // namespace rb
