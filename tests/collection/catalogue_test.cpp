// The sword catalogue: the records handed out by the sprite table, the entries and shop rows the
// manager builds, and the discount applied to the rows.
#include "CollectionFixture.h"
#include "collection/WeaponData.h"
#include "collection/WeaponDatabase.h"

namespace rb::test {
namespace {

TEST_F(CollectionFixture, TheTableHandsOutRecordsOnlyInIdOrder) {
    Open();
    Weapons table;
    table.weaponIcon = m->weapons->weaponIcon;
    table.weaponTitle = m->weapons->weaponTitle;
    table.WeaponsInit(1);  // not the id expected next: nothing changes
    EXPECT_EQ(table.count, 0);
    EXPECT_EQ(table.Icon, nullptr);
    table.WeaponsInit(0);
    EXPECT_EQ(table.count, 1);
    EXPECT_EQ(table.ID, 0);
    EXPECT_EQ(table.damageBase, 10);
    EXPECT_EQ(table.Title, table.weaponTitle[0]);

    const WeaponDatabase& db = *m->weaponDatabase;
    ASSERT_EQ(db.database.size(), 58u);
    EXPECT_EQ(db.FetchSkillByID(57)->Icon, m->weapons->IconOf(57));
    EXPECT_FALSE(db.FetchSkillByID(58).has_value());
    EXPECT_FALSE(db.FetchSkillByID(-1).has_value());
}

TEST_F(CollectionFixture, CatalogueEntriesAndRowsFollowThePriceFormula) {
    Returning({}, {{SaveKeys::ItemLevel(0), 2}, {SaveKeys::NewWeaponId, 9}});
    Open();
    ASSERT_EQ(m->weaponList.size(), 58u);
    ASSERT_EQ(shop.strip->transform().childCount(), 58);
    const auto& top = m->weaponList[57];
    EXPECT_EQ(top.weaponData->weaponATKText->text, "288.23 AA") << "2^58";
    EXPECT_EQ(m->weaponList[9].orgGold, 49152);
    EXPECT_EQ(m->weaponList[9].atk, 1024);

    const auto& first = m->weaponList[0];
    EXPECT_EQ(first.level, 2);
    EXPECT_EQ(first.gold, 132);
    EXPECT_EQ(first.weaponData->levelText->text, "2");
    EXPECT_EQ(first.weaponData->numText->text, "1");
    for (int id : {4, 5}) {
        const WeaponData& row = *m->weaponList[static_cast<size_t>(id)].weaponData;
        EXPECT_EQ(row.lockImg->activeSelf(), id > 4) << "sword " << id;
        EXPECT_EQ(row.icon->color, id > 4 ? eng::Color::Black() : eng::Color::White())
            << "sword " << id;
    }

    // The discount artifact reprices the rows; the reference price stays as built.
    m->weaponSalePerLv = 10;
    m->WeaponShopListSet();
    EXPECT_EQ(first.gold, 128);
    EXPECT_EQ(first.weaponData->weaponBuyGold->text, "128");
    EXPECT_EQ(first.orgGold, 132);
}

}  // namespace
}  // namespace rb::test
