// Replays and determinism: the same seed plays the same game whenever it starts, a recorded bot
// run replays to the same world and saved values, and a foreign or damaged replay is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "collection/SummonClock.h"
#include "core/FileText.h"
#include "core/ReplayFile.h"
#include "engine/platform/Clock.h"

namespace rb {

const char* VersionText();

namespace {

namespace fs = std::filesystem;

// A folder of this process: another run of these tests on the same machine keeps its own.
fs::path Fresh(const std::string& name) {
    const fs::path dir = fs::path(::testing::TempDir()) / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

int RunGame(std::vector<std::string> args) {
    args.insert(args.begin(), "runblade");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    const ParseResult parsed = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    return parsed.options ? RunApp(*parsed.options) : parsed.exitCode;
}

// The world hashes of a replay file (every 600 frames and at the end, with the store's hash).
std::vector<std::string> Hashes(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("h ", 0) == 0 || line.rfind("end ", 0) == 0) out.push_back(line);
    return out;
}

// A report without what the machine decides (the wall time, the resident memory).
nlohmann::json Report(const fs::path& file) {
    auto json = nlohmann::json::parse(ReadFileText(file.string()).value_or("{}"));
    for (const char* key : {"wall_seconds", "rss_samples_mb", "rss_peak_per_hour_mb"})
        json.erase(key);
    return json;
}

// A headless bot run of `seconds` in a fresh folder, started as if at `wallClock`, recorded or
// not (the recorder sets the summon clock too, so a plain run checks autoplay's own clock).
void BotRun(const fs::path& dir, const std::string& seconds, int64_t wallClock,
            bool record = true) {
    SummonClock::SetOverride([wallClock] { return wallClock; });
    eng::Clock::SetOverride([wallClock] { return wallClock + 3600; });  // the ads' local clock
    const std::string d = (dir / "data").string();
    fs::create_directories(d);
    std::vector<std::string> args = {
        "--headless", "--autoplay", "--seed", "7",        "--seconds",
        seconds,      "--data-dir", d,        "--report", (dir / "report.json").string()};
    if (record) args.insert(args.end(), {"--record", (dir / "run.replay").string()});
    ASSERT_EQ(RunGame(args), 0);
    SummonClock::SetOverride({});
    eng::Clock::ClearOverride();
}

// Two runs of one seed started at different moments of the day play alike, frame for frame; the
// recording of either replays to the same world every 600 frames and the same saved values, and
// a replay that meets a different world says so.
TEST(Replay, ABotRunPlaysAndReplaysTheSameWheneverItStarts) {
    const fs::path a = Fresh("rb-replay-a"), b = Fresh("rb-replay-b");
    const fs::path c = Fresh("rb-replay-c");
    BotRun(a, "300", 1'800'000'000);
    BotRun(b, "300", 1'800'000'037);
    BotRun(c, "300", 1'800'000'071, /*record=*/false);
    const nlohmann::json report = Report(a / "report.json");
    EXPECT_GE(report["stages_cleared"].get<int>(), 2) << "the run leaves the lobby for stages";
    EXPECT_EQ(report, Report(b / "report.json"));
    EXPECT_EQ(report, Report(c / "report.json"));
    const std::vector<std::string> hashes = Hashes(a / "run.replay");
    ASSERT_GE(hashes.size(), 300u * 60 / 600);
    EXPECT_EQ(hashes, Hashes(b / "run.replay"));

    EXPECT_EQ(RunGame({"--headless", "--replay", (a / "run.replay").string()}), 0);

    // One checkpoint changed: the replay notices it went elsewhere.
    std::string text = ReadFileText((a / "run.replay").string()).value();
    const size_t at = text.find("\nh 1200 ");
    ASSERT_NE(at, std::string::npos);
    text[at + 8] = text[at + 8] == '1' ? '2' : '1';
    ASSERT_TRUE(WriteFileTextAtomic((a / "changed.replay").string(), text));
    EXPECT_EQ(RunGame({"--headless", "--replay", (a / "changed.replay").string()}), 1);
    for (const fs::path& dir : {a, b, c}) fs::remove_all(dir);
}

// An hour of one seed twice, started at different moments: for the long run, not CI.
TEST(ReplayLong, DISABLED_AnHourOfOneSeedPlaysAlikeTwice) {
    const fs::path a = Fresh("rb-replay-long-a"), b = Fresh("rb-replay-long-b");
    BotRun(a, "3600", 1'800'000'000);
    BotRun(b, "3600", 1'800'000'037, /*record=*/false);
    EXPECT_EQ(Report(a / "report.json"), Report(b / "report.json"));
    EXPECT_EQ(RunGame({"--headless", "--replay", (a / "run.replay").string()}), 0);
    fs::remove_all(a);
    fs::remove_all(b);
}

// A small replay with every kind of record, and texts that need escaping.
std::string SmallReplay(const fs::path& file) {
    ReplayHeader header;
    header.version = VersionText();
    header.seed = 0;
    header.clockOrigin = 1'700'000'000;
    header.scene = "Lobby";
    header.entries = {{"Gold", std::string("12 %\n\x01\xc3\xa9")}, {"Stage", int32_t{-3}}};
    ReplayWriter w;
    std::string why;
    EXPECT_TRUE(w.Open(file.string(), header, why)) << why;
    ReplayEvent tap;
    tap.pointer = {eng::PointerEvent::Type::Down, {640.0f, -3.5f}, false};
    ReplayEvent key;
    key.kind = ReplayEvent::Kind::Key;
    key.key = eng::Key::Escape;
    key.down = true;
    ReplayEvent focus;
    focus.kind = ReplayEvent::Kind::Pause;
    focus.down = true;
    w.Frame(1.0 / 60, {});
    ReplayEvent wheel;
    wheel.kind = ReplayEvent::Kind::Wheel;
    wheel.pointer.position = {0, -2.5f};
    w.Frame(1.0 / 60, {tap, key, wheel});
    w.Frame(0.0171, {focus});
    w.Frame(0.0171, {});
    w.Checkpoint(4, 0xfeedbeef12345678ull);
    w.Frame(1.0 / 60, {});
    EXPECT_TRUE(w.Finish(0xabc, 0xdef));
    return ReadFileText(file.string()).value();
}

TEST(ReplayFile, WhatIsWrittenIsReadBackExactly) {
    const fs::path dir = Fresh("rb-replay-file");
    SmallReplay(dir / "r.replay");
    std::string why;
    const std::optional<Replay> r = ReadReplay((dir / "r.replay").string(), VersionText(), why);
    ASSERT_TRUE(r) << why;
    EXPECT_EQ(r->header.seed, 0u);
    EXPECT_EQ(r->header.scene, "Lobby");
    EXPECT_EQ(r->header.entries.size(), 2u);
    EXPECT_EQ(std::get<std::string>(r->header.entries[0].second), "12 %\n\x01\xc3\xa9");
    EXPECT_EQ(std::get<int32_t>(r->header.entries[1].second), -3);
    EXPECT_EQ(r->steps, (std::vector<double>{1.0 / 60, 1.0 / 60, 0.0171, 0.0171, 1.0 / 60}));
    ASSERT_EQ(r->events.size(), 4u);
    EXPECT_EQ(r->events[0].first, 1u);
    EXPECT_EQ(r->events[0].second.pointer.position.x, 640.0f);
    EXPECT_EQ(r->events[1].second.key, eng::Key::Escape);
    EXPECT_EQ(r->events[2].second.kind, ReplayEvent::Kind::Wheel);
    EXPECT_EQ(r->events[2].second.pointer.position.y, -2.5f);
    EXPECT_EQ(r->events[3].first, 2u);
    EXPECT_EQ(r->events[3].second.kind, ReplayEvent::Kind::Pause);
    EXPECT_EQ(r->checkpoints,
              (std::vector<std::pair<uint32_t, uint64_t>>{{4, 0xfeedbeef12345678ull}}));
    EXPECT_EQ(r->finalWorld, 0xabcu);
    EXPECT_EQ(r->finalStore, 0xdefu);
    fs::remove_all(dir);
}

// Every field is checked; a file from another version, cut short or tampered with is refused
// whole, and --replay exits with 2.
TEST(ReplayFile, ForeignOrDamagedReplaysAreRefused) {
    const fs::path dir = Fresh("rb-replay-bad");
    const std::string good = SmallReplay(dir / "good.replay");
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
        return s;
    };
    std::string version = std::string("version \"") + VersionText();
    for (size_t at; (at = version.find(' ', 8)) != std::string::npos;)
        version.replace(at, 1, "%20");
    const struct {
        std::string text;
        const char* what;
    } cases[] = {
        {replace(version, "version \"Runblade%209.9"), "another version"},
        {replace("runblade-replay 1", "runblade-replay 2"), "another format"},
        {good.substr(0, good.rfind("end ")), "cut short"},
        {good.substr(0, good.size() / 2), "cut mid-way"},
        {replace("t 1.1111111111111p-6", "t nan"), "a step that is not a number"},
        {replace("t 1.1111111111111p-6", "t -1p+0"), "a negative step"},
        {replace("t 1.1111111111111p-6", "t 1p+20"), "an endless step"},
        {replace("f 1\n", "f 0\n"), "no frames"},
        {replace("f 1\n", "f 4294967295\n"), "too many frames"},
        {replace("e k 5 1", "e k 99 1"), "an unknown key"},
        {replace("e k 5 1", "e k 5 2"), "a flag that is not 0 or 1"},
        {replace("e p d 1.4p+9", "e p d 1p+100"), "a pointer far off the screen"},
        {replace("e p d", "e p x"), "an unknown pointer event"},
        {replace("e w 0p+0 -1.4p+1", "e w 0p+0 inf"), "endless wheel notches"},
        {replace("\"Gold", "\"Go%zzld"), "a bad escape"},
        {replace("entry i \"Stage", "entry i \"Aaa"), "entries out of order"},
        {replace("entry i \"Stage -3", "entry i \"Stage 99999999999"), "an integer too large"},
        {replace("h 4 ", "h 3 "), "a checkpoint out of place"},
        {replace("seed 0", "seed -1"), "a negative seed"},
        {replace("frames\n", "frames\nwhat 1\n"), "an unknown record"},
        {good + "f 1\n", "records after the end"},
        {replace("end 5 ", "end 6 "), "a wrong frame total"},
    };
    for (const auto& c : cases) {
        const fs::path file = dir / "bad.replay";
        ASSERT_TRUE(WriteFileTextAtomic(file.string(), c.text));
        std::string why;
        EXPECT_FALSE(ReadReplay(file.string(), VersionText(), why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    ASSERT_TRUE(WriteFileTextAtomic((dir / "old.replay").string(), cases[0].text));
    EXPECT_EQ(RunGame({"--headless", "--replay", (dir / "old.replay").string()}), 2);
    EXPECT_EQ(RunGame({"--headless", "--replay", (dir / "missing.replay").string()}), 2);
    // Not files: a FIFO with no writer would block the start, /dev/zero would never end.
    const fs::path fifo = dir / "fifo.replay";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo.string(), std::string("/dev/zero"), dir.string()}) {
        std::string why;
        EXPECT_FALSE(ReadReplay(path, VersionText(), why)) << path;
        EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace rb
