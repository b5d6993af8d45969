// The quests in the lobby built headless: the eight rows, counts raised by the lobby's own
// actions and by the run (through the store), claims with their gems, message and sound, the
// display cap and its loss at the first claim, the "New" badge, and damaged counts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "collection/DragAndDrop.h"
#include "collection/WeaponData.h"
#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"
#include "rewards/QuestManager.h"
#include "scenes/SceneFixture.h"
#include "sound/SoundM.h"

namespace rb::test {
namespace {

using namespace eng;

class Quests : public SceneFixture {
protected:
    /// A player past the tutorial at stage 1-5 with the quest counts `counts` (by number).
    void Open(std::vector<std::pair<int, BigInt>> counts = {}, int gems = 0) {
        WriteJson::CreatePersistent();
        WriteJson* s = WriteJson::instance;
        s->SetBigInt(SaveKeys::TutoNum, 13);
        s->SetBigInt(SaveKeys::FirstOpen, 9999);
        s->SetBigInt(SaveKeys::StageLevel, 1);
        s->SetBigInt(SaveKeys::StageLevelMax, 5);
        s->SetBigInt(SaveKeys::Sapphire, gems);
        s->SetBigInt(SaveKeys::SummonPoint, 5);
        for (const auto& [quest, count] : counts) s->SetBigInt(SaveKeys::QuestPoint(quest), count);
        engine->LoadSceneNow("Lobby");
        host->Step();
        ASSERT_NE(QuestManager::instance, nullptr);
    }
    QuestManager& Q() { return *QuestManager::instance; }
    UIManager& U() { return *UIManager::instance; }
    WeaponData& Row(int i) { return *Q().List[static_cast<size_t>(i)].weaponData; }
    bool Pressable(int i) { return Row(i).thisButton->interactable; }
    bool Badge() { return U().questNew.Get() && U().questNew->activeSelf(); }
    void OpenScreen() {
        U().QuestScreenOn();
        ASSERT_TRUE(U().questScreen->activeInHierarchy());
        host->Step();
    }
    void TapClaim(int i) {
        ASSERT_TRUE(Row(i).gameObject().activeInHierarchy()) << "row " << i << " is scrolled off";
        host->Tap(ScreenCentre(Row(i).thisButton->gameObject()));
    }
    BigInt Saved(int quest) { return WriteJson::instance->GetBigInt(SaveKeys::QuestPoint(quest)); }
};

TEST_F(Quests, EightRowsShowNameCountGoalAndRewardWithTheDisplayCap) {
    Open({{0, 120}, {7, 700}});
    ASSERT_EQ(Q().List.size(), 8u);
    EXPECT_EQ(Row(0).weaponNameText->text, "Defeat monsters 120/300");
    EXPECT_EQ(Row(0).weaponBuyGold->text, "1");
    EXPECT_EQ(Row(7).weaponNameText->text, "Enhance artifacts 30/3") << "shown at most 10 goals";
    EXPECT_EQ(Row(7).weaponBuyGold->text, "10");
    const char* names[] = {"Get magnet items", "Get invincible items", "Clear stages",
                           "Summon swords",    "Merge swords",         "Purchase swords"};
    const int goals[] = {20, 5, 5, 20, 20, 20}, rewards[] = {1, 2, 2, 2, 3, 5};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(Row(i).weaponNameText->text,
                  std::string(names[i - 1]) + " 0/" + std::to_string(goals[i - 1]));
        EXPECT_EQ(Row(i).weaponBuyGold->text, std::to_string(rewards[i - 1]));
        EXPECT_FALSE(Pressable(i));
    }
    EXPECT_FALSE(Pressable(0));
    EXPECT_TRUE(Pressable(7));
    EXPECT_TRUE(Badge());
}

TEST_F(Quests, AClaimTakesTheGoalOffPaysGemsAndTheExcessBeyondTheCapIsLost) {
    Open({{0, 350}, {7, 700}}, 4);
    OpenScreen();
    TapClaim(0);
    EXPECT_EQ(Saved(0), 50);
    EXPECT_EQ(GoldManager::instance->sapphire, 5);
    EXPECT_EQ(U().infoText->text, "Received 1 gems.");
    EXPECT_TRUE(SoundM::instance->uISoundButton->isPlaying());
    EXPECT_EQ(Row(0).weaponNameText->text, "Defeat monsters 50/300");
    EXPECT_FALSE(Pressable(0));
    EXPECT_FALSE(Badge()) << "any claim hides the badge, though quest 7 is still complete";

    // A press below the goal changes nothing.
    Q().QuestRewardButton(0);
    EXPECT_EQ(Saved(0), 50);
    EXPECT_EQ(GoldManager::instance->sapphire, 5);

    // Quest 7 from a capped 30: the claim saves 27.
    Q().QuestRewardButton(7);
    EXPECT_EQ(Saved(7), 27);
    EXPECT_EQ(GoldManager::instance->sapphire, 15);
    EXPECT_TRUE(Pressable(7));
    // The next refresh shows the badge again.
    U().LobbyScreenOn();
    OpenScreen();
    EXPECT_TRUE(Badge());
}

TEST_F(Quests, TheLobbyRaisesItsCountsAndTheRunsShowWhenTheScreenOpens) {
    Open({{4, 19}});
    EXPECT_FALSE(Badge());
    WeaponShopManager::instance->SummonWeapon();
    EXPECT_EQ(Saved(4), 20) << "a summon counts for quest 4 through the collection's link";
    EXPECT_TRUE(Pressable(4));
    EXPECT_TRUE(Badge());
    // A purchase and a merge count for quests 6 and 5 through the same link.
    WeaponShopManager& w = *WeaponShopManager::instance;
    w.BuyWeapon(0, false);
    EXPECT_EQ(Saved(6), 1);
    w.BuyWeapon(0, false);
    DragAndDrop* a = nullptr;
    DragAndDrop* b = nullptr;
    for (DragAndDrop* slot : w.itemSlots)
        if (slot->holdsSword() && slot->id == 0) (a ? b : a) = slot;
    ASSERT_TRUE(a && b);
    w.MergeItems(*a, *b);
    EXPECT_EQ(Saved(5), 1);

    // The run writes its counts to the store; the list shows them when the screen opens.
    WriteJson::instance->SetBigInt(SaveKeys::QuestPoint(3), 6);
    EXPECT_EQ(Row(3).weaponNameText->text, "Clear stages 0/5");
    OpenScreen();
    EXPECT_EQ(Row(3).weaponNameText->text, "Clear stages 6/5");
    EXPECT_TRUE(Pressable(3));
}

TEST_F(Quests, DamagedCountsReadAsZeroOrSaturate) {
    Open({{1, -5}, {2, BigInt("99999999999999999999")}});
    EXPECT_EQ(Row(1).weaponNameText->text, "Get magnet items 0/20");
    EXPECT_FALSE(Pressable(1));
    EXPECT_EQ(Row(2).weaponNameText->text, "Get invincible items 50/5")
        << "capped after saturating";
    Q().QuestPointSet(1);
    EXPECT_EQ(Saved(1), 1);
}

}  // namespace
}  // namespace rb::test
