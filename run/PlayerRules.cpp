/*
 * Computes a run's sword and health numbers from its arguments alone, keeping no state between
 * calls. LoadWeapons builds the sword records and marks the one in hand; CountDownWeapons later
 * steps such records and relies on that mark to pass over it. The health functions build on each
 * other: BaseHealth gives the base, CostumeHealth adjusts it, and HealthBarRed compares against
 * the resulting maximum.
 */
#include "run/PlayerRules.h"

#include <algorithm>

#include "collection/WeaponRules.h"

namespace rb::PlayerRules {

WeaponLoad LoadWeapons(const std::vector<SlotSword>& slots, int maxWeaponNum,
                       const SwordBonuses& bonus) {
    WeaponLoad out;
    for (const SlotSword& s : slots) {
        // Empty, never owned, or a stored value that names no sword (a damaged save).
        if (!WeaponRules::IsSwordId(s.weaponId) || s.atk == 0) continue;
        WeaponEquip r;
        // Taken before the push, so it equals the record's index; the comparison with the hand's
        // slot below depends on that.
        r.slot = static_cast<int>(out.weaponList.size());
        r.weaponId = s.weaponId;
        r.atk = s.atk;
        out.weaponList.push_back(r);
    }

    WeaponEquip& hand = out.maxWeapon;
    auto takeStrongest = [&] {
        // The strict comparison keeps the first of several equally strong swords.
        for (const WeaponEquip& r : out.weaponList)
            if (r.atk > hand.atk) {
                hand.atk = r.atk;
                hand.slot = r.slot;
                hand.weaponId = r.weaponId;
            }
    };
    const bool named =
        maxWeaponNum != WeaponRules::kEmpty &&
        std::any_of(out.weaponList.begin(), out.weaponList.end(),
                    [&](const WeaponEquip& r) { return r.weaponId == maxWeaponNum; });
    if (named) {
        // Runs on without a break, so among slots holding the same id the last one wins.
        for (const WeaponEquip& r : out.weaponList)
            if (r.weaponId == maxWeaponNum) {
                hand.atk = r.atk;
                hand.slot = r.slot;
                hand.weaponId = r.weaponId;
            }
    } else {
        // An id no slot holds would leave her hitting for 0: she takes the strongest instead.
        takeStrongest();
    }

    for (size_t i = 0; i < out.weaponList.size(); ++i) {
        WeaponEquip& r = out.weaponList[i];
        if (r.slot == hand.slot) {
            r.equipOn = true;
            // Only the copy in hand is raised; its record in the list keeps the base attack. The
            // critical damage builds on the raised value: 100 with e_AtkUp 3 gives 130, then
            // e_CriDemUp 4 gives 156.
            hand.atk = hand.atk * (100 + 10 * bonus.e_AtkUp) / 100;
            hand.criDemAtk = hand.atk * (100 + 5 * bonus.e_CriDemUp) / 100;
            hand.criPerAtk = bonus.e_CriPerUp;
        } else {
            r.atk = r.atk * (100 + 10 * bonus.f_AtkUp) / 100;
            r.criDemAtk = r.atk * (100 + 5 * bonus.f_CriDemUp) / 100;
            r.criPerAtk = bonus.f_CriPerUp;
            out.flying.push_back(i);
        }
    }
    if (out.weaponList.empty()) hand.atk = 2;
    return out;
}

void CountDownWeapons(std::vector<WeaponEquip>& list, std::vector<size_t>& due) {
    due.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        WeaponEquip& r = list[i];
        if (r.equipOn) continue;
        // A record still at its initial 0 drops to -1 and is due on the first step.
        r.hp -= 1;
        if (r.hp <= 0) {
            // Marked at once, so the next step doesn't report the same sword again.
            r.equipOn = true;
            due.push_back(i);
        }
    }
}

BigInt PowerUpDamage(const BigInt& a, int32_t picks, int32_t factor) {
    // With a = 100 and 2 picks: 333, times 2 is 666, a tenth is 66, so 166. Small values can gain
    // nothing: a = 1 with 1 pick stays 1.
    BigInt v = a + ((a * 10 / 3) * picks) / 10;
    return v * factor;
}

float GlowLevel(int32_t picks) {
    // Reaches full brightness at 4 picks; the cap holds it there.
    return static_cast<float>(std::min(50 * picks + 55, 255)) / 255.0f;
}

int32_t BaseHealth(int32_t hpMaxLevel) {
    const int64_t hp = 250 + 30 * static_cast<int64_t>(hpMaxLevel);
    // The floor of 1 covers negative levels, and the ceiling leaves room for the largest costume
    // bonus, 2.5 times the base, within 32 bits.
    return static_cast<int32_t>(std::clamp<int64_t>(hp, 1, INT32_MAX / 4));
}

int32_t CostumeHealth(int32_t base, int costume) {
    auto plus = [base](int percent) {
        // The product is formed in 64 bits so it can't overflow, and the share is cut toward zero:
        // 255 at -30 loses 76 and gives 179.
        return base + static_cast<int32_t>(int64_t{base} * percent / 100);
    };
    switch (costume) {
        case 0:
            return plus(30);
        case 1:
            return plus(20);
        case 3:
            return plus(10);
        case 5:
            return plus(50);
        case 6:
            return plus(-30);
        case 7:
            return plus(20);
        case 8:
            return plus(150);
        case 9:
            return plus(100);
        default:
            return base;
    }
}

bool HealthBarRed(int32_t heartHp, int32_t heartHpMax) {
    return static_cast<float>(heartHp) < 0.3f * static_cast<float>(heartHpMax);
}

}  // namespace rb::PlayerRules
