// The sword collection in the lobby of a returning player (twelve swords in the grid, the shop's
// 58 rows built): building the lobby, and one frame drawn at 1280 x 720 by SDL's software renderer
// while a sword is dragged across the grid (goal: at most 8 ms a frame, rendering included).
#include <benchmark/benchmark.h>

#include "bench/BenchScene.h"
#include "collection/DragAndDrop.h"
#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/RectTransform.h"
#include "lobby/UIManager.h"

using namespace eng;

namespace {

// The save is filled before the lobby loads, so the scene is built from these values; the short
// run afterwards lets its first frames pass before a benchmark starts.
struct Collection : rb::bench::BenchScene {
    Collection() : BenchScene("rb-bench-collection", 20240601) {
        rb::WriteJson& store = Store();
        using namespace rb::SaveKeys;
        for (auto [key, value] : {std::pair{FirstOpen, 9999},
                                  {FirstOpen01, 1},
                                  {MaxWeaponNum, 9999},
                                  {MaxWeaponSlot, 9999},
                                  {TutoNum, 13},
                                  {NewWeaponId, 20}})
            store.SetBigInt(key, value);
        // Slots 0 to 11 get ids 4 to 15; slots 12 to 17 get 9999, which leaves them empty.
        for (int i = 0; i < 18; ++i) store.SetBigInt(ItemSlot(i), i < 12 ? i + 4 : 9999);
        engine->LoadSceneNow("Lobby");
        host->RunSeconds(0.2);
    }
    // Measures the slot's parent, the cell, and not the item itself, which is the part that gets
    // dragged. Needs a loaded lobby.
    static Vector2 CellCentre(int slot) {
        const auto* cell = rb::WeaponShopManager::instance->itemSlots[static_cast<size_t>(slot)]
                               ->transform()
                               .parent()
                               ->gameObject()
                               .GetComponent<RectTransform>();
        const Rect r = cell->CanvasRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
};

void BM_CollectionLobbyBuild(benchmark::State& state) {
    Collection c;
    // The constructor has already loaded the lobby once, so each timed pass replaces a standing
    // scene and runs its first frame.
    for (auto _ : state) {
        c.engine->LoadSceneNow("Lobby");
        c.host->Step();
    }
    state.counters["objects"] = static_cast<double>(c.engine->objectCount());
}
BENCHMARK(BM_CollectionLobbyBuild)->Unit(benchmark::kMillisecond);

void BM_CollectionDrawnFrameDraggingASword(benchmark::State& state) {
    Collection c;
    SdlRenderer& renderer = c.engine->Module<SdlRenderer>();
    if (!renderer.OpenOffscreen({.width = 1280, .height = 720})) {
        state.SkipWithError("no software renderer");
        return;
    }
    rb::UIManager::instance->WeaponMergeScreenOn();
    c.host->Step(30);  // textures uploaded, texts rasterised
    const Vector2 from = Collection::CellCentre(0), to = Collection::CellCentre(11);
    c.host->PointerDown(from);
    // The press gets a frame of its own before the first move.
    c.host->Step();
    float t = 0;
    for (auto _ : state) {
        // Grows by 0.02 a frame, so one sweep from slot 0 to slot 11 takes about fifty frames;
        // then the pointer jumps back to the start.
        t = t >= 1 ? 0 : t + 0.02f;
        c.host->PointerMove(from + (to - from) * t);
        c.host->Step();
    }
    // Checked while the pointer is still down, before the release can end the drag; without a drag
    // the timing would describe an idle grid.
    if (!rb::WeaponShopManager::instance->itemSlots[0]->draging)
        state.SkipWithError("the sword was not dragged");
    c.host->PointerUp(from);
    state.counters["sprites"] = renderer.stats().sprites;
    state.counters["texts"] = renderer.stats().texts;
}
BENCHMARK(BM_CollectionDrawnFrameDraggingASword)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
