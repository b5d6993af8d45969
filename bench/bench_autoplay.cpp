// A whole stage played by the run bot, headless: map 0 stage 1 of a fresh save from the first
// frame to the clear (tutorial, waves, boss). The figure that matters is game time over wall
// time; the goal is at least 2,000 times faster than real time, about 8.3 us of wall time per
// frame of 1/60 s. Single thread, nothing drawn.
//
// BM_AutoplayFirstStageBox2DStep plays the same stage with the physics world timing Box2D's own
// step: the part of each frame that is the physics library's, whatever the engine and the game
// around it cost (the bound on the first figure while Box2D steps at 0.02 s).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchScene.h"
#include "bot/RunBot.h"
#include "engine/physics/PhysicsWorld.h"

using namespace eng;

namespace {

constexpr double kGiveUpSeconds = 1800;  // game seconds: a stage the bot cannot clear
constexpr double kFrameSeconds = 1.0 / 60;

struct Played {
    double game = 0, wall = 0, box2d = 0;
    int64_t box2dSteps = 0;
    int clears = 0;
};

void PlayFirstStage(uint64_t seed, bool timeBox2D, Played& sum) {
    rb::bench::BenchScene scene("runblade-bench-autoplay", seed);
    scene.Store();
    scene.engine->LoadSceneNow("Game");
    rb::RunBot* bot = rb::RunBot::Install();
    PhysicsWorld& physics = scene.engine->Module<PhysicsWorld>();
    physics.SetStepTiming(timeBox2D);
    const double box2dBefore = physics.stepSeconds();
    const int64_t stepsBefore = physics.box2dSteps();
    const auto start = std::chrono::steady_clock::now();
    scene.host->RunUntil([bot] { return bot->report().stagesCleared > 0; }, kGiveUpSeconds);
    sum.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sum.game += bot->report().gameSeconds;
    sum.clears += bot->report().stagesCleared;
    sum.box2d += physics.stepSeconds() - box2dBefore;
    sum.box2dSteps += physics.box2dSteps() - stepsBefore;
}

void BM_AutoplayFirstStage(benchmark::State& state) {
    Played p;
    for (auto _ : state) PlayFirstStage(7 + static_cast<uint64_t>(p.clears), false, p);
    const double frames = p.game / kFrameSeconds;
    state.counters["game_s"] = p.game / static_cast<double>(state.iterations());
    state.counters["x_real_time"] = p.wall > 0 ? p.game / p.wall : 0;
    state.counters["us_per_frame"] = frames > 0 ? p.wall / frames * 1e6 : 0;
    state.counters["cleared"] = p.clears;
}
BENCHMARK(BM_AutoplayFirstStage)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AutoplayFirstStageBox2DStep(benchmark::State& state) {
    Played p;
    for (auto _ : state) PlayFirstStage(7 + static_cast<uint64_t>(p.clears), true, p);
    const double frames = p.game / kFrameSeconds;
    state.counters["us_per_frame"] = frames > 0 ? p.wall / frames * 1e6 : 0;
    state.counters["box2d_us_per_frame"] = frames > 0 ? p.box2d / frames * 1e6 : 0;
    state.counters["box2d_share"] = p.wall > 0 ? p.box2d / p.wall : 0;
    state.counters["box2d_steps_per_frame"] =
        frames > 0 ? static_cast<double>(p.box2dSteps) / frames : 0;
    state.counters["cleared"] = p.clears;
}
BENCHMARK(BM_AutoplayFirstStageBox2DStep)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
