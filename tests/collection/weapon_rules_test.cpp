// The collection's pure rules: prices, the shop limit, summon ranges, grade rewards, the offline
// credit and what a drop does.
#include <gtest/gtest.h>

#include <limits>

#include "collection/WeaponRules.h"

namespace rb {
namespace {

using namespace WeaponRules;

// Attack is 2^(id + 1). The top value is computed with GMP instead of written as a literal, so the
// expected number does not depend on the width of long.
TEST(WeaponRules, AttackDoublesWithEachSword) {
    EXPECT_EQ(SwordAtk(0), 2);
    EXPECT_EQ(SwordAtk(9), 1024);
    BigInt top;
    mpz_ui_pow_ui(top.get_mpz_t(), 2, 58);
    EXPECT_EQ(SwordAtk(57), top);
}

// The prices fit a base of 12 times the attack that grows by its truncated fifth per level and is
// multiplied by 4 at the end: for sword 0, 24, 28, 33 and 39 give 96, 112, 132 and 156. Truncating
// at each level matters, since 24 * 1.2 * 1.2 cut once would be 34 and give 136. A discount of 10
// takes 3 off the 96 unless undiscounted is set.
TEST(WeaponRules, PriceRisesByATruncatedFifthPerLevelAndTakesTheDiscount) {
    struct Case {
        int id, level, sale;
        bool undiscounted;
        long price;
    };
    const Case cases[] = {
        {0, 0, 0, false, 96},  {0, 1, 0, false, 112}, {0, 2, 0, false, 132},  {0, 3, 0, false, 156},
        {1, 0, 0, false, 192}, {1, 1, 0, false, 228}, {1, 2, 0, false, 272},  {1, 3, 0, false, 324},
        {0, 0, 10, false, 93}, {0, 0, 10, true, 96},  {9, 0, 0, true, 49152},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeaponCost(SwordAtk(c.id), c.level, c.undiscounted, c.sale), c.price)
            << "sword " << c.id << " level " << c.level << " discount " << c.sale;
}

// The listed limits are half the record, rounded down, for the low records and the record less 5
// for the high ones, as 57 gives 52. The two meet at 9 and 10, where both give 4 and 5.
TEST(WeaponRules, ShopSellsUpToTheLimitOfTheRecord) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2},  {5, 2},
                                         {6, 3}, {7, 3}, {8, 4}, {9, 4}, {10, 5}, {57, 52}};
    for (auto [record, limit] : cases) EXPECT_EQ(ShopLimit(record), limit) << "record " << record;
}

// The highest id is half the record, rounded down, and a roll of 0 to 2 picks one of the three ids
// ending there: record 29 gives 12 to 14. For low records the bottom is raised to 0.
TEST(WeaponRules, SummonRangeFollowsTheRecordAndNeverGoesBelowZero) {
    struct Case {
        int record, low, high;
    };
    const Case cases[] = {{0, 0, 0}, {1, 0, 0},    {2, 0, 1},   {3, 0, 1},
                          {4, 0, 2}, {29, 12, 14}, {30, 13, 15}};
    for (const Case& c : cases) {
        EXPECT_EQ(SummonedSword(c.record, 0), std::max(0, c.high - 2)) << "record " << c.record;
        EXPECT_EQ(SummonedSword(c.record, 2), c.high) << "record " << c.record;
        for (int roll = 0; roll < 3; ++roll) {
            EXPECT_GE(SummonedSword(c.record, roll), c.low);
            EXPECT_LE(SummonedSword(c.record, roll), c.high);
        }
    }
    // With a record of 2 the range -1..1 gives sword 0 for two rolls of three.
    EXPECT_EQ(SummonedSword(2, 0), 0);
    EXPECT_EQ(SummonedSword(2, 1), 0);
    EXPECT_EQ(SummonedSword(2, 2), 1);
}

// A multiple of three is its own target: 3 gives 3, while 4 moves on to 6.
TEST(WeaponRules, GradeRewardTargetsTheNextMultipleOfThree) {
    const std::pair<int, int> cases[] = {{1, 3}, {2, 3}, {3, 3}, {4, 6}, {6, 6}, {7, 9}, {57, 57}};
    for (auto [id, target] : cases) EXPECT_EQ(GradeRewardTarget(id), target) << "id " << id;
}

// The seconds already counted and the time away are added and then split into periods: 60 + 50 =
// 110 gives one point and 6 left over. A sum of exactly 104 stays as a full count and pays nothing
// yet.
TEST(WeaponRules, OfflineCreditCountsWholePeriodsAndIgnoresAClockSetBack) {
    struct Case {
        int64_t last, now;
        int sec;
        bool credited;
        int points, secAfter;
    };
    const Case cases[] = {
        {1000, 1520, 0, true, 5, 0},    // 520 s: five periods of 104
        {1000, 1104, 0, true, 0, 104},  // exactly one period: the next tick grants it
        {1000, 1105, 0, true, 1, 1},
        {1000, 1050, 60, true, 1, 6},    // the seconds already counted add up
        {5000, 4000, 30, false, 0, 30},  // clock set back: nothing
        {5000, 5000, 30, false, 0, 30},
        {5000, 4000, 900, false, 0, 104},  // a damaged count stays within one period
    };
    for (const Case& c : cases) {
        const OfflineCredit got = CreditOffline(c.last, c.now, c.sec, 104);
        EXPECT_EQ(got.credited, c.credited) << c.last << " -> " << c.now;
        EXPECT_EQ(got.points, c.points) << c.last << " -> " << c.now;
        EXPECT_EQ(got.summonSec, c.secAfter) << c.last << " -> " << c.now;
    }
    // Past 2038 in 64 bits: a week away still credits.
    const int64_t after2038 = int64_t{1} << 32;
    // 2^32 lies above 2147483647, the last second a signed 32-bit time can hold. 604800 / 104
    // makes 5815 whole periods.
    EXPECT_EQ(CreditOffline(after2038, after2038 + 7 * 86400, 0, 104).points, 7 * 86400 / 104);
}

TEST(WeaponRules, StoredValuesOutsideTheListAreEmpty) {
    EXPECT_EQ(SlotIdFromStore(0), 0);
    EXPECT_EQ(SlotIdFromStore(57), 57);
    EXPECT_EQ(SlotIdFromStore(58), kEmpty);
    EXPECT_EQ(SlotIdFromStore(-1), kEmpty);
    EXPECT_EQ(SlotIdFromStore(9999), kEmpty);
    // The range has to be checked before narrowing, or a huge value could lose its upper bits and
    // land on a valid id. Seconds are capped at the largest int64_t instead of wrapping.
    EXPECT_EQ(SlotIdFromStore(BigInt("123456789012345678901234567890")), kEmpty);
    EXPECT_EQ(SecondsFromStore(BigInt("1766000000")), 1766000000);
    EXPECT_EQ(SecondsFromStore(BigInt("99999999999999999999999")),
              std::numeric_limits<int64_t>::max());
}

TEST(WeaponRules, DropOutcomes) {
    struct Case {
        DropSide drag, drop;
        bool same;
        DropOutcome outcome;
    };
    // A side lists its id, then equipped, then locked. The cases also fix which rule wins: an
    // equipped target refuses even an equal sword, and equal ids give nothing when both sides are
    // the same slot.
    const Case cases[] = {
        {{3}, {kEmpty}, false, DropOutcome::Move},
        {{3}, {5}, false, DropOutcome::Swap},
        {{3}, {3}, false, DropOutcome::Merge},
        {{57}, {57}, false, DropOutcome::TopSword},
        {{3}, {3, true}, false, DropOutcome::EquippedRefused},
        {{3, true}, {kEmpty}, false, DropOutcome::EquippedRefused},
        {{3}, {kEmpty, false, true}, false, DropOutcome::Locked},
        {{kEmpty}, {5}, false, DropOutcome::Nothing},  // an empty slot drags nothing
        {{3}, {3}, true, DropOutcome::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyDrop(c.drag, c.drop, c.same), c.outcome)
            << c.drag.id << " onto " << c.drop.id;
}

}  // namespace
}  // namespace rb
