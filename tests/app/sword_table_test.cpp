#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SwordTable.h"
#include "core/SaveKeys.h"

namespace rb {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The sampled attacks are 2 to the power id + 1: 32 for sword 4, 1024 for sword 9. Sword 57 gives
// 2 to the power 58, which does not fit in 32 bits.
TEST(SwordTable, CsvRowsHoldAttackPricesAndTheShopLimit) {
    std::ostringstream out;
    PrintSwordTable(9, true, out);
    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 59u);  // the header and swords 0..57
    EXPECT_EQ(lines[0], "id,atk,price0,price1,price2,price3,buyable");
    EXPECT_EQ(lines[1], "0,2,96,112,132,156,1");
    EXPECT_EQ(lines[2], "1,4,192,228,272,324,1");
    EXPECT_EQ(lines[5], "4,32,1536,1840,2208,2648,1");  // the limit of a record of 9
    EXPECT_EQ(lines[6].substr(lines[6].rfind(',')), ",0");
    EXPECT_EQ(lines[10].substr(0, 13), "9,1024,49152,");
    EXPECT_EQ(lines[58].substr(0, 22), "57,288230376151711744,");
}

TEST(SwordTable, RecordMovesTheLastBuyableRow) {
    // The pairs follow record minus 5, but not below 0: 10 gives 5, 57 gives 52, and a record of 0
    // still sells sword 0.
    for (auto [record, lastBuyable] : {std::pair{0, 0}, {10, 5}, {57, 52}}) {
        std::ostringstream out;
        PrintSwordTable(record, true, out);
        const auto lines = Lines(out.str());
        for (int id = 0; id < 58; ++id) {
            const std::string& row = lines[static_cast<size_t>(id) + 1];
            EXPECT_EQ(row.back(), id <= lastBuyable ? '1' : '0')
                << "record " << record << " id " << id;
        }
    }
}

TEST(SwordTable, CommandLineRefusesARecordBeyondTheList) {
    const char* argv[] = {"runblade", "table", "swords", "--record", "58"};
    EXPECT_EQ(ParseCommandLine(5, argv).exitCode, 2);
    const char* ok[] = {"runblade", "table", "swords", "--record", "57", "--csv"};
    const ParseResult parsed = ParseCommandLine(6, ok);
    ASSERT_TRUE(parsed.options);
    EXPECT_TRUE(parsed.options->command);
}

}  // namespace
}  // namespace rb

#include <filesystem>

#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

namespace rb {
namespace {

TEST(SwordTable, RecordDefaultsToTheSavedOne) {
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / "rb-sword-table";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::PlayerPrefs::Open((dir / eng::PlayerPrefs::kFileName).string());
    eng::PlayerPrefs::SetString(SaveKeys::NewWeaponId, "12");
    eng::PlayerPrefs::Close();

    // Held in a named string because argv keeps only its pointer, which must stay valid until the
    // command has run.
    const std::string dataDir = dir.string();
    const char* argv[] = {"runblade", "table", "swords", "--csv", "--data-dir", dataDir.c_str()};
    const ParseResult parsed = ParseCommandLine(6, argv);
    ASSERT_TRUE(parsed.options && parsed.options->command);
    testing::internal::CaptureStdout();
    EXPECT_EQ(parsed.options->command(*parsed.options), 0);
    std::vector<std::string> lines;
    // Table rows start with a digit and the header with a letter, so dropping lines that open with
    // a bracket loses none of them. Blank lines are kept and would upset the count.
    for (const std::string& line : Lines(testing::internal::GetCapturedStdout()))
        if (line.empty() || line[0] != '[')
            lines.push_back(line);  // the test's log lines go to stdout
    ASSERT_EQ(lines.size(), 59u);
    EXPECT_EQ(lines[8].back(), '1') << "a record of 12 sells up to sword 7";
    EXPECT_EQ(lines[9].back(), '0');
    eng::Platform::Reset();
}

}  // namespace
}  // namespace rb
