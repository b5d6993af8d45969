// The crowded moment of a run: the thunder striking a stage of 200 monsters in batches while 60
// flying swords fly their arcs around the girl, every frame stepped headless (update, physics and
// routines; not drawn). The budget of such a frame is 1 ms.
//
// BM_MonstersRunningIntoHer: the same scene without thunder or swords, 100 to 800 monsters that
// cannot die (half of them flyers) placed 15 to 86 units ahead and running into her; every half
// second those she passed or that flew off are put back ahead, so the crowd stays in front of her
// (the counter `ahead` says how many were, on average).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/BenchScene.h"
#include "core/LoadinManager.h"
#include "core/ObjectPooler.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "stage/BulletManager.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"

using namespace eng;

namespace {

class ThunderRun {
public:
    ThunderRun(int monsters, int swords, bool thunder)
        : monsters_(monsters), swords_(swords), thunder_(thunder) {
        rb::bench::BenchScene::Store();
        scene_.Load("Game");
        stage_ = rb::EnemyManager::instance;
        girl_ = rb::InputMgr::instance->player.Get();
        // Only what the benchmark places: no waves, no stage routines; she cannot fall.
        stage_->StopAllRoutines();
        stage_->stopSponEnemy = true;
        stage_->AllEnemyListDead();
        girl_->invincibility = true;
        // No level-up from the thunder's kills: its choice would pause the frames being measured.
        stage_->enemyDeadCountMax = 1 << 30;
        // Swords that never wear out: all of them stay in the air however many monsters they meet.
        rb::LoadinManager::instance->f_Durability_Recv = 1000000000;
        rb::BulletManager::instance->bulletListCount = swords_;
        Refill();
        scene_.host->RunSeconds(0.5);
    }

    // Fills the stage back to `monsters` and the air back to `swords`, then strikes again.
    void Refill() {
        const Vector3 at = girl_->transform().position();
        if (!thunder_) PutAwayThoseOutOfReach(at);
        for (int i = static_cast<int>(stage_->enemyList.size()); i < monsters_; ++i) {
            const bool fly = i % 2 == 0;
            const auto& pools = fly ? stage_->flyMonsters : stage_->groMonsters;
            GameObject* obj = pools[static_cast<size_t>(i) % pools.size()]->GetPooledObject();
            auto* m = obj->GetComponent<rb::EnemyController>();
            m->nomalMon = true;
            m->hp = m->maxHp = rb::BigInt("1000000000000");
            stage_->EnemySet(*m, *obj, at.x - 40 + static_cast<float>(i % 40), 6, 6, false, fly);
        }
        const int flying = static_cast<int>(rb::BulletManager::instance->Flying().size());
        if (flying < swords_) girl_->WeaponAdd(swords_ - flying);
        if (thunder_) stage_->StartRoutine(stage_->PowerSetco());
    }

    // Monsters she has passed or that flew off go back to their pools without a death, as the
    // stage does with a boss left behind, so that the crowd keeps running into her.
    void PutAwayThoseOutOfReach(Vector3 at) {
        auto& list = stage_->enemyList;
        for (size_t i = list.size(); i-- > 0;) {
            rb::EnemyController* m = list[i];
            if (Ahead(m->transform().position(), at)) continue;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            m->gameObject().SetActive(false);
        }
    }
    static bool Ahead(Vector3 p, Vector3 girl) {
        return p.x > girl.x - 2 && p.x < girl.x + 90 && std::abs(p.y - girl.y) < 20;
    }

    HeadlessHost& host() { return *scene_.host; }
    int monsters() const { return static_cast<int>(stage_->enemyList.size()); }
    // Monsters ahead of her, within a screen's width: the ones still running into her.
    int ahead() const {
        const Vector3 at = girl_->transform().position();
        int n = 0;
        for (const rb::EnemyController* m : stage_->enemyList)
            n += Ahead(m->transform().position(), at);
        return n;
    }
    int flying() const { return static_cast<int>(rb::BulletManager::instance->Flying().size()); }

private:
    rb::bench::BenchScene scene_{"runblade-bench-thunder"};
    int monsters_ = 0, swords_ = 0;
    bool thunder_ = true;
    rb::EnemyManager* stage_ = nullptr;
    rb::PlayerController* girl_ = nullptr;
};

void BM_ThunderWithFlyingSwords(benchmark::State& state) {
    ThunderRun run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                   state.range(2) != 0);
    int frame = 0;
    for (auto _ : state) {
        // The thunder takes about 2.7 s over 200 monsters; a new one follows at once.
        if (++frame % 160 == 0) {
            state.PauseTiming();
            run.Refill();
            state.ResumeTiming();
        }
        run.host().Step();
    }
    state.counters["swords"] = run.flying();
}
// Arguments: monsters, flying swords, thunder on. The lighter rows show the shares: the scene's
// own frame, the monsters alone, the swords among them, the thunder without swords.
BENCHMARK(BM_ThunderWithFlyingSwords)
    ->Args({0, 0, 0})
    ->Args({200, 0, 0})
    ->Args({200, 60, 0})
    ->Args({200, 0, 1})
    ->Args({200, 60, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_MonstersRunningIntoHer(benchmark::State& state) {
    ThunderRun run(static_cast<int>(state.range(0)), 0, false);
    int frame = 0;
    double monsters = 0, ahead = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0) {
            state.PauseTiming();
            run.Refill();
            state.ResumeTiming();
        }
        run.host().Step();
        monsters += run.monsters();
        ahead += run.ahead();
    }
    state.counters["monsters"] = frame > 0 ? monsters / frame : 0;
    state.counters["ahead"] = frame > 0 ? ahead / frame : 0;
}
// A fixed 20 s of play: the crowd's state changes as she runs, so every build measures the same
// frames (before/after comparisons, instruction counts).
BENCHMARK(BM_MonstersRunningIntoHer)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Iterations(1200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
