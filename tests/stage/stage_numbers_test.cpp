// The numbers of a stage: hit points in single precision and beyond it, coin value, quota, boss,
// the special spawn chances, the infinite challenge's position, and the designers' table.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "stage/BGMonList.h"
#include "stage/StageNumbers.h"
#include "stage/StageTable.h"

namespace rb {
namespace {

using namespace StageNumbers;

// Builds the expected value from decimal text, so its size is not bound by the range of a built-in
// integer literal.
BigInt Exact(const char* digits) {
    return BigInt(digits);
}

TEST(StageNumbers, HitPointsFollowTheSinglePrecisionFormulaWhereverItIsFinite) {
    struct Case {
        int map, stage;
        const char* hp;
    };
    // The expected values fit (200^map + 1) * stage^2: map 1 stage 5 gives 201 * 25 = 5025. For
    // map 3 stage 5 the exact product is 200000025, but floats of that size lie 16 apart, so the
    // nearest one, 200000032, is expected.
    const Case cases[] = {
        {0, 1, "2"},        {0, 10, "200"},      {1, 5, "5025"},
        {2, 10, "4000100"}, {3, 5, "200000032"},  // the single-precision rounding shows
        {0, 0, "2"},                              // a stage read as 0 plays as stage 1
        {-3, -2, "2"},                            // a negative map or stage as map 0, stage 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnemyHp({c.map, c.stage}), Exact(c.hp)) << c.map << "-" << c.stage;
}

TEST(StageNumbers, HitPointsBeyondSinglePrecisionAreTheExactIntegerOfTheFormula) {
    BigInt power;
    // At stage 10, map 16 already exceeds the float range: 200^16 is about 6.55e36, and a
    // hundredfold of it passes the limit of about 3.4e38. All three maps therefore have to match
    // the integer result digit for digit.
    for (int map : {16, 17, 40}) {
        mpz_ui_pow_ui(power.get_mpz_t(), 200, static_cast<unsigned long>(map));
        const BigInt exact = (power + 1) * 100;
        EXPECT_EQ(EnemyHp({map, 10}), exact) << "map " << map;
        EXPECT_GT(EnemyHp({map, 10}), EnemyHp({map, 9})) << "hit points still grow with the stage";
    }
    // Map 16 stage 1 is still finite in single precision and keeps its rounded value.
    EXPECT_NE(EnemyHp({16, 1}), (power = 0, mpz_ui_pow_ui(power.get_mpz_t(), 200, 16), power + 1));
    // Crosses from one map to the next: 200^17 is 200 times 200^16, while stage 10 multiplies by
    // only 100, so the first stage of map 17 must still be tougher.
    EXPECT_GT(EnemyHp({17, 1}), EnemyHp({16, 10}));
}

TEST(StageNumbers, CoinValueQuotaAndBossFollowTheHitPoints) {
    // Coin value is the hit points over 200, taken up to the next whole number: map 1 stage 10 has
    // 20100, and 100.5 becomes 101. Even 2 hit points yield one coin.
    EXPECT_EQ(EnemyGold(EnemyHp({0, 1})), 1);
    EXPECT_EQ(EnemyGold(EnemyHp({1, 10})), 101);
    EXPECT_EQ(EnemyGold(EnemyHp({2, 5})), 5001);

    EXPECT_EQ(Quota({0, 1}, false), 110);
    EXPECT_EQ(Quota({0, 10}, false), 200);
    EXPECT_EQ(Quota({1, 4}, false), 220);
    EXPECT_EQ(Quota({5, 7}, false), 250);
    // The infinite flag overrides the position: the same map and stage that ask for 250 in normal
    // play ask for 30 here.
    EXPECT_EQ(Quota({5, 7}, true), 30);

    // The factor on the enemy's hit points depends on the stage: 30 at stage 4, 60 at stage 5 and
    // 120 at stage 10.
    EXPECT_EQ(BossHp(100, 4), 3000);
    EXPECT_EQ(BossHp(100, 5), 6000);
    EXPECT_EQ(BossHp(100, 10), 12000);
}

TEST(StageNumbers, SpecialSpawnsOpenUpOverTheFirstMapAndNeverComeInTheInfiniteChallenge) {
    const SpawnChances first = StartChances({0, 1}, false);
    EXPECT_EQ(first.goldBoxPer, kNever);
    EXPECT_EQ(first.magPer, kNever);
    EXPECT_EQ(first.flyBoomPer, kNever);
    EXPECT_EQ(first.spikePer, kNever);
    EXPECT_EQ(first.groundBoomPer, 3);
    EXPECT_EQ(first.powerPer, 38);

    // The chances below are probed at the stages where they have left kNever; spikePer keeps
    // climbing, from 1 at stage 7 to 2 at stage 9 and 3 by map 3.
    EXPECT_EQ(StartChances({0, 2}, false).goldBoxPer, 20);
    EXPECT_EQ(StartChances({0, 4}, false).magPer, 44);
    EXPECT_EQ(StartChances({0, 4}, false).flyBoomPer, 3);
    EXPECT_EQ(StartChances({0, 7}, false).spikePer, 1);
    EXPECT_EQ(StartChances({0, 9}, false).spikePer, 2);
    EXPECT_EQ(StartChances({3, 1}, false).spikePer, 3);

    // Uses map 3, where normal play does have spikes, so kNever here must come from the flag and
    // not from an early position.
    const SpawnChances inf = StartChances({3, 1}, true);
    for (int v : {inf.goldBoxPer, inf.magPer, inf.flyBoomPer, inf.groundBoomPer, inf.powerPer,
                  inf.spikePer})
        EXPECT_EQ(v, kNever);
}

TEST(StageNumbers, InfiniteLevelsPlayTheirTensAsMapAndOnesAsStage) {
    EXPECT_EQ(InfinitePosition(1).map, 0);
    EXPECT_EQ(InfinitePosition(1).stage, 1);
    EXPECT_EQ(InfinitePosition(10).map, 1);
    // Levels 10 and 11 therefore share one position, map 1 stage 1.
    EXPECT_EQ(InfinitePosition(10).stage, 1);  // stage 0 plays as 1
    EXPECT_EQ(InfinitePosition(11).stage, 1);
    EXPECT_EQ(InfinitePosition(27).map, 2);
    EXPECT_EQ(InfinitePosition(27).stage, 7);
}

TEST(StageTable, ListsEveryStageOfTheMapsWithThePlayNumbersInAlignedOrCommaSeparatedForm) {
    std::ostringstream csv;
    // Both ends of the range are included, so 3 to 3 is one map with ten stages.
    StageTable::Write(StageTable::Rows(3, 3), true, csv);
    std::istringstream lines(csv.str());
    std::string header, row;
    std::getline(lines, header);
    EXPECT_EQ(header, "map,stage,enemy_hp,enemy_gold,quota,boss_hp");
    int count = 0;
    std::string fifth;
    while (std::getline(lines, row)) {
        if (++count == 5) fifth = row;
    }
    EXPECT_EQ(count, 10);
    // Ties the columns to the functions tested above: 200000032 / 200 goes up to 1000001 coins,
    // and the stage 5 boss has 60 * 200000032 = 12000001920.
    EXPECT_EQ(fifth, "3,5,200000032,1000001,250,12000001920");

    std::ostringstream text;
    StageTable::Write(StageTable::Rows(0, 1), false, text);
    std::istringstream aligned(text.str());
    std::string first, line;
    std::getline(aligned, first);
    size_t rows = 0;
    while (std::getline(aligned, line)) {
        ++rows;
        // The header sets the width, so every row, the last column included, must be padded to
        // exactly its length.
        EXPECT_EQ(line.size(), first.size()) << "columns line up: " << line;
    }
    EXPECT_EQ(rows, 20u);
}

TEST(StageTable, MapRangesAreReadStrictly) {
    struct Case {
        const char* text;
        bool ok;
        int a, b;
    };
    // A single number stands for both ends of the range. Reversed bounds, signs, letters, leading
    // zeros, empty text and an oversized map number must give no value at all.
    const Case cases[] = {{"0-7", true, 0, 7},   {"4", true, 4, 4},     {"2-2", true, 2, 2},
                          {"3-1", false, 0, 0},  {"-1-3", false, 0, 0}, {"a-b", false, 0, 0},
                          {"01-3", false, 0, 0}, {"", false, 0, 0},     {"0-99999", false, 0, 0}};
    for (const Case& c : cases) {
        const auto r = StageTable::ParseMapRange(c.text);
        EXPECT_EQ(r.has_value(), c.ok) << "'" << c.text << "'";
        // A failed EXPECT does not end the test, so the optional is checked again before it is
        // dereferenced.
        if (r && c.ok) {
            EXPECT_EQ(r->first, c.a);
            EXPECT_EQ(r->second, c.b);
        }
    }
}

TEST(BGMonList, ShortEntriesAndIndicesBeyondThePoolsAreReported) {
    // With three pools on each side the valid indices are 0 to 2, in any order.
    const std::vector<BGMonList> sound = {{{0, 1, 2}, {2, 1, 0}}};
    EXPECT_TRUE(CheckBGMonList(sound, 3, 3).empty());

    const std::vector<BGMonList> shortEntry = {{{0, 1, 2}, {0, 1, 2}}, {{0, 1}, {0, 1, 2}}};
    const auto problems = CheckBGMonList(shortEntry, 3, 3);
    // ASSERT stops the test here, because reading problems[0] from an empty vector would be
    // undefined.
    ASSERT_EQ(problems.size(), 1u);
    // The message counts maps from 0, so the second entry is map 1.
    EXPECT_NE(problems[0].find("map 1"), std::string::npos);

    EXPECT_FALSE(CheckBGMonList({{{0, 1, 5}, {0, 1, 2}}}, 3, 3).empty()) << "index 5 names no pool";
    // A list without entries counts as a problem too, not as trivially valid.
    EXPECT_FALSE(CheckBGMonList({}, 3, 3).empty());
}

}  // namespace
}  // namespace rb
