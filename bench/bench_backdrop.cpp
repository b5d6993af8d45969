// The run's backdrop: the parallax step of its layers (BGUpdate with a lay of tiles every 21st
// step), and a frame of a quiet run (no waves) with the backdrop and without it, not drawn and
// drawn at 1280 x 720 by SDL's software renderer.
#include <benchmark/benchmark.h>

#include "bench/BenchScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/backend/SdlRenderer.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "scenes/SortingLayers.h"
#include "stage/BGController.h"
#include "stage/BGUpdate.h"
#include "stage/EnemyManager.h"

using namespace eng;

namespace {

// The game scene, run a few seconds so the backdrop's window of tiles is full.
struct RunScene : rb::bench::BenchScene {
    explicit RunScene(bool draw) : BenchScene("rb-bench-backdrop") {
        if (draw) engine->Module<SdlRenderer>().OpenOffscreen();
        Store();
        engine->LoadSceneNow("Game");
        // A quiet run: the girl runs on, no waves come and nothing ends the run.
        rb::EnemyManager::instance->stopSponEnemy = true;
        rb::InputMgr::instance->player->invincibility = true;
        host->RunSeconds(15);
    }
};

// Switches the backdrop on or off: its controller and parallax, and every backdrop sprite of the
// scene (the layers and the sun or moon).
void ShowBackdrop(Engine& engine, bool shown) {
    for (Component* c : rb::BGController::instance->gameObject().GetComponents<Component>())
        c->SetEnabled(shown);
    for (GameObject* root : engine.roots())
        for (SpriteRenderer* r : root->GetComponentsInChildren<SpriteRenderer>(true))
            if (r->sortingLayer == rb::SortingLayers::kBackdrop) r->SetEnabled(shown);
}

}  // namespace

static void BM_BackdropParallaxStep(benchmark::State& state) {
    RunScene run(false);
    rb::BGUpdate* update = rb::BGController::instance->GetComponent<rb::BGUpdate>();
    for (auto _ : state) update->FixedUpdate();
    size_t tiles = 0;
    for (const auto& layer : rb::BGController::instance->bgLists)
        tiles += layer.backgroundList.size();
    state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(BM_BackdropParallaxStep)->Unit(benchmark::kNanosecond);

static void BM_RunFrame(benchmark::State& state) {
    const bool backdrop = state.range(0) != 0;
    RunScene run(false);
    ShowBackdrop(*run.engine, backdrop);
    for (auto _ : state) run.host->Step();
    state.SetLabel(backdrop ? "backdrop on" : "backdrop off");
}
BENCHMARK(BM_RunFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

static void BM_RunFrameDrawn(benchmark::State& state) {
    const bool backdrop = state.range(0) != 0;
    RunScene run(true);
    ShowBackdrop(*run.engine, backdrop);
    for (auto _ : state) run.host->Step();
    state.SetLabel(backdrop ? "backdrop on" : "backdrop off");
}
BENCHMARK(BM_RunFrameDrawn)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
