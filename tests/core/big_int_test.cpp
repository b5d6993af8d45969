/*
 * Pins down the conversions between BigInt, decimal text and the built-in integers. Text has to
 * pass a strict format check before it becomes a value, and ParseDecimal returns an empty optional
 * otherwise. Going down to 32 bits clamps at the limits, while coming up from 64 bits is exact.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/BigInt.h"

namespace rb {
namespace {

TEST(BigInt, DecimalTextRoundTripsLargeAndNegativeValues) {
    for (std::string text : {"0", "7", "-5", "1234567890123456789012345678901234567890",
                             "-98765432109876543210987654321"}) {
        auto value = ParseDecimal(text);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(ToDecimalText(*value), text);
    }
    // Leading zeros are accepted but not kept, so text survives the round trip unchanged only when
    // it has none.
    EXPECT_EQ(ToDecimalText(*ParseDecimal("007")), "7");
}

TEST(BigInt, OnlyPlainDecimalTextIsAccepted) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {{"0", true},     {"42", true},   {"-42", true},  {"", false},
                          {"-", false},    {"+1", false},  {" 1", false},  {"1 ", false},
                          {"1e3", false},  {"12a", false}, {"--1", false}, {"0x1", false},
                          {"1,000", false}};
    // Both functions get the same text, so the check and the parser cannot come to disagree on
    // these cases.
    for (const Case& c : cases) {
        EXPECT_EQ(IsDecimalText(c.text), c.valid) << '"' << c.text << '"';
        EXPECT_EQ(ParseDecimal(c.text).has_value(), c.valid) << '"' << c.text << '"';
    }
}

TEST(BigInt, ConversionToInt32SaturatesAtTheRange) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        const char* text;
        int32_t expected;
    };
    // The values next to each limit catch off-by-one errors. 4294967296 is 2 to the power 32,
    // whose low 32 bits are all zero: a conversion that merely cut off the high bits would give 0
    // instead of kMax.
    const Case cases[] = {{"0", 0},
                          {"99", 99},
                          {"-99", -99},
                          {"2147483647", kMax},
                          {"2147483648", kMax},
                          {"4294967296", kMax},
                          {"1234567890123456789012345678901234567890", kMax},
                          {"-2147483648", kMin},
                          {"-2147483649", kMin},
                          {"-1234567890123456789012345678901234567890", kMin}};
    for (const Case& c : cases) EXPECT_EQ(ToInt32(*ParseDecimal(c.text)), c.expected) << c.text;
}

TEST(BigInt, SixtyFourBitValuesConvertExactly) {
    EXPECT_EQ(ToDecimalText(FromInt64(std::numeric_limits<int64_t>::max())), "9223372036854775807");
    // The minimum has no positive counterpart in 64 bits, so a conversion that negated it first
    // would overflow.
    EXPECT_EQ(ToDecimalText(FromInt64(std::numeric_limits<int64_t>::min())),
              "-9223372036854775808");
    EXPECT_EQ(ToDecimalText(FromInt64(1766000000)), "1766000000");
}

}  // namespace
}  // namespace rb
