// The in-run powers on the real game scene: the level-up choice that pauses the run and its
// cards, the draw and its fallbacks, the power item's pop-up, the effects of the eight powers and
// the thunder's batches.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/ObjectPooler.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "scenes/SceneFixture.h"
#include "stage/Bullet.h"
#include "stage/BulletManager.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"
#include "text/TranslationManager.h"

namespace rb::test {
namespace {

using namespace eng;

// Drives the power choice, the power item and the thunder on a loaded game scene, mostly by
// calling the manager's own methods and reading back its state. StartRun writes a small save,
// loads the scene and hands out the manager. From there SelectSkillSet(true) opens an offer,
// SelectSkillSet(false) gives an item's power at once, and SelectSkillButton or a tap on a card
// settles an offer. The picks per power in abList tie these together: the draw reads them and each
// pick raises one. Every StartRun loads the scene anew, so the manager and the girl must be
// fetched again after it.
class PowerScene : public SceneFixture {
protected:
    /// A stage past the tutorial, without monsters of its own, the girl carrying one flying
    /// sword besides the one in her hand (both of attack 64). Called again, it starts a new run.
    EnemyManager& StartRun() {
        // The store is created only when missing, so a second run in the same test writes over
        // these keys in the same store. The writes come before the load so that the scene starts
        // from them.
        if (!WriteJson::instance) WriteJson::CreatePersistent();
        WriteJson::instance->SetBigInt(SaveKeys::StageLevel, 2);
        WriteJson::instance->SetBigInt(SaveKeys::StageLevelMax, 2);
        WriteJson::instance->SetBigInt(SaveKeys::ItemSlotsLength, 2);
        WriteJson::instance->SetBigInt(SaveKeys::ItemSlot(0), 3);
        WriteJson::instance->SetBigInt(SaveKeys::ItemSlot(1), 5);
        // Attack is stored by sword id, not by slot, so the keys are 3 and 5, the ids put into
        // slots 0 and 1.
        WriteJson::instance->SetBigInt(SaveKeys::WeaponAtk(3), 64);
        WriteJson::instance->SetBigInt(SaveKeys::WeaponAtk(5), 64);
        engine->LoadSceneNow("Game");
        host->Step();
        QuietStage();
        return *EnemyManager::instance;
    }
    static bool Shown(const Ref<GameObject>& obj) {
        const GameObject* o = obj.Get();
        // An empty reference counts as not shown, and so does an active object under an inactive
        // parent.
        return o && o->activeInHierarchy();
    }
    static std::string PowerText(int power) {
        // The power number, 0 to 7, is the common index of the descriptions, abList and the icon
        // sprites.
        return TranslationManager::instance->gameSkillDescription[static_cast<size_t>(power)];
    }
    static std::vector<int> Offered(const EnemyManager& m) {
        // Kept in card order: element 1 is the power that the second card, SelectSkillButton(2),
        // takes.
        return {m.skillSelect01, m.skillSelect02, m.skillSelect03};
    }
    /// Opens the level-up choice and closes it again without a pick.
    std::vector<int> OfferOnce(EnemyManager& m) {
        m.SelectSkillSet(true);
        std::vector<int> offered = Offered(m);
        // Closing without a pick leaves abList as it was, so a loop of these calls draws from the
        // same state each time.
        m.ReStartGame();
        return offered;
    }
    /// An ordinary walking monster placed ahead of the girl, out of reach of her swords.
    EnemyController& PlaceWalker(EnemyManager& m) {
        GameObject* obj = m.groMonsters[static_cast<size_t>(m.groMonRan)]->GetPooledObject();
        auto* e = obj->GetComponent<EnemyController>();
        // The object comes from a pool and may have been used before, so its kind and health are
        // set explicitly before it is placed.
        e->nomalMon = true;
        e->bossMon = false;
        e->hp = 1000;
        m.EnemySet(*e, *obj, Player().transform().position().x, 0, 3, false, false);
        return *e;
    }
};

// =============================================================================================
// The level-up choice

TEST_F(PowerScene, AFullExperienceBarPausesTheRunWithThreeCardsAndATapOnOnePicksItAndResumes) {
    EnemyManager& m = StartRun();
    // One point short of a full bar, so the single point added next fills it and opens the choice.
    m.enemyDeadCount = m.enemyDeadCountMax - 1;
    m.EnemyDeadCount(1);
    host->Step();

    ASSERT_TRUE(Shown(m.SelectLevelUpSkillScreen));
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    EXPECT_EQ(m.levelUpTitle->text, "LV 2");
    const std::vector<int> offered = Offered(m);
    // A set drops duplicates: cards 2, 5, 2 would leave a size of 2.
    EXPECT_EQ(std::set<int>(offered.begin(), offered.end()).size(), 3u) << "three different";
    const Ref<Text>* texts[] = {&m.skillSelect01Text, &m.skillSelect02Text, &m.skillSelect03Text};
    const Ref<UIImage>* icons[] = {&m.skillIcon01, &m.skillIcon02, &m.skillIcon03};
    for (size_t k = 0; k < 3; ++k) {
        ASSERT_TRUE(Shown(m.skillSelectButtons[k]));
        EXPECT_EQ((*texts[k])->text, PowerText(offered[k]));
        EXPECT_FALSE((*texts[k])->text.empty());
        EXPECT_EQ((*icons[k])->sprite, m.abSprList[static_cast<size_t>(offered[k])]);
        EXPECT_EQ((*icons[k])->color, m.SkillColorSet(offered[k]));
    }

    // Paused: she stands, and a tap beside the cards does nothing.
    const float x = Player().transform().position().x;
    host->Tap(kOpenScreen);
    // Frames still go by at time scale 0, so an unchanged position shows that the run is held, not
    // that the host stood still.
    host->Step(30);
    EXPECT_EQ(Player().transform().position().x, x);
    EXPECT_TRUE(Shown(m.SelectLevelUpSkillScreen));

    host->Tap(ScreenCentre(*m.skillSelectButtons[1].Get()));
    EXPECT_FALSE(Shown(m.SelectLevelUpSkillScreen));
    EXPECT_EQ(engine->time().timeScale, 1.0f);
    // All eight counters are checked, so a pick that also counted for one of the other cards would
    // fail.
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(m.abList[static_cast<size_t>(p)], p == offered[1] ? 1 : 0) << "power " << p;
    host->Step(10);
    EXPECT_GT(Player().transform().position().x, x) << "the run goes on";
}

TEST_F(PowerScene, APauseScreenOpenedDuringTheChoiceKeepsTheRunPausedAfterThePick) {
    EnemyManager& m = StartRun();
    m.SelectSkillSet(true);
    InputMgr::instance->PauseScreenOn();
    // The pick falls between opening and closing the pause screen. It ends only the choice's hold
    // on the run; time moves again once the pause screen is closed too.
    m.SelectSkillButton(1);
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    InputMgr::instance->PauseScreenOff();
    EXPECT_EQ(engine->time().timeScale, 1.0f);
}

TEST_F(PowerScene, NoOfferOpensWhileTheGirlIsDeadOrTheStageIsClearing) {
    for (const bool dead : {true, false}) {
        // Each case needs a run of its own, since the flag set by the one before would block the
        // offer by itself.
        EnemyManager& m = StartRun();
        if (dead)
            Player().playerDead = true;
        else
            m.clearOn = true;
        // Both ways in are tried, the level-up choice and the power item; neither may show
        // anything, stop time or count a pick.
        m.SelectSkillSet(true);
        m.SelectSkillSet(false);
        EXPECT_FALSE(Shown(m.SelectLevelUpSkillScreen)) << (dead ? "dead" : "clearing");
        EXPECT_FALSE(Shown(m.skillSelectItem));
        EXPECT_EQ(engine->time().timeScale, 1.0f);
        EXPECT_EQ(m.abList, std::vector<int32_t>(8, 0));
    }
}

// =============================================================================================
// The draw

TEST_F(PowerScene, WithoutASwordInTheRunTheFlyingSwordsComeFirstAndHealthRecoveryAfter) {
    EnemyManager& m = StartRun();
    Player().weaponList.clear();
    // Repeated because one draw could match by chance. Power 1 adds flying swords, and the other
    // two cards fall back to 7, health recovery.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(OfferOnce(m), (std::vector<int>{1, 7, 7}));
}

TEST_F(PowerScene, APowerTakenFiveTimesIsNeverOfferedAgainAndTooFewLeftFallBackToHealth) {
    EnemyManager& m = StartRun();
    m.abList[2] = 4;
    bool seen = false;
    // An offer shows just three powers, so one that is still available can be missing from it;
    // over forty offers it is expected at least once.
    for (int i = 0; i < 40; ++i) {
        const std::vector<int> offered = OfferOnce(m);
        seen |= std::count(offered.begin(), offered.end(), 2) > 0;
    }
    EXPECT_TRUE(seen) << "four picks: still offered";
    m.abList[2] = 5;
    for (int i = 0; i < 40; ++i) {
        const std::vector<int> offered = OfferOnce(m);
        EXPECT_EQ(std::count(offered.begin(), offered.end(), 2), 0);
    }

    // Only power 3 left: it comes first, then health recovery twice; none left: all three.
    m.abList.assign(8, 5);
    m.abList[3] = 0;
    // Power 7 stands at five picks here and is still dealt: as the fallback, health recovery is
    // not held back by the limit.
    EXPECT_EQ(OfferOnce(m), (std::vector<int>{3, 7, 7}));
    m.abList[3] = 5;
    EXPECT_EQ(OfferOnce(m), (std::vector<int>{7, 7, 7}));
}

TEST_F(PowerScene, APowerItemAppliesOnePowerAtOnceShowsItForTwoSecondsAndNeverGivesExperience) {
    EnemyManager& m = StartRun();
    m.SelectSkillSet(false);
    EXPECT_FALSE(Shown(m.SelectLevelUpSkillScreen));
    EXPECT_EQ(engine->time().timeScale, 1.0f);
    ASSERT_TRUE(Shown(m.skillSelectItem));
    EXPECT_EQ(m.abList[static_cast<size_t>(m.skillSelect01)], 1);
    EXPECT_EQ(m.skillSelectItemText->text, PowerText(m.skillSelect01));
    EXPECT_EQ(m.skillIconItem->color, m.SkillColorSet(m.skillSelect01));
    // The two checks bracket the two seconds: still up at 1.9 s, gone at 2.1 s.
    host->RunSeconds(1.9);
    EXPECT_TRUE(Shown(m.skillSelectItem));
    host->RunSeconds(0.2);
    EXPECT_FALSE(Shown(m.skillSelectItem));

    // Experience the only power left: the item gives health recovery instead.
    m.abList.assign(8, 5);
    m.abList[5] = 0;
    m.SelectSkillSet(false);
    EXPECT_EQ(m.skillSelect01, 7);
    EXPECT_EQ(m.abList[5], 0);
    EXPECT_EQ(m.expUp, 0);
}

// A power item cut down in the frame a level-up opened gives its power without touching the
// open choice: the cards stay as dealt and the run stays paused.
TEST_F(PowerScene, APowerItemDuringAnOpenChoiceLeavesTheCardsAndThePause) {
    EnemyManager& m = StartRun();
    m.SelectSkillSet(true);
    // Copied before the item is given, because the item's draw could otherwise overwrite the very
    // fields compared below.
    const std::vector<int> offered = Offered(m);
    const std::string firstText = m.skillSelect01Text->text;
    m.SelectSkillSet(false);
    EXPECT_TRUE(Shown(m.SelectLevelUpSkillScreen));
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    EXPECT_EQ(Offered(m), offered);
    EXPECT_EQ(m.skillSelect01Text->text, firstText);
    int picks = 0;
    // The item may give any of several powers, so the picks are summed instead of looking at one
    // index.
    for (const int32_t n : m.abList) picks += n;
    EXPECT_EQ(picks, 1) << "the item's power was taken";
    EXPECT_TRUE(Shown(m.skillSelectItem));
}

// =============================================================================================
// The effects

TEST_F(PowerScene, EachPowerHasItsEffect) {
    struct Case {
        int power;
        const char* what;
    } cases[] = {{0, "flying-sword duration"},
                 {1, "five flying swords"},
                 {2, "flying-sword damage"},
                 {3, "hand-sword damage"},
                 {4, "max health"},
                 {5, "experience"},
                 {6, "gold"},
                 {7, "health recovery"}};
    // A new run for each power keeps the effects from adding up, and each power is checked against
    // every effect, so a side effect on another value fails too.
    for (const Case& c : cases) {
        EnemyManager& m = StartRun();
        PlayerController& p = Player();
        // Waits for the sword to be in the air, because powers 0 and 2 must also change a sword
        // that is already flying.
        host->RunUntil([] { return !BulletManager::instance->Flying().empty(); }, 1);
        const std::vector<Bullet*> flying = BulletManager::instance->Flying();
        ASSERT_EQ(flying.size(), 1u) << c.what;
        Bullet& sword = *flying.front();
        const int durability = sword.countMax;
        const BigInt swordAtk = sword.atk, handAtk = p.maxWeapon.atk;
        const size_t swords = p.weaponList.size();
        // Health is lowered first; at full health a recovery would not show.
        p.heartHp = 10;
        const int maxHp = p.heartHpMax;

        // Written straight into the second card, which bypasses the draw and makes the pick
        // certain.
        m.skillSelect02 = c.power;
        m.SelectSkillButton(2);
        EXPECT_EQ(m.abList[static_cast<size_t>(c.power)], 1) << c.what;
        // The comparison works both ways: durability must rise for power 0 and must not rise for
        // the other seven.
        EXPECT_EQ(sword.countMax > durability, c.power == 0) << c.what;
        EXPECT_EQ(p.weaponList.size(), swords + (c.power == 1 ? 5 : 0)) << c.what;
        EXPECT_EQ(sword.atk > swordAtk, c.power == 2) << c.what;
        EXPECT_EQ(p.maxWeapon.atk > handAtk, c.power == 3) << c.what;
        EXPECT_EQ(p.heartHpMax > maxHp, c.power == 4) << c.what;
        EXPECT_EQ(m.expUp, c.power == 5 ? 1 : 0) << c.what;
        EXPECT_EQ(m.goldUp, c.power == 6 ? 1 : 0) << c.what;
        // Power 4 raises the maximum but leaves the current health at 10; only power 7 fills it
        // up.
        EXPECT_EQ(p.heartHp, c.power == 7 ? p.heartHpMax : 10) << c.what;
        EXPECT_NE(m.SkillColorSet(c.power).a, 0.0f) << c.what;
    }
}

TEST_F(PowerScene, MaxHealthGrowsByTwentyPercentPerPickOfTheCurrentMaximum) {
    EnemyManager& m = StartRun();
    PlayerController& p = Player();
    p.heartHpMax = 100;
    p.heartHp = 60;
    m.skillSelect01 = 4;
    m.SelectSkillButton(1);
    EXPECT_EQ(p.heartHpMax, 120);
    m.SelectSkillButton(1);
    // The rate grows with the picks and applies to the current maximum: 100 + 20% is 120, then 120
    // + 40% is 168. A flat 20% would give 144.
    EXPECT_EQ(p.heartHpMax, 168);
    EXPECT_EQ(p.heartHp, 60) << "the current health is unchanged";
}

TEST_F(PowerScene, AChoiceNumberOutsideOneToThreeTakesPowerZeroAndAToneOutsideTheTableIsClear) {
    EnemyManager& m = StartRun();
    // All three cards hold power 6, so its counter staying at 0 proves that no card was used for
    // button 9.
    m.skillSelect01 = m.skillSelect02 = m.skillSelect03 = 6;
    m.SelectSkillButton(9);
    EXPECT_EQ(m.abList[0], 1);
    EXPECT_EQ(m.flyWeaponHp, 1);
    EXPECT_EQ(m.abList[6], 0);
    for (const int n : {-1, 8}) EXPECT_EQ(m.SkillColorSet(n), Color::Clear());
}

// =============================================================================================
// The thunder

TEST_F(PowerScene,
       TheThunderTurnsFourMonstersAtOnceThenThreeEveryFortyMillisecondsAndSparesTheBoss) {
    EnemyManager& m = StartRun();
    m.enemyDeadCountMax = 1000;  // the kills must not open a level-up meanwhile
    std::vector<EnemyController*> monsters;
    for (int i = 0; i < 11; ++i) monsters.push_back(&PlaceWalker(m));
    // Ten ordinary monsters and one boss: batches of 4, 3 and 3 use up the ten, and the boss must
    // be left over.
    monsters.back()->bossMon = true;
    monsters.back()->nomalMon = false;
    ASSERT_EQ(m.enemyList.size(), 11u);
    const int left = m.enemyDead;
    auto converted = [&] {
        return static_cast<int>(std::count_if(monsters.begin(), monsters.end(),
                                              [](EnemyController* e) { return e->dead; }));
    };

    m.PowerSet();
    // No frame has run since the call, so the first four are turned within PowerSet itself.
    EXPECT_EQ(converted(), 4);
    std::vector<std::pair<int, double>> batches;  // monsters converted, and when
    const double start = engine->time().time;
    int seen = 4;
    // The condition never becomes true: it serves as a look at each frame for the whole 0.5 s,
    // which would also catch a batch too many.
    host->RunUntil(
        [&] {
            if (converted() != seen) {
                batches.push_back({converted() - seen, engine->time().time - start});
                seen = converted();
            }
            return false;
        },
        0.5);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].first, 3);
    EXPECT_EQ(batches[1].first, 3);
    // Each wait is 0.04 s of game time, ending on the first frame after it.
    const double frame = 1.0 / 60;
    // Both times count from the start, so the second wait is the difference between them.
    const double gaps[] = {batches[0].second, batches[1].second - batches[0].second};
    for (const double gap : gaps) {
        EXPECT_GE(gap, 0.04 - 1e-6);
        // At 60 frames a second two frames are 0.033 s and three are 0.05 s, so a wait of 0.04 s
        // ends on the third, within one frame of its due time.
        EXPECT_LT(gap, 0.04 + frame);
    }
    EXPECT_FALSE(monsters.back()->dead) << "the boss stays";
    EXPECT_EQ(m.enemyList.size(), 1u);
    EXPECT_EQ(m.enemyDead, left - 10) << "each conversion is a kill";
}

TEST_F(PowerScene, TheThunderSkipsMonstersThatLeftTheFieldBeforeTheirBatch) {
    EnemyManager& m = StartRun();
    m.enemyDeadCountMax = 1000;
    std::vector<EnemyController*> monsters;
    for (int i = 0; i < 10; ++i) monsters.push_back(&PlaceWalker(m));
    const int left = m.enemyDead;
    ObjectPooler* coins = GoldManager::instance->coin02.Get();
    const auto thrown = [&] {
        // Coins are pooled, so those on the field are the active ones; the count from before the
        // thunder is subtracted later.
        return std::count_if(coins->pooledObjects.begin(), coins->pooledObjects.end(),
                             [](const Ref<GameObject>& c) { return c.Get() && c->activeSelf(); });
    };
    const auto before = thrown();

    m.PowerSet();         // the first four at once, the rest in later batches
    // Leaves without counting as a kill, while the sword's hit on the next line takes all the
    // health and does count.
    monsters[5]->Dead();  // left behind
    monsters[8]->SetEnemyAttack(monsters[8]->hp, 0, false);  // cut down by a flying sword
    // Taken after both removals, so the differences below contain only the later batches.
    const int afterSword = m.enemyDead;
    const int expAfterSword = m.enemyDeadCount;
    // Long enough for both later batches, which need two waits of 0.04 s.
    host->RunSeconds(0.2);
    EXPECT_TRUE(m.enemyList.empty());
    EXPECT_EQ(m.enemyDead, afterSword - 4) << "of the six after the first batch, four are left";
    EXPECT_EQ(m.enemyDeadCount, expAfterSword + 2 * 4) << "2 experience for each of them";
    // Four in the first batch, four later and one by the sword make nine; the monster left behind
    // adds nothing.
    EXPECT_EQ(left - m.enemyDead, 8 + 1) << "the sword's kill counted once";
    EXPECT_EQ(thrown() - before, 8) << "one treasure coin for each monster turned";
}

TEST_F(PowerScene, TheThunderWaitsWhileTheLevelUpChoiceHoldsTheRun) {
    EnemyManager& m = StartRun();
    m.enemyDeadCountMax = 1000;
    std::vector<EnemyController*> monsters;
    for (int i = 0; i < 8; ++i) monsters.push_back(&PlaceWalker(m));
    m.PowerSet();
    m.SelectSkillSet(true);
    // Thirty frames are half a second, far beyond the 0.04 s wait, but the wait runs on game time,
    // which stands still during the choice.
    host->Step(30);
    EXPECT_EQ(
        std::count_if(monsters.begin(), monsters.end(), [](EnemyController* e) { return e->dead; }),
        4);
    m.SelectSkillButton(1);
    // Four monsters are left, a batch of three and one of one. Two waits take about six frames, so
    // ten are enough.
    host->Step(10);
    EXPECT_TRUE(
        std::all_of(monsters.begin(), monsters.end(), [](EnemyController* e) { return e->dead; }));
}

}  // namespace
}  // namespace rb::test
