// Drag and drop in the real inventory grid, with the pointer: merge, move, swap, refusals, the
// trash target and the keys each change saves.
#include "CollectionFixture.h"

namespace rb::test {
namespace {

using namespace eng;

TEST_F(CollectionFixture, DraggingASwordOntoAnEqualOneMergesItAndSavesBothSlots) {
    Returning({{0, 4}, {1, 4}}, {{SaveKeys::NewWeaponId, 4}});
    Open();
    DragSlot(0, 1);
    EXPECT_EQ(Slot(0).id, 9999);
    EXPECT_EQ(Slot(1).id, 5);
    EXPECT_EQ(SlotKey(0), 9999);
    EXPECT_EQ(SlotKey(1), 5);
    EXPECT_EQ(Saved(SaveKeys::WeaponAtk(5)), 64);
    EXPECT_EQ(Saved(SaveKeys::NewWeaponId), 5);
    EXPECT_TRUE(newSword->activeSelf()) << "a new record opens the new-sword screen";
    EXPECT_EQ(tutorial, std::vector<int>{4});
    EXPECT_EQ(Slot(1).transform().localPosition().x, m->vec.x) << "both pieces rest in their cells";
    EXPECT_EQ(Slot(0).transform().localPosition().y, m->vec.y);
    EXPECT_FALSE(m->draging);
    EXPECT_TRUE(m->mergeEff->activeInHierarchy()) << "the burst plays on the merged slot";
    EXPECT_EQ(m->mergeEff->transform().parent(), &Slot(1).transform());
    host->RunSeconds(1);
    EXPECT_FALSE(m->mergeEff->activeSelf()) << "and switches itself off";
}

TEST_F(CollectionFixture, MovesAndSwapsSaveBothSlotKeys) {
    Returning({{0, 2}, {1, 7}});
    Open();
    DragSlot(0, 5);  // onto an empty slot
    EXPECT_EQ(Ids()[0], 9999);
    EXPECT_EQ(Ids()[5], 2);
    EXPECT_EQ(SlotKey(0), 9999);
    EXPECT_EQ(SlotKey(5), 2);
    DragSlot(5, 1);  // onto a different sword
    EXPECT_EQ(Ids()[5], 7);
    EXPECT_EQ(Ids()[1], 2);
    EXPECT_EQ(SlotKey(5), 7);
    EXPECT_EQ(SlotKey(1), 2);
    EXPECT_EQ(Slot(5).spr->sprite, m->weapons->IconOf(7));
    EXPECT_EQ(Saved(SaveKeys::NewWeaponId), 0) << "no merge, no record";
}

TEST_F(CollectionFixture, RefusedDropsChangeNothing) {
    Returning({{0, 3}, {1, 3}, {2, 57}, {3, 57}, {4, 9}},
              {{SaveKeys::MaxWeaponNum, 9}, {SaveKeys::MaxWeaponSlot, 4}});
    Open();
    ASSERT_TRUE(Slot(4).equipWeapon);

    DragSlot(0, 4);  // onto the equipped sword
    EXPECT_EQ(messages, std::vector<std::string>{"T8"});
    DragSlot(4, 6);                 // the equipped sword itself does not move
    DragSlot(0, 12);                // into a locked slot
    DragSlot(7, 0);                 // from an empty slot
    DragSlot(0, Vector2{640, 40});  // released over no slot: back to its cell
    EXPECT_EQ(Ids(), (std::vector<int>{3, 3, 57, 57, 9, 9999, 9999, 9999, 9999, 9999, 9999, 9999,
                                       9999, 9999, 9999, 9999, 9999, 9999}));
    EXPECT_EQ(Slot(0).transform().localPosition().y, m->vec.y);
    EXPECT_EQ(SlotKey(0), 3);
    EXPECT_EQ(SlotKey(12), 9999);

    // Two top swords stay where they are, and both keys are still written.
    WriteJson::instance->SetBigInt(SaveKeys::ItemSlot(2), 1234);
    DragSlot(2, 3);
    EXPECT_EQ(Slot(2).id, 57);
    EXPECT_EQ(Slot(3).id, 57);
    EXPECT_EQ(SlotKey(2), 57);
}

TEST_F(CollectionFixture, TrashAsksForTheMenusConfirmationAndItsRefusals) {
    Returning({{0, 1}, {1, 8}, {2, 2}}, {{SaveKeys::NewWeaponId, 8}});
    Open();
    const Vector2 trash = ScreenCentre(inv.trash->gameObject());

    DragSlot(0, trash);
    EXPECT_TRUE(check->activeSelf()) << "the removal confirmation opens";
    EXPECT_EQ(Slot(0).id, 1) << "nothing is removed before the confirmation";
    EXPECT_FALSE(m->deleteItem) << "the flag ends with the drag";
    EXPECT_EQ(Slot(0).transform().localPosition().y, m->vec.y);

    // Cancelled: a later ordinary drop is only a move.
    check->SetActive(false);
    DragSlot(2, 5);
    EXPECT_EQ(Slot(5).id, 2);
    EXPECT_EQ(Slot(0).id, 1);

    DragSlot(0, trash);
    m->DeleteItemComplete();
    EXPECT_EQ(Slot(0).id, 9999);
    EXPECT_EQ(SlotKey(0), 9999);
    EXPECT_FALSE(check->activeSelf());

    DragSlot(1, trash);  // the record: refused
    m->DeleteItemComplete();
    EXPECT_EQ(Slot(1).id, 8);
    EXPECT_EQ(messages.back(), "T7");
}

TEST_F(CollectionFixture, TappingOpensTheMenuOrSaysALockedSlotIsForSale) {
    Returning({{3, 6}});
    Open();
    host->Tap(CellCentre(3));
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_EQ(m->weaponSlotRecv, 3);
    EXPECT_EQ(m->weaponDataId, 6);
    EXPECT_EQ(tutorial, std::vector<int>{5});
    menu->SetActive(false);
    host->Tap(CellCentre(14));
    EXPECT_EQ(messages, std::vector<std::string>{"T15"});
    EXPECT_FALSE(menu->activeSelf());
    host->Tap(CellCentre(4));  // an empty slot does nothing
    EXPECT_FALSE(menu->activeSelf());
}

}  // namespace
}  // namespace rb::test
