// The soak: the headless bot plays from a fresh save while its resident memory and the game's
// pools are watched. Memory must not climb from the first hour to the last, and no pool may hold
// more than a screenful of copies: a copy that is never given back shows as a pool that grows.
// The default run plays a few minutes and checks that the report's figures are real readings;
// the four-hour run is the long target.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileText.h"
#include "tests/app/GameProcess.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

// Runs the program headless with the bot for `seconds` of game time from a fresh data folder;
// its report, or null when it failed.
nlohmann::json Autoplay(const std::string& name, int seconds, int seed) {
    // A folder of this process: another run of these tests on the same machine keeps its own.
    const fs::path dir = fs::path(::testing::TempDir()) / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    const std::string data = (dir / "data").string(), report = (dir / "report.json").string();
    const std::string secs = std::to_string(seconds), seedText = std::to_string(seed);
    const pid_t pid = test::SpawnGame({"--headless", "--autoplay", "--seconds", secs, "--seed",
                                       seedText, "--data-dir", data, "--report", report});
    EXPECT_GT(pid, 0) << RUNBLADE_EXE;
    if (pid <= 0) return nullptr;
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    nlohmann::json out =
        nlohmann::json::parse(ReadFileText(report).value_or("null"), nullptr, false);
    fs::remove_all(dir);
    return out;
}

// A screenful of each pooled kind, at most in use at once and at most made in one scene. The
// view is 64 x 36 world units; a crowded frame (bench_coins) holds 200 coins and 60 numbers.
// Monsters come in one pool per kind, each of which grows to its own crowd in its own waves;
// numbers and sparks come with the hits, which the swords of later hours multiply; the stage
// fills its pools at the start with what a stage holds, the items' eight kinds included.
struct PoolBound {
    const char* name;
    size_t inUse, made;
};
constexpr PoolBound kScreenful[] = {
    {"monsters", 160, 800},       {"hazards", 48, 64},   {"items", 24, 80},
    {"ground", 40, 48},           {"coins", 200, 240},   {"coin_labels", 100, 120},
    {"damage_numbers", 256, 256}, {"effects", 256, 256}, {"flying_swords", 64, 72},
    {"messages", 8, 8},           {"backdrop", 40, 40},
};
constexpr double kObjectsBound = 6000;  // every object of a crowded run scene and the bot's own

double Max(const nlohmann::json& list) {
    double m = 0;
    for (const auto& v : list) m = std::max(m, v.get<double>());
    return m;
}

// The figures every report carries, for a run of `seconds`: readings that are real, one slice
// per interval, and every pool within its screenful in each hour.
void CheckFigures(const nlohmann::json& r, double seconds) {
    ASSERT_TRUE(r.is_object());
    const double interval = r["rss_sample_seconds"].get<double>();
    EXPECT_GE(interval, 60);
    const auto& samples = r["rss_samples_mb"];
    ASSERT_GE(samples.size(), static_cast<size_t>(seconds / interval));
    EXPECT_LE(samples.size(), static_cast<size_t>(seconds / interval) + 1);
    // (No ceiling here: under AddressSanitizer the same run holds ten times as much.)
    for (const auto& mb : samples)
        EXPECT_GT(mb.get<double>(), 5) << "a resident set a program of this size has";
    // One slice per hour begun (the last one may be a moment long, and have no memory reading).
    const size_t begun = static_cast<size_t>(r["game_seconds"].get<double>() / 3600) + 1;
    const auto& hours = r["rss_peak_per_hour_mb"];
    ASSERT_GE(hours.size(), begun - 1);
    ASSERT_LE(hours.size(), begun);
    EXPECT_DOUBLE_EQ(Max(hours), Max(samples)) << "each hour's peak is its samples' peak";
    const auto& objects = r["objects_peak_per_hour"];
    ASSERT_EQ(objects.size(), begun);
    EXPECT_GT(Max(objects), 100) << "the scenes' objects were counted";
    EXPECT_LT(Max(objects), kObjectsBound);

    const auto& pools = r["pools"];
    ASSERT_EQ(pools.size(), std::size(kScreenful));
    for (const PoolBound& b : kScreenful) {
        SCOPED_TRACE(b.name);
        ASSERT_TRUE(pools.contains(b.name));
        const auto& p = pools[b.name];
        const size_t size = p["size"], peak = p["peak"], inUse = p["in_use_peak"];
        EXPECT_EQ(p["dead_peak"].get<size_t>(), 0u) << "copies destroyed instead of given back";
        EXPECT_LE(size, peak);
        EXPECT_LE(inUse, peak);
        EXPECT_LE(inUse, b.inUse);
        EXPECT_LE(peak, b.made);
        ASSERT_EQ(p["peak_per_hour"].size(), begun);
        EXPECT_EQ(static_cast<size_t>(Max(p["peak_per_hour"])), peak);
    }
    // The run fought: its monsters, coins, numbers, sparks and swords were seen in use.
    for (const char* busy : {"monsters", "coins", "damage_numbers", "effects", "flying_swords"})
        EXPECT_GT(pools[busy]["in_use_peak"].get<size_t>(), 0u) << busy;
}

TEST(Soak, AFewMinutesOfPlayReportMemoryAndPoolsWithinAScreenful) {
    const nlohmann::json r = Autoplay("rb-soak-short", 300, 3);
    CheckFigures(r, 300);
    EXPECT_GE(r["stages_cleared"].get<int>(), 1) << "the run got past the lobby";
}

// Four hours of game time (about half a minute of the machine's): memory of the last full hour
// peaks within 5 MB of the first hour's. For the long run, not CI, and a release build.
TEST(SoakLong, DISABLED_FourHoursKeepMemoryFlatAndPoolsWithinAScreenful) {
    for (int seed : {3, 7}) {
        SCOPED_TRACE(seed);
        const nlohmann::json r = Autoplay("rb-soak-long", 4 * 3600, seed);
        CheckFigures(r, 4 * 3600);
        const auto& hours = r["rss_peak_per_hour_mb"];
        ASSERT_GE(hours.size(), 4u);
        // The first minute still holds part of what start-up used (more on a loaded machine):
        // the rest of the first hour is what a leak would rise from, a stricter base.
        const auto& samples = r["rss_samples_mb"];
        const double interval = r["rss_sample_seconds"].get<double>();
        double base = 0;
        for (size_t i = 1; i < samples.size() && (i + 1) * interval <= 3600; ++i)
            base = std::max(base, samples[i].get<double>());
        EXPECT_GT(base, 0);
        EXPECT_LE(hours[3].get<double>(), base + 5.0);
    }
}

}  // namespace
}  // namespace rb
