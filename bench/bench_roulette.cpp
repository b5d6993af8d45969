// The roulette: one frame drawn at 1280 x 720 by SDL's software renderer while the wheel turns
// (its rim, six turned pieces and lines, pictures and labels; goal at most 8 ms).
#include <benchmark/benchmark.h>

#include "bench/BenchScene.h"
#include "core/SaveKeys.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "lobby/UIManager.h"
#include "rewards/Roulette.h"
#include "rewards/RouletteManager.h"

using namespace eng;

namespace {

struct Lobby : rb::bench::BenchScene {
    // The entries go into the store before Load, so the lobby is built with them already in place.
    Lobby() : BenchScene("rb-bench-roulette", 20240601) {
        rb::WriteJson& store = Store();
        store.SetBigInt(rb::SaveKeys::FirstOpen, 9999);
        store.SetBigInt(rb::SaveKeys::TutoNum, 13);
        store.SetBigInt(rb::SaveKeys::Sapphire, 1'000'000);
        Load("Lobby");
    }
};

void BM_RouletteDrawnFrameWhileSpinning(benchmark::State& state) {
    Lobby lobby;
    SdlRenderer& renderer = lobby.engine->Module<SdlRenderer>();
    if (!renderer.OpenOffscreen({.width = 1280, .height = 720})) {
        state.SkipWithError("no software renderer");
        return;
    }
    rb::UIManager::instance->OpeningScreenOff();
    rb::UIManager::instance->RoulletteScreenOn();
    // These 30 frames run outside the timed loop, which keeps the cost of first showing the screen
    // out of the result.
    lobby.host->Step(30);
    rb::RouletteManager* m = rb::RouletteManager::instance;
    rb::Roulette* wheel = m->roulette.Get();
    int spinning = 0;
    for (auto _ : state) {
        // True on the first pass and whenever a spin has ended. A reward screen still showing is
        // claimed before the next press, and this restart work counts towards the measured time.
        if (!wheel->isSpinning) {
            if (m->rouletteRwScreen->activeSelf()) m->GetReward();
            m->buttonSpin->Press();
        }
        // Read after the press and before the step, adding 1 for an iteration that enters its
        // frame with the wheel turning.
        spinning += wheel->isSpinning;
        lobby.host->Step();
    }
    // kAvgIterations divides the sum by the iteration count: 450 turning frames out of 500 report
    // 0.9, and 1 means the wheel turned throughout.
    state.counters["spinning"] = benchmark::Counter(spinning, benchmark::Counter::kAvgIterations);
    state.counters["sprites"] = renderer.stats().images;
}
BENCHMARK(BM_RouletteDrawnFrameWhileSpinning)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
