// A crowded frame of the run: the real game scene with 100 monsters on the stage (flyers steering,
// walkers on the ground, all fighting the girl), 200 coins flying and resting, 60 damage numbers
// rising and 10 flying swords circling her, physics included. Goal: at most 1 ms per update.
//
// The coins and flying swords are stand-ins of the same build as the game's (a body, a trigger on
// the layer the game gives them, a sprite, a component moving them every step) until their own
// components take part in the scene.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "core/ObjectPooler.h"
#include "core/WriteJson.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/HeadlessHost.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "scenes/SceneLayers.h"
#include "scenes/Scenes.h"
#include "stage/EnemyController.h"
#include "stage/EnemyFeedback.h"
#include "stage/EnemyManager.h"

using namespace eng;
using namespace rb;

namespace {

// A flying sword: circles a point over the girl along a moving arc (one kinematic body each).
struct OrbitStandIn : Component {
    Ref<GameObject> around;
    Rigidbody2D* rb = nullptr;
    float phase = 0;
    void Start() override { rb = GetComponent<Rigidbody2D>(); }
    void FixedUpdate() override {
        GameObject* c = around.Get();
        if (!c || !rb) return;
        phase += Time::fixedDeltaTime() * 3.0f;
        const Vector3 p = c->transform().position();
        rb->MovePosition({p.x + 6 * std::cos(phase), p.y + 6 + 3 * std::sin(phase)});
    }
};

GameObject* MakeCoin(float x, float y, int i) {
    GameObject* coin = CreateGameObject("coin");
    coin->layer = Layers::kCoin;
    coin->transform().localPosition = {x, y, 0};
    coin->AddComponent<Rigidbody2D>(
        Rigidbody2D::Def{.velocity = {static_cast<float>(18 + i % 3), 25.0f - i % 10},
                         .gravityScale = 4,
                         .constraints = kFreezeRotation});
    coin->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {1, 1}, .isTrigger = i % 2 == 0});
    coin->AddComponent<SpriteRenderer>();
    return coin;
}

struct CrowdedRun {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessHost> host;

    CrowdedRun() {
        PlayerPrefs::UseBackend(std::make_unique<MemoryPrefs>());
        FakePlatform& platform = Platform::UseFake();
        const auto dir = std::filesystem::temp_directory_path() / "rb-bench-fight";
        std::filesystem::create_directories(dir);
        platform.dataFolder = dir.string() + "/";
        Platform::SetDataFolder(platform.dataFolder);
        AudioSystem::UseSilent();
        Random::InitState(7);
        engine = std::make_unique<Engine>();
        host = std::make_unique<HeadlessHost>(*engine);
        RegisterScenes(*engine);
        WriteJson::CreatePersistent();
        WriteJson::instance->SetBigInt("stageLevel", 3);
        WriteJson::instance->SetBigInt("stageLevelMax", 3);
        engine->LoadSceneNow("Game");
        host->Step();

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
        for (int i = 0; i < 200; ++i) MakeCoin(x + static_cast<float>(i % 40), 6.0f + i % 5, i);
        for (int i = 0; i < 60; ++i)
            EnemyFeedback::ShowNumber(m.demageObj01,
                                      {x + static_cast<float>(i % 20), 10.0f + i % 3, 0}, "1.23 K",
                                      i % 4 == 0);
        for (int i = 0; i < 10; ++i) {
            GameObject* sword = CreateGameObject("flyingSword");
            sword->layer = Layers::kHitBox;
            sword->AddComponent<Rigidbody2D>(Rigidbody2D::Def{.type = RigidbodyType2D::Kinematic});
            sword->AddComponent<BoxCollider2D>(
                BoxCollider2D::Def{.size = {0.8f, 2.4f}, .isTrigger = true});
            sword->AddComponent<SpriteRenderer>();
            auto* orbit = sword->AddComponent<OrbitStandIn>();
            orbit->around = girl.gameObject().ref();
            orbit->phase = static_cast<float>(i) * 0.63f;
        }
        girl.speed = 0;  // the crowd stays around her
        host->Step(10);
    }
    ~CrowdedRun() {
        host.reset();
        engine.reset();
        PlayerPrefs::Close();
        Platform::Reset();
    }
};

void BM_CrowdedRunFrame(benchmark::State& state) {
    CrowdedRun run;
    for (auto _ : state) {
        run.host->Step();
        // Damage numbers last 0.6 s: keep 60 of them on the stage.
        if (run.engine->time().frameCount % 36 == 0) {
            EnemyManager& m = *EnemyManager::instance;
            for (int i = 0; i < 60; ++i)
                EnemyFeedback::ShowNumber(m.demageObj01, {static_cast<float>(i % 20), 10, 0}, "12",
                                          false);
        }
    }
    state.counters["monsters"] = static_cast<double>(EnemyManager::instance->enemyList.size());
}
BENCHMARK(BM_CrowdedRunFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
