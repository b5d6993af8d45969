#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RewardTables.h"

namespace rb {
namespace {

// The newline that ends the text adds no empty last line, so the line count is the rows plus the
// header.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Csv(const RewardTables::Row& header, const std::vector<RewardTables::Row>& rows) {
    std::ostringstream out;
    RewardTables::Write(header, rows, true, out);
    return out.str();
}

TEST(RewardTables, ArtifactRowsRunToEachMaximumWithExactCostsAndTheShownEffect) {
    const auto rows = RewardTables::ArtifactRows(0, 99);
    ASSERT_EQ(rows.size(), 16u * 100 + 4u * 50);  // 0..99, or 0..49 for four artifacts
    const auto lines = Lines(Csv(RewardTables::kArtifactHeader, rows));
    EXPECT_EQ(lines[0], "id,name,level,cost,shown");
    EXPECT_EQ(lines[1], "0,Flame of Extinction,0,1000,(0%)");
    EXPECT_EQ(lines[20], "0,Flame of Extinction,19,160000000,(190%)");
    EXPECT_EQ(lines[100], "0,Flame of Extinction,99,,(990%)") << "no price at the maximum";
    const std::string orb =
        Lines(Csv(RewardTables::kArtifactHeader, RewardTables::ArtifactRows(3, 3)))[14];
    EXPECT_EQ(orb.substr(0, 16), "13,Energy Orb,3,");
    EXPECT_EQ(orb.substr(orb.rfind(',')), ",(3sec)");
    // A name with a quote mark stays one cell; level 49 of a short artifact has no price.
    const auto anvil = RewardTables::ArtifactRows(49, 49);
    EXPECT_EQ(anvil[8][1], "Blacksmith's Anvil");
    EXPECT_EQ(anvil[8][3], "");
    // The next artifact goes on past level 49, so it still has a price there.
    EXPECT_FALSE(anvil[9][3].empty());
}

TEST(RewardTables, InfiniteRowsGiveTheRewardAndItsDisplay) {
    const auto lines =
        Lines(Csv(RewardTables::kInfiniteHeader, RewardTables::InfiniteRows(1, 120)));
    ASSERT_EQ(lines.size(), 121u);
    EXPECT_EQ(lines[0], "level,reward,display");
    EXPECT_EQ(lines[1], "1,48,48");
    EXPECT_EQ(lines[5], "5,432,432");
    EXPECT_EQ(lines[9], "9,1200,1.20 K");
}

TEST(RewardTables, CellsWithCommasOrQuotesAreQuotedAndColumnsAlign) {
    EXPECT_EQ(Csv({"a", "b"}, {{"x,y", "say \"hi\""}}), "a,b\n\"x,y\",\"say \"\"hi\"\"\"\n");
    std::ostringstream out;
    RewardTables::Write({"level", "display"}, {{"5", "432"}, {"10", "1.21 K"}}, false, out);
    // The first column is as wide as "level", so "5" gets four spaces before it and "10" three.
    // The last column starts two spaces further on and has no padding after it.
    EXPECT_EQ(out.str(), "level  display\n    5  432\n   10  1.21 K\n");
}

TEST(RewardTables, BadRangesAreNamedAndExitTwo) {
    // In turn: reversed, past the maximum of 99, no first level, not numbers, a leading zero, and
    // empty.
    for (const char* bad : {"5-3", "0-100", "-1", "a-b", "01-5", ""}) {
        const char* argv[] = {"runblade", "table", "artifacts", "--levels", bad};
        EXPECT_EQ(ParseCommandLine(5, argv).exitCode, 2) << bad;
    }
    const char* zero[] = {"runblade", "table", "infinite", "--levels", "0-5"};
    EXPECT_EQ(ParseCommandLine(5, zero).exitCode, 2) << "infinite levels start at 1";
    const char* ok[] = {"runblade", "table", "infinite", "--levels", "1-3", "--csv"};
    const ParseResult parsed = ParseCommandLine(6, ok);
    ASSERT_TRUE(parsed.options);
    EXPECT_TRUE(parsed.options->command);
    // A single number is a range that starts and ends at the same level.
    EXPECT_EQ(RewardTables::ParseLevelRange("7", 0, 99), (std::pair{7, 7}));
}

}  // namespace
}  // namespace rb
