/*
 * Computes the collection's numbers and drop outcomes from its arguments alone, without reading
 * the scene or the save. Attack doubles with each id, while the shop limit, summon range and gem
 * target follow the record. Stored big numbers are checked for range before they are narrowed.
 */
#include "collection/WeaponRules.h"

#include <algorithm>
#include <limits>
#include <string>

namespace rb::WeaponRules {

int SlotIdFromStore(const BigInt& stored, int count) {
    // Compared as a BigInt, so a huge value cannot wrap into a valid id.
    if (stored < 0 || stored >= count) return kEmpty;
    return static_cast<int>(stored.get_si());
}

BigInt SwordAtk(int id) {
    BigInt atk;
    mpz_ui_pow_ui(atk.get_mpz_t(), 2, static_cast<unsigned long>(std::max(0, id) + 1));
    return atk;
}

// Base 2 at level 0 gives 20, raised by 4 to 24, then 24 x 400 / 100 = 96. Discount level 40 gives
// 24 x 360 / 100 = 86, truncated.
BigInt WeaponCost(const BigInt& base, int level, bool undiscounted, int salePerLv) {
    BigInt x = base * 10;
    for (int i = 0; i <= level; ++i) x += BigInt(x / 5);
    x *= undiscounted ? 400 : 400 - salePerLv;
    return BigInt(x / 100);
}

int ShopLimit(int newWeaponId) {
    if (newWeaponId >= 10) return newWeaponId - 5;
    return std::max(0, newWeaponId / 2);
}

int SummonCentre(int newWeaponId) {
    // The branches join without a gap: 29 gives 14 and 30 gives 15.
    return newWeaponId <= 29 ? newWeaponId / 2 : newWeaponId - 15;
}

int SummonedSword(int newWeaponId, int roll) {
    // For record 2 the centre is 1, so rolls 0, 1, 2 give swords 0, 0, 1.
    return std::max(0, SummonCentre(newWeaponId) - 2 + std::clamp(roll, 0, 2));
}

int GradeRewardTarget(int id) {
    // Adding 2 before the division rounds up: 4 gives 6, 6 stays 6, and 0 gives 3.
    return 3 * std::max(1, (std::max(0, id) + 2) / 3);
}

int64_t SecondsFromStore(const BigInt& stored) {
    static const BigInt kMax = FromInt64(std::numeric_limits<int64_t>::max());
    static const BigInt kMin = FromInt64(std::numeric_limits<int64_t>::min());
    if (stored > kMax) return std::numeric_limits<int64_t>::max();
    if (stored < kMin) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::stoll(ToDecimalText(stored)));
}

OfflineCredit CreditOffline(int64_t lastSeconds, int64_t nowSeconds, int summonSec, int secMax) {
    OfflineCredit out;
    if (lastSeconds >= nowSeconds || secMax <= 0) {
        out.summonSec = std::clamp(summonSec, 0, std::max(0, secMax));
        return out;
    }
    out.credited = true;
    lastSeconds = std::max<int64_t>(lastSeconds, 0);  // a damaged negative time counts from 1970
    const int64_t t = nowSeconds - lastSeconds + std::max(0, summonSec);
    // With 104 seconds per point, 300 seconds away and 10 already counted, t is 310: 2 points, and
    // 102 seconds remain.
    if (t > secMax) {
        const int64_t points = t / secMax;
        out.points = static_cast<int>(std::min<int64_t>(points, std::numeric_limits<int>::max()));
        out.summonSec = static_cast<int>(t - points * secMax);
    } else {
        out.summonSec = static_cast<int>(t);
    }
    return out;
}

DropOutcome ClassifyDrop(const DropSide& drag, const DropSide& drop, bool sameSlot, int count) {
    // The order sets the priority: an equipped sword is reported before a lock, and a locked slot
    // refuses even when it is empty.
    if (sameSlot || drag.id == kEmpty) return DropOutcome::Nothing;
    if (drag.equipped || drop.equipped) return DropOutcome::EquippedRefused;
    if (drag.locked || drop.locked) return DropOutcome::Locked;
    if (drop.id == kEmpty) return DropOutcome::Move;
    if (drag.id != drop.id) return DropOutcome::Swap;
    return drag.id + 1 < count ? DropOutcome::Merge : DropOutcome::TopSword;
}

}  // namespace rb::WeaponRules
