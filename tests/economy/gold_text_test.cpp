/*
 * Checks the pure number functions of GoldManager, which need no engine or scene. One half covers
 * display text: a value is split into groups of three digits, the group count selects the unit,
 * and a mantissa with two decimals goes in front. The other half covers the infinite-mode reward
 * by level, whose single-precision rounding is part of the expected result until floats overflow
 * and exact integers take over.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/GoldManager.h"

namespace rb {
namespace {

// Builds the power as an exact big integer, since most exponents used here go beyond 64 bits.
BigInt Pow10(unsigned long exponent) {
    BigInt out;
    mpz_ui_pow_ui(out.get_mpz_t(), 10, exponent);
    return out;
}

struct TextCase {
    BigInt value;
    const char* text;
};

TEST(GoldText, ShowsEachValueWithTwoDecimalsAndItsUnit) {
    // Values below 1,000, negative ones included, are printed whole without a unit. The unit is
    // chosen before rounding, so 999,995 stays in K and becomes 1,000.00 K rather than 1.00 M.
    // Past ZZ a counter takes over: 10^300 has 101 groups, and 101 - 31 gives AAA+70.
    const TextCase cases[] = {
        {0, "0"},
        {999, "999"},
        {-5, "-5"},
        {BigInt("-123456789012345678901234567890"), "-123456789012345678901234567890"},
        {1000, "1.00 K"},
        {1005, "1.01 K"},  // half up on the third decimal, not the float's 1.00499...
        {1234, "1.23 K"},
        {1235, "1.24 K"},
        {12345, "12.35 K"},
        {999994, "999.99 K"},
        {999995, "1,000.00 K"},
        {999999, "1,000.00 K"},
        {1000000, "1.00 M"},
        {1234567, "1.23 M"},
        {45600000, "45.60 M"},
        {BigInt("999999999999"), "1,000.00 B"},
        {Pow10(12), "1.00 T"},
        {Pow10(15), "1.00 AA"},
        {Pow10(18) * 7, "7.00 BB"},
        {Pow10(90), "1.00 ZZ"},
        {Pow10(93) - 1, "1,000.00 ZZ"},
        {Pow10(93), "1.00 AAA+1"},
        {Pow10(96) - 1, "1,000.00 AAA+1"},
        {Pow10(96), "1.00 AAA+2"},
        {Pow10(98) * 5, "500.00 AAA+2"},
        {Pow10(300), "1.00 AAA+70"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(GoldManager::GetGoldText(c.value), c.text) << c.value.get_str();
}

TEST(GoldText, CountsBaseThousandGroups) {
    // A started group counts as a full one: 10^92 has 93 digits and fills 31 groups, while 10^93
    // has 94 and needs 32. Negative values count as one group whatever their length.
    const std::pair<BigInt, int> cases[] = {
        {0, 1},         {999, 1},        {-1, 1},         {BigInt("-99999999999999999999"), 1},
        {1000, 2},      {999999, 2},     {1000000, 3},    {Pow10(18) - 1, 6},
        {Pow10(18), 7}, {Pow10(92), 31}, {Pow10(93), 32}, {Pow10(99), 34},
    };
    for (const auto& [value, groups] : cases)
        EXPECT_EQ(GoldManager::GetNumCount(value), groups) << value.get_str();
}

TEST(GoldText, JoinsMantissaAndUnitForEveryGroupCount) {
    // With one group the unit is empty but the separating space stays.
    EXPECT_EQ(GoldManager::getRetstr(1, 5.5f), "5.50 ");
    EXPECT_EQ(GoldManager::getRetstr(5, 12.345f), "12.35 T");
    EXPECT_EQ(GoldManager::getRetstr(6, 1.0f), "1.00 AA");
    EXPECT_EQ(GoldManager::getRetstr(31, 999.999f), "1,000.00 ZZ");
    EXPECT_EQ(GoldManager::getRetstr(32, 2.5f), "2.50 AAA+1");

    // The index here is one less than the group count: six groups give index 5, AA. Index 31
    // wraps, which is why 32 groups are written as AAA+1 instead.
    EXPECT_EQ(GoldManager::GetUnitText(0), "");
    EXPECT_EQ(GoldManager::GetUnitText(4), "");
    EXPECT_EQ(GoldManager::GetUnitText(5), "AA");
    EXPECT_EQ(GoldManager::GetUnitText(30), "ZZ");
    EXPECT_EQ(GoldManager::GetUnitText(31), "AA");  // the letters wrap past Z
}

TEST(InfiniteReward, FollowsTheSinglePrecisionSteps) {
    // With q = level / 10, level 30 gives (200^3 + 1) x 6 = 48,000,006. Floats of that size are 4
    // apart, so the value lies midway between two of them and rounds to the even one, 48,000,008.
    // Level 19 fits exactly: (200 + 1) x 100 x 6 = 120,600.
    const std::pair<int, const char*> cases[] = {
        {0, "12"},      {9, "1200"},      {10, "1206"},
        {19, "120600"}, {30, "48000008"},  // single-precision rounding, not the exact 48,000,006
        {-3, "12"},                        // a level below 0 counts as 0
    };
    for (const auto& [level, reward] : cases)
        EXPECT_EQ(GoldManager::InfiniteReward(level).get_str(), reward) << level;
}

TEST(InfiniteReward, StaysExactWhereSinglePrecisionOverflows) {
    // Level 179: q = 17, r = 9; 200^17 overflows a float, so the exact (200^17 + 1) x 100 x 6.
    BigInt power;
    mpz_ui_pow_ui(power.get_mpz_t(), 200, 17);
    EXPECT_EQ(GoldManager::InfiniteReward(179), (power + 1) * 600);
    // Level 161 is the last one whose single-precision product is finite; the reward keeps
    // growing across the switch to exact integers.
    EXPECT_LT(GoldManager::InfiniteReward(160), GoldManager::InfiniteReward(161));
    EXPECT_LT(GoldManager::InfiniteReward(161), GoldManager::InfiniteReward(162));
    // A level beyond the limit must still pay more than level 179; the exact amount is left open.
    EXPECT_GT(GoldManager::InfiniteReward(GoldManager::kMaxInfiniteLevel + 5),
              GoldManager::InfiniteReward(179));
}

}  // namespace
}  // namespace rb
