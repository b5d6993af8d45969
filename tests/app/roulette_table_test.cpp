// `runblade table roulette`: one row per piece, chances summing to 100 %, and the amounts at
// x1, x2 and x4 for the saved reference price (sword 12 bought twice: its undiscounted price).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SwordTable.h"
#include "collection/WeaponRules.h"
#include "core/SaveKeys.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

namespace rb {
namespace {

// Splits at every comma and knows nothing of quotes, so it suits only tables whose cells hold no
// comma. An empty last cell would be dropped, which the check for eight cells per row would show.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string c; std::getline(in, c, ',');) cells.push_back(c);
    return cells;
}

TEST(RouletteTable, EachPiecePaysItsBaseTimesTheDoublingsForTheSavedReferencePrice) {
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / "rb-roulette-table";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The values are saved and the store closed before the command runs, because the command is
    // pointed at the same folder through `--data-dir`.
    eng::PlayerPrefs::Open((dir / eng::PlayerPrefs::kFileName).string());
    eng::PlayerPrefs::SetString(SaveKeys::NewWeaponId, "12");
    eng::PlayerPrefs::SetString(SaveKeys::ItemLevel(12), "2");
    eng::PlayerPrefs::Close();
    const std::string dataDir = dir.string();
    const char* argv[] = {"runblade", "table", "roulette", "--csv", "--data-dir", dataDir.c_str()};
    const ParseResult parsed = ParseCommandLine(6, argv);
    ASSERT_TRUE(parsed.options && parsed.options->command);
    testing::internal::CaptureStdout();
    EXPECT_EQ(parsed.options->command(*parsed.options), 0);
    std::vector<std::vector<std::string>> rows;
    std::istringstream out(testing::internal::GetCapturedStdout());
    // Lines that are empty or start with a bracket are not table rows and would shift the indexes
    // used below.
    for (std::string line; std::getline(out, line);)
        if (!line.empty() && line[0] != '[') rows.push_back(Cells(line));
    eng::Platform::Reset();

    // The header and six pieces.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"piece", "prize", "base", "weight", "percent",
                                                 "x1", "x2", "x4"}));
    const BigInt price = WeaponRules::WeaponCost(WeaponRules::SwordAtk(12), 2, true, 0);
    // Column 5 is x1 and column 7 is x4, so this piece pays one reference price before any
    // doubling.
    EXPECT_EQ(rows[2][5], ToDecimalText(price));
    EXPECT_EQ(rows[3][7], ToDecimalText(price * 8));  // two reference prices, both doublings
    double percent = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 8u);
        percent += std::stod(rows[i][4]);
        // These prizes are counts that do not depend on the sword price: a base of 5 would have to
        // show 20 under x4.
        if (rows[i][1] == "gems" || rows[i][1] == "summon points") {
            EXPECT_EQ(std::stoll(rows[i][7]), 4 * std::stoll(rows[i][2]));
        }
    }
    // The sum is taken from printed percentages, so the tolerance leaves room for their rounding.
    EXPECT_NEAR(percent, 100, 0.05);
    // The last piece stays at 0 even after both doublings.
    EXPECT_EQ(rows[6][1], "nothing");
    EXPECT_EQ(rows[6][7], "0");
}

}  // namespace
}  // namespace rb
