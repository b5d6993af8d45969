// The girl's rules without a scene: the swords she carries into a run, the flying swords'
// countdown, the sword-in-hand power, health with a costume and the bar's colour.
#include <gtest/gtest.h>

#include "collection/WeaponRules.h"
#include "run/PlayerRules.h"

namespace rb {
namespace {

using namespace PlayerRules;

TEST(PlayerRules, WithoutASwordSheHitsForTwoNeverCritically) {
    // A saved id outside the list is not carried in, even with an attack stored under it.
    const WeaponLoad load = LoadWeapons({{WeaponRules::kEmpty, 0}, {3, 0}, {58, 4096}, {-3, 4096}},
                                        WeaponRules::kEmpty, {.e_CriPerUp = 5});
    EXPECT_TRUE(load.weaponList.empty())
        << "an empty slot, a sword never owned and ids that name no sword are skipped";
    EXPECT_EQ(load.maxWeapon.atk, 2);
    EXPECT_EQ(load.maxWeapon.criPerAtk, 0);
    EXPECT_TRUE(load.flying.empty());
}

TEST(PlayerRules, TheSwordInHandTakesItsArtifactsAndTheOthersFly) {
    const SwordBonuses bonus{.e_AtkUp = 10,
                             .e_CriPerUp = 7,
                             .e_CriDemUp = 4,
                             .f_AtkUp = 5,
                             .f_CriPerUp = 2,
                             .f_CriDemUp = 10};
    const WeaponLoad load = LoadWeapons({{4, 100}, {9, 1000}, {2, 8}}, 9, bonus);
    ASSERT_EQ(load.weaponList.size(), 3u);
    EXPECT_EQ(load.maxWeapon.weaponId, 9);
    EXPECT_EQ(load.maxWeapon.slot, 1);
    EXPECT_EQ(load.maxWeapon.atk, 2000);
    EXPECT_EQ(load.maxWeapon.criDemAtk, 2400);
    EXPECT_EQ(load.maxWeapon.criPerAtk, 7);
    EXPECT_TRUE(load.weaponList[1].equipOn);

    ASSERT_EQ(load.flying, (std::vector<size_t>{0, 2}));
    const WeaponEquip& flyer = load.weaponList[0];
    EXPECT_EQ(flyer.atk, 150);        // 100 x 150 / 100
    EXPECT_EQ(flyer.criDemAtk, 225);  // 150 x 150 / 100
    EXPECT_EQ(flyer.criPerAtk, 2);
    EXPECT_FALSE(flyer.equipOn);
    EXPECT_EQ(load.weaponList[2].atk, 12);  // 8 x 150 / 100
}

TEST(PlayerRules, TheStrongestIsTakenForNineNineNineNineAndForASwordNoSlotHolds) {
    struct Case {
        int maxWeaponNum;
        int slot;
    };
    // Two swords of equal highest attack: the earlier slot wins. An id no slot holds would leave
    // her hitting for 0: she takes the strongest as well.
    for (const Case c : {Case{WeaponRules::kEmpty, 1}, Case{42, 1}, Case{7, 0}}) {
        const WeaponLoad load = LoadWeapons({{7, 64}, {5, 256}, {6, 256}}, c.maxWeaponNum, {});
        EXPECT_EQ(load.maxWeapon.slot, c.slot) << "maxWeaponNum " << c.maxWeaponNum;
        EXPECT_GT(load.maxWeapon.atk, 0);
    }
    // The same id in two slots: the last one is in her hand.
    EXPECT_EQ(LoadWeapons({{3, 16}, {3, 16}}, 3, {}).maxWeapon.slot, 1);
}

TEST(PlayerRules, WaitingSwordsCountDownOncePerStepAndLaunchAtZero) {
    std::vector<WeaponEquip> list(3);
    list[0].hp = 0;  // new: launched at the first step
    list[1].hp = 2;
    list[2].equipOn = true;  // in hand: never counted
    list[2].hp = 1;
    std::vector<size_t> due{7};  // emptied first
    auto step = [&] {
        CountDownWeapons(list, due);
        return due;
    };
    EXPECT_EQ(step(), (std::vector<size_t>{0}));
    EXPECT_TRUE(list[0].equipOn);
    EXPECT_FLOAT_EQ(list[1].hp, 1);
    EXPECT_EQ(step(), (std::vector<size_t>{1}));
    EXPECT_FLOAT_EQ(list[0].hp, -1) << "a launched sword is not counted again";
    EXPECT_TRUE(step().empty());
    EXPECT_FLOAT_EQ(list[2].hp, 1);
}

TEST(PlayerRules, TheSwordInHandPowerAddsThirtyPerCentPerPickTimesTheCostume) {
    EXPECT_EQ(PowerUpDamage(900, 1, 1), 1200);
    EXPECT_EQ(PowerUpDamage(1200, 2, 1), 2000);
    EXPECT_EQ(PowerUpDamage(900, 1, 2), 2400) << "the doubling costume doubles at each pick";
    EXPECT_FLOAT_EQ(GlowLevel(1), 105 / 255.0f);
    EXPECT_FLOAT_EQ(GlowLevel(5), 1.0f);
}

TEST(PlayerRules, HealthComesFromTheArtifactAndTheCostume) {
    EXPECT_EQ(BaseHealth(0), 250);
    EXPECT_EQ(BaseHealth(10), 550);
    struct Case {
        int base, costume, health;
    };
    for (const Case c :
         {Case{250, -1, 250}, Case{250, 0, 325}, Case{550, 6, 385}, Case{250, 8, 625},
          Case{250, 9, 500}, Case{250, 2, 250}, Case{250, 4, 250}, Case{250, 12, 250}})
        EXPECT_EQ(CostumeHealth(c.base, c.costume), c.health) << "costume " << c.costume;
    EXPECT_GT(BaseHealth(INT32_MAX), 0) << "a saturated level must not wrap";
}

TEST(PlayerRules, TheBarTurnsRedBelowThirtyPerCent) {
    EXPECT_TRUE(HealthBarRed(74, 250));
    EXPECT_FALSE(HealthBarRed(75, 250));
    EXPECT_FALSE(HealthBarRed(250, 250));
    EXPECT_TRUE(HealthBarRed(0, 250));
}

}  // namespace
}  // namespace rb
