// The run's backdrop: the parallax step of its layers (BGUpdate with a lay of tiles every 21st
// step), and a frame of a quiet run (no waves) with the backdrop and without it, not drawn and
// drawn at 1280 x 720 by SDL's software renderer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/WriteJson.h"
#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/backend/SdlRenderer.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "scenes/Scenes.h"
#include "scenes/SortingLayers.h"
#include "stage/BGController.h"
#include "stage/BGUpdate.h"
#include "stage/EnemyManager.h"

using namespace eng;

namespace {

// The game scene, run a few seconds so the backdrop's window of tiles is full.
struct RunScene {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessHost> host;

    explicit RunScene(bool draw) {
        PlayerPrefs::UseBackend(std::make_unique<MemoryPrefs>());
        FakePlatform& platform = Platform::UseFake();
        const auto dir = std::filesystem::temp_directory_path() / "rb-bench-backdrop";
        std::filesystem::create_directories(dir);
        platform.dataFolder = dir.string() + "/";
        Platform::SetDataFolder(platform.dataFolder);
        Random::InitState(7);
        engine = std::make_unique<Engine>();
        host = std::make_unique<HeadlessHost>(*engine);
        if (draw) engine->Module<SdlRenderer>().OpenOffscreen();
        rb::RegisterScenes(*engine);
        rb::WriteJson::CreatePersistent();
        engine->LoadSceneNow("Game");
        // A quiet run: the girl runs on, no waves come and nothing ends the run.
        rb::EnemyManager::instance->stopSponEnemy = true;
        rb::InputMgr::instance->player->invincibility = true;
        host->RunSeconds(15);
    }
    ~RunScene() {
        host.reset();
        engine.reset();
        PlayerPrefs::Close();
        Platform::Reset();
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
