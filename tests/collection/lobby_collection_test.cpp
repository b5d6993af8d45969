// The sword collection inside the real lobby scene: a drag merges with the lobby's texts, gold
// and screens, the summon button feeds the tutorial, and the shop sells through its row buttons.
#include <cstdlib>
#include <string>

#include "CollectionFixture.h"
#include "collection/WeaponData.h"
#include "economy/GoldManager.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/Button.h"
#include "lobby/UIManager.h"
#include "scenes/DrawnFixture.h"

namespace rb::test {
namespace {

// Tests that run the collection inside the loaded Lobby scene. The save has to be in place before
// OpenLobby, which loads the scene and then points `m` at the manager that the scene created.
class LobbyCollection : public Drawn<CollectionFixture> {
protected:
    // Frames run before the singletons are read, and again after the merge screen is switched on,
    // so that later taps and drags find the screen already open.
    void OpenLobby() {
        engine->LoadSceneNow("Lobby");
        host->RunSeconds(0.3);
        m = WeaponShopManager::instance;
        ASSERT_NE(m, nullptr);
        ASSERT_NE(UIManager::instance, nullptr);
        UIManager::instance->WeaponMergeScreenOn();
        host->RunSeconds(0.3);
    }
    // Aims at the slot's parent, the cell, because a drag moves the slot's own transform and puts
    // it back afterwards.
    eng::Vector2 SlotCentre(int i) {
        return ScreenCentre(
            m->itemSlots[static_cast<size_t>(i)]->transform().parent()->gameObject());
    }
    // The tutorial's wear guide and the sword menu's equip button are the same object, so tapping
    // it really equips the sword.
    eng::GameObject* swordMenuEquip() { return UIManager::instance->wearGuideButtno.Get(); }
};

TEST_F(LobbyCollection, DraggingOntoAnEqualSwordMergesAndSavesTheSlotKeys) {
    // The record equals the id of the pair, so merging 3 and 3 into 4 beats it and opens the
    // new-sword screen. Sword 1 in slot 2 takes no part.
    Returning({{0, 3}, {1, 3}, {2, 1}}, {{SaveKeys::NewWeaponId, 3}, {SaveKeys::TutoNum, 13}});
    OpenLobby();
    Preview("lobby_collection.png");
    host->Drag(SlotCentre(0), SlotCentre(1), 10);
    host->Step();
    EXPECT_EQ(m->itemSlots[0]->id, 9999);
    EXPECT_EQ(m->itemSlots[1]->id, 4);
    EXPECT_EQ(SlotKey(0), 9999);
    EXPECT_EQ(SlotKey(1), 4);
    // The attack fits 2 to the power of id + 1: sword 4 gives 32 here, and sword 1 gives 4 in the
    // tutorial test below.
    EXPECT_EQ(Saved(SaveKeys::WeaponAtk(4)), 32);
    EXPECT_EQ(Saved(SaveKeys::NewWeaponId), 4);
    ASSERT_NE(UIManager::instance->newWeaponScreen.Get(), nullptr);
    EXPECT_TRUE(UIManager::instance->newWeaponScreen->activeInHierarchy());
    EXPECT_EQ(m->newWeaponRewardText->text, "Reward of 50 gems when you reach 7 grade");
    EXPECT_EQ(m->newWeaponAtkText->text, "32");
    ASSERT_NE(m->sprReSword, nullptr);
    // Labels and names count from 1 while ids count from 0, so id 4 shows as "5" here and as "5.
    // Iron Sword" in the menu.
    EXPECT_EQ(m->sprReSword->GetLabel(), "5") << "the strongest sword in her hand";
    Preview("lobby_new_sword.png");

    // The first tap is used up by closing the screen, so slot 1 needs a second one to open its
    // menu.
    host->Tap(SlotCentre(5));  // closes the new-sword screen
    host->Tap(SlotCentre(1));
    ASSERT_TRUE(UIManager::instance->weaponMenuScreen->activeInHierarchy());
    EXPECT_EQ(m->weaponEquipText->text, "Equip");
    EXPECT_EQ(m->weaponNameText->text, "5. Iron Sword");
    Preview("lobby_sword_menu.png");
    host->Tap(ScreenCentre(*swordMenuEquip()));
    // The key holds the slot index of the equipped sword, not its id: slot 1 holds sword 4.
    EXPECT_EQ(Saved(SaveKeys::MaxWeaponSlot), 1);
    EXPECT_FALSE(UIManager::instance->weaponMenuScreen->activeInHierarchy());
}

TEST_F(LobbyCollection, SummonButtonAddsASwordAndCountsForTheTutorial) {
    Returning({}, {{SaveKeys::SummonPoint, 2}});
    OpenLobby();
    ASSERT_EQ(UIManager::instance->tutoNum, 0);
    // The summon only counts as the tutorial's second step once the first is done: this call takes
    // tutoNum from 0 to 1, and the tap below takes it to 2.
    UIManager::instance->TutoComplete(1);  // the merge guide button
    host->Tap(ScreenCentre(*m->summonButtonOn));
    EXPECT_NE(m->itemSlots[0]->id, 9999);
    EXPECT_EQ(m->summonPoint, 1);
    EXPECT_EQ(UIManager::instance->tutoNum, 2);
    EXPECT_EQ(m->summonPointText->text, "1/5");
}

TEST_F(LobbyCollection, WithNoSwordTheLobbyGirlHoldsNoneUntilOneIsSummoned) {
    Returning({}, {{SaveKeys::SummonPoint, 2}});
    OpenLobby();
    ASSERT_NE(m->sprReSword, nullptr);
    // The sword object itself must be off, since a label alone could not show an empty hand: "1"
    // already stands for sword id 0.
    EXPECT_FALSE(m->sprReSword->gameObject().activeSelf()) << "sword 1 in an empty hand";
    m->SummonWeapon();
    ASSERT_NE(m->itemSlots[0]->id, 9999);
    EXPECT_TRUE(m->sprReSword->gameObject().activeSelf());
    EXPECT_EQ(m->sprReSword->GetLabel(), std::to_string(m->itemSlots[0]->id + 1));
}

TEST_F(LobbyCollection, ShopRowsSellWithTheLobbysGold) {
    Returning({}, {{SaveKeys::StageLevel, 2},
                   {SaveKeys::StageLevelMax, 2},
                   {SaveKeys::Gold, 1000},
                   {SaveKeys::TutoNum, 13}});
    OpenLobby();
    UIManager::instance->WeaponShopScreenOn();
    host->Step(2);
    ASSERT_TRUE(UIManager::instance->WeaponShopScreen->activeInHierarchy())
        << UIManager::instance->stageLevelMax << " "
        << UIManager::instance->WeaponShopScreen->activeSelf();
    Preview("lobby_shop.png");
    WeaponData* row = m->weaponList[0].weaponData;
    // A row can be active itself and still be hidden by an inactive parent, so the message prints
    // the row's own flag along with the parent's name and both positions.
    ASSERT_TRUE(row->gameObject().activeInHierarchy())
        << row->gameObject().activeSelf() << " " << row->transform().parent()->gameObject().name
        << " " << row->transform().parent()->localPosition().y << " "
        << row->transform().localPosition().y;
    host->Tap(ScreenCentre(row->thisButton->gameObject()));
    // The first purchase costs 96, leaving 904 of 1000 both in the manager and in the save. It
    // also raises the row's level to 1 and its next price to 112.
    EXPECT_EQ(GoldManager::instance->gold, 1000 - 96);
    EXPECT_EQ(row->weaponBuyGold->text, "112");
    EXPECT_EQ(row->levelText->text, "1");
    EXPECT_EQ(m->itemSlots[0]->id, 0);
    EXPECT_EQ(Saved(SaveKeys::Gold), 904);
}

}  // namespace
}  // namespace rb::test

namespace rb::test {
namespace {

// A new player's first visit, by taps and drags only: close the story, open the collection,
// summon twice, merge, touch the sword, equip it, start the battle.
TEST_F(LobbyCollection, ANewPlayerGoesThroughTheTutorialInTheCollection) {
    // The store is created without any saved values, which makes this a first launch.
    WriteJson::CreatePersistent();
    engine->LoadSceneNow("Lobby");
    host->RunSeconds(0.3);
    m = WeaponShopManager::instance;
    UIManager& ui = *UIManager::instance;
    ASSERT_TRUE(ui.openingScreen->activeSelf()) << "a first launch tells the story";
    ui.OpeningScreenOff();
    // Exactly enough for the two guided summons, which take tutoNum from 1 to 3 and supply the
    // equal pair for the merge.
    EXPECT_EQ(m->summonPoint, 2);

    host->Tap(ScreenCentre(*ui.mergeMenuButton.Get()));
    EXPECT_EQ(ui.tutoNum, 1);
    host->Tap(ScreenCentre(*ui.summonGuideButton.Get()));
    host->Tap(ScreenCentre(*ui.summonGuideButton.Get()));
    EXPECT_EQ(ui.tutoNum, 3);
    EXPECT_EQ(m->itemSlots[0]->id, 0) << "a new player's summons are sword 0";
    EXPECT_EQ(m->itemSlots[1]->id, 0);

    // The merged sword stays in the slot it was dropped on, so dragging 1 onto 0 leaves sword 1 in
    // slot 0, where the next taps look for it.
    host->Drag(SlotCentre(1), SlotCentre(0), 10);
    host->Step();
    EXPECT_EQ(ui.tutoNum, 4);
    EXPECT_EQ(m->itemSlots[0]->id, 1);
    host->Tap(SlotCentre(6));  // closes the new-sword screen
    host->Tap(SlotCentre(0));
    EXPECT_EQ(ui.tutoNum, 5);
    host->Tap(ScreenCentre(*ui.wearGuideButtno.Get()));
    EXPECT_EQ(ui.tutoNum, 6);
    EXPECT_EQ(Saved(SaveKeys::MaxWeaponNum), 1);
    EXPECT_EQ(Saved(SaveKeys::MaxWeaponSlot), 0);
    host->Tap(ScreenCentre(*ui.gameGuideButtno.Get()));
    EXPECT_EQ(ui.tutoNum, 7);
    // The saved length covers all 18 slots, locked ones included.
    EXPECT_EQ(Saved(SaveKeys::ItemSlotsLength), 18);
    EXPECT_EQ(Saved(SaveKeys::WeaponAtk(1)), 4) << "what the run reads";
}

}  // namespace
}  // namespace rb::test
