// A whole stage played by the run bot, headless: map 0 stage 1 of a fresh save from the first
// frame to the clear (tutorial, waves, boss). The figure that matters is game time over wall
// time; the goal is at least 2,000 times faster than real time. Single thread, nothing drawn.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/RunBot.h"
#include "bench/BenchScene.h"

using namespace eng;

namespace {

constexpr double kGiveUpSeconds = 1800;  // game seconds: a stage the bot cannot clear

void BM_AutoplayFirstStage(benchmark::State& state) {
    double game = 0, wall = 0;
    int clears = 0;
    for (auto _ : state) {
        rb::bench::BenchScene scene("runblade-bench-autoplay", 7 + static_cast<uint64_t>(clears));
        scene.Store();
        scene.engine->LoadSceneNow("Game");
        rb::RunBot* bot = rb::RunBot::Install();
        const auto start = std::chrono::steady_clock::now();
        scene.host->RunUntil([bot] { return bot->report().stagesCleared > 0; }, kGiveUpSeconds);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game += bot->report().gameSeconds;
        clears += bot->report().stagesCleared;
    }
    state.counters["game_s"] = game / static_cast<double>(state.iterations());
    state.counters["x_real_time"] = wall > 0 ? game / wall : 0;
    state.counters["cleared"] = clears;
}
BENCHMARK(BM_AutoplayFirstStage)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
