// The animation system's share of a played stage: map 0 stage 1 of a fresh save autoplayed by
// the run bot from the first frame to the clear, headless, with the wall time inside
// AnimationSystem::OnAnimate kept apart (every animator advanced, its events fired and its pose
// applied: the girl's rig, the monsters' and coins' strips, effects, numbers).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchScene.h"
#include "bot/RunBot.h"
#include "engine/render/AnimationSystem.h"

using namespace eng;

namespace {

constexpr double kGiveUpSeconds = 1800;  // game seconds: a stage the bot cannot clear
constexpr double kFrameSeconds = 1.0 / 60;

void BM_AutoplayFirstStageAnimation(benchmark::State& state) {
    double game = 0, wall = 0, animate = 0;
    int clears = 0;
    for (auto _ : state) {
        rb::bench::BenchScene scene("runblade-bench-animation", 7 + static_cast<uint64_t>(clears));
        scene.Store();
        scene.engine->LoadSceneNow("Game");
        rb::RunBot* bot = rb::RunBot::Install();
        AnimationSystem& animation = AnimationSystem::Get();
        animation.SetTiming(true);
        const auto start = std::chrono::steady_clock::now();
        scene.host->RunUntil([bot] { return bot->report().stagesCleared > 0; }, kGiveUpSeconds);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        animate += animation.animateSeconds();
        game += bot->report().gameSeconds;
        clears += bot->report().stagesCleared;
    }
    const double frames = game / kFrameSeconds;
    state.counters["us_per_frame"] = frames > 0 ? wall / frames * 1e6 : 0;
    state.counters["animate_us_per_frame"] = frames > 0 ? animate / frames * 1e6 : 0;
    state.counters["animate_share"] = wall > 0 ? animate / wall : 0;
    state.counters["cleared"] = clears;
}
BENCHMARK(BM_AutoplayFirstStageAnimation)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
