// Equipping with the strongest-sword rule, removal and its refusals, the merge button's search,
// the grade rewards, the shop's limit and rising prices, and the hidden reset control.
#include "CollectionFixture.h"
#include "engine/platform/PlayerPrefs.h"

namespace rb::test {
namespace {

TEST_F(CollectionFixture, EquipAndUnequipFollowTheStrongestSwordRule) {
    // The fixture saves 9999 as the equipped sword and slot, which stands for none, so the manager
    // falls back to the strongest sword held, id 5 in slot 1.
    Returning({{0, 2}, {1, 5}, {2, 3}});
    Open();
    EXPECT_EQ(m->maxWeaponNum, 5) << "nothing equipped: the strongest counts";
    EXPECT_EQ(Saved(SaveKeys::MaxWeaponNum), 9999);

    // EquipWeapon takes no argument: it acts on the slot tapped last, so each call needs its tap
    // first.
    host->Tap(CellCentre(2));
    m->EquipWeapon();
    EXPECT_EQ(m->maxWeaponSlot, 2);
    // Sword 3 is saved although slot 1 holds a 5: an equipped sword takes precedence over a
    // stronger one.
    EXPECT_EQ(Saved(SaveKeys::MaxWeaponNum), 3);
    EXPECT_EQ(Saved(SaveKeys::MaxWeaponSlot), 2);
    EXPECT_TRUE(Slot(2).equipWeapon);
    EXPECT_EQ(Slot(2).spr->color, m->def.plainTint) << "in its own colours";
    ASSERT_NE(Slot(2).equippedMark, nullptr);
    EXPECT_TRUE(Slot(2).equippedMark->activeInHierarchy()) << "with its mark";
    EXPECT_FALSE(Slot(1).equippedMark->activeInHierarchy());
    EXPECT_FALSE(menu->activeSelf());

    host->Tap(CellCentre(2));  // the same slot again: unequip
    m->EquipWeapon();
    EXPECT_FALSE(Slot(2).equipWeapon);
    EXPECT_EQ(Slot(2).spr->color, m->def.plainTint);
    EXPECT_FALSE(Slot(2).equippedMark->activeInHierarchy());
    EXPECT_EQ(Saved(SaveKeys::MaxWeaponNum), 9999);
    EXPECT_EQ(m->maxWeaponNum, 5);
    EXPECT_EQ(messages.back(), "T6");

    // Unequipped, a merge into a new strongest sword becomes the one in hand.
    Slot(3).InitWeapon(5);
    // Two swords of id 5 merge into one of id 6 in the target slot, which then beats the 5 that
    // was in hand.
    DragSlot(1, 3);
    EXPECT_EQ(m->maxWeaponNum, 6);
}

TEST_F(CollectionFixture, RemovalRefusesTheEquippedSwordAndTheTopThreeGrades) {
    std::map<int, int> slots;
    for (int id = 0; id <= 10; ++id) slots[id] = id;
    Returning(slots, {{SaveKeys::NewWeaponId, 10}});
    Open();
    // Slot number and sword id are equal here. With record 10 the protected ids are 8, 9 and 10,
    // so 7 is the highest that can be removed.
    for (int id = 0; id <= 10; ++id) {
        host->Tap(CellCentre(id));
        m->DeleteItem();
        m->DeleteItemComplete();
        EXPECT_EQ(Slot(id).id, id <= 7 ? 9999 : id) << "sword " << id;
    }
    EXPECT_EQ(SlotKey(7), 9999);
    EXPECT_EQ(SlotKey(8), 8);
}

TEST_F(CollectionFixture, RemovalRefusesTheEquippedSwordBelowTheTopGrades) {
    Returning(
        {{0, 1}, {1, 1}},
        {{SaveKeys::NewWeaponId, 9}, {SaveKeys::MaxWeaponNum, 1}, {SaveKeys::MaxWeaponSlot, 0}});
    Open();
    // Record 9 keeps id 1 well below the protected grades, so the refusal comes from the equipped
    // rule. That rule compares ids, which is why the unequipped copy in slot 1 is refused too.
    for (int slot : {0, 1}) {  // its slot, and another of its id
        host->Tap(CellCentre(slot));
        // DeleteItem is left out on purpose here: DeleteItemComplete must refuse by itself, with
        // one T7 per call.
        m->DeleteItemComplete();
        EXPECT_EQ(Slot(slot).id, 1);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"T7", "T7"}));
}

TEST_F(CollectionFixture, MergeButtonMergesOnePairByItsFixedSearch) {
    Returning({{0, 2}, {1, 5}, {2, 2}, {3, 5}}, {{SaveKeys::NewWeaponId, 5}});
    Open();
    m->RandomMergeButton();
    EXPECT_EQ(Slot(0).id, 2) << "locked: nothing";
    // Takes the lock off the merge button; until then a press changes nothing, as the check above
    // shows.
    m->RandomMergeButtonSet();
    EXPECT_FALSE(inv.mergeLock->activeSelf());
    host->Tap(ScreenCentre(*inv.mergeButton));
    // Two pairs are available, the 2s in slots 0 and 2 and the 5s in slots 1 and 3. One press
    // merges the pair that starts at slot 0, puts the 3 there, empties slot 2 and leaves the 5s
    // alone.
    EXPECT_EQ((std::vector<int>{Slot(0).id, Slot(1).id, Slot(2).id, Slot(3).id}),
              (std::vector<int>{3, 5, 9999, 5}));
    EXPECT_EQ(SlotKey(0), 3);
    EXPECT_EQ(SlotKey(2), 9999);
}

TEST_F(CollectionFixture, NewRecordsPayFiftyGemsEveryThirdGradeOnce) {
    Returning({{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 2}, {5, 2}});
    Open();
    eng::GameObject* rewardObj = &m->newWeaponRewardText->gameObject();

    DragSlot(0, 1);  // record 1: the reward is at grade 4
    EXPECT_EQ(m->newWeaponId, 1);
    // Grades shown to the player are the id plus one, so the reward at grade 4 belongs to sword id
    // 3. "T0 4" is the fixture's text 0 with its placeholder filled in.
    EXPECT_EQ(m->newWeaponRewardText->text, "T0 4");
    EXPECT_TRUE(rewardObj->activeSelf());
    EXPECT_EQ(gems, 0);
    EXPECT_EQ(m->newWeaponNameText->text, "2. " + m->weapons->weaponTitle[1]);
    // Attack doubles with each id: 2 for id 0, 4 for id 1 and 1024 for id 9.
    EXPECT_EQ(m->newWeaponAtkText->text, "4");
    EXPECT_EQ(m->newWeaponIconImg->sprite, m->weapons->IconOf(1));

    host->Tap(CellCentre(7));  // a tap anywhere closes the new-sword screen
    EXPECT_FALSE(newSword->activeSelf());
    // Two swords of id 2 make id 3, so the record goes from 1 straight to 3. Reaching grade 4 pays
    // even though id 2 was never a record.
    DragSlot(2, 3);  // record 3: paid
    EXPECT_EQ(gems, 50);
    EXPECT_FALSE(rewardObj->activeSelf());
    host->Tap(CellCentre(7));
    DragSlot(4, 5);  // sword 3 again: no record, no screen, nothing paid
    EXPECT_EQ(gems, 50);
    EXPECT_FALSE(newSword->activeSelf());
    EXPECT_EQ(Saved(SaveKeys::NewWeaponId), 3);
}

TEST_F(CollectionFixture, ShopSellsUpToItsLimitAtRisingPrices) {
    Returning({}, {{SaveKeys::NewWeaponId, 9}});
    Open();
    gold = 1000;
    // With record 9 the catalogue test shows row 4 open and row 5 locked, so sword 5 is the first
    // one refused.
    m->WeaponShopBuyButton(5);
    EXPECT_EQ(messages.back(), "T10 5");
    EXPECT_EQ(Slot(0).id, 9999);

    // The price depends on how many were bought: 96 at level 0, 112 at level 1, 132 at level 2 and
    // then 156. The three purchases take 340 of the 1000 gold and fill the first empty slots in
    // order.
    for (long price : {96, 112, 132}) {
        const BigInt before = gold;
        m->WeaponShopBuyButton(0);
        EXPECT_EQ(before - gold, price);
    }
    EXPECT_EQ(Saved(SaveKeys::ItemLevel(0)), 3);
    EXPECT_EQ((std::vector<int>{Slot(0).id, Slot(1).id, Slot(2).id}), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Saved(SaveKeys::WeaponAtk(0)), 2);
    EXPECT_EQ(m->weaponList[0].orgGold, 96) << "the reference price stays as the lobby built it";

    // One gold short of the fourth price: the purchase is refused and the gold stays untouched.
    // Having exactly 156 is enough.
    gold = 155;
    m->WeaponShopBuyButton(0);
    EXPECT_EQ(messages.back(), "T9");
    EXPECT_EQ(gold, 155);
    gold = 156;  // exactly the price
    m->WeaponShopBuyButton(0);
    EXPECT_EQ(gold, 0);
    EXPECT_EQ(Slot(3).id, 0);
}

TEST_F(CollectionFixture, AFullInventoryBuysNothing) {
    std::map<int, int> full;
    // Filling slots 0 to 11 is enough to count as full, although the save has 18 slot keys and the
    // last six hold 9999. The 500 gold covers the price of 96, so space is the reason for the
    // refusal.
    for (int i = 0; i < 12; ++i) full[i] = 1;
    Returning(full);
    Open();
    gold = 500;
    m->WeaponShopBuyButton(0);
    EXPECT_EQ(messages.back(), "T11");
    EXPECT_EQ(gold, 500);
    EXPECT_EQ(Saved(SaveKeys::ItemLevel(0)), 0);
}

TEST_F(CollectionFixture, TheTwentyFirstPressOfTheHiddenControlErasesTheSaveAndStartsAgain) {
    Returning({{0, 4}}, {{SaveKeys::Gold, 777}});
    Open();
    for (int i = 0; i < 20; ++i) m->ResetGame();
    // Gives a scene change the chance to happen, so the checks after it prove that 20 presses did
    // not request one.
    host->Step();
    EXPECT_EQ(Saved(SaveKeys::Gold), 777);
    EXPECT_EQ(engine->activeSceneName(), "CollectionTest");
    m->ResetGame();
    // The keys are gone as soon as the call returns, before any frame runs. They are checked again
    // after the scene change, because a save made while the old scene closes would bring them
    // back.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(SaveKeys::ItemSlot(0)));
    host->Step(2);
    EXPECT_EQ(engine->activeSceneName(), "Start");
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(SaveKeys::ItemSlot(0))) << "nothing old is written back";
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(SaveKeys::SummonSec));
}

}  // namespace
}  // namespace rb::test

namespace rb::test {
namespace {

TEST_F(CollectionFixture, TheHiddenControlIsAnInvisibleSquareThatCountsPresses) {
    Returning({{0, 4}});
    Open();
    // Real taps at its centre show that the control takes the pointer without an image. Three
    // presses stay far below the 21 that erase the save.
    for (int i = 0; i < 3; ++i) host->Tap(ScreenCentre(*inv.resetControl));
    EXPECT_EQ(m->touchCount, 3);
    EXPECT_EQ(inv.resetControl->GetComponent<eng::UIImage>(), nullptr) << "nothing is drawn";
}

}  // namespace
}  // namespace rb::test
