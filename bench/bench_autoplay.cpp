// A whole stage played by the run bot, headless: map 0 stage 1 of a fresh save from the first
// frame to the clear (tutorial, waves, boss). The figure that matters is game time over wall
// time; the goal is at least 2,000 times faster than real time, about 8.3 us of wall time per
// frame of 1/60 s. Single thread, nothing drawn.
//
// BM_AutoplayFirstStageBox2DStep plays the same stage with the physics world timing Box2D's own
// step: the part of each frame that is the physics library's, whatever the engine and the game
// around it cost (the bound on the first figure while Box2D steps at 0.02 s).
//
// BM_AutoplayFirstStageAllocations counts the heap allocations of each frame of the same play,
// bot included (operator new is replaced in this program; the count is kept only while a frame
// of the stage runs): their mean, 99th percentile, most and the share of frames that make none.
// The scene's first frame, which starts every component and fills the pools, is the load's and
// is counted apart (`allocs_start`).
//
// BM_AutoplayLongAllocations counts the same over 600 s of play from a fresh save, lobby visits
// included and counted apart.
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchScene.h"
#include "bot/RunBot.h"
#include "engine/core/EngineModule.h"
#include "engine/physics/PhysicsWorld.h"

using namespace eng;

namespace {

std::atomic<uint64_t> g_allocations{0};
// RUNBLADE_ALLOC_STACKS=1 prints the stack of every allocation of a steady frame to stderr, to
// find each one at its cause (addr2line the offsets).
std::atomic<bool> g_tracing{false};
thread_local bool t_inTrace = false;
// Only the thread that plays is counted (art painted on a worker thread is not a frame's).
thread_local bool t_counted = false;

// Ends a frame's stacks in the trace; a load frame's are marked to be left out.
void MarkTraceFrame(bool load) {
    const char* mark = load ? "==load\n" : "==frame\n";
    [[maybe_unused]] const ssize_t w = write(STDERR_FILENO, mark, load ? 7 : 8);
}

constexpr double kGiveUpSeconds = 1800;  // game seconds: a stage the bot cannot clear
constexpr double kFrameSeconds = 1.0 / 60;

struct Played {
    double game = 0, wall = 0, box2d = 0;
    int64_t box2dSteps = 0, continuousSteps = 0;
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
    const int64_t continuousBefore = physics.continuousSteps();
    const auto start = std::chrono::steady_clock::now();
    scene.host->RunUntil([bot] { return bot->report().stagesCleared > 0; }, kGiveUpSeconds);
    sum.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sum.game += bot->report().gameSeconds;
    sum.clears += bot->report().stagesCleared;
    sum.box2d += physics.stepSeconds() - box2dBefore;
    sum.box2dSteps += physics.box2dSteps() - stepsBefore;
    sum.continuousSteps += physics.continuousSteps() - continuousBefore;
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
    // The share of Box2D steps that needed time of impact.
    state.counters["toi_share"] = p.box2dSteps > 0 ? static_cast<double>(p.continuousSteps) /
                                                         static_cast<double>(p.box2dSteps)
                                                   : 0;
    state.counters["cleared"] = p.clears;
}
BENCHMARK(BM_AutoplayFirstStageBox2DStep)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AutoplayFirstStageAllocations(benchmark::State& state) {
    std::vector<uint64_t> perFrame;
    uint64_t atStart = 0;
    int clears = 0;
    for (auto _ : state) {
        rb::bench::BenchScene scene("runblade-bench-autoplay", 7 + static_cast<uint64_t>(clears));
        scene.Store();
        scene.engine->LoadSceneNow("Game");
        rb::RunBot* bot = rb::RunBot::Install();
        perFrame.reserve(perFrame.size() + 8000);
        uint64_t last = g_allocations.load();
        int frame = 0;
        const bool traceStacks = std::getenv("RUNBLADE_ALLOC_STACKS") != nullptr;
        if (traceStacks) {
            void* warm[4];
            backtrace(warm, 4);  // loads the unwinder before the first traced frame
        }
        scene.host->RunUntil(
            [&] {
                g_tracing = false;
                const uint64_t now = g_allocations.load();
                if (frame == 1) atStart += now - last;
                if (frame > 1) perFrame.push_back(now - last);
                ++frame;
                last = g_allocations.load();  // the vector's own growth is not the frame's
                g_tracing = traceStacks && frame > 1;
                return bot->report().stagesCleared > 0;
            },
            kGiveUpSeconds);
        g_tracing = false;
        clears += bot->report().stagesCleared;
    }
    std::vector<uint64_t> sorted = perFrame;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (uint64_t n : sorted) sum += static_cast<double>(n);
    const size_t n = sorted.size();
    state.counters["frames"] = static_cast<double>(n);
    state.counters["allocs_mean"] = n ? sum / static_cast<double>(n) : 0;
    state.counters["allocs_p50"] = n ? static_cast<double>(sorted[n / 2]) : 0;
    state.counters["allocs_p99"] = n ? static_cast<double>(sorted[n * 99 / 100]) : 0;
    state.counters["allocs_max"] = n ? static_cast<double>(sorted.back()) : 0;
    state.counters["allocs_start"] =
        static_cast<double>(atStart) / static_cast<double>(state.iterations());
    state.counters["frames_without"] =
        n ? static_cast<double>(std::count(sorted.begin(), sorted.end(), 0u)) /
                static_cast<double>(n)
          : 0;
    state.counters["cleared"] = clears;
}
BENCHMARK(BM_AutoplayFirstStageAllocations)->Unit(benchmark::kMillisecond)->Iterations(3);

// Longer play from a fresh save: 600 s of game time from start-up, the bot going through the
// lobby between runs. A scene's first two frames (the load, then its Starts) are counted apart,
// and the lobby's (with the title's) apart from the run's.
struct SteadyCount {
    uint64_t frames = 0, framesWith = 0, total = 0, most = 0;
    void Add(uint64_t n) {
        ++frames;
        total += n;
        if (n > 0) ++framesWith;
        most = std::max(most, n);
    }
};

// Counts scene loads, a stage that starts again in the same scene included.
struct LoadWatch : EngineModule {
    int loads = 0;
    void OnSceneUnloaded() override { ++loads; }
};

void BM_AutoplayLongAllocations(benchmark::State& state) {
    constexpr double kPlaySeconds = 600;
    SteadyCount run, lobby;
    uint64_t loadFrames = 0, loadAllocs = 0;
    uint64_t seed = 3;
    for (auto _ : state) {
        rb::bench::BenchScene scene("runblade-bench-autoplay", seed);
        seed += 5;
        scene.Store();
        scene.engine->LoadSceneNow("Start");
        rb::RunBot::Install();
        const bool traceStacks = std::getenv("RUNBLADE_ALLOC_STACKS") != nullptr;
        const LoadWatch& watch = scene.engine->Module<LoadWatch>();
        int loadsBefore = watch.loads;
        int sinceLoad = 0;
        uint64_t last = g_allocations.load();
        scene.host->RunUntil(
            [&] {
                g_tracing = false;
                const uint64_t n = g_allocations.load() - last;
                if (watch.loads != loadsBefore) {
                    loadsBefore = watch.loads;
                    sinceLoad = 0;
                }
                if (traceStacks) MarkTraceFrame(sinceLoad < 2);
                if (sinceLoad < 2) {
                    ++loadFrames;
                    loadAllocs += n;
                } else {
                    (scene.engine->activeSceneName() == "Game" ? run : lobby).Add(n);
                }
                ++sinceLoad;
                last = g_allocations.load();
                g_tracing = traceStacks;
                return false;
            },
            kPlaySeconds);
        g_tracing = false;
    }
    for (auto [name, c] : {std::pair{"run", &run}, std::pair{"lobby", &lobby}}) {
        const std::string n(name);
        state.counters[n + "_frames"] = static_cast<double>(c->frames);
        state.counters[n + "_allocs_mean"] =
            c->frames ? static_cast<double>(c->total) / static_cast<double>(c->frames) : 0;
        state.counters[n + "_allocs_max"] = static_cast<double>(c->most);
        state.counters[n + "_frames_with"] = static_cast<double>(c->framesWith);
    }
    state.counters["load_frames"] = static_cast<double>(loadFrames);
    state.counters["load_allocs"] = static_cast<double>(loadAllocs);
}
BENCHMARK(BM_AutoplayLongAllocations)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

// GCC cannot see that the replaced operator new below hands out malloc memory.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    if (t_counted) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (t_counted && g_tracing.load(std::memory_order_relaxed) && !t_inTrace) {
        t_inTrace = true;
        void* frames[40];
        const int depth = backtrace(frames, 40);
        backtrace_symbols_fd(frames, depth, STDERR_FILENO);
        [[maybe_unused]] const ssize_t w = write(STDERR_FILENO, "--\n", 3);
        t_inTrace = false;
    }
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return ::operator new(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

int main(int argc, char** argv) {
    t_counted = true;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
