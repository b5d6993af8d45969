// A crowded frame of the run: the real game scene with 100 monsters on the stage (flyers steering,
// walkers on the ground, all fighting the girl), 200 coins flying and resting, 60 damage numbers
// rising and 10 flying swords circling her, physics included. Goal: at most 1 ms per update.
//
// Coins are the game's own (thrown from the gold manager's pools as killed monsters throw them,
// topped up to 200 as the girl collects some) and the flying swords too (ten extra swords of hers,
// made durable so that they stay in the air).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/BenchScene.h"
#include "core/LoadinManager.h"
#include "core/ObjectPooler.h"
#include "core/PhysicsLayers.h"
#include "economy/GoldManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "stage/BulletManager.h"
#include "stage/EnemyController.h"
#include "stage/EnemyFeedback.h"
#include "stage/EnemyManager.h"

using namespace eng;
using namespace rb;

namespace {

constexpr int kCoins = 200;

// Throws coins from the pools until `count` are in play around x.
void TopUpCoins(float x, int count) {
    GoldManager* gold = GoldManager::instance;
    int live = 0;
    for (ObjectPooler* pool : {gold->coin01.Get(), gold->coin02.Get()})
        for (const auto& ref : pool->pooledObjects)
            if (ref.Get() && ref->activeInHierarchy()) ++live;
    for (int i = live; i < count; ++i)
        EnemyFeedback::ThrowCoin(i % 3 == 0, {x + 4 + static_cast<float>(i % 40), 5.0f + i % 5, 0},
                                 i % 3 == 0);
}

struct CrowdedRun : bench::BenchScene {
    CrowdedRun() : BenchScene("rb-bench-fight") {
        WriteJson& store = Store();
        store.SetBigInt("stageLevel", 3);
        store.SetBigInt("stageLevelMax", 3);
        Load("Game");

        EnemyManager& m = *EnemyManager::instance;
        PlayerController& girl = *InputMgr::instance->player.Get();
        m.StopAllRoutines();
        m.stopSponEnemy = true;
        girl.invincibility = true;
        const float x = girl.transform().position().x;

        for (int i = 0; i < 100; ++i) {
            const bool fly = i % 2 == 0;
            auto& pools = fly ? m.flyMonsters : m.groMonsters;
            GameObject* obj = pools[static_cast<size_t>(i) % pools.size()]->GetPooledObject();
            auto* e = obj->GetComponent<EnemyController>();
            e->nomalMon = true;
            e->hp = BigInt("1000000000000");  // they fight for the whole measurement
            m.EnemySet(*e, *obj, x - 50 + static_cast<float>(i % 25) * 2.5f, 0, fly ? 2.0f : 3.0f,
                       false, fly);
        }
        TopUpCoins(x, kCoins);
        for (int i = 0; i < 60; ++i)
            EnemyFeedback::ShowNumber(m.demageObj01,
                                      {x + static_cast<float>(i % 20), 10.0f + i % 3, 0}, "1.23 K",
                                      i % 4 == 0);
        // Ten of her flying swords, durable enough to stay in the air for the whole measurement.
        LoadinManager::instance->f_Durability_Recv = 1000000;
        BulletManager::instance->bulletListCount = 10;
        girl.WeaponAdd(10);
        girl.speed = 0;  // the crowd stays around her
        host->Step(10);
    }
};

void BM_CrowdedRunFrame(benchmark::State& state) {
    CrowdedRun run;
    for (auto _ : state) {
        run.host->Step();
        // Damage numbers last 0.6 s: keep 60 of them on the stage.
        if (run.engine->time().frameCount % 36 == 0) {
            EnemyManager& m = *EnemyManager::instance;
            TopUpCoins(InputMgr::instance->player->transform().position().x, kCoins);
            for (int i = 0; i < 60; ++i)
                EnemyFeedback::ShowNumber(m.demageObj01, {static_cast<float>(i % 20), 10, 0}, "12",
                                          false);
        }
    }
    state.counters["monsters"] = static_cast<double>(EnemyManager::instance->enemyList.size());
    int coins = 0;
    for (ObjectPooler* pool :
         {GoldManager::instance->coin01.Get(), GoldManager::instance->coin02.Get()})
        for (const auto& ref : pool->pooledObjects) coins += ref.Get() && ref->activeInHierarchy();
    state.counters["coins"] = coins;
    state.counters["swords"] = static_cast<double>(BulletManager::instance->bulletList.size());
}
BENCHMARK(BM_CrowdedRunFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The next stage: the game scene loaded again over itself, up to its first frame (every pool
// filled, the start sequence run).
void BM_NextStageLoad(benchmark::State& state) {
    CrowdedRun run;
    for (auto _ : state) {
        run.engine->LoadSceneNow("Game");
        run.host->Step();
    }
    state.counters["objects"] = static_cast<double>(run.engine->objectCount());
}
BENCHMARK(BM_NextStageLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
