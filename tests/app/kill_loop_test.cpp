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
#include <string_view>
#include <thread>

#include "core/SaveKeys.h"
#include "tests/app/GameProcess.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, std::string>;

// Starts the program with `args` (after --data-dir `dir`), its stderr to `log`, its stdout (the
// game's log) to `out`.
pid_t Launch(const fs::path& dir, const fs::path& log, std::vector<std::string> args,
             const fs::path& out = "/dev/null") {
    args.insert(args.begin(), {"--data-dir", dir.string()});
    return test::SpawnGame(std::move(args), out.string(), log.string());
}

// Kills `pid` after `ms` unless it is negative (then waits for it). Returns the wait status.
int KillAfter(pid_t pid, std::chrono::milliseconds ms) {
    if (pid <= 0) return -1;  // never started: nothing to kill (kill(-1) would reach every process)
    if (ms.count() >= 0) {
        std::this_thread::sleep_for(ms);
        kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

int Start(const fs::path& dir, const fs::path& log, std::vector<std::string> args,
          std::chrono::milliseconds ms) {
    return KillAfter(Launch(dir, log, std::move(args)), ms);
}

// Waits until a line of `log` holds `marker`; false if `pid` ends first (it is left to be reaped,
// so that its id goes to no other process before the kill) or after two minutes.
bool WaitForLine(pid_t pid, const fs::path& log, std::string_view marker) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < limit) {
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            if (line.find(marker) != std::string::npos) return true;
        siginfo_t info{};
        if (waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

struct Killed {
    Values reported;                    // the last value reported per key
    std::chrono::milliseconds startUp;  // from the start to the bot's first run
};

// Starts the game on `dir` and kills it `ms` into its play, or, `inStartUp`, `ms` after its
// start. Counting from the bot's first run keeps the kills in play on a slow build (sanitizers, a
// loaded machine), whose start-up alone outlasts the moments drawn.
Killed RunAndKill(const fs::path& dir, int seed, std::chrono::milliseconds ms, bool inStartUp) {
    const fs::path log = dir / "commits.log", gameLog = dir / "game.log";
    const auto began = std::chrono::steady_clock::now();
    const pid_t pid = Launch(dir, log,
                             {"--headless", "--autoplay", "--seconds", "100000", "--seed",
                              std::to_string(seed), "--log-commits"},
                             gameLog);
    Killed out{.startUp = std::chrono::milliseconds(0)};
    if (!inStartUp) {
        EXPECT_TRUE(WaitForLine(pid, gameLog, "BOT: starts")) << "the bot never started a run";
        out.startUp = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - began);
    }
    const int status = KillAfter(pid, ms);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the game ended before the kill: " << status;
    std::ifstream in(log);
    const std::string prefix = "PREFS: committed ";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) != 0) continue;
        const size_t eq = line.find(" = ", prefix.size());
        if (eq == std::string::npos) continue;  // a line cut by the kill
        out.reported[line.substr(prefix.size(), eq - prefix.size())] = line.substr(eq + 3);
    }
    return out;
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
    using std::chrono::milliseconds;
    const auto draw = [&rng](milliseconds from, milliseconds to) {
        return milliseconds(std::uniform_int_distribution<long>(from.count(), to.count())(rng));
    };
    long map = 0, stage = 0, sword = 0;
    milliseconds startUp(0);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const bool afterImport = cycle % 3 == 2 && startUp.count() > 0;
        if (afterImport) {
            // A snapshot of the progress so far, its import killed part-way (or not at all): the
            // next start, itself killed inside its start-up, restores it or finds the store as it
            // was. The import's kill is drawn within the time an export takes on this build.
            const fs::path snap = dir / "snapshot.json";
            fs::remove(snap);
            const auto began = std::chrono::steady_clock::now();
            ASSERT_EQ(
                Start(dir, dir / "export.log", {"save", "export", snap.string()}, milliseconds(-1)),
                0);
            const auto exportTime =
                std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - began);
            Start(dir, dir / "import.log", {"save", "import", snap.string()},
                  draw(milliseconds(0), exportTime + exportTime / 5));
            ReadStore(dir);
        }
        const milliseconds ms = afterImport ? draw(milliseconds(0), startUp)
                                            : draw(milliseconds(0), milliseconds(2200));
        const Killed killed = RunAndKill(dir, cycle, ms, afterImport);
        if (!afterImport) startUp = killed.startUp;
        const Values& reported = killed.reported;
        const Values stored = ReadStore(dir);
        int missing = 0;
        for (const auto& [key, value] : reported) {
            auto it = stored.find(key);
            if (it == stored.end() || it->second != value) ++missing;
        }
        EXPECT_LE(missing, 1) << "cycle " << cycle << " (killed after " << ms.count() << " ms)";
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
