// The run bot with the artifacts, the quests and the infinite challenge between runs, through
// the lobby's own buttons, and the report's fields for them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bot/RunBot.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "scenes/SceneFixture.h"
#include "stage/EnemyManager.h"

namespace rb {
namespace {

// Both tests drive the real lobby with the bot and read the outcome from three places: the save
// store, the running scene and the bot's report. OpenLobby has to run first in each test, since
// the bot and store pointers are null until it sets them.
class RunBotRewards : public test::SceneFixture {
protected:
    RunBot* bot = nullptr;
    WriteJson* store = nullptr;

    /// A player at 1-5 whose grid is full of swords that pair with nothing (the shop has
    /// nothing to sell her), with `gold`, a quest ready and the infinite challenge at `level`.
    void OpenLobby(int gold, int infiniteLevel, int gems) {
        store = WriteJson::CreatePersistent();
        for (const auto& [key, value] : {std::pair<const char*, int>{SaveKeys::FirstOpen, 9999},
                                         {SaveKeys::FirstOpen01, 1},
                                         {SaveKeys::TutoNum, 13},
                                         {SaveKeys::StageLevel, 5},
                                         {SaveKeys::StageLevelMax, 5},
                                         {SaveKeys::NewWeaponId, 11},
                                         {SaveKeys::SummonPoint, 0},
                                         {SaveKeys::MaxWeaponNum, 11},
                                         {SaveKeys::MaxWeaponSlot, 11},
                                         {SaveKeys::Gold, gold},
                                         {SaveKeys::Sapphire, gems},
                                         {SaveKeys::InfiniteModeLevel, infiniteLevel}})
            store->SetBigInt(key, value);
        store->SetBigInt(SaveKeys::QuestPoint(4), 20);
        // Slots 0 to 11 hold ids 0 to 11, once each, so no two swords match and nothing can merge;
        // 9999 marks the other six slots as empty.
        for (int i = 0; i < 18; ++i) store->SetBigInt(SaveKeys::ItemSlot(i), i < 12 ? i : 9999);
        // Doubles with each id, from 2 for id 0 to 4096 for id 11, so the sword worn from slot 11
        // is also the strongest.
        for (int id = 0; id < 12; ++id) store->SetBigInt(SaveKeys::WeaponAtk(id), 2 << id);
        // The save is filled in before this load so that the lobby starts from these values.
        engine->LoadSceneNow("Lobby");
        bot = RunBot::Install();
    }
    int Saved(const std::string& key) { return ToInt32(store->GetBigInt(key)); }
};

TEST_F(RunBotRewards, BetweenRunsItClaimsQuestsEnhancesArtifactsAndClaimsTheInfiniteReward) {
    OpenLobby(5000, 6, 0);
    // Reaching the stage means the bot has finished its work in the lobby, so the saved values can
    // be checked.
    ASSERT_TRUE(host->RunUntil([this] { return engine->activeSceneName() == "Game"; }, 90));
    EXPECT_EQ(Saved(SaveKeys::QuestPoint(4)), 0) << "the summon quest claimed";
    // 1,000 + 1,600 + 1,822 for three levels of the sword artifact, the best worth for the gold.
    EXPECT_EQ(Saved(SaveKeys::SkillLevel(0)), 3);
    EXPECT_EQ(Saved(SaveKeys::InfiniteModeLevel), 1) << "the level-6 reward claimed";
    // The three levels cost 4,422 and leave 578; the 588 gained from claims brings the gold to
    // 1,166.
    EXPECT_EQ(store->GetBigInt(SaveKeys::Gold), 5000 - 1000 - 1600 - 1822 + 588);
    EXPECT_EQ(Saved(SaveKeys::QuestPoint(7)), 0) << "the artifact quest, complete, claimed too";
    EXPECT_EQ(Saved(SaveKeys::Sapphire), 2 + 10);
    host->Step();
    EXPECT_FALSE(EnemyManager::instance->infiniteMode) << "no loss yet: a normal stage";

    const RunReport& r = bot->report();
    EXPECT_EQ(r.questsClaimed, 2);
    EXPECT_EQ(r.infiniteClaims, 1);
    // Stops the test here on a wrong size, before element 0 is read.
    ASSERT_EQ(r.artifacts.size(), 20u);
    EXPECT_EQ(r.artifacts[0], 3);
    const auto doc = nlohmann::json::parse(RunReportJson(r));
    for (const char* key : {"artifacts", "quests_claimed", "infinite_level_max", "infinite_claims"})
        EXPECT_TRUE(doc.contains(key)) << key;
    EXPECT_EQ(doc["artifacts"].size(), 20u);
}

TEST_F(RunBotRewards, AfterLossesInARowOnOneStageItEntersTheInfiniteChallengeWhenGemsAllow) {
    OpenLobby(0, 1, 10);
    // With a limit of 0 the loop below would not run, and the test would show nothing about
    // losses.
    ASSERT_GE(bot->def.lossesBeforeInfinite, 1);
    for (int loss = 0; loss < bot->def.lossesBeforeInfinite; ++loss) {
        ASSERT_TRUE(host->RunUntil([this] { return engine->activeSceneName() == "Game"; }, 60));
        host->Step();
        ASSERT_NE(EnemyManager::instance, nullptr);
        // On pass `loss` she has lost exactly that many times, still under the limit, so entering
        // the challenge early fails here.
        ASSERT_FALSE(EnemyManager::instance->infiniteMode) << "loss " << loss;
        // Fetched again on each pass, because every loss goes through the lobby and into a newly
        // loaded stage.
        PlayerController& girl = Player();
        // Starts the death routine directly, so the loss doesn't depend on a monster reaching her.
        girl.StartRoutine(girl.PlayerDeadWaitCo());
        ASSERT_TRUE(host->RunUntil([this] { return engine->activeSceneName() == "Lobby"; }, 6));
    }
    ASSERT_TRUE(host->RunUntil([this] { return engine->activeSceneName() == "Game"; }, 60));
    host->Step();
    EXPECT_TRUE(EnemyManager::instance->infiniteMode);
    // 10 held + 2 from the quest - 10 for the entry = 2.
    EXPECT_EQ(Saved(SaveKeys::Sapphire), 2) << "10 gems paid (the summon quest paid 2)";
    host->RunSeconds(1);
    EXPECT_EQ(bot->report().infiniteLevelMax, 1);
}

}  // namespace
}  // namespace rb
