// The artifact screen in the lobby built headless: the twenty slots with their pictures, locks
// and levels, the detail panel, enhancement with its refusals and its exact price edge, the
// lobby's three artifacts applied at once, the artifact quest, and saved levels out of range.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "economy/SkillData.h"
#include "economy/SkillMgr.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "lobby/UIManager.h"
#include "scenes/SceneFixture.h"

namespace rb::test {
namespace {

using namespace eng;

// Fixture for tests that drive the real lobby by taps. Open loads the scene and shows the artifact
// screen; TapSlot picks an artifact, TapEnhance then acts on whichever one the detail panel shows.
class ArtifactScreen : public SceneFixture {
protected:
    /// A player past the tutorial at stage 1-5 with `saved` (levels, gold) opens the screen.
    void Open(std::vector<std::pair<std::string, int64_t>> saved = {}) {
        // The base entries go in front, so a test's own levels and gold come later in the list. A
        // save of {SkillLevel(0), 3} becomes the fourth entry.
        saved.insert(
            saved.begin(),
            {{SaveKeys::FirstOpen, 9999}, {SaveKeys::StageLevel, 1}, {SaveKeys::StageLevelMax, 5}});
        LoadLobbyPastTutorial(saved);
        ASSERT_NE(SkillMgr::instance, nullptr);
        UIManager::instance->SkillScreenOn();
        ASSERT_TRUE(UIManager::instance->skillScreen->activeInHierarchy());
        host->Step();
    }
    SkillMgr& M() { return *SkillMgr::instance; }
    SkillData& Slot(int i) { return *M().List[static_cast<size_t>(i)].skillData; }
    void TapSlot(int i) { host->Tap(ScreenCentre(Slot(i).gameObject())); }
    void TapEnhance() {
        GameObject* detail = M().skillTextScreen.Get();
        ASSERT_NE(detail, nullptr);
        // The button is found by name among the panel's direct children only, so renaming it or
        // nesting it deeper ends in the FAIL below.
        for (Transform* t : detail->transform().children())
            if (t->gameObject().name == "enchantButton") {
                host->Tap(ScreenCentre(t->gameObject()));
                return;
            }
        FAIL() << "no enhance button";
    }
    static bool Shown(GameObject* o) { return o && o->activeSelf(); }
    std::string Info() const {
        UIManager* u = UIManager::instance;
        return u && Shown(u->infoScreen.Get()) ? u->infoText->text : std::string("<none>");
    }
    BigInt Gold() const { return GoldManager::instance->gold; }
    // Reads through the store, which brings values into their range. A test that needs the stored
    // text itself must ask PlayerPrefs.
    BigInt Saved(const std::string& key) const { return WriteJson::instance->GetBigInt(key); }
};

TEST(ArtifactCost, PricesAreExactInBigIntegersWithTruncatingSteps) {
    const std::pair<int, long> artifact0[] = {
        {0, 1000}, {1, 1600},  {2, 1822},   {3, 2048},       {4, 2441},
        {5, 3149}, {9, 19531}, {10, 37084}, {19, 160000000}, {20, 516015978}};
    for (const auto& [level, cost] : artifact0)
        EXPECT_EQ(SkillMgr::BuyGoldSet(0, level), cost) << "level " << level;
    EXPECT_EQ(SkillMgr::BuyGoldSet(19, 0), 20000);
    // Level 98: 99^102 x 20000 / 20^99 with a truncation at every step, far beyond 64 bits.
    BigInt x = 20000;
    // The start of 20000 is twenty times artifact 0's first price; the price is that times n
    // cubed, then n steps of n/20, with n = level + 1. Level 2 gives 20000 x 27 = 540000, then
    // 81000, 12150 and 1822 from 1822.5, as in the table above.
    for (int k = 0; k < 3; ++k) x *= 99;
    // Multiplying before dividing matters: 99 / 20 on its own would truncate to 4. Collecting the
    // divisions into one at the end would drop the truncation of each step and could give another
    // price.
    for (int k = 0; k < 99; ++k) x = x * 99 / 20;
    EXPECT_EQ(SkillMgr::BuyGoldSet(0, 98), x);
    // The value has about 80 digits, while an unsigned 64-bit integer holds at most 20.
    EXPECT_GT(x.get_str().size(), 70u);
}

TEST(ArtifactCost, TheShownEffectIsTheShortestPlainDecimal) {
    const struct {
        float per;
        int level;
        const char* unit;
        const char* shown;
    } cases[] = {// the product is a float: 0.1 x 99 shows as its 7 digits
                 {1, 3, "sec", "3sec"},    {0.1f, 3, "%", "0.3%"}, {0.1f, 99, "sec", "9.900001sec"},
                 {0.3f, 49, "%", "14.7%"}, {30, 99, "", "2970"},   {10, 0, "%", "0%"}};
    for (const auto& c : cases) EXPECT_EQ(SkillMgr::ShownEffect(c.per, c.level, c.unit), c.shown);
}

TEST_F(ArtifactScreen, TwentySlotsInOrderWithTheirPicturesLocksAndLevels) {
    Open({{SaveKeys::SkillLevel(0), 3}, {SaveKeys::SkillLevel(13), 3}});
    ASSERT_EQ(M().List.size(), 20u);
    ASSERT_EQ(M().Skillslots.size(), 20u);
    // A set of pointers folds repeats together, so a size of 20 after the loop proves that no two
    // slots share a sprite.
    std::set<const Sprite*> pictures;
    for (int i = 0; i < 20; ++i) {
        SkillData& s = Slot(i);
        EXPECT_EQ(s.id, i);
        ASSERT_NE(s.icon->sprite, nullptr) << i;
        pictures.insert(s.icon->sprite.get());
        const bool owned = i == 0 || i == 13;
        EXPECT_EQ(Shown(s.iconObj), owned) << i;
        EXPECT_EQ(Shown(s.lockOnOff), !owned) << i;
        EXPECT_EQ(s.level->text, owned ? "Lv 3" : "Lv 0") << i;
        // Four artifacts stop at level 49 and the other sixteen at 99.
        EXPECT_EQ(M().List[static_cast<size_t>(i)].levelMax,
                  i == 8 || i == 13 || i == 14 || i == 18 ? 49 : 99);
    }
    EXPECT_EQ(pictures.size(), 20u) << "each artifact has a picture of its own";
    // Slots are laid out row by row, left to right.
    EXPECT_LT(ScreenCentre(Slot(0).gameObject()).x, ScreenCentre(Slot(1).gameObject()).x);
    // World y grows upwards, so slot 5 lying lower than slot 0 shows that a new row has begun by
    // then.
    EXPECT_GT(ScreenCentre(Slot(0).gameObject()).y, ScreenCentre(Slot(5).gameObject()).y);

    // Artifact 0 is shown at start; a tap on Energy Orb shows it with its shown effect.
    EXPECT_EQ(M().skillTitelText->text, "lv 3 Flame of Extinction");
    EXPECT_TRUE(Shown(Slot(0).selectOnOff));
    TapSlot(13);
    EXPECT_EQ(M().curId, 13);
    EXPECT_EQ(M().skillTitelText->text, "lv 3 Energy Orb");
    EXPECT_EQ(M().skillScriptText->text,
              "Reduces sword summon energy recovery time, 1 second reduction per level. (3sec)");
    EXPECT_EQ(M().skillBuyGoldText->text, GoldManager::GetGoldText(SkillMgr::BuyGoldSet(13, 3)));
    EXPECT_EQ(M().skillTextIcon->sprite, Slot(13).icon->sprite);
    EXPECT_TRUE(Shown(Slot(13).selectOnOff));
    EXPECT_FALSE(Shown(Slot(0).selectOnOff));
    EXPECT_FALSE(Shown(Slot(13).enchantOnOff));
    EXPECT_TRUE(Shown(Slot(1).enchantOnOff)) << "not looked at yet";
}

TEST_F(ArtifactScreen, EnhancingNeedsMoreGoldThanThePriceAndTheArtifactBefore) {
    Open({{SaveKeys::Gold, 1000}});
    // No slot is tapped first because artifact 0 is already selected. The comparison is strict:
    // 1000 gold against a price of 1000 buys nothing.
    TapEnhance();
    EXPECT_EQ(M().List[0].level, 0) << "exactly the price is not enough";
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Info(), "<none>") << "not enough gold says nothing";

    // One more coin tips it: 1001 - 1000 leaves 1, and the next price shown is the 1600 of level
    // 1.
    GoldManager::instance->AddGold(1);
    TapEnhance();
    EXPECT_EQ(M().List[0].level, 1);
    EXPECT_EQ(Gold(), 1);
    EXPECT_EQ(Saved(SaveKeys::SkillLevel(0)), 1);
    EXPECT_EQ(Saved(SaveKeys::QuestPoint(7)), 1) << "the artifact quest advances";
    EXPECT_EQ(M().skillTitelText->text, "lv 1 Flame of Extinction");
    EXPECT_EQ(M().skillBuyGoldText->text, "1.60 K");
    EXPECT_EQ(Slot(0).level->text, "Lv 1");
    EXPECT_TRUE(Shown(Slot(0).iconObj));

    // Artifact 2 waits for artifact 1, and says which.
    TapSlot(2);
    // Plenty of gold rules out price as the cause, so the refusal can come only from artifact 1
    // still being at level 0. The unchanged 1000001 shows that nothing was charged.
    GoldManager::instance->AddGold(1000000);
    TapEnhance();
    EXPECT_EQ(Info(), "You must first enhance Blades of Darkness.");
    EXPECT_EQ(M().List[2].level, 0);
    EXPECT_EQ(Gold(), 1000001);
}

TEST_F(ArtifactScreen, AtTheMaximumTheEnhanceButtonSaysSo) {
    // Artifact 12 has a level so that the rule about the artifact before does not answer first;
    // the test wants the message for the maximum.
    Open({{SaveKeys::SkillLevel(12), 1},
          {SaveKeys::SkillLevel(13), 49},
          {SaveKeys::Gold, 1'000'000'000'000}});
    TapSlot(13);
    TapEnhance();
    EXPECT_EQ(Info(), "Max enhancement level reached.");
    EXPECT_EQ(M().List[13].level, 49);
    // Each level takes one second off a base of 104, so 104 - 49 = 55.
    EXPECT_EQ(WeaponShopManager::instance->summonSecMax, 55);
    EXPECT_EQ(Gold(), BigInt("1000000000000"));
}

TEST_F(ArtifactScreen, TheLobbysArtifactsTakeHoldAtOnce) {
    // Artifacts 12, 13 and 14 are enhanced below, and each needs the one before it, hence the
    // levels on 11 to 13.
    Open({{SaveKeys::SkillLevel(11), 1},
          {SaveKeys::SkillLevel(12), 1},
          {SaveKeys::SkillLevel(13), 1},
          {SaveKeys::Gold, 1'000'000'000'000'000}});
    WeaponShopManager& w = *WeaponShopManager::instance;
    ASSERT_FALSE(w.weaponList.empty());
    EXPECT_EQ(w.weaponSalePerLv, 1);
    const int points = w.summonPoint;

    TapSlot(12);
    TapEnhance();
    EXPECT_EQ(w.weaponSalePerLv, 2);
    // Each entry keeps its price in a field, so a new discount shows only if the whole list is
    // recalculated. Comparing with a fresh calculation catches a price left stale.
    for (const auto& entry : w.weaponList)
        EXPECT_EQ(entry.gold, w.loadingtWeaponCost(entry.baseGold, entry.level, false))
            << "the shop repriced with the new discount";
    EXPECT_LT(w.weaponList[3].gold, w.weaponList[3].orgGold);

    TapSlot(13);
    TapEnhance();
    // Artifact 13 went from level 1 to 2, which makes two seconds off in total.
    EXPECT_EQ(w.summonSecMax, 104 - 2);

    TapSlot(14);
    TapEnhance();
    EXPECT_EQ(w.summonPointMax, 5 + 1);
    EXPECT_EQ(w.summonPoint, points) << "a higher maximum does not refill the points";
    // One point for each of the three enhancements above; the levels loaded from the save add
    // none.
    EXPECT_EQ(Saved(SaveKeys::QuestPoint(7)), 3);
}

TEST_F(ArtifactScreen, SavedLevelsOutsideTheRangeAreClampedAndWrittenOnlyByAnEnhancement) {
    // One level lies below the range and one above: -4 must load as 0, and 200 as artifact 13's
    // maximum of 49.
    Open({{SaveKeys::SkillLevel(0), -4}, {SaveKeys::SkillLevel(13), 200}, {SaveKeys::Gold, 5000}});
    EXPECT_EQ(M().List[0].level, 0);
    EXPECT_EQ(M().List[13].level, 49);
    EXPECT_EQ(WeaponShopManager::instance->summonSecMax, 55) << "the collection reads it clamped";
    // (read raw: the store reads every key into its range)
    EXPECT_EQ(eng::PlayerPrefs::GetString(SaveKeys::SkillLevel(13)), "200")
        << "not written back at load";
    // The enhancement starts from the clamped 0, so it costs 1000 and saves 1; counting on from
    // the stored -4 would have saved -3.
    TapEnhance();
    EXPECT_EQ(Saved(SaveKeys::SkillLevel(0)), 1);
    EXPECT_EQ(Gold(), 4000);
}

}  // namespace
}  // namespace rb::test
