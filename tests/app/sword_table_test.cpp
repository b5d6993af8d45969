/*
 * Checks the sword table two ways: PrintSwordTable writes straight into a string stream for a
 * given record, and ParseCommandLine turns arguments into options whose command is then run as a
 * user would run it. The direct tests pin the figures and the row where buying stops. The command
 * tests point --data-dir at a folder of their own and prepare the store in it first, since the
 * command takes its record from there when no --record is given. Output and exit code are then
 * compared, and for a store that cannot be used also the message on stderr.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SwordTable.h"
#include "core/SaveKeys.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SqlitePrefs.h"

namespace rb {
namespace {

// getline yields no extra empty line for a closing line break, so "a\nb\n" gives two lines and the
// row counts below are exact.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(SwordTable, CsvRowsHoldAttackPricesAndTheShopLimit) {
    std::ostringstream out;
    PrintSwordTable(9, true, out);
    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 59u);  // the header and swords 0..57
    EXPECT_EQ(lines[0], "id,atk,price0,price1,price2,price3,buyable");
    EXPECT_EQ(lines[1], "0,2,96,112,132,156,1");
    EXPECT_EQ(lines[2], "1,4,192,228,272,324,1");
    EXPECT_EQ(lines[5], "4,32,1536,1840,2208,2648,1");  // the limit of a record of 9
    // The substring starts at the last comma, so this compares the whole buyable cell of sword 5,
    // the first one past the limit.
    EXPECT_EQ(lines[6].substr(lines[6].rfind(',')), ",0");
    EXPECT_EQ(lines[10].substr(0, 13), "9,1024,49152,");
    // Attack doubles with each sword, 2 to the power id + 1, so sword 57 has 2^58. That needs a
    // 64-bit integer, and printing through a double or in exponent form would fail here.
    EXPECT_EQ(lines[58].substr(0, 22), "57,288230376151711744,");
}

TEST(SwordTable, RecordMovesTheLastBuyableRow) {
    // The last buyable sword lies five below the record and never under 0: 10 gives 5, 57 gives
    // 52, and a record of 0 still sells sword 0.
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

// Ids run from 0 to 57, so 58 is the first record refused, with exit code 2, and 57 the last
// accepted. The command is only parsed here, not run.
TEST(SwordTable, CommandLineRefusesARecordBeyondTheList) {
    const char* argv[] = {"runblade", "table", "swords", "--record", "58"};
    EXPECT_EQ(ParseCommandLine(5, argv).exitCode, 2);
    const char* ok[] = {"runblade", "table", "swords", "--record", "57", "--csv"};
    const ParseResult parsed = ParseCommandLine(6, ok);
    ASSERT_TRUE(parsed.options);
    EXPECT_TRUE(parsed.options->command);
}

TEST(SwordTable, RecordDefaultsToTheSavedOne) {
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / "rb-sword-table";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::PlayerPrefs::Open((dir / eng::PlayerPrefs::kFileName).string());
    eng::PlayerPrefs::SetString(SaveKeys::NewWeaponId, "12");
    // Closed before the command runs, because a store held open by another connection is refused,
    // as the last test shows.
    eng::PlayerPrefs::Close();

    // argv keeps only a pointer, so the string needs a name that outlives the call; c_str() of a
    // temporary would dangle.
    const std::string dataDir = dir.string();
    const char* argv[] = {"runblade", "table", "swords", "--csv", "--data-dir", dataDir.c_str()};
    const ParseResult parsed = ParseCommandLine(6, argv);
    ASSERT_TRUE(parsed.options && parsed.options->command);
    testing::internal::CaptureStdout();
    EXPECT_EQ(parsed.options->command(*parsed.options), 0);
    std::vector<std::string> lines;
    for (const std::string& line : Lines(testing::internal::GetCapturedStdout()))
        if (line.empty() || line[0] != '[')
            lines.push_back(line);  // the test's log lines go to stdout
    ASSERT_EQ(lines.size(), 59u);
    EXPECT_EQ(lines[8].back(), '1') << "a record of 12 sells up to sword 7";
    EXPECT_EQ(lines[9].back(), '0');
    eng::Platform::Reset();
}

// The table only reads: a damaged store is said and left where it is (only the game moves it
// aside), and a store the game holds is said, with a non-zero exit instead of record 0's table.
TEST(SwordTable, AStoreItCannotReadIsSaidAndLeftAsItIs) {
    std::string tmpl =
        (std::filesystem::temp_directory_path() / "rb-sword-damaged-XXXXXX").string();
    // mkdtemp fills in the X's in place, hence the writable buffer. The folder starts empty, which
    // the count of its entries below relies on.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const std::filesystem::path dir = tmpl;
    const std::string store = (dir / eng::PlayerPrefs::kFileName).string();
    auto run = [&] {
        const std::string dataDir = dir.string();
        const char* argv[] = {"runblade", "table", "swords", "--data-dir", dataDir.c_str()};
        const ParseResult parsed = ParseCommandLine(5, argv);
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a lambda that
        // returns a value.
        EXPECT_TRUE(parsed.options && parsed.options->command);
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const int code = parsed.options->command(*parsed.options);
        testing::internal::GetCapturedStdout();
        return std::pair{code, testing::internal::GetCapturedStderr()};
    };
    // The second case is a file of zero length, which SQLite itself opens as a valid empty
    // database, yet the command must still refuse it. The inner block closes the stream, so the
    // bytes are on disk before the command reads them.
    for (const std::string& bytes : {std::string(4096, 'Z'), std::string()}) {
        { std::ofstream(store, std::ios::binary) << bytes; }
        const auto [code, said] = run();
        EXPECT_EQ(code, 1) << said;
        EXPECT_NE(said.find("cannot read the saved record"), std::string::npos) << said;
        std::ifstream in(store, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << "untouched";
        // The store must be the only entry: a renamed copy or a leftover journal would make it
        // two.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1)
            << "nothing moved aside or made";
    }
    std::filesystem::remove(store);
    {
        // The running game: a store of the same file held open by another connection.
        eng::SqlitePrefs game(eng::SqlitePrefs::Def{.path = store});
        game.SetString(SaveKeys::NewWeaponId, "12");
        // Runs while `game` is still alive and holding the store. The exit code is the same as for
        // a damaged file, so only the message tells the two apart.
        const auto [code, said] = run();
        EXPECT_EQ(code, 1) << said;
        EXPECT_NE(said.find("the game is running"), std::string::npos) << said;
    }
    eng::Platform::Reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rb
