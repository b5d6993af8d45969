// A new player's first stage, played through the game's own input: she taps to jump whenever a
// bomb or a spike comes close along the ground, takes the first power at each level-up, and
// otherwise lets the girl run and cut. The stage must clear (the boss at ten left, its death, the
// progress saved) and the next-stage button must lead to stage 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "scenes/SceneFixture.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"

namespace rb::test {
namespace {

using namespace eng;

class FirstStage : public SceneFixture {
protected:
    /// A bomb or spike on the ground between 3 and 14 units ahead of her.
    bool DangerAhead(const EnemyManager& m) {
        const Vector3 girl = Player().transform().position();
        for (const EnemyController* e : m.enemyList) {
            if (!e->mBossEventMon && !e->spike) continue;
            const Vector3 p = e->transform().position();
            if (p.x - girl.x > 3 && p.x - girl.x < 14 && p.y < girl.y + 6) return true;
        }
        return false;
    }
};

TEST_F(FirstStage, ANewPlayerClearsStageOneByJumpingOverBombsAndCutting) {
    LoadGame();
    host->Step();
    Ref<EnemyManager> stage = EnemyManager::instance->ref<EnemyManager>();
    bool bossMet = false;
    const bool cleared = host->RunUntil(
        [&] {
            EnemyManager* m = stage.Get();
            if (!m) return false;
            bossMet |= m->bossSponOn;
            // At a level-up she looks after her health: the recovery when she is hurt, else
            // more health, else the first card.
            if (GameObject* choice = m->SelectLevelUpSkillScreen.Get();
                choice && choice->activeInHierarchy()) {
                const int offered[] = {m->skillSelect01, m->skillSelect02, m->skillSelect03};
                const int wanted = Player().heartHp < Player().heartHpMax ? 7 : 4;
                const int* at = std::find(std::begin(offered), std::end(offered), wanted);
                const size_t k = at == std::end(offered) ? 0 : static_cast<size_t>(at - offered);
                const Vector2 card = ScreenCentre(*m->skillSelectButtons[k].Get());
                host->PointerDown(card), host->PointerUp(card);
                return false;
            }
            if (!Player().isjumping && DangerAhead(*m))
                host->PointerDown(kOpenScreen), host->PointerUp(kOpenScreen);
            return m->clearOn;
        },
        400.0);
    ASSERT_TRUE(cleared) << "she fell in the first stage (scene " << engine->activeSceneName()
                         << ")";
    EXPECT_TRUE(bossMet);
    EXPECT_FALSE(Player().playerDead);
    EXPECT_EQ(ToInt32(WriteJson::instance->GetBigInt(SaveKeys::StageLevel)), 2);
    EXPECT_GT(WriteJson::instance->GetBigInt(SaveKeys::Gold), 0) << "coins were picked up";

    ASSERT_TRUE(host->RunUntil([&] { return stage->nextStageButton->activeInHierarchy(); }, 4.0));
    host->Tap(ScreenCentre(*stage->nextStageButton.Get()));
    ASSERT_TRUE(host->RunUntil([&] { return !stage.Get(); }, 2.0));
    host->Step();
    ASSERT_NE(EnemyManager::instance, nullptr);
    EXPECT_EQ(EnemyManager::instance->stageLevel, 2);
}

}  // namespace
}  // namespace rb::test
