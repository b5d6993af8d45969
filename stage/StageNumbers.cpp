/*
 * Turns a map and stage into hit points, gold, quota and spawn chances. Positions are sanitised
 * before use, so raw saved values may be passed, and ordinary hit points feed the boss and gold
 * formulas. No state is kept between calls.
 */
#include "stage/StageNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rb::StageNumbers {

StagePosition StagePosition::Sanitised() const {
    return {std::max(map, 0), std::max(stage, 1)};
}

BigInt EnemyHp(StagePosition at) {
    at = at.Sanitised();
    // Single precision throughout, each step rounded to float, as play has always computed it.
    const float p = static_cast<float>(std::pow(200.0, static_cast<double>(at.map)));
    // Widened before multiplying: a stage of 50000 squares to 2500000000, beyond 32 bits.
    const int64_t square = static_cast<int64_t>(at.stage) * at.stage;
    const float s = static_cast<float>(square);
    const float product = (p + 1.0f) * s;
    // GMP cannot convert an infinity, so this test must come first. On map 16, stage 7 still fits
    // a float (about 3.2e38); stage 8 overflows and takes the exact branch.
    if (std::isfinite(product)) {
        BigInt hp;
        mpz_set_d(hp.get_mpz_t(), std::trunc(static_cast<double>(product)));
        return hp;
    }
    // Beyond single precision: the exact value of the same formula.
    BigInt power;
    mpz_ui_pow_ui(power.get_mpz_t(), 200, static_cast<unsigned long>(at.map));
    return (power + 1) * BigInt(static_cast<long>(square));
}

BigInt BossHp(const BigInt& enemyHp, int32_t stage) {
    BigInt hp = enemyHp * 30;
    if (stage == 5) hp *= 2;
    if (stage == 10) hp *= 4;
    return hp;
}

// Both divisions drop the remainder: 5025 hit points give 50, then 52 / 2 = 26. The added 2 keeps
// a coin worth 1 when hit points are below 100.
BigInt EnemyGold(const BigInt& enemyHp) {
    return (enemyHp / 100 + 2) / 2;
}

int32_t Quota(StagePosition at, bool infinite) {
    if (infinite) return 30;
    at = at.Sanitised();
    // In 64 bits: a stage saved far out of range saturates instead of wrapping.
    auto clamp = [](int64_t v) { return static_cast<int32_t>(std::min<int64_t>(v, INT32_MAX)); };
    if (at.map == 0) return clamp(10 * int64_t{at.stage} + 100);
    if (at.map == 1) return clamp(5 * int64_t{at.stage} + 200);
    return 250;
}

SpawnChances StartChances(StagePosition at, bool infinite) {
    if (infinite) return {kNever, kNever, kNever, kNever, kNever, kNever};
    at = at.Sanitised();
    SpawnChances c;
    const bool firstMap = at.map == 0;
    c.goldBoxPer = firstMap && at.stage == 1 ? kNever : 20;
    c.magPer = firstMap && at.stage <= 3 ? kNever : 44;
    c.flyBoomPer = firstMap && at.stage <= 3 ? kNever : 3;
    c.groundBoomPer = 3;
    c.powerPer = 38;
    if (!firstMap)
        c.spikePer = 3;
    else if (at.stage <= 6)
        c.spikePer = kNever;
    else if (at.stage <= 8)
        c.spikePer = 1;
    else
        c.spikePer = 2;
    return c;
}

StagePosition InfinitePosition(int32_t level) {
    // Level 30 gives stage 0, raised to 1, so it plays like level 31; stage 10 never comes up.
    StagePosition at{level / 10, level % 10};
    return at.Sanitised();
}

}  // namespace rb::StageNumbers
