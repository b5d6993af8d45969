// The artifact screen: opening it from the home screen (the screen manager's opening rule, the
// detail panel showing the selected artifact, and the next frame; goal at most 1 ms), a full
// enhancement with its refresh (the price, the gold, the saved level, the panel, every slot, a
// lobby artifact repricing the shop and the quest counted; goal at most 1 ms), and the price of
// level 98 to 99 in exact big integers (goal at most 5 us).
#include <benchmark/benchmark.h>

#include "bench/BenchScene.h"
#include "core/SaveKeys.h"
#include "economy/GoldManager.h"
#include "economy/SkillMgr.h"
#include "lobby/UIManager.h"

using namespace eng;

namespace {

// A returning player past the tutorial with every artifact started and gold for a long while.
struct ArtifactLobby : rb::bench::BenchScene {
    ArtifactLobby() : BenchScene("rb-bench-artifacts", 20240601) {
        rb::WriteJson& store = Store();
        store.SetBigInt(rb::SaveKeys::FirstOpen, 9999);
        store.SetBigInt(rb::SaveKeys::FirstOpen01, 1);
        store.SetBigInt(rb::SaveKeys::TutoNum, 13);
        store.SetBigInt(rb::SaveKeys::StageLevel, 1);
        store.SetBigInt(rb::SaveKeys::StageLevelMax, 10);
        store.SetBigInt(rb::SaveKeys::NewWeaponId, 12);
        store.SetBigInt(rb::SaveKeys::Gold, rb::BigInt("1" + std::string(300, '0')));
        for (int i = 0; i < 20; ++i) store.SetBigInt(rb::SaveKeys::SkillLevel(i), 1);
        Load("Lobby");
        host->Step(60);  // the loading cover gone
    }
};

void BM_ArtifactScreenOpen(benchmark::State& state) {
    ArtifactLobby lobby;
    rb::UIManager& ui = *rb::UIManager::instance;
    int opened = 0;
    for (auto _ : state) {
        ui.SkillScreenOn();
        lobby.host->Step();
        state.PauseTiming();
        opened += ui.skillScreen->activeInHierarchy();
        ui.LobbyScreenOn();
        lobby.host->Step();
        state.ResumeTiming();
    }
    state.counters["opened"] = benchmark::Counter(opened, benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(lobby.engine->objectCount());
}
BENCHMARK(BM_ArtifactScreenOpen)->Unit(benchmark::kMicrosecond);

// Artifact 12, the one with the widest refresh: its enhancement also reprices the shop's rows.
void BM_ArtifactEnhanceWithRefresh(benchmark::State& state) {
    ArtifactLobby lobby;
    rb::UIManager::instance->SkillScreenOn();
    lobby.host->Step();
    rb::SkillMgr& m = *rb::SkillMgr::instance;
    m.SelectSkillButton(rb::SkillMgr::kArtifactDiscount);
    auto& entry = m.List[static_cast<size_t>(rb::SkillMgr::kArtifactDiscount)];
    for (auto _ : state) {
        m.EnchantSkillUp();
        state.PauseTiming();
        if (entry.level >= entry.levelMax) entry.level = 1;
        state.ResumeTiming();
    }
    state.counters["level"] = entry.level;
}
BENCHMARK(BM_ArtifactEnhanceWithRefresh)->Unit(benchmark::kMicrosecond);

void BM_BuyGoldSetLevel98(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rb::SkillMgr::BuyGoldSet(19, 98));
}
BENCHMARK(BM_BuyGoldSetLevel98)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
