// The kill loop: the headless bot is killed with SIGKILL at random moments and started again on
// the same data folder. After every kill the store passes SQLite's integrity check, holds every
// value the killed run reported as committed (but for the one write that may have been committed
// and not yet reported when the kill landed), and progress (furthest map and stage, highest
// sword) never goes back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "core/SaveKeys.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, std::string>;

// Runs the program with `args` (after --data-dir `dir`), its stderr to `log`; kills it after
// `ms` unless it is negative (then waits for it). Returns the wait status.
int Start(const fs::path& dir, const fs::path& log, std::vector<std::string> args, int ms) {
    const std::string d = dir.string();
    args.insert(args.begin(), {RUNBLADE_EXE, "--data-dir", d});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen(log.c_str(), "w", stderr);
        std::freopen("/dev/null", "w", stdout);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(RUNBLADE_EXE, argv.data());
        _exit(127);
    }
    if (ms >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Starts the game on `dir` and kills it after `ms`; the last value reported per key.
Values RunAndKill(const fs::path& dir, int seed, int ms) {
    const fs::path log = dir / "commits.log";
    const int status = Start(dir, log,
                             {"--headless", "--autoplay", "--seconds", "100000", "--seed",
                              std::to_string(seed), "--log-commits"},
                             ms);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the game ended before the kill: " << status;
    Values reported;
    std::ifstream in(log);
    const std::string prefix = "PREFS: committed ";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) != 0) continue;
        const size_t eq = line.find(" = ", prefix.size());
        if (eq == std::string::npos) continue;  // a line cut by the kill
        reported[line.substr(prefix.size(), eq - prefix.size())] = line.substr(eq + 3);
    }
    return reported;
}

// The store's text entries, after SQLite's integrity check (empty for a store not yet made).
Values ReadStore(const fs::path& dir) {
    Values out;
    const fs::path db = dir / "prefs.db";
    if (!fs::exists(db)) return out;
    sqlite3* h = nullptr;
    EXPECT_EQ(sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "PRAGMA integrity_check", -1, &st, nullptr);
    EXPECT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
    sqlite3_finalize(st);
    sqlite3_prepare_v2(h, "SELECT key, value FROM prefs", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        const auto* v = sqlite3_column_text(st, 1);
        out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            v ? reinterpret_cast<const char*>(v) : "";
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    return out;
}

long Number(const Values& v, const char* key) {
    auto it = v.find(key);
    return it == v.end() ? 0 : std::strtol(it->second.c_str(), nullptr, 10);
}

void KillLoop(int cycles) {
    // A folder of this process: another run of this test on the same machine keeps its own.
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("rb-kill-loop-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::mt19937 rng(18);
    long map = 0, stage = 0, sword = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const int ms = std::uniform_int_distribution<int>(300, 2500)(rng);
        if (cycle % 3 == 2) {
            // A snapshot of the progress so far, its import killed part-way (or not at all):
            // the next start, itself killed, restores it or finds the store as it was.
            const fs::path snap = dir / "snapshot.json";
            fs::remove(snap);
            ASSERT_EQ(Start(dir, dir / "export.log", {"save", "export", snap.string()}, -1), 0);
            const int importMs = std::uniform_int_distribution<int>(0, 60)(rng);
            Start(dir, dir / "import.log", {"save", "import", snap.string()}, importMs);
            ReadStore(dir);
        }
        const Values reported = RunAndKill(dir, cycle, ms);
        const Values stored = ReadStore(dir);
        int missing = 0;
        for (const auto& [key, value] : reported) {
            auto it = stored.find(key);
            if (it == stored.end() || it->second != value) ++missing;
        }
        EXPECT_LE(missing, 1) << "cycle " << cycle << " (killed after " << ms << " ms)";
        const long m = Number(stored, SaveKeys::MapLevel);
        const long s = Number(stored, SaveKeys::StageLevelMax);
        const long w = Number(stored, SaveKeys::NewWeaponId);
        EXPECT_TRUE(m > map || (m == map && s >= stage)) << "cycle " << cycle;
        EXPECT_GE(w, sword) << "cycle " << cycle;
        map = m, stage = s, sword = w;
    }
    EXPECT_GT(sword + stage + map, 0) << "the runs made progress";
    fs::remove_all(dir);
}

TEST(KillLoop, TenKillsAtRandomMomentsLoseNothingCommitted) {
    KillLoop(10);
}

// The long variant, for the soak rather than CI.
TEST(KillLoopLong, DISABLED_AHundredKills) {
    KillLoop(100);
}

}  // namespace
}  // namespace rb
