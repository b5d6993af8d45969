#pragma once
// The flying swords of the game scene: the sword pictures by id and the pool of flying swords
// (each a kinematic trigger with the Bullet component: the sword, its glow and its shield ring),
// handed to the flying-sword manager; and the lead of the point they circle.
#include "engine/Engine.h"

namespace rb {
class BulletManager;
class PlayerController;
}  // namespace rb

namespace rb::game {

/// Scene values of a flying sword (world units).
struct FlyingSwordValues {
    float swordSize = 4.4f;            ///< the sword picture's longer side
    float glowSize = 5;                ///< the glow behind it
    float shieldSize = 4.5f;           ///< the shield ring at scale 1
    eng::Vector2 hitSize{2.2f, 1.2f};  ///< its trigger, along its flight
    float positonRan = 6;              ///< largest offset of an arc's end from the target
    float posA = 5.5f, posB = 4.5f;    ///< radii of the random control offsets: wide loops
    float targetLead = 1;              ///< the circled point leads her by this long a run, s
    eng::Vector2 targetOffset{-1, 6};  ///< ... and sits this far beside that lead, units
    int pool = 24;                     ///< copies made at the start (the pool grows on demand)
};

/// Fills `manager` with the sword pictures and the flying-sword pool, and makes the point the
/// girl's swords circle (`player.target`) lead her as she runs.
void BuildFlyingSwords(BulletManager& manager, PlayerController& player,
                       const FlyingSwordValues& values);

/// One flying sword (inactive until launched).
eng::GameObject* MakeFlyingSword(eng::Transform* parent, const FlyingSwordValues& values);

}  // namespace rb::game
