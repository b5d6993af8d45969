// The sword manager's start: the first launch, the one-time clearing of slots 12..17, damaged
// slot values, and the equip record checked against its slot.
#include "CollectionFixture.h"

namespace rb::test {
namespace {

// No Returning call comes before Open, so the manager takes its first-launch path. 9999 stands
// both for an empty slot and for no equipped sword, which is why the slot keys and the two equip
// keys are compared with it.
TEST_F(CollectionFixture, FirstLaunchEmptiesEverySlotAndGivesTwoPointsAndGold) {
    Open();
    EXPECT_EQ(Saved(SaveKeys::FirstOpen), 9999);
    EXPECT_EQ(Saved(SaveKeys::FirstOpen01), 1);
    EXPECT_EQ(Saved(SaveKeys::ItemSlotsLength), 18);
    EXPECT_EQ(Saved(SaveKeys::MaxWeaponNum), 9999);
    EXPECT_EQ(Saved(SaveKeys::MaxWeaponSlot), 9999);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(SlotKey(i), 9999) << "slot " << i;
    EXPECT_EQ(m->summonPoint, 2);
    EXPECT_EQ(Saved(SaveKeys::SummonPoint), 2);
    EXPECT_EQ(Saved(SaveKeys::TimeStampLocal), FromInt64(kNow));
    EXPECT_EQ(gold, 200);
    EXPECT_TRUE(opening->activeSelf());
    for (int i = 12; i < 18; ++i) EXPECT_TRUE(Slot(i).addSlot);
}

TEST_F(CollectionFixture, SlotsTwelveToSeventeenAreClearedOnceWhateverTheyHeld) {
    Returning({{11, 3}, {12, 3}, {17, 5}});
    // A FirstOpen01 of 0 marks the clearing as still due; a first launch stores 1 there. Slot 11
    // lies just below the cleared range and has to keep its sword.
    WriteJson::instance->SetBigInt(SaveKeys::FirstOpen01, 0);
    WriteJson::instance->SetBigInt(SaveKeys::AdRemove, 1);
    Open();
    EXPECT_EQ(Slot(11).id, 3);
    EXPECT_EQ(Slot(12).id, 9999);
    EXPECT_EQ(Slot(17).id, 9999);
    EXPECT_EQ(SlotKey(17), 9999);
    EXPECT_FALSE(Slot(12).addSlot) << "ads removed: the extra slots are open";
    for (eng::GameObject* cover : m->addSlots) EXPECT_FALSE(cover->activeSelf());
}

TEST_F(CollectionFixture, StoredValuesThatNameNoSwordShowEmptyAndAreNotKept) {
    Returning({{0, 58}, {1, -3}, {2, 57}});
    // This value does not fit in 32 bits, so its range has to be checked while it is still a
    // BigInt, before it becomes an id from 0 to 57.
    WriteJson::instance->SetBigInt(SaveKeys::ItemSlot(3), BigInt("1000000000000"));
    eng::PlayerPrefs::DeleteKey(SaveKeys::ItemSlot(4));  // absent reads 0: sword 0
    Open();
    EXPECT_EQ(Slot(0).id, 9999);
    EXPECT_EQ(Slot(1).id, 9999);
    EXPECT_EQ(Slot(2).id, 57);
    EXPECT_EQ(Slot(3).id, 9999);
    EXPECT_EQ(Slot(4).id, 0);
    EXPECT_EQ(SlotKey(0), 9999) << "a run reads 9999, not the damaged value";
    EXPECT_EQ(SlotKey(1), 9999);
    EXPECT_EQ(SlotKey(3), 9999);
    EXPECT_FALSE(Slot(0).shadow->activeSelf());
}

TEST_F(CollectionFixture, AnEquipRecordThatDoesNotMatchItsSlotFallsBackToTheStrongest) {
    // The equip record names sword 9 in slot 1, but slot 1 holds sword 6, so the record is dropped
    // as a whole instead of being adjusted to the 6.
    Returning({{0, 3}, {1, 6}}, {{SaveKeys::MaxWeaponNum, 9}, {SaveKeys::MaxWeaponSlot, 1}});
    Open();
    EXPECT_EQ(Saved(SaveKeys::MaxWeaponNum), 9999);
    EXPECT_EQ(Saved(SaveKeys::MaxWeaponSlot), 9999);
    EXPECT_EQ(m->maxWeaponNum, 6) << "the strongest held, in memory only";
    EXPECT_FALSE(Slot(1).equipWeapon);
}

}  // namespace
}  // namespace rb::test
