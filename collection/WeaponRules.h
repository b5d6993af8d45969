#pragma once
// The sword collection's rules as plain functions: attack and price of a sword, the shop's limit,
// the summon range, the gem reward grades, the offline credit of summon points and the outcome of
// a drop. WeaponShopManager and the designer table both call these, so the game and the table
// never disagree; tests call them without a scene.
#include <cstdint>

#include "core/BigInt.h"

namespace rb::WeaponRules {

// --- ids ---
inline constexpr int kEmpty = 9999;     ///< the empty marker of slots and equip keys
inline constexpr int kSwordCount = 58;  ///< swords in the game's list (ids 0..57)
/// True for a sword id of a list of `count` swords.
constexpr bool IsSwordId(int64_t id, int count = kSwordCount) {
    return id >= 0 && id < count;
}
/// What a stored slot value means: a sword id, or kEmpty for anything else (9999, damaged values).
int SlotIdFromStore(const BigInt& stored, int count = kSwordCount);

// --- catalogue ---
/// Attack of sword `id`, and the base of its price: 2^(id+1).
BigInt SwordAtk(int id);
/// Price of a sword of base `base` at purchase level `level`: x = base x 10, raised by a truncated
/// fifth level + 1 times, then x (400 - discount) / 100; `undiscounted` drops the discount.
/// `salePerLv` is the discount artifact's level (each level 1/400 of the undiscounted price).
BigInt WeaponCost(const BigInt& base, int level, bool undiscounted, int salePerLv);
/// The highest sword id the shop sells for a record of `newWeaponId`.
int ShopLimit(int newWeaponId);

// --- summoning ---
/// The centre c of the summon range for a record of `newWeaponId`; swords c - 2 .. c are drawn.
int SummonCentre(int newWeaponId);
/// The sword a summon gives for a uniform draw `roll` in 0..2 (0 = c - 2), never below 0.
int SummonedSword(int newWeaponId, int roll);

// --- merging ---
/// The grade reward's target id for a new record `id`: the smallest multiple of 3 >= id, at
/// least 3.
int GradeRewardTarget(int id);
inline constexpr int kGradeRewardGems = 50;  ///< gems paid when a record reaches its target

// --- summon points while away ---
/// A stored time in seconds as 64 bits, saturating (a damaged value cannot wrap around).
int64_t SecondsFromStore(const BigInt& stored);
struct OfflineCredit {
    bool credited = false;  ///< false: the clock went back (or did not move); nothing was earned
    int points = 0;         ///< whole points earned (before the maximum is applied)
    int summonSec = 0;      ///< seconds counted towards the next point afterwards
};
/// Points earned between `lastSeconds` and `nowSeconds` (whole UTC seconds) with `summonSec`
/// already counted and `secMax` seconds per point. A point needs strictly more than secMax
/// seconds in all: exactly secMax seconds leave the count at secMax for the next tick to grant.
OfflineCredit CreditOffline(int64_t lastSeconds, int64_t nowSeconds, int summonSec, int secMax);

// --- drops ---
enum class DropOutcome {
    EquippedRefused,  ///< one of the two slots holds the equipped sword
    Locked,           ///< one of the two slots is locked: nothing moves
    Move,             ///< onto an empty slot
    Swap,             ///< onto a different sword
    Merge,            ///< onto an equal sword below the top: the target takes id + 1
    TopSword,         ///< onto an equal top sword: nothing moves
    Nothing,          ///< from an empty slot, or onto itself
};
struct DropSide {
    int id = kEmpty;
    bool equipped = false;
    bool locked = false;
};
/// What dropping the sword of `drag` onto `drop` does, in a list of `count` swords.
DropOutcome ClassifyDrop(const DropSide& drag, const DropSide& drop, bool sameSlot,
                         int count = kSwordCount);

}  // namespace rb::WeaponRules
