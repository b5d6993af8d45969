// A stage on the real game scene: the first stage's tutorial, kills against the quota and the
// experience bar, the boss at ten left, the clear with its progress and gems, the next-stage
// button, replays that pay nothing, positions saved out of range, and the monster-kind check.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/ui/NoticeBoard.h"
#include "engine/ui/Text.h"
#include "run/InputMgr.h"
#include "scenes/SceneFixture.h"
#include "scenes/game/StageParts.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"

namespace rb::test {
namespace {

using namespace eng;

// Plays stages on the real game scene by writing a save, loading "Game" and watching the stage
// manager. StartStage must get its keys up front, since the scene takes its position from the save
// as it starts. From there a test either lets game time run, or silences the waves and reports
// kills and clears to the manager directly. Results are read from the manager's fields, from what
// is visible, and from the saved keys. A change of stage destroys the manager, so tests that cross
// one hold a Ref and fetch the instance again.
class StageScene : public SceneFixture {
protected:
    /// Saves `keys`, loads "Game" and runs its first frame (the start sequence).
    EnemyManager& StartStage(const std::vector<std::pair<std::string, int>>& keys) {
        // The store must exist before the keys are set through its static instance. Keys left out
        // keep the values of an empty save.
        WriteJson::CreatePersistent();
        for (const auto& [key, value] : keys) WriteJson::instance->SetBigInt(key, value);
        engine->LoadSceneNow("Game");
        host->Step();
        EXPECT_NE(EnemyManager::instance, nullptr);
        return *EnemyManager::instance;
    }
    // Reads the store in memory, not the preferences behind it; the two differ while writes are
    // refused, as the full-disk test shows.
    int Saved(const std::string& key) { return ToInt32(WriteJson::instance->GetBigInt(key)); }
    double Now() const { return engine->time().time; }
    void RunFor(double seconds) {
        // Steps whole frames until the game clock reaches the end, so it may overshoot by part of
        // a frame; the waits in the tests leave a margin for that. The loop ends only if stepping
        // moves the clock on.
        const double end = Now() + seconds;
        while (Now() < end) host->Step();
    }
    // An object already destroyed counts as not shown, just like an inactive one.
    static bool Shown(const Ref<GameObject>& o) { return o.Get() && o->activeInHierarchy(); }
    /// Stops the waves, so that a test decides what is on the stage.
    static void Quiet(EnemyManager& m) {
        // Both steps are needed: the flag stops new waves, but monsters already placed would still
        // be there to fight and be counted.
        m.stopSponEnemy = true;
        m.AllEnemyListDead();
    }
};

// =============================================================================================
// Start and tutorial

TEST_F(StageScene, AFreshSaveRunsTheTutorialWithTwoBombsThenTheWavesBegin) {
    // An empty key list is the fresh save: map 0, stage 1, with the waves held back until the
    // tutorial is over.
    EnemyManager& m = StartStage({});
    EXPECT_EQ(m.mapLevel, 0);
    EXPECT_EQ(m.stageLevel, 1);
    EXPECT_EQ(m.maxEnemyDead, 110);
    EXPECT_EQ(m.enemyHp, 2);
    EXPECT_EQ(m.stagelabel->text, "STAGE 1");
    EXPECT_EQ(m.stageText01->text, "1-1");
    EXPECT_TRUE(m.stopSponEnemy);
    EXPECT_TRUE(Shown(m.tapToJump));
    Player().invincibility = true;  // the bombs must not end the run here

    // Bombs are told from the wave monsters by their flag. The second counter takes ordinary
    // monsters and bosses together, and counts a monster once even if both flags were set.
    auto bombs = [&] {
        int n = 0;
        for (EnemyController* e : m.enemyList) n += e->mBossEventMon;
        return n;
    };
    auto ordinary = [&] {
        int n = 0;
        for (EnemyController* e : m.enemyList) n += e->nomalMon || e->bossMon;
        return n;
    };
    // Time from the start, in seconds: at 5.2 the first hint has gone, at 6.2 the double-jump hint
    // is up, at 11.2 it has gone and one bomb is out, at 13.2 the bomb screen shows, at 18.2 the
    // waves are released and by 19.7 a monster has come. Changing one wait shifts each later
    // check.
    RunFor(5.2);
    EXPECT_FALSE(Shown(m.tapToJump));
    RunFor(1.0);
    EXPECT_TRUE(Shown(m.doubleJump));
    RunFor(5.0);
    EXPECT_FALSE(Shown(m.doubleJump));
    EXPECT_EQ(bombs(), 1);
    RunFor(2.0);
    EXPECT_TRUE(Shown(m.enemyBoomScreen));
    EXPECT_GE(bombs() + 0, 1);
    EXPECT_EQ(ordinary(), 0) << "no wave during the hints";
    EXPECT_TRUE(m.stopSponEnemy);
    RunFor(5.0);
    EXPECT_FALSE(m.stopSponEnemy);
    EXPECT_FALSE(Shown(m.enemyBoomScreen));
    RunFor(1.5);
    EXPECT_GT(ordinary(), 0) << "the waves have begun";
}

TEST_F(StageScene, ADeathDuringTheTutorialTakesItsHintsAwayForGood) {
    EnemyManager& m = StartStage({});
    RunFor(1.0);
    ASSERT_TRUE(Shown(m.tapToJump));
    // The death routine is started directly, so the test needs no monster to reach the player.
    Player().StartRoutine(Player().PlayerDeadWaitCo());
    host->Step();
    EXPECT_TRUE(Shown(InputMgr::instance->failedScreen));
    EXPECT_FALSE(Shown(m.tapToJump)) << "the hint leaves the failure screen";
    // The wait must stay under the four seconds after which the lobby loads, because m refers to a
    // manager that goes with its scene.
    RunFor(3.0);  // the hint's own time would run to 5 s; the lobby comes 4 s after the death
    EXPECT_FALSE(Shown(m.tapToJump));
    EXPECT_FALSE(Shown(m.doubleJump));
}

TEST_F(StageScene, APositionSavedOutOfRangePlaysAsStageOneOfMapZero) {
    // Both numbers are below their ranges: stage -3 is raised to 1 and map -2 to 0, giving the
    // same hit points and quota as a fresh save.
    EnemyManager& m = StartStage({{SaveKeys::StageLevel, -3}, {SaveKeys::CurrentBgNum, -2}});
    EXPECT_EQ(m.mapLevel, 0);
    EXPECT_EQ(m.stageLevel, 1);
    EXPECT_EQ(m.enemyHp, 2);
    EXPECT_EQ(m.maxEnemyDead, 110);
}

TEST_F(StageScene, AStageSavedBeyondThirtyTwoBitsPlaysAsTheLastStageOfItsMap) {
    WriteJson::CreatePersistent();
    // Set directly because StartStage takes int values; 10 to the power 20 does not fit even in 64
    // bits. The position must be limited while it is still a BigInt, before it is narrowed.
    WriteJson::instance->SetBigInt(SaveKeys::StageLevel, BigInt("100000000000000000000"));
    engine->LoadSceneNow("Game");
    host->Step();
    EnemyManager& m = *EnemyManager::instance;
    EXPECT_EQ(m.stageLevel, 10);
    // Only the sign is checked, since a number that overflowed on the way could turn up as a zero
    // or negative value.
    EXPECT_GT(m.enemyHp, 0);
    EXPECT_GT(m.maxEnemyDead, 0) << "the quota must not wrap";
    host->RunSeconds(2);
    EXPECT_EQ(engine->activeSceneName(), "Game");
}

TEST_F(StageScene, MessagesStackOlderLinesGreyAndTheBoxHidesAfterTheNewestLine) {
    StartStage({{SaveKeys::StageLevel, 2}, {SaveKeys::StageLevelMax, 2}});
    InputMgr& input = *InputMgr::instance;
    // The messages arrive at 0, 0.3 and 0.6 seconds, so each line's own timer can be told from
    // that of the box.
    input.DialogueInfoScreenSet("one");
    host->RunSeconds(0.3);
    input.DialogueInfoScreenSet("two");
    host->RunSeconds(0.3);
    input.DialogueInfoScreenSet("three");
    std::vector<Text*> lines;
    // Inactive children are skipped, which leaves the lines in use, oldest first and newest last.
    for (Transform* child : input.dialogueInfoScreen->transform().children())
        if (child->gameObject().activeSelf())
            lines.push_back(child->gameObject().GetComponent<Text>());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]->text, "three");
    EXPECT_EQ(lines[2]->color, Color::White());
    EXPECT_EQ(lines[0]->color, Color::Rgb(182, 182, 182));
    EXPECT_EQ(lines[1]->color, Color::Rgb(182, 182, 182));
    EXPECT_GT(lines[0]->transform().localPosition().y, lines[2]->transform().localPosition().y)
        << "newest at the bottom";
    host->RunSeconds(2.0);  // 2.6 s after the first line
    EXPECT_FALSE(lines[0]->gameObject().activeSelf());
    EXPECT_TRUE(input.dialogueInfoScreen->activeSelf());
    // Now 3.3 seconds after the first message and 2.7 after the third: the box follows the newest
    // line, so it outlived the first one and goes only here.
    host->RunSeconds(0.7);
    EXPECT_FALSE(input.dialogueInfoScreen->activeSelf());
}

TEST_F(StageScene, AnInfiniteLevelPlaysItsMapAndStageWithDoubledHitPointsAndAShortQuota) {
    // Level 10 lands on map 1, stage 1, yet the banner shows the level itself instead of a map and
    // stage pair.
    EnemyManager& m =
        StartStage({{SaveKeys::InfiniteModeOn, 1}, {SaveKeys::InfiniteModeLevel, 10}});
    EXPECT_TRUE(m.infiniteMode);
    EXPECT_EQ(m.mapLevel, 1);
    EXPECT_EQ(m.stageLevel, 1);
    EXPECT_EQ(m.maxEnemyDead, 30);
    EXPECT_EQ(m.enemyHp, 402);
    EXPECT_FALSE(Shown(m.expBar));
    EXPECT_FALSE(m.stopSponEnemy) << "no tutorial in the infinite challenge";
    EXPECT_EQ(m.stageText01->text, "10");

    Quiet(m);
    // The kill still lowers the quota, from 30 to 29, but neither the experience nor the saved
    // quest count moves.
    m.EnemyDeadCount(1);
    EXPECT_EQ(m.enemyDead, 29);
    EXPECT_EQ(m.enemyDeadCount, 0) << "no experience in an infinite run";
    EXPECT_EQ(Saved(SaveKeys::QuestPoint(0)), 0);
}

// =============================================================================================
// Kills, level-ups and the boss

TEST_F(StageScene, KillsLowerTheQuotaFillTheBarAndSummonTheBossOnceAtTenLeft) {
    EnemyManager& m = StartStage({{SaveKeys::StageLevel, 2}, {SaveKeys::StageLevelMax, 2}});
    Quiet(m);
    EXPECT_EQ(m.maxEnemyDead, 120);

    // The argument is the experience a kill is worth. With 0 nothing is counted; with 2 the quota
    // still drops by one, the bar gains two and the quest count rises by one.
    m.EnemyDeadCount(0);
    EXPECT_EQ(m.enemyDead, 120) << "a kill that does not count";
    m.EnemyDeadCount(2);
    EXPECT_EQ(m.enemyDead, 119);
    EXPECT_EQ(m.enemyDeadCount, 2);
    EXPECT_EQ(m.enemyKillText->text, "EXP 2/20");
    EXPECT_EQ(Saved(SaveKeys::QuestPoint(0)), 1);

    // The 2 points already there and 18 more make 20, which fills the bar: it empties, the next
    // level asks for 30, and one level-up is offered. playerLv counts from 0, so 1 is shown as "LV
    // 2".
    for (int i = 0; i < 18; ++i) m.EnemyDeadCount(1);
    EXPECT_EQ(m.playerLv, 1);
    EXPECT_EQ(m.enemyDeadCount, 0);
    EXPECT_EQ(m.enemyDeadCountMax, 30);
    EXPECT_EQ(m.playerLvText->text, "LV 2");
    EXPECT_EQ(m.levelUpsOffered, 1);

    m.stopSponEnemy = false;  // the boss wave must be placed
    // The remaining count is set by hand to skip some ninety kills. From 12, the first kill leaves
    // 11 and the second leaves 10, where the boss is due.
    m.enemyDead = 12;
    m.EnemyDeadCount(1);
    EXPECT_FALSE(m.bossSponOn) << "11 left: no boss yet";
    m.EnemyDeadCount(1);
    EXPECT_TRUE(m.bossSponOn);
    ASSERT_NE(m.bossObj.Get(), nullptr);
    EXPECT_TRUE(m.bossTime);
    EXPECT_EQ(m.bossesPlaced, 1);
    auto* boss = m.bossObj->GetComponent<EnemyController>();
    EXPECT_TRUE(boss->bossMon);
    EXPECT_EQ(boss->hp, m.enemyHp * 30);
    // Waves are stopped again so that the next kill, which leaves 9, is the only thing that could
    // place another boss.
    m.stopSponEnemy = true;
    m.EnemyDeadCount(1);
    EXPECT_EQ(m.bossesPlaced, 1) << "later kills never summon a second boss";
}

// =============================================================================================
// The clear

// The disk fills as the boss dies: the clear goes on to its panel and button, the player is told,
// and what could not be written is written at the next flush once the disk takes it.
TEST_F(StageScene, AClearOnAFullDiskStillShowsItsPanelAndIsSavedAtTheNextFlush) {
    EnemyManager& m = StartStage({{SaveKeys::StageLevel, 4}, {SaveKeys::StageLevelMax, 4}});
    // The cast is unchecked and relies on the fixture running with MemoryPrefs as the preferences
    // backend.
    auto& prefs = static_cast<eng::MemoryPrefs&>(eng::PlayerPrefs::backend());
    // Writes are refused before the clear, so the progress and the gems both miss the disk; the
    // 3.2 seconds that follow cover the panel and the later button.
    prefs.refuseWrites = true;
    m.StageClear();
    RunFor(3.2);
    EXPECT_TRUE(Shown(InputMgr::instance->clearScreen));
    EXPECT_TRUE(Shown(m.nextStageButton)) << "the clear routine did not die";
    // The store in memory already holds 5 while the preferences do not, so play can go on from the
    // new position.
    EXPECT_EQ(Saved(SaveKeys::StageLevelMax), 5);
    EXPECT_NE(eng::NoticeBoard::Current().find("could not be saved"), std::string::npos);
    EXPECT_NE(eng::PlayerPrefs::GetString(SaveKeys::StageLevelMax), "5");
    prefs.refuseWrites = false;
    // One flush brings over what was left waiting, the stage as well as the 10 gems paid during
    // the clear.
    EXPECT_TRUE(WriteJson::Flush());
    EXPECT_EQ(eng::PlayerPrefs::GetString(SaveKeys::StageLevelMax), "5");
    EXPECT_EQ(eng::PlayerPrefs::GetString(SaveKeys::Sapphire), "10");
}

TEST_F(StageScene, ClearingTheFurthestStageSavesTheNextOnePaysGemsAndTheButtonLoadsIt) {
    EnemyManager& m = StartStage(
        {{SaveKeys::StageLevel, 4}, {SaveKeys::StageLevelMax, 4}, {SaveKeys::Sapphire, 5}});
    // Progress and the quest count are saved within this call, before another frame runs. The gems
    // and the panel come from the routine about a second later, and the button after about three.
    m.StageClear();
    EXPECT_TRUE(m.clearOn);
    EXPECT_TRUE(Player().invincibility);
    EXPECT_TRUE(m.enemyList.empty());
    EXPECT_EQ(Saved(SaveKeys::StageLevel), 5);
    EXPECT_EQ(Saved(SaveKeys::StageLevelMax), 5);
    EXPECT_EQ(Saved(SaveKeys::QuestPoint(3)), 1);
    RunFor(1.1);
    // The 5 gems in the save plus the 10 for a first clear.
    EXPECT_EQ(Saved(SaveKeys::Sapphire), 15);
    EXPECT_EQ(Saved(SaveKeys::StageClearCheck), 1);
    EXPECT_TRUE(Shown(InputMgr::instance->clearScreen));
    EXPECT_EQ(InputMgr::instance->clearRw->text, "10");
    EXPECT_FALSE(Shown(m.nextStageButton));
    RunFor(2.0);
    ASSERT_TRUE(Shown(m.nextStageButton));

    // Were the clear counted again, the saved stage would move on to 6; the check after the tap
    // still expects 5.
    m.StageClear();  // a second boss death changes nothing
    host->Tap(ScreenCentre(*m.nextStageButton.Get()));
    EXPECT_TRUE(m.nextStageOn);
    EXPECT_EQ(Saved(SaveKeys::StageLevel), 5);
    EXPECT_EQ(Saved(SaveKeys::CurrentBgNum), 0);
    // The new scene is also called "Game", so its name cannot show the change. The Ref turning
    // null does, and m must not be used after that.
    const Ref<EnemyManager> old = m.ref<EnemyManager>();
    ASSERT_TRUE(host->RunUntil([&] { return !old.Get(); }, 1.5));
    host->Step();
    ASSERT_NE(EnemyManager::instance, nullptr);
    EXPECT_EQ(EnemyManager::instance->stageLevel, 5) << "the next stage starts afresh";
    EXPECT_EQ(engine->activeSceneName(), "Game");
}

// The banner shows its three seconds at the start, and again at a first clear, where it then
// leaves the clear panel alone.
TEST_F(StageScene, TheBannerShowsForThreeSecondsAtTheStartAndAgainAtAFirstClear) {
    EnemyManager& m = StartStage({{SaveKeys::StageLevel, 4}, {SaveKeys::StageLevelMax, 4}});
    const auto banner = [&] { return m.stageText01->gameObject().activeInHierarchy(); };
    EXPECT_TRUE(banner());
    EXPECT_EQ(m.stageText01->text, "1-4");
    // Just past the banner's three seconds; the same margin is used after the clear, where the
    // banner is up at 1.1 seconds and gone at 4.1.
    RunFor(3.1);
    EXPECT_FALSE(banner());

    m.StageClear();
    RunFor(1.1);
    EXPECT_TRUE(Shown(InputMgr::instance->clearScreen));
    EXPECT_TRUE(banner()) << "a first clear shows the banner again";
    // The save already points to stage 5 here, but the running manager keeps the stage it was
    // started with.
    EXPECT_EQ(m.stageText01->text, "1-4") << "the stage just cleared";
    RunFor(3.0);
    EXPECT_FALSE(banner()) << "the banner stays over the clear panel";
    EXPECT_TRUE(Shown(InputMgr::instance->clearScreen));
}

TEST_F(StageScene, ClearingStageTenOfTheFurthestMapOpensTheNextMap) {
    EnemyManager& m = StartStage({{SaveKeys::StageLevel, 10}, {SaveKeys::StageLevelMax, 10}});
    // Stage 10 is the last of a map, so the clear does not save an 11: MapLevel goes from 0 to 1,
    // and both the stage and the furthest stage start again at 1.
    m.StageClear();
    EXPECT_EQ(Saved(SaveKeys::MapLevel), 1);
    EXPECT_EQ(Saved(SaveKeys::StageLevel), 1);
    EXPECT_EQ(Saved(SaveKeys::StageLevelMax), 1);
    RunFor(3.1);
    m.NextStageSet();
    EXPECT_EQ(Saved(SaveKeys::StageLevel), 1);
    // MapLevel holds the furthest map open, CurrentBgNum the one being played; going on to the
    // next stage takes the player to the new map.
    EXPECT_EQ(Saved(SaveKeys::CurrentBgNum), 1);
}

TEST_F(StageScene, AReplayedStagePaysNothingAndWithoutAPressGoesBackToTheLobby) {
    // Stage 4 lies below the furthest stage, 6, on the furthest map, which makes this a replay: no
    // progress, no gems and no clear panel.
    EnemyManager& m = StartStage({{SaveKeys::StageLevel, 4},
                                  {SaveKeys::StageLevelMax, 6},
                                  {SaveKeys::Sapphire, 5},
                                  {SaveKeys::MapLevel, 0}});
    m.StageClear();
    RunFor(1.1);
    EXPECT_FALSE(m.clearRwOn);
    EXPECT_EQ(Saved(SaveKeys::StageLevel), 4);
    EXPECT_EQ(Saved(SaveKeys::StageLevelMax), 6);
    EXPECT_EQ(Saved(SaveKeys::Sapphire), 5);
    EXPECT_FALSE(Shown(InputMgr::instance->clearScreen));
    // No button is pressed, so the routine must leave for the lobby by itself, within about six
    // seconds of the clear. The manager is gone after that.
    ASSERT_TRUE(host->RunUntil([&] { return engine->activeSceneName() == "Lobby"; }, 5.0));
}

TEST_F(StageScene, ReplayingStageNineOfAnEarlierMapAndPressingNextPlaysStageTenOfThatMap) {
    // Here the map makes it a replay: map 0 is played while map 2 is open. Going on raises the
    // stage from 9 to 10 within map 0 and leaves the furthest map alone.
    EnemyManager& m = StartStage(
        {{SaveKeys::StageLevel, 9}, {SaveKeys::CurrentBgNum, 0}, {SaveKeys::MapLevel, 2}});
    m.StageClear();
    RunFor(3.1);
    m.NextStageSet();
    EXPECT_EQ(Saved(SaveKeys::StageLevel), 10);
    EXPECT_EQ(Saved(SaveKeys::CurrentBgNum), 0);
    EXPECT_EQ(Saved(SaveKeys::MapLevel), 2);
}

TEST_F(StageScene, AnInfiniteClearRaisesTheLevelAndTheNextLevelStartsByItself) {
    EnemyManager& m = StartStage({{SaveKeys::InfiniteModeOn, 1},
                                  {SaveKeys::InfiniteModeLevel, 4},
                                  {SaveKeys::BossHpInf, 99}});
    // The saved value is taken up when the level starts, and the clear resets it to 0 so that it
    // does not carry into the next level.
    EXPECT_EQ(m.bossHpInf, 99);
    m.StageClear();
    EXPECT_EQ(Saved(SaveKeys::InfiniteModeLevel), 5);
    EXPECT_EQ(Saved(SaveKeys::BossHpInf), 0);
    EXPECT_FALSE(m.clearRwOn);
    const Ref<EnemyManager> old = m.ref<EnemyManager>();
    // Brackets the automatic start: the old manager must still exist at 5 seconds and be gone by
    // 6.5, with no button pressed.
    host->RunSeconds(5.0);
    EXPECT_TRUE(old.Get()) << "not before 5 s";
    ASSERT_TRUE(host->RunUntil([&] { return !old.Get(); }, 1.5));
    host->Step();
    ASSERT_NE(EnemyManager::instance, nullptr);
    EXPECT_EQ(EnemyManager::instance->infiniteModeLevel, 5);
    EXPECT_EQ(EnemyManager::instance->stageLevel, 5);
}

TEST_F(StageScene, TheSpawnLevelRisesEveryTwentySecondsAndChangesTheMonsterKinds) {
    EnemyManager& m = StartStage({{SaveKeys::StageLevel, 2}, {SaveKeys::StageLevelMax, 2}});
    // Quieting the stage stops the monsters but not the clock that raises the spawn level, so the
    // test can watch the levels alone.
    Quiet(m);
    Player().invincibility = true;
    const BGMonList& kinds = m.def.bgMonList[0];
    EXPECT_EQ(m.sponCount, 1);
    EXPECT_EQ(m.flyMonRan, kinds.fMonId[0]);
    // The checks fall at about 20.05 and 40.05 seconds, just after each rise. Level 1 uses entry 0
    // of the kind lists, level 2 entry 1, and level 3 is back at entry 0.
    RunFor(20.05);
    EXPECT_EQ(m.sponCount, 2);
    EXPECT_EQ(m.flyMonRan, kinds.fMonId[1]);
    EXPECT_EQ(m.groMonRan, kinds.gMonId[1]);
    RunFor(20.0);
    EXPECT_EQ(m.sponCount, 3);
    EXPECT_EQ(m.flyMonRan, kinds.fMonId[0]) << "levels 3 to 5 go back over the first entries";
}

// =============================================================================================
// Scene values

TEST(StageValues, TheGamesMonsterKindsFitItsPools) {
    // An empty result means that no fault was found in the values.
    EXPECT_TRUE(game::CheckStageValues(game::StageValues{}).empty());
    EXPECT_EQ(game::StageValues{}.manager.bgMonList.size(), 7u);
}

TEST_F(StageScene, AMonsterKindListWithTooFewEntriesIsRefusedWhileTheSceneIsBuilt) {
    game::StageValues bad;
    // Only one map's list is cut down to two entries; the others keep their valid defaults, so the
    // refusal must come from this one.
    bad.manager.bgMonList[3].fMonId = {0, 1};
    EXPECT_FALSE(game::CheckStageValues(bad).empty());
    // Building with refused values still yields a stage. Its list is checked against the sizes of
    // the monster pools actually built, since a kind is an index into them and must not point past
    // the end.
    const game::Stage stage = game::BuildStage(bad, 3);
    EXPECT_TRUE(CheckBGMonList(stage.manager->def.bgMonList,
                               static_cast<int>(stage.manager->flyMonsters.size()),
                               static_cast<int>(stage.manager->groMonsters.size()))
                    .empty())
        << "play goes on with kinds that exist";
}

}  // namespace
}  // namespace rb::test
