#pragma once
// WeaponEquip: one sword the girl carries into a run. The equipped sword stays in her hand; every
// other one flies: it waits (`hp` counting down once per second), is launched, breaks, and waits
// its respawn time again.
#include <cstdint>

#include "core/BigInt.h"
#include "engine/Engine.h"

namespace eng {
class UIImage;
}

namespace rb {

struct WeaponEquip {
    int slot = 0;                   ///< position in the girl's weaponList (not the inventory slot)
    int weaponId = 0;               ///< sword id
    float hp = 0;                   ///< respawn countdown, steps of 1 s; launched at 0 or below
    eng::Ref<eng::UIImage> swIcon;  ///< its icon in the run's sword bar (swImg of the icon)
    BigInt atk = 0;                 ///< damage of a normal hit
    BigInt criDemAtk = 0;           ///< damage of a critical hit
    int32_t criPerAtk = 0;          ///< a hit is critical when a draw 0..129 is below this
    bool equipOn = false;           ///< in her hand or in flight: not counted down, not launched
};

}  // namespace rb
