// The infinite challenge played end to end through the real scenes: the lobby's screen behind
// its gate, the entry for 10 gems into an infinite run, levels cleared in the run one after the
// other, the return to the lobby at her death, the level and reward grown, and the claim with
// its two messages and the reset to level 1.
#include <gtest/gtest.h>

#include <string>

#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"
#include "scenes/SceneFixture.h"
#include "stage/EnemyManager.h"

namespace rb::test {
namespace {

using namespace eng;

class InfiniteLoop : public SceneFixture {
protected:
    void OpenLobby(int stageMax, int level, int gems) {
        LoadLobbyPastTutorial({{SaveKeys::FirstOpen, 9999},
                               {SaveKeys::StageLevel, 1},
                               {SaveKeys::StageLevelMax, stageMax},
                               {SaveKeys::InfiniteModeLevel, level},
                               {SaveKeys::Sapphire, gems}});
    }
    UIManager& U() { return *UIManager::instance; }
    void TapNamed(GameObject* root, const std::string& name) {
        GameObject* o = Descendant(root, name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->activeInHierarchy()) << name << " is not on screen";
        host->Tap(ScreenCentre(*o));
    }
    std::string Info() { return U().infoText->text; }
    int Saved(const char* key) { return ToInt32(WriteJson::instance->GetBigInt(key)); }
    /// Waits until the scene `name` is built and has run a frame.
    void WaitForScene(const char* name, double seconds) {
        ASSERT_TRUE(host->RunUntil([&] { return engine->activeSceneName() == name; }, seconds))
            << "still in " << engine->activeSceneName();
        host->Step();
    }
};

TEST_F(InfiniteLoop, EnterClearLevelsReturnAndClaimTheGrownReward) {
    OpenLobby(5, 3, 10);
    EXPECT_EQ(U().infiniteModeLevelText->text, "Final level 3");
    EXPECT_EQ(U().infiniteModegoldText->text, "192");
    U().StageScreenOn();
    TapNamed(U().stageScreen.Get(), "infiniteModeButton");
    ASSERT_TRUE(U().infiniteModeScreen->activeInHierarchy());
    // Level 3 cannot be claimed yet.
    TapNamed(U().infiniteModeScreen.Get(), "infiniteReward");
    EXPECT_FALSE(U().infiniteModeRwScreen->activeSelf());
    EXPECT_EQ(Info(), "Clear stage 5 or higher to proceed.");

    TapNamed(U().infiniteModeScreen.Get(), "infiniteEnter");
    EXPECT_EQ(Saved(SaveKeys::Sapphire), 0) << "exactly 10 gems enter";
    WaitForScene("Game", 1);
    ASSERT_NE(EnemyManager::instance, nullptr);
    EXPECT_TRUE(EnemyManager::instance->infiniteMode);
    EXPECT_EQ(EnemyManager::instance->infiniteModeLevel, 3);

    // Two levels cleared: each boss death raises the level and the next level starts by itself.
    for (int level = 3; level <= 4; ++level) {
        EnemyManager& m = *EnemyManager::instance;
        ASSERT_EQ(m.infiniteModeLevel, level);
        m.StageClear();
        EXPECT_EQ(Saved(SaveKeys::InfiniteModeLevel), level + 1);
        const Ref<EnemyManager> old = m.ref<EnemyManager>();
        ASSERT_TRUE(host->RunUntil([&] { return !old.Get(); }, 7));
        host->Step();
        ASSERT_NE(EnemyManager::instance, nullptr);
    }
    EXPECT_EQ(EnemyManager::instance->infiniteModeLevel, 5);

    // She falls on level 5; the lobby returns with the level and the reward grown.
    PlayerController& girl = Player();
    girl.StartRoutine(girl.PlayerDeadWaitCo());
    WaitForScene("Lobby", 5);
    ASSERT_NE(UIManager::instance, nullptr);
    EXPECT_EQ(U().infLevel, 5);
    EXPECT_EQ(U().infiniteModeLevelText->text, "Final level 5");
    EXPECT_EQ(U().infiniteModegoldText->text, "432");

    const BigInt before = GoldManager::instance->gold;
    U().StageScreenOn();
    TapNamed(U().stageScreen.Get(), "infiniteModeButton");
    TapNamed(U().infiniteModeScreen.Get(), "infiniteReward");
    ASSERT_TRUE(U().infiniteModeRwScreen->activeInHierarchy());
    TapNamed(U().infiniteModeRwScreen.Get(), "okButton");
    EXPECT_EQ(Info(), "Infinite mode stage has been reset.");
    EXPECT_EQ(GoldManager::instance->gold, before + 432);
    EXPECT_EQ(Saved(SaveKeys::InfiniteModeLevel), 1);
    EXPECT_EQ(U().infiniteModeLevelText->text, "Final level 1");
    EXPECT_EQ(U().infiniteModegoldText->text, "48");
    host->RunSeconds(0.6);
    EXPECT_EQ(Info(), "Received 432 gold.");
}

TEST_F(InfiniteLoop, ALevelSavedBelowOneReadsOne) {
    for (int saved : {0, -7}) {
        OpenLobby(5, saved, 0);
        EXPECT_EQ(U().infLevel, 1) << saved;
        EXPECT_EQ(U().infiniteModeLevelText->text, "Final level 1");
        EXPECT_EQ(Saved(SaveKeys::InfiniteModeLevel), 1);
    }
}

}  // namespace
}  // namespace rb::test
