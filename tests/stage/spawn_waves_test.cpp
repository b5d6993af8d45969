// Waves on the real game scene, with the spawner's draws controlled: how many monsters a wave has
// at each spawn level, and which item monster each draw gives on the first stage of a new game.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "run/InputMgr.h"
#include "scenes/ControlledDraws.h"
#include "scenes/SceneFixture.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"

namespace rb::test {
namespace {

class SpawnScene : public SceneFixture {
protected:
    /// The stage of `keys` after its first frame, quiet: a test asks for its own waves.
    EnemyManager& StartStage(const std::vector<std::pair<std::string, int>>& keys = {}) {
        WriteJson::CreatePersistent();
        for (const auto& [key, value] : keys) WriteJson::instance->SetBigInt(key, value);
        engine->LoadSceneNow("Game");
        host->Step();
        QuietStage();
        Player().invincibility = false;
        EnemyManager& m = *EnemyManager::instance;
        m.stopSponEnemy = false;  // waves come only when the test asks (no frame runs between)
        return m;
    }
    /// The monsters one wave places.
    std::vector<EnemyController*> Wave(EnemyManager& m, int count) {
        m.AllEnemyListDead();
        m.SponEnemy(Player().transform().position().x, 0, count, false);
        return m.enemyList;
    }
};

TEST_F(SpawnScene, AWaveHasTwoMonstersOnceInSixDrawsAndElseGrowsWithTheSpawnLevel) {
    EnemyManager& m = StartStage({{SaveKeys::StageLevel, 2}, {SaveKeys::StageLevelMax, 2}});
    ControlledDraws draws;
    draws.Answer(0, 22, 10);  // every monster an ordinary flyer ...
    draws.Answer(0, 20, 19);  // ... not a flying bomb
    struct Case {
        int level, count, r, size;
    };
    // r = 1: 2; r = 0: count + level + 3 from level 2 on, else 3; r = 2..5: count + level + 1.
    const Case cases[] = {
        {1, 1, 1, 2},  {1, 1, 0, 3},  {1, 1, 2, 3}, {1, 1, 5, 3},  {2, 1, 0, 6},
        {3, 1, 1, 2},  {3, 1, 0, 7},  {3, 1, 4, 5}, {6, 1, 0, 10}, {6, 1, 3, 8},
        {2, 9, 0, 14}, {2, 9, 2, 12}, {4, 9, 1, 2}, {1, 9, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", count " + std::to_string(c.count) +
                     ", r " + std::to_string(c.r));
        m.sponCount = c.level;
        draws.Answer(0, 6, c.r);
        const std::vector<EnemyController*> wave = Wave(m, c.count);
        EXPECT_EQ(static_cast<int>(wave.size()), c.size);
        for (const EnemyController* e : wave) EXPECT_TRUE(e->nomalMon && e->flyUnit);
    }
    draws.Clear();
    Wave(m, 1);
    EXPECT_EQ(draws.Count(0, 6), 1) << "one size draw per wave, over six outcomes";
}

TEST_F(SpawnScene, OnTheFirstStageItemDrawsGiveBonusZonesStarsThunderSwordsAndPotions) {
    EnemyManager& m = StartStage();  // a new game: map 0, stage 1
    ASSERT_EQ(m.stageLevel, 1);
    ControlledDraws draws;
    draws.Answer(0, 6, 1);   // waves of two
    draws.Answer(0, 22, 0);  // both item monsters
    using Kind = bool EnemyController::*;
    struct Case {
        int d;
        bool star;  // invincibility running
        Kind kind;
        const char* name;
    };
    const Case cases[] = {
        {0, false, &EnemyController::suJumEventMon, "bonus zone"},
        {30, false, &EnemyController::suJumEventMon, "bonus zone"},
        {31, false, &EnemyController::starEventMon, "star"},
        {34, false, &EnemyController::starEventMon, "star"},
        {35, false, &EnemyController::powerEventMon, "thunder"},
        {38, false, &EnemyController::powerEventMon, "thunder"},
        {39, false, &EnemyController::eventSword, "sword"},
        {94, false, &EnemyController::eventSword, "sword"},
        {95, false, &EnemyController::stmEventMon, "potion"},
        {199, false, &EnemyController::stmEventMon, "potion"},
        // While she is invincible the bonus zone and the thunder fall through to the next rows.
        {0, true, &EnemyController::starEventMon, "star"},
        {36, true, &EnemyController::eventSword, "sword"},
    };
    const Kind never[] = {&EnemyController::goldEventMon, &EnemyController::magnetEventMon,
                          &EnemyController::mBossEventMon};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.d) + (c.star ? " with the star" : ""));
        InputMgr::instance->starEvent = c.star;
        draws.Answer(0, 200, c.d);
        const std::vector<EnemyController*> wave = Wave(m, 1);
        ASSERT_EQ(wave.size(), 2u);
        for (const EnemyController* e : wave) {
            EXPECT_TRUE(e->*c.kind) << "not a " << c.name;
            for (Kind k : never) EXPECT_FALSE(e->*k) << "no treasure, magnet or bomb on 1-1";
            EXPECT_EQ(e->hp, 1);
        }
    }
    InputMgr::instance->starEvent = false;

    // After the boss wave the bonus zone's row is gone for the rest of the stage.
    m.bossTime = true;
    draws.Answer(0, 200, 0);
    for (const EnemyController* e : Wave(m, 1)) EXPECT_TRUE(e->starEventMon);
}

}  // namespace
}  // namespace rb::test
