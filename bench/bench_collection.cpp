// The sword collection in the lobby of a returning player (twelve swords in the grid, the shop's
// 58 rows built): building the lobby, and one frame drawn at 1280 x 720 by SDL's software renderer
// while a sword is dragged across the grid (goal: at most 8 ms a frame, rendering included).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "collection/DragAndDrop.h"
#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/FakePlatform.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/RectTransform.h"
#include "lobby/UIManager.h"
#include "scenes/Scenes.h"

using namespace eng;

namespace {

struct Collection {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessHost> host;

    Collection() {
        PlayerPrefs::UseBackend(std::make_unique<MemoryPrefs>());
        FakePlatform& platform = Platform::UseFake();
        const auto dir = std::filesystem::temp_directory_path() / "rb-bench-collection";
        std::filesystem::create_directories(dir);
        platform.dataFolder = dir.string() + "/";
        Platform::SetDataFolder(platform.dataFolder);
        Random::InitState(20240601);
        engine = std::make_unique<Engine>();
        host = std::make_unique<HeadlessHost>(*engine);
        rb::RegisterScenes(*engine);
        rb::WriteJson* store = rb::WriteJson::CreatePersistent();
        using namespace rb::SaveKeys;
        for (auto [key, value] : {std::pair{FirstOpen, 9999},
                                  {FirstOpen01, 1},
                                  {MaxWeaponNum, 9999},
                                  {MaxWeaponSlot, 9999},
                                  {TutoNum, 13},
                                  {NewWeaponId, 20}})
            store->SetBigInt(key, value);
        for (int i = 0; i < 18; ++i) store->SetBigInt(ItemSlot(i), i < 12 ? i + 4 : 9999);
        engine->LoadSceneNow("Lobby");
        host->RunSeconds(0.2);
    }
    ~Collection() {
        host.reset();
        engine.reset();
        PlayerPrefs::Close();
        Platform::Reset();
    }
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
    c.host->Step();
    float t = 0;
    for (auto _ : state) {
        t = t >= 1 ? 0 : t + 0.02f;
        c.host->PointerMove(from + (to - from) * t);
        c.host->Step();
    }
    if (!rb::WeaponShopManager::instance->itemSlots[0]->draging)
        state.SkipWithError("the sword was not dragged");
    c.host->PointerUp(from);
    state.counters["sprites"] = renderer.stats().sprites;
    state.counters["texts"] = renderer.stats().texts;
}
BENCHMARK(BM_CollectionDrawnFrameDraggingASword)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
