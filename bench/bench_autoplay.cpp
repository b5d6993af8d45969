// A whole stage played by the run bot, headless: map 0 stage 1 of a fresh save from the first
// frame to the clear (tutorial, waves, boss). The figure that matters is game time over wall
// time; the goal is at least 2,000 times faster than real time. Single thread, nothing drawn.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/RunBot.h"
#include "core/WriteJson.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "scenes/Scenes.h"

using namespace eng;

namespace {

constexpr double kGiveUpSeconds = 1800;  // game seconds: a stage the bot cannot clear

void BM_AutoplayFirstStage(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    AudioSystem::UseSilent();
    double game = 0, wall = 0;
    int clears = 0;
    for (auto _ : state) {
        PlayerPrefs::UseBackend(std::make_unique<MemoryPrefs>());
        FakePlatform& platform = Platform::UseFake();
        platform.dataFolder =
            (std::filesystem::temp_directory_path() / "runblade-bench-autoplay").string() + "/";
        Platform::SetDataFolder(platform.dataFolder);
        Random::InitState(7 + static_cast<uint64_t>(clears));
        {
            Engine engine;
            rb::RegisterScenes(engine);
            rb::WriteJson::CreatePersistent();
            engine.LoadSceneNow("Game");
            rb::RunBot* bot = rb::RunBot::Install();
            HeadlessHost host(engine);
            const auto start = std::chrono::steady_clock::now();
            host.RunUntil([bot] { return bot->report().stagesCleared > 0; }, kGiveUpSeconds);
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            game += bot->report().gameSeconds;
            clears += bot->report().stagesCleared;
        }
        PlayerPrefs::Close();
        Platform::Reset();
    }
    state.counters["game_s"] = game / static_cast<double>(state.iterations());
    state.counters["x_real_time"] = wall > 0 ? game / wall : 0;
    state.counters["cleared"] = clears;
}
BENCHMARK(BM_AutoplayFirstStage)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
