// What a replay costs a headless frame: two minutes of game time of the run bot in map 0's first
// stage, plain, while being recorded (every frame's step and input written, a world hash every
// 600 frames), and played back from the recording (no bot: the recorded input drives the game).
// The goal: recording or playing adds no more than 5 % to a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "bench/BenchScene.h"
#include "bot/RunBot.h"
#include "core/ReplayTaps.h"
#include "engine/core/WorldHash.h"

using namespace eng;

namespace {

constexpr double kGameSeconds = 120;
constexpr int kFrames = 120 * 60;
constexpr uint64_t kSeed = 7;

std::string ReplayPath() {
    return (std::filesystem::temp_directory_path() / "runblade-bench-replay.replay").string();
}

bool IsBot(const GameObject& o) {
    return o.name == rb::RunBot::kObjectName;
}

enum class Mode { Plain, Record, Play };

// Plays two minutes in `mode`; returns the wall seconds of the frames alone.
double Play(Mode mode, std::string& failure) {
    rb::bench::BenchScene scene("runblade-bench-replay", kSeed);
    scene.Store();
    scene.engine->LoadSceneNow("Game");
    rb::ReplayRecorder recorder;
    std::optional<rb::ReplayPlayer> player;
    if (mode == Mode::Play) {
        std::optional<rb::Replay> replay = rb::ReadReplay(ReplayPath(), "bench", failure);
        if (!replay) return 0;
        player.emplace(std::move(*replay), IsBot);
        player->Start(*scene.engine);
    } else {
        rb::RunBot::Install();
    }
    if (mode == Mode::Record) {
        rb::ReplayHeader header;
        header.version = "bench";
        header.seed = kSeed;
        header.entries = PlayerPrefs::Entries();
        if (!recorder.Start(*scene.engine, ReplayPath(), header, IsBot, failure)) return 0;
    }
    const auto start = std::chrono::steady_clock::now();
    if (player)
        scene.host->RunUntil([&] { return scene.engine->quitRequested; }, kGameSeconds * 2);
    else
        scene.host->Step(kFrames);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (mode == Mode::Record && !recorder.Finish(*scene.engine)) failure = "not written";
    if (player) {
        player->Stop(*scene.engine);
        if (!player->divergence().empty()) failure = player->divergence();
    }
    return wall;
}

void Report(benchmark::State& state, Mode mode) {
    double wall = 0;
    std::string failure;
    for (auto _ : state) wall += Play(mode, failure);
    if (!failure.empty()) state.SkipWithError(failure.c_str());
    state.counters["us_per_frame"] =
        wall / (static_cast<double>(kFrames) * static_cast<double>(state.iterations())) * 1e6;
}

void BM_BotPlain(benchmark::State& state) {
    Report(state, Mode::Plain);
}
void BM_BotRecorded(benchmark::State& state) {
    Report(state, Mode::Record);
}
void BM_ReplayPlayedBack(benchmark::State& state) {
    Report(state, Mode::Play);
}
// The recorder's own share, apart from the noise of whole runs: one world hash of the run in
// full swing (taken every 600 frames), and one frame's record of step and input.
void BM_WorldHashOfARun(benchmark::State& state) {
    rb::bench::BenchScene scene("runblade-bench-replay", kSeed);
    scene.Store();
    scene.engine->LoadSceneNow("Game");
    rb::RunBot::Install();
    scene.host->Step(60 * 60);
    for (auto _ : state) benchmark::DoNotOptimize(WorldHash(*scene.engine, IsBot));
    state.counters["objects"] = static_cast<double>(scene.engine->objectCount());
}
BENCHMARK(BM_WorldHashOfARun)->Unit(benchmark::kMicrosecond);

void BM_RecordOneFrame(benchmark::State& state) {
    rb::ReplayWriter writer;
    std::string why;
    writer.Open(ReplayPath(), {}, why);
    std::vector<rb::ReplayEvent> none;
    for (auto _ : state) writer.Frame(1.0 / 60, none);
    writer.Finish(0, 0);
}
BENCHMARK(BM_RecordOneFrame);

BENCHMARK(BM_BotPlain)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BotRecorded)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReplayPlayedBack)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
