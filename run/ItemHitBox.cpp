/*
 * Turns a touch of the girl's item box on a bomb or item monster into a strike for her weapon's
 * damage, shown as a normal, not hand-struck, hit.
 */
#include "run/ItemHitBox.h"

#include "core/Tags.h"
#include "engine/physics/Collider2D.h"
#include "run/PlayerController.h"

namespace rb {

using namespace eng;

void ItemHitBox::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag(Tags::EnemyBoom) && !other.CompareTag(Tags::Item)) return;
    PlayerController* girl = player.Get();
    if (!girl || !girl->links.monsterOf || !girl->links.strike) return;
    if (GameObject* monster = girl->links.monsterOf(other))
        girl->links.strike(*monster, girl->maxWeapon.atk, 0, false);
}

}  // namespace rb
