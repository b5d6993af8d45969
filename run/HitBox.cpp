/*
 * Turns a touch on a monster into one or two sword strikes. The critical draw is made once per
 * touch and shared by both strikes, while the damage is read from the sword at the moment each one
 * lands.
 */
#include "run/HitBox.h"

#include "core/LoadinManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "run/PlayerController.h"
#include "stage/EnemyController.h"

namespace rb {

using namespace eng;

namespace {
constexpr int kDrawRange = 130;  // draws 0..129
}

void HitBox::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag(EnemyController::kEnemyTag)) return;
    PlayerController* girl = player.Get();
    if (!girl) return;
    auto* enemy = other.gameObject().GetComponentInParent<EnemyController>();
    if (enemy && enemy->gameObject().activeInHierarchy()) {
        const int a = Random::Range(0, kDrawRange);
        const int b = Random::Range(0, kDrawRange);
        // A criPerAtk of 13 succeeds on draws 0..12, 13 chances in 130 or 10%; 130 or more makes
        // each hit critical.
        const bool critical = a < girl->maxWeapon.criPerAtk;
        const int32_t doubleLevel =
            LoadinManager::instance ? LoadinManager::instance->e_SpeedUp_Recv : 0;
        // Scheduled before the first strike, which may finish the monster; SecondStrike checks
        // again that it is still there and active.
        if (b < doubleLevel && !girl->playerDead)
            StartRoutine(SecondStrike(enemy->ref<EnemyController>(), critical));
        Strike(*enemy, critical);
    }
    if (girl->ani) girl->ani->Play(PlayerController::kAttackState);
}

void HitBox::Strike(EnemyController& enemy, bool critical) {
    const PlayerController* girl = player.Get();
    if (!girl) return;
    if (critical)
        enemy.SetEnemyAttack(girl->maxWeapon.criDemAtk, 1, true);
    else
        enemy.SetEnemyAttack(girl->maxWeapon.atk, 0, true);
}

Routine HitBox::SecondStrike(Ref<EnemyController> enemy, bool critical) {
    co_await WaitForSeconds(def.delaySec);
    // Ends with the box switched off (the routine dies with it); the monster may be gone too.
    if (EnemyController* e = enemy.Get())
        if (e->gameObject().activeInHierarchy()) Strike(*e, critical);
}

}  // namespace rb
