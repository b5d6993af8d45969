// The lobby: building the whole scene (every screen, the girl, the backdrop, the managers' start
// and its first frame; goal at most 20 ms), and one frame drawn at 1280 x 720 by SDL's software
// renderer with the sword collection open while a sword is dragged across the full grid (goal at
// most 8 ms).
#include <benchmark/benchmark.h>

#include "bench/BenchScene.h"
#include "collection/DragAndDrop.h"
#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "lobby/UIManager.h"

using namespace eng;

namespace {

// A returning player past the tutorial with twelve swords in the grid.
struct Lobby : rb::bench::BenchScene {
    Lobby() : BenchScene("rb-bench-lobby", 20240601) {
        rb::WriteJson& store = Store();
        store.SetBigInt(rb::SaveKeys::FirstOpen, 9999);
        store.SetBigInt(rb::SaveKeys::FirstOpen01, 1);
        store.SetBigInt(rb::SaveKeys::TutoNum, 13);
        store.SetBigInt(rb::SaveKeys::NewWeaponId, 12);
        for (int i = 0; i < 18; ++i) store.SetBigInt(rb::SaveKeys::ItemSlot(i), i < 12 ? i : 9999);
        Load("Lobby");  // paints the art and fills the tables once
    }
};

void BM_LobbyBuild(benchmark::State& state) {
    Lobby lobby;
    for (auto _ : state) {
        lobby.engine->LoadSceneNow("Lobby");
        lobby.host->Step();
    }
    state.counters["objects"] = static_cast<double>(lobby.engine->objectCount());
}
BENCHMARK(BM_LobbyBuild)->Unit(benchmark::kMillisecond);

void BM_LobbyDrawnFrameWhileDragging(benchmark::State& state) {
    Lobby lobby;
    SdlRenderer& renderer = lobby.engine->Module<SdlRenderer>();
    if (!renderer.OpenOffscreen({.width = 1280, .height = 720})) {
        state.SkipWithError("no software renderer");
        return;
    }
    rb::UIManager::instance->OpeningScreenOff();  // a first launch's story, closed by the player
    rb::UIManager::instance->WeaponMergeScreenOn();
    lobby.host->Step(30);  // textures uploaded, texts rasterised
    // Sword 0 picked up from its slot and carried to and fro over the grid, never dropped.
    const rb::WeaponShopManager* shop = rb::WeaponShopManager::instance;
    const Rect first = shop->itemSlots[0]->GetComponent<RectTransform>()->CanvasRect();
    const Vector2 from{first.x + first.w / 2, first.y + first.h / 2};
    lobby.host->PointerDown(from);
    float dx = 0, step = 6;
    for (auto _ : state) {
        if (dx > 640 || dx < 0) step = -step;
        dx += step;
        lobby.host->PointerMove({from.x + dx, from.y - dx / 4});
        lobby.host->Step();
    }
    lobby.host->PointerUp(from);
    state.counters["dragging"] = EventSystem::Get().isDragging();
    state.counters["sprites"] = renderer.stats().sprites;
    state.counters["texts"] = renderer.stats().texts;
}
BENCHMARK(BM_LobbyDrawnFrameWhileDragging)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
