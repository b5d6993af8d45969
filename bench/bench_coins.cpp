// The run's economy in a crowded moment: the game scene with 200 coins in play (thrown, landing,
// their magnet routines ticking) and 60 damage numbers rising and fading. It is the coins' and
// numbers' share of the crowded frame, whose whole budget (monsters and swords included) is 1 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchScene.h"
#include "core/ObjectPooler.h"
#include "economy/GoldManager.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "scenes/game/EconomyParts.h"
#include "stage/CoinControll.h"
#include "stage/DemageRecv.h"

using namespace eng;

namespace {

class CrowdedRun {
public:
    CrowdedRun(int coins, int numbers) : coins_(coins) {
        rb::bench::BenchScene::Store();
        scene_.Load("Game");
        // She stands still, so the coins stay on the ground she stands on.
        rb::InputMgr::instance->player->speed = 0;
        gold_ = rb::GoldManager::instance;
        for (int i = 0; i < numbers; ++i)
            numbers_.push_back(rb::EconomyParts::MakeDamageLabel(&gold_->TextCanvas->transform())
                                   ->GetComponent<rb::DemageRecv>());
        Refill();
        scene_.host->RunSeconds(0.5);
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

    HeadlessHost& host() { return *scene_.host; }

private:
    rb::bench::BenchScene scene_{"runblade-bench-coins"};
    int coins_ = 0;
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
