/*
 * Checks the text form of a save: a JSON object whose "keys" and "values" arrays are paired by
 * position, with the big integers written as decimal strings. Writing goes from an
 * OrderedDictionary through the record to ToJson. Reading goes through FromJson, which gives
 * either a record or a reason in the error string, and then back to a dictionary with
 * ToDictionary. The tests cover the order of entries, arrays of unequal length, integers too long
 * for a double, and input that has to be refused however deep or long it is.
 */
#include "core/Serialization.h"

#include <gtest/gtest.h>

#include <string>

#include "dictionary_helpers.h"

namespace rb {
namespace {

using Snapshot = Serialization<std::string, BigInt>;

TEST(Serialization, WritesKeysThenValuesAsDecimalTextInInsertionOrder) {
    OrderedDictionary<std::string, BigInt> dict;
    dict.Set("zeta", 3);
    dict.Set("Gold", BigInt("1234567890123456789012345678901234567890"));
    dict.Set("alpha", -4);
    dict.Set("zeta", 5);  // replacing keeps the first position
    Snapshot record(dict);
    EXPECT_EQ(
        record.ToJson(),
        R"({"keys":["zeta","Gold","alpha"],"values":["5","1234567890123456789012345678901234567890","-4"]})");
}

TEST(Serialization, ReadsOnlyThePairsWhenTheArraysDiffer) {
    std::string error;
    // Pairs are formed up to the end of the shorter array: three keys and two values give a = 1
    // and b = 2, and c is dropped without an error.
    auto moreKeys = Snapshot::FromJson(R"({"keys":["a","b","c"],"values":["1","2"]})", &error);
    ASSERT_TRUE(moreKeys) << error;
    ASSERT_EQ(moreKeys->ToDictionary().size(), 2u);
    EXPECT_EQ(test::At(moreKeys->ToDictionary(), "a"), BigInt(1));
    EXPECT_EQ(test::At(moreKeys->ToDictionary(), "b"), BigInt(2));
    EXPECT_FALSE(moreKeys->ToDictionary().Contains("c"));

    // Surplus values are ignored unread, even when they would not be integers.
    auto moreValues = Snapshot::FromJson(R"({"keys":["a"],"values":[9, "x", 1.5]})", &error);
    ASSERT_TRUE(moreValues) << error;
    EXPECT_EQ(moreValues->ToDictionary().size(), 1u);
    EXPECT_EQ(test::At(moreValues->ToDictionary(), "a"), BigInt(9));
}

TEST(Serialization, RoundTripsWhatItWrites) {
    OrderedDictionary<std::string, BigInt> dict;
    // The values are 0 for i = 0 and at least 10^20 from i = 1 on, which is more than 64 bits
    // hold, so a detour through a built-in integer would be noticed.
    for (int i = 0; i < 50; ++i)
        dict.Set(std::string("k").append(std::to_string(i)),
                 BigInt(i) * BigInt("100000000000000000000"));
    Snapshot out(dict);
    std::string error;
    auto in = Snapshot::FromJson(out.ToJson(), &error);
    ASSERT_TRUE(in) << error;
    ASSERT_EQ(in->ToDictionary().size(), dict.size());
    // Compared by position and not by key, so a round trip that changed the order fails as well.
    for (size_t i = 0; i < dict.size(); ++i) {
        EXPECT_EQ(in->ToDictionary().entries()[i].first, dict.entries()[i].first);
        EXPECT_EQ(in->ToDictionary().entries()[i].second, dict.entries()[i].second);
    }
}

TEST(Serialization, RefusesDocumentsThatAreNotSnapshots) {
    struct Case {
        const char* name;
        const char* text;
        const char* reasonPart;
    };
    // Positions in the reasons count from zero: in the fraction case a = 1 is fine and 2.5 is
    // "value 1". The form of the literal decides, not its worth: 10.0 and 1e3 are whole numbers in
    // mathematics and are refused all the same.
    const Case cases[] = {
        {"not JSON", "{\"keys\":[\"a\"", "not a JSON document"},
        {"empty text", "", "not a JSON document"},
        {"an array", R"([["a"],["1"]])", "not a JSON object"},
        {"no values", R"({"keys":["a"]})", "\"values\""},
        {"keys not an array", R"({"keys":"a","values":["1"]})", "\"keys\""},
        {"key twice", R"({"keys":["a","b","a"],"values":["1","2","3"]})", "twice"},
        {"key not a text", R"({"keys":[1],"values":["1"]})", "key 0"},
        {"value a fraction", R"({"keys":["a","b"],"values":["1",2.5]})", "value 1"},
        {"value with an exponent", R"({"keys":["a"],"values":[1e3]})", "value 0"},
        {"value a whole fraction", R"({"keys":["a"],"values":[10.0]})", "value 0"},
        {"value a word", R"({"keys":["a"],"values":["ten"]})", "value 0"},
        {"value with a sign", R"({"keys":["a"],"values":["+1"]})", "value 0"},
        {"value null", R"({"keys":["a"],"values":[null]})", "value 0"},
        {"value true", R"({"keys":["a"],"values":[true]})", "value 0"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Snapshot::FromJson(c.text, &error)) << c.name;
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << c.name << ": " << error;
    }
}

TEST(Serialization, AcceptsIntegerNumbersOfAnyLengthAsValuesExactly) {
    std::string error;
    // 18446744073709551615 is 2^64 - 1, the largest unsigned 64-bit number. The two long literals
    // after -3 do not fit 64 bits, where a JSON reader may fall back to a double and lose digits.
    auto record = Snapshot::FromJson(
        R"({"keys":["a","b","c","d"],)"
        R"("values":[18446744073709551615,-3,1234567890123456789012345678901234567890,-98765432109876543210]})",
        &error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(test::At(record->ToDictionary(), "a"), BigInt("18446744073709551615"));
    EXPECT_EQ(test::At(record->ToDictionary(), "b"), BigInt(-3));
    EXPECT_EQ(test::At(record->ToDictionary(), "c"),
              BigInt("1234567890123456789012345678901234567890"));
    EXPECT_EQ(test::At(record->ToDictionary(), "d"), BigInt("-98765432109876543210"));

    // A long literal is a number, never a key.
    EXPECT_FALSE(
        Snapshot::FromJson(R"({"keys":[123456789012345678901234567890],"values":["1"]})", &error));
    EXPECT_NE(error.find("key 0"), std::string::npos) << error;

    // Past the 308 digits a double can hold, and far past: exact, beside short and string values.
    for (size_t digits : {309u, 400u, 100000u}) {
        // A 7 and then digits - 1 threes. With 309 digits this is about 7.3 * 10^308, already
        // above the largest double of about 1.8 * 10^308, so converting it to a double would
        // overflow.
        const std::string big = "7" + std::string(digits - 1, '3');
        // The "note" field is a trap for code that looks for long numbers in the raw text: it has
        // an exponent, an escaped quote, a closing bracket and a long run of digits inside a
        // string. None of this may be taken for a value or shift the pairing of the real ones.
        const std::string text =
            R"({"keys":["s","big","neg","x"],"values":["5",)" + big + ",-" + big +
            R"(,"6"],"note":[1e5, "x\"]1234567890123456789012345678901234567890123"]})";
        auto longRecord = Snapshot::FromJson(text, &error);
        ASSERT_TRUE(longRecord) << digits << ": " << error.substr(0, 200);
        EXPECT_EQ(test::At(longRecord->ToDictionary(), "s"), BigInt(5));
        EXPECT_EQ(test::At(longRecord->ToDictionary(), "big"), BigInt(big)) << digits;
        EXPECT_EQ(test::At(longRecord->ToDictionary(), "neg"), BigInt("-" + big)) << digits;
        EXPECT_EQ(test::At(longRecord->ToDictionary(), "x"), BigInt(6));
    }
}

// Hostile documents: refused with a short reason, never a crash, however deep or long the input.
TEST(Serialization, DeepOrHugeDocumentsAreRefusedWithShortMessages) {
    const std::string million(1'000'000, '9');
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // Deep nesting has to be refused before a recursive reader, or the release of a deeply nested
    // value, can use up the stack. The last case stays shallow on purpose: it passes the depth
    // limit and is refused because its value is an array.
    const Case cases[] = {
        {"nested value",
         R"({"keys":["a"],"values":[)" + std::string(100000, '[') + std::string(100000, ']') + "]}",
         "levels deep"},
        {"nested and unclosed", std::string(100000, '['), "levels deep"},
        {"nested object",
         [] {
             std::string t;
             // These objects are opened and not closed, so the depth limit has to strike before
             // the reader gets to the missing end; otherwise the reason would be a different one.
             for (int i = 0; i < 50000; ++i) t += "{\"a\":";
             return t;
         }(),
         "levels deep"},
        {"million-digit fraction", R"({"keys":["a"],"values":[)" + million + ".5]}",
         "not a JSON document"},
        {"million-digit exponent", R"({"keys":["a"],"values":[)" + million + "e999]}",
         "not a JSON document"},
        {"million-character word", R"({"keys":["a"],"values":[")" + million + "x\"]}", "value 0"},
        {"million-character key twice",
         R"({"keys":[")" + million + "\",\"" + million + R"("],"values":[1,2]})", "twice"},
        {"million-character garbage", "{" + million + "}", "not a JSON document"},
        {"deep array as a value", R"({"keys":["a"],"values":[[[[1]]]]})", "array"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Snapshot::FromJson(c.text, &error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos)
            << c.name << ": " << error.substr(0, 300);
        // Quoting the million-character key or word in full would make the reason as long as the
        // input, so what is quoted has to be cut.
        EXPECT_LT(error.size(), 200u) << c.name << ": " << error.substr(0, 300);
    }
}

// What the command line needs to refuse a lopsided snapshot: the arrays' own lengths.
TEST(Serialization, AReadKeepsTheLengthsOfBothArrays) {
    std::string error;
    auto record = Snapshot::FromJson(R"({"keys":["a","b","c"],"values":["1"]})", &error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->documentKeys, 3u);
    // The dictionary with its one pair would look complete, so these two counts are what shows
    // that two keys had no value.
    EXPECT_EQ(record->documentValues, 1u);
    EXPECT_EQ(record->ToDictionary().size(), 1u);
}

TEST(Serialization, AKeyThatIsNotUtf8DoesNotStopTheExport) {
    OrderedDictionary<std::string, BigInt> dict;
    dict.Set("Gold", 5);
    // The byte 0xff does not occur in UTF-8, and JSON text has to be UTF-8, so this key cannot be
    // written as it stands. The test asks for two entries back and for the exact Gold, but not for
    // the exact text of the bad key.
    dict.Set("bad\xff", 1);
    std::string text = Snapshot(dict).ToJson();
    std::string error;
    auto back = Snapshot::FromJson(text, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(test::At(back->ToDictionary(), "Gold"), BigInt(5));
    EXPECT_EQ(back->ToDictionary().size(), 2u);
}

}  // namespace
}  // namespace rb
