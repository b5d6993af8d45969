/*
 * Pins the exact text of indexed save keys, letter case included: stored values are looked up by
 * these strings, so a changed spelling or an added zero would leave them under keys that are no
 * longer read.
 */
#include <gtest/gtest.h>

#include "core/SaveKeys.h"

namespace rb {
namespace {

TEST(SaveKeys, IndexedKeysAppendTheIndexWithoutZerosOrSeparator) {
    EXPECT_EQ(SaveKeys::ItemSlot(3), "itemSlot3");
    EXPECT_EQ(SaveKeys::ItemSlot(12), "itemSlot12");
    EXPECT_EQ(SaveKeys::SkillLevel(5), "SkillLevel5");
    EXPECT_EQ(SaveKeys::SkillLevel(15), "SkillLevel15");
    EXPECT_EQ(SaveKeys::WeaponAtk(0), "weaponAtk0");
    EXPECT_EQ(SaveKeys::ItemLevel(57), "itemLevel57");
    EXPECT_EQ(SaveKeys::QuestPoint(7), "questPoint7");
    // The costume literal itself ends in 0.
    EXPECT_EQ(SaveKeys::BuyCostumeSet(3), "buyCostumeSet03");
    EXPECT_EQ(SaveKeys::BuyCostumeSet(9), "buyCostumeSet09");
}

}  // namespace
}  // namespace rb
