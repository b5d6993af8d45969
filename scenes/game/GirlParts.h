#pragma once
// The girl's fighting parts in the game scene: the melee hit box in front of her, the item box
// around her, her health bar over her head, the death effect, the hand sword's glow and the point
// her flying swords circle.
#include "art/GirlRig.h"
#include "engine/Engine.h"
#include "run/HitBox.h"

namespace rb {
class PlayerController;
}

namespace rb::game {

/// Scene values of her fighting parts (world units, her feet at the origin).
struct GirlCombatValues {
    eng::Vector2 hitBoxSize{4.6f, 6.0f};
    eng::Vector2 hitBoxOffset{2.6f, 3.2f};
    eng::Vector2 itemBoxSize{3.4f, 6.2f};
    eng::Vector2 itemBoxOffset{0.6f, 3.1f};
    float healthBarHeight = 7.0f;        ///< the bar's centre over her feet
    eng::Vector2 swordTarget{-1.5f, 8};  ///< the point flying swords circle (its lead is the
                                         ///< flying swords' own, SwordTargetLead)
    HitBox::Def hitBox;
};

/// Adds the parts under the girl's root `girl` and wires them into `player` and her rig.
void ArmGirl(eng::GameObject& girl, PlayerController& player, const art::GirlRigObjects& rig,
             const GirlCombatValues& values);

}  // namespace rb::game
