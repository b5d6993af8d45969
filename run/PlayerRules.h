#pragma once
// The girl's rules as plain functions, so that tests check them without a scene: the swords she
// takes into a run, the flying swords' countdown, the damage power, her health with a costume.
#include <cstdint>
#include <vector>

#include "collection/WeaponRules.h"
#include "core/BigInt.h"
#include "run/WeaponEquip.h"

namespace rb::PlayerRules {

/// A sword found in an inventory slot: its id and saved base attack ("weaponAtk" + id).
struct SlotSword {
    int weaponId = 0;
    BigInt atk = 0;
};

/// The artifact levels that shape the swords' damage.
struct SwordBonuses {
    int32_t e_AtkUp = 0, e_CriPerUp = 0, e_CriDemUp = 0;  ///< the sword in hand
    int32_t f_AtkUp = 0, f_CriPerUp = 0, f_CriDemUp = 0;  ///< flying swords
};

struct WeaponLoad {
    std::vector<WeaponEquip> weaponList;  ///< every sword of the run, in slot order
    WeaponEquip maxWeapon;                ///< the sword in hand (a copy)
    std::vector<size_t> flying;           ///< indices of weaponList that fly (need an icon)
};

/// The run's swords from the inventory, in slot order. Slots holding WeaponRules::kEmpty or a sword
/// never owned (attack 0) are skipped. `maxWeaponNum` picks the sword in hand: WeaponRules::kEmpty,
/// or an id that no loaded slot holds, takes the first of the strongest; otherwise the last slot
/// holding that id. Damages follow the artifact levels (big-integer divisions drop the remainder);
/// without any sword she hits for 2.
WeaponLoad LoadWeapons(const std::vector<SlotSword>& slots, int maxWeaponNum,
                       const SwordBonuses& bonus);

/// One countdown step of the waiting swords: each record not `equipOn` loses 1; those at 0 or
/// below become `equipOn` and their indices are written into `due` (emptied first), in list
/// order, to be launched.
void CountDownWeapons(std::vector<WeaponEquip>& list, std::vector<size_t>& due);

/// The damage power's step for pick count `picks` and costume factor `factor`:
/// (a + ((a x 10 / 3) x picks) / 10) x factor, truncating.
BigInt PowerUpDamage(const BigInt& a, int32_t picks, int32_t factor);

/// The glow tint's red and green for power picks `picks` (0..1): min(50 p + 55, 255) / 255.
float GlowLevel(int32_t picks);

/// Health at run start: 250 + 30 x the artifact level.
int32_t BaseHealth(int32_t hpMaxLevel);
/// Maximum health with costume k (0..9; others change nothing) on a base of `base`.
int32_t CostumeHealth(int32_t base, int costume);

/// The health bar shows red below 30 % of the maximum.
bool HealthBarRed(int32_t heartHp, int32_t heartHpMax);

}  // namespace rb::PlayerRules
