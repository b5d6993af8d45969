// The run's economy in a crowded moment: the game scene with 200 coins in play (thrown, landing,
// their magnet routines ticking) and 60 damage numbers rising and fading. It is the coins' and
// numbers' share of the crowded frame, whose whole budget (monsters and swords included) is 1 ms.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/ObjectPooler.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "scenes/EconomyParts.h"
#include "scenes/Scenes.h"
#include "stage/CoinControll.h"
#include "stage/DemageRecv.h"

using namespace eng;

namespace {

class CrowdedRun {
public:
    CrowdedRun(int coins, int numbers) : coins_(coins) {
        spdlog::set_level(spdlog::level::warn);
        AudioSystem::UseSilent();
        PlayerPrefs::UseBackend(std::make_unique<MemoryPrefs>());
        FakePlatform& platform = Platform::UseFake();
        platform.dataFolder =
            (std::filesystem::temp_directory_path() / "runblade-bench-coins").string() + "/";
        Platform::SetDataFolder(platform.dataFolder);
        engine_ = std::make_unique<Engine>();
        rb::RegisterScenes(*engine_);
        rb::WriteJson::CreatePersistent();
        engine_->LoadSceneNow("Game");
        host_ = std::make_unique<HeadlessHost>(*engine_);
        host_->Step();
        // She stands still, so the coins stay on the ground she stands on.
        rb::InputMgr::instance->player->speed = 0;
        gold_ = rb::GoldManager::instance;
        for (int i = 0; i < numbers; ++i)
            numbers_.push_back(rb::EconomyParts::MakeDamageLabel(&gold_->TextCanvas->transform())
                                   ->GetComponent<rb::DemageRecv>());
        Refill();
        host_->RunSeconds(0.5);
    }
    ~CrowdedRun() {
        host_.reset();
        engine_.reset();
        PlayerPrefs::Close();
        Platform::Reset();
    }

    // Throws coins until `coins` are in play and shows every damage number that was put away.
    void Refill() {
        const Vector3 girl = rb::InputMgr::instance->player->transform().position();
        int inPlay = 0;
        for (const auto& ref : gold_->coin01->pooledObjects)
            if (ref.Get() && ref->activeSelf()) ++inPlay;
        for (int i = inPlay; i < coins_; ++i) {
            GameObject* obj = gold_->coin01->GetPooledObject();
            obj->transform().SetPosition({girl.x + 5 + static_cast<float>(i % 20), girl.y + 4, 0});
            obj->SetActive(true);
            auto* coin = obj->GetComponent<rb::CoinControll>();
            coin->monGold = true;
            coin->ThrowCoin();
        }
        for (size_t i = 0; i < numbers_.size(); ++i) {
            rb::DemageRecv* n = numbers_[i];
            if (n->gameObject().activeSelf()) continue;
            n->transform().SetPosition({girl.x + 10 + static_cast<float>(i % 30), 12, 0});
            n->gameObject().SetActive(true);
            n->cri = i % 5 == 0;
            n->SetText(rb::GoldManager::GetGoldText(rb::BigInt(1234567) * static_cast<int>(i + 1)));
            n->DestroyWaitSec();
            n->CoinEffecCoButton();
        }
    }

    HeadlessHost& host() { return *host_; }

private:
    int coins_ = 0;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<HeadlessHost> host_;
    rb::GoldManager* gold_ = nullptr;
    std::vector<rb::DemageRecv*> numbers_;
};

void BM_CrowdedCoinsAndNumbers(benchmark::State& state) {
    CrowdedRun run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0) {
            state.PauseTiming();
            run.Refill();
            state.ResumeTiming();
        }
        run.host().Step();
    }
}
// {0, 0}: the game scene's own frame, for comparison.
BENCHMARK(BM_CrowdedCoinsAndNumbers)->Args({0, 0})->Args({200, 60})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
