// What a monster gives when its hit points run out, on the real game scene with its draws
// controlled: the dodge of a bomb or a spike by the prophecy artifact, and the coin and spikes an
// ordinary monster throws.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/LoadinManager.h"
#include "core/ObjectPooler.h"
#include "core/PhysicsLayers.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "engine/ui/Text.h"
#include "scenes/ControlledDraws.h"
#include "scenes/SceneFixture.h"
#include "stage/CoinControll.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"

namespace rb::test {
namespace {

using namespace eng;

class DeathScene : public SceneFixture {
protected:
    /// Stage 2 of `map` (an infinite run when asked) after its first frame, quiet.
    EnemyManager& StartStage(int map, bool infinite = false) {
        WriteJson::CreatePersistent();
        WriteJson::instance->SetBigInt(SaveKeys::StageLevel, 2);
        WriteJson::instance->SetBigInt(SaveKeys::StageLevelMax, 2);
        WriteJson::instance->SetBigInt(SaveKeys::CurrentBgNum, map);
        if (infinite) {
            WriteJson::instance->SetBigInt(SaveKeys::InfiniteModeOn, 1);
            WriteJson::instance->SetBigInt(SaveKeys::InfiniteModeLevel, 10 * map + 2);
        }
        engine->LoadSceneNow("Game");
        host->Step();
        QuietStage();
        Player().invincibility = false;
        return *EnemyManager::instance;
    }
    /// A monster of `pool` prepared as the spawner would, with 1 hit point, on the stage.
    EnemyController& Place(EnemyManager& m, ObjectPooler* pool, bool EnemyController::*kind) {
        GameObject* obj = pool->GetPooledObject();
        auto* e = obj->GetComponent<EnemyController>();
        e->*kind = true;
        e->hp = 1;
        m.EnemySet(*e, *obj, Player().transform().position().x, 0, 3, false, false);
        return *e;
    }
    static int Active(const ObjectPooler* pool) {
        int n = 0;
        for (const auto& ref : pool->pooledObjects)
            if (const GameObject* o = ref.Get(); o && o->activeSelf()) ++n;
        return n;
    }
    static bool MissShown(const EnemyManager& m) {
        for (const auto& ref : m.demageObj01->pooledObjects)
            if (GameObject* label = ref.Get(); label && label->activeInHierarchy())
                if (auto* t = label->GetComponentInChildren<Text>(); t && t->text == "MISS")
                    return true;
        return false;
    }
};

// The draw a is 0..98; the dodge holds when floor(0.3 x the prophecy level) >= a.
TEST_F(DeathScene, ABombOrASpikeIsDodgedWhenTheDrawIsAtMostAThirdOfTheProphecyLevel) {
    EnemyManager& m = StartStage(0);
    ControlledDraws draws;
    struct Case {
        bool spike;
        int prophecy, a;
        bool dodged;
    };
    const Case cases[] = {
        {false, 0, 0, true},     {false, 0, 1, false},   {false, 10, 3, true},
        {false, 10, 4, false},   {false, 100, 30, true}, {false, 100, 31, false},
        {false, 100, 98, false}, {true, 0, 0, true},     {true, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spike ? "spike" : "bomb") + ", prophecy " +
                     std::to_string(c.prophecy) + ", a " + std::to_string(c.a));
        LoadinManager::instance->prophecy_Item_Recv = c.prophecy;
        draws.Answer(0, 99, c.a);
        EnemyController& e = c.spike ? Place(m, m.enemies[2], &EnemyController::spike)
                                     : Place(m, m.enemies[1], &EnemyController::mBossEventMon);
        Player().heartHp = 200;
        const int left = m.enemyDead;
        for (const auto& ref : m.demageObj01->pooledObjects)
            if (GameObject* label = ref.Get()) label->SetActive(false);

        e.SetEnemyAttack(1, 0, false);  // her item box touches it
        EXPECT_EQ(draws.Count(0, 99), 1);
        draws.Clear();
        EXPECT_EQ(MissShown(m), c.dodged);
        if (c.dodged) {
            EXPECT_EQ(Player().heartHp, 200);
            EXPECT_EQ(m.enemyDead, left - 1) << "a dodge counts as a kill";
            EXPECT_TRUE(e.gameObject().activeSelf()) << "and the dodged one stays";
            if (!c.spike) {
                EXPECT_EQ(e.gameObject().layer, PhysicsLayers::kDefault) << "out of her way";
            }
        } else {
            // Map 0 stage 2: a bomb costs 3 x 2 + 100, a spike 2 + 10.
            EXPECT_EQ(Player().heartHp, 200 - (c.spike ? 12 : 106));
            EXPECT_EQ(m.enemyDead, left) << "an explosion counts no kill";
            EXPECT_EQ(e.gameObject().activeSelf(), c.spike) << "a spike goes by itself later";
        }
        e.Dead();
    }
}

// The draw c is 0..29: spikes when c < spikePer (3 from map 1 on), a coin when c <= 11.
TEST_F(DeathScene, AnOrdinaryMonsterThrowsACoinForTwelveDrawsOfThirtyAndSpikesBelowItsChance) {
    struct Case {
        int map;
        bool infinite;
        int c, spikes;
        bool coin;
    };
    const Case cases[] = {
        {1, false, 0, 4, true},  {1, false, 2, 1, true},   {1, false, 3, 0, true},
        {1, false, 11, 0, true}, {1, false, 12, 0, false}, {1, false, 29, 0, false},
        {0, false, 0, 0, true},  {1, true, 5, 0, true},    {1, true, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map) + (c.infinite ? " infinite" : "") + ", c " +
                     std::to_string(c.c));
        EnemyManager& m = StartStage(c.map, c.infinite);
        ControlledDraws draws;
        draws.Answer(0, 30, c.c);
        draws.Answer(1, 5, c.spikes > 0 ? c.spikes : 1);
        EnemyController& e =
            Place(m, m.groMonsters[static_cast<size_t>(m.groMonRan)], &EnemyController::nomalMon);
        e.bossMon = false;
        GoldManager& gold = *GoldManager::instance;
        const int small = Active(gold.coin01.Get()), big = Active(gold.coin02.Get());
        const int spikes = Active(m.enemies[2]);

        e.SetEnemyAttack(1, 0, true);
        ASSERT_FALSE(e.gameObject().activeSelf()) << "killed";
        EXPECT_EQ(Active(m.enemies[2]) - spikes, c.spikes);
        // A normal run throws a monster coin, the infinite challenge a treasure coin.
        EXPECT_EQ(Active(gold.coin01.Get()) - small, c.coin && !c.infinite ? 1 : 0);
        EXPECT_EQ(Active(gold.coin02.Get()) - big, c.coin && c.infinite ? 1 : 0);
    }
}

}  // namespace
}  // namespace rb::test
