/*
 * Passes the attack of the sword in hand to a bomb or item monster that enters the girl's item
 * box.
 */
#include "run/ItemHitBox.h"

#include "engine/physics/Collider2D.h"
#include "run/PlayerController.h"
#include "stage/EnemyController.h"

namespace rb {

using namespace eng;

void ItemHitBox::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag(EnemyController::kBombTag) &&
        !other.CompareTag(EnemyController::kItemTag))
        return;
    PlayerController* girl = player.Get();
    // The touched collider may sit on a child of the monster, so the search goes up through its
    // parents.
    auto* monster = other.gameObject().GetComponentInParent<EnemyController>();
    if (girl && monster && monster->gameObject().activeInHierarchy())
        monster->SetEnemyAttack(girl->maxWeapon.atk, 0, false);
}

}  // namespace rb
