// The fight on the real game scene: the swords the girl takes into a run and her costume, her
// sword against weak and tough monsters, a bomb at her item box, and her death with the failure
// screen and the boss's remnant saved only in the infinite challenge.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/LoadinManager.h"
#include "core/ObjectPooler.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "run/HitBox.h"
#include "scenes/SceneFixture.h"
#include "stage/Bullet.h"
#include "stage/BulletManager.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"
#include "tests/scenes/ControlledDraws.h"

namespace rb::test {
namespace {

using namespace eng;

// Every test calls StartFight first, because Player() and EnemyManager::instance come from the
// scene it loads. A test then places its own monsters and steps the host until a condition holds
// or a time limit runs out, so it waits on game state and not on a fixed number of frames.
class FightScene : public SceneFixture {
protected:
    /// Saves `keys` (past the tutorial unless they say otherwise), loads "Game", runs its first
    /// frame and quiets the stage: each test places its own monsters.
    EnemyManager& StartFight(std::vector<std::pair<std::string, int>> keys = {}) {
        // The store must exist and hold its keys before the scene loads: swords, costume, health
        // and stage are taken from it while the scene starts, so a key written after LoadSceneNow
        // would come too late for this run.
        WriteJson::CreatePersistent();
        WriteJson::instance->SetBigInt(SaveKeys::StageLevel, 2);
        WriteJson::instance->SetBigInt(SaveKeys::StageLevelMax, 2);
        // The caller's keys are written after the stage defaults, so a test that passes StageLevel
        // itself replaces the 2. When a key appears twice in the list, the later value stands.
        for (const auto& [key, value] : keys) WriteJson::instance->SetBigInt(key, value);
        engine->LoadSceneNow("Game");
        host->Step();
        QuietStage();
        // An invincible girl takes no hurt, and a knock-back then does not even make its draw, so
        // the tests that measure lost health need this off.
        Player().invincibility = false;
        return *EnemyManager::instance;
    }
    /// An ordinary walking monster with `hp` placed 10 to 41 units ahead of the girl.
    EnemyController& PlaceWalker(EnemyManager& m, int hp) {
        // The object comes from a pool and may still carry the state of its last use, so both kind
        // flags and the health are written each time, before EnemySet puts it on the stage.
        GameObject* obj = m.groMonsters[static_cast<size_t>(m.groMonRan)]->GetPooledObject();
        auto* e = obj->GetComponent<EnemyController>();
        e->nomalMon = true;
        e->bossMon = false;
        e->hp = hp;
        // The x passed in lies 45 units behind her, yet the monster appears ahead: EnemySet adds
        // its own distance to the value it is given. The potion and bonus tests pass the same
        // offset.
        m.EnemySet(*e, *obj, Player().transform().position().x - 45, 0, 3, false, false);
        return *e;
    }
    /// True when a damage number showing `text` is on the stage.
    bool NumberShown(EnemyManager& m, const std::string& text) {
        // Labels are pooled, so one that is switched off can still hold an old text; only those
        // active in the hierarchy count. The whole text must match: "2" is not found in "12".
        for (const auto& ref : m.demageObj01->pooledObjects)
            if (GameObject* label = ref.Get(); label && label->activeInHierarchy())
                if (auto* t = label->GetComponentInChildren<Text>(); t && t->text == text)
                    return true;
        return false;
    }
    int Saved(const std::string& key) { return ToInt32(WriteJson::instance->GetBigInt(key)); }
};

// =============================================================================================
// Run start

TEST_F(FightScene, SheCarriesTheOwnedSwordsTheStrongestInHandAndWearsHerCostume) {
    EnemyManager& m = StartFight({{SaveKeys::ItemSlotsLength, 3},
                                  {SaveKeys::ItemSlot(0), 5},
                                  {SaveKeys::ItemSlot(1), 9999},
                                  {SaveKeys::ItemSlot(2), 7},
                                  {SaveKeys::WeaponAtk(5), 64},
                                  {SaveKeys::WeaponAtk(7), 256},
                                  {SaveKeys::MaxWeaponNum, 9999},
                                  {SaveKeys::ClothId, 10},
                                  {SaveKeys::SkillLevel(15), 10}});
    (void)m;
    PlayerController& p = Player();
    // 9999 marks an empty slot: of the three slots saved above, the middle one is skipped and
    // swords 5 and 7 remain.
    ASSERT_EQ(p.weaponList.size(), 2u);
    // The sword in hand is chosen by attack, 256 against 64, and not by slot order.
    EXPECT_EQ(p.maxWeapon.weaponId, 7);
    EXPECT_EQ(p.maxWeapon.atk, 256);
    ASSERT_NE(p.sprReSword, nullptr);
    // The sword's label is one above its id, so sword 7 shows "8".
    EXPECT_EQ(p.sprReSword->GetLabel(), "8");
    EXPECT_EQ(p.sprReCloth[8]->GetLabel(), "body_8") << "costume k = clothId - 2";
    // Health is 250 without skill 15, and its level 10 brings it to 550. The costume then adds 150
    // percent of that: 550 + 825 = 1375.
    EXPECT_EQ(p.heartHpMax, 550 + 550 * 150 / 100);
    EXPECT_EQ(p.heartHp, p.heartHpMax);

    // The other sword flies: its icon is in the sword bar and it was launched at the first step.
    ASSERT_NE(p.weaponList[0].swIcon.Get(), nullptr);
    EXPECT_TRUE(
        p.weaponList[0].swIcon->gameObject().transform().IsChildOf(p.swordIconPanel->transform()));
    ASSERT_NE(BulletManager::instance, nullptr);
    const std::vector<Bullet*> flying = BulletManager::instance->Flying();
    // Only the sword that is not in hand flies. Slot 0 is the index in weaponList of sword 5, the
    // weaker of the two.
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->weaponSlot, 0);
    EXPECT_EQ(BulletManager::instance->bulletListCount, 3);
}

TEST_F(FightScene, WithNoSwordHerHandIsEmptyAndSheHitsForTwo) {
    EnemyManager& m = StartFight({{SaveKeys::ItemSlotsLength, 2},
                                  {SaveKeys::ItemSlot(0), 9999},
                                  {SaveKeys::ItemSlot(1), 9999},
                                  {SaveKeys::MaxWeaponNum, 9999}});
    PlayerController& p = Player();
    EXPECT_TRUE(p.weaponList.empty());
    // This bare-handed 2 is the damage the later tests count on: it kills a monster with 2 health
    // at one touch and takes 1000 to 998.
    EXPECT_EQ(p.maxWeapon.atk, 2);
    EXPECT_EQ(p.maxWeapon.criPerAtk, 0);
    ASSERT_NE(p.sprReSword, nullptr);
    EXPECT_FALSE(p.sprReSword->gameObject().activeInHierarchy()) << "sword 1 in an empty hand";
    EXPECT_TRUE(BulletManager::instance->Flying().empty());
    // The power that strengthens the sword in hand lights no glow on a sword she does not hold.
    m.playerWeaponDem = 1;
    // PlayerWeaponDemSet works from the manager's playerWeaponDem, so the power has to be set
    // there before the call.
    p.PlayerWeaponDemSet();
    EXPECT_FALSE(p.swPlayerSpr->gameObject().activeInHierarchy());
}

TEST_F(FightScene, TheBerserkerCostumeCostsHealthAndDoublesTheSwordAtEachPowerPick) {
    EnemyManager& m = StartFight({{SaveKeys::ClothId, 6 + 2}, {SaveKeys::SkillLevel(15), 10}});
    PlayerController& p = Player();
    // Skill 15 at level 10 gives 550 as in the first test, and this costume leaves 70 percent of
    // it: 550 * 70 / 100 = 385.
    EXPECT_EQ(p.heartHpMax, 385);
    EXPECT_EQ(LoadinManager::instance->clothOptionAtkdUp, 2);
    EXPECT_EQ(p.maxWeapon.atk, 2) << "unchanged until the power is picked";
    m.playerWeaponDem = 1;
    p.PlayerWeaponDemSet();
    EXPECT_EQ(p.maxWeapon.atk, 4);
}

// =============================================================================================
// Her sword

TEST_F(FightScene, HerSwordKillsAWeakMonsterItTouchesWithADamageNumber) {
    EnemyManager& m = StartFight();
    EnemyController& e = PlaceWalker(m, 2);
    const int before = m.enemyDead;
    bool numberSeen = false;
    ASSERT_TRUE(host->RunUntil(
        [&] {
            // The label can be back in its pool before the run ends, so it is looked for at every
            // check and remembered. This happens before the return, so the check that ends the run
            // counts too.
            numberSeen |= NumberShown(m, "2");
            return !e.gameObject().activeSelf();
        },
        5.0));
    EXPECT_TRUE(numberSeen);
    // enemyDead is the number still to kill and goes down, while enemyDeadCount goes up with the
    // kills.
    EXPECT_EQ(m.enemyDead, before - 1);
    EXPECT_EQ(m.enemyDeadCount, 1);
    EXPECT_TRUE(m.enemyList.empty());
}

TEST_F(FightScene, ATougherMonsterIsKnockedBackProtectedAndStruckAgain) {
    EnemyManager& m = StartFight();
    EnemyController& e = PlaceWalker(m, 1000);
    ASSERT_TRUE(host->RunUntil([&] { return e.hp < 1000; }, 5.0));
    EXPECT_EQ(e.hp, 998);
    EXPECT_TRUE(e.attProtect);
    EXPECT_GT(e.myRig->velocity().x, 20.0f) << "thrown away from her";
    // The knock-back's draw is left to chance here, so only the bounds are checked. On map 0 at
    // stage 2 the possible losses are 0, 1 and 3.
    const int hurt = 250 - Player().heartHp;
    EXPECT_GE(hurt, 0);
    EXPECT_LE(hurt, 1 + 2 + 0) << "map 0 stage 2 costs at most 3";
    ASSERT_TRUE(host->RunUntil([&] { return e.hp < 998; }, 15.0))
        << "she catches up and strikes again";
    EXPECT_TRUE(e.gameObject().activeSelf());
}

// Her sword's touch draws a then b over 0..129: critical when a is below the sword's critical
// value, a second strike `delaySec` later when b is below the double-attack level. The second
// strike meets the monster still protected by the first one's knock-back: no damage, but it is
// thrown back again and may hurt her again.
TEST_F(FightScene, HerSwordStrikesCriticallyAndTwiceByItsTwoDraws) {
    EnemyManager& m = StartFight();
    PlayerController& p = Player();
    auto* hitBox = p.hitBox->GetComponent<HitBox>();
    ASSERT_NE(hitBox, nullptr);
    ControlledDraws draws;
    draws.Answer(0, 17, 5);  // every knock-back costs her 1 (map 0)
    struct Case {
        int criPer, doubleLevel, a, b;
        bool critical, twice;
    };
    // The cases sit on both sides of each limit. With a critical value of 10, a draw of 9 is
    // critical and 10 is not; with a level of 20, 19 strikes twice and 20 does not. The last row
    // shows that the comparison is strict: a chance of 0 fails even on a draw of 0.
    const Case cases[] = {
        {10, 20, 9, 129, true, false},   {10, 20, 10, 129, false, false},
        {10, 20, 129, 19, false, true},  {10, 20, 0, 19, true, true},
        {10, 20, 129, 20, false, false}, {0, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("a " + std::to_string(c.a) + ", b " + std::to_string(c.b));
        p.maxWeapon.atk = 64;
        p.maxWeapon.criDemAtk = 96;
        p.maxWeapon.criPerAtk = c.criPer;
        LoadinManager::instance->e_SpeedUp_Recv = c.doubleLevel;
        EnemyController& e = PlaceWalker(m, 10000);
        // She must not touch the monster by running into it: the only strike is the trigger call
        // made by hand below, which is why exactly two draws are expected.
        e.myRig->SetPosition({p.transform().position().x + 80, 7});  // out of her reach
        p.heartHp = 200;
        draws.Queue(0, 130, {c.a, c.b});
        // Clear resets the counts but keeps the queued pair and the standing answer for the
        // knock-back, so the count below covers this case alone.
        draws.Clear();

        // The box as it meets a monster: armed, between swings.
        ASSERT_TRUE(host->RunUntil(
            [&] {
                return p.hitBox->activeInHierarchy() &&
                       !p.ani->IsCurrentState(PlayerController::kAttackState);
            },
            1.0));
        hitBox->OnTriggerEnter2D(*e.boxColl);
        EXPECT_EQ(draws.Count(0, 130), 2);
        EXPECT_EQ(e.hp, 10000 - (c.critical ? 96 : 64));
        EXPECT_EQ(p.heartHp, 199);
        // The extra 0.05 s carries the run just past the moment of a second strike, while the
        // first knock-back's protection still holds.
        host->RunSeconds(hitBox->def.delaySec + 0.05);
        EXPECT_EQ(p.heartHp, c.twice ? 198 : 199) << "the second strike's knock-back";
        EXPECT_EQ(e.hp, 10000 - (c.critical ? 96 : 64));
        // The monster is taken off the stage so that the next case starts with its own one only.
        e.Dead();
    }
}

TEST_F(FightScene, OnlyHerOwnBlowKnocksBackAndAProtectedMonsterTakesNoDamage) {
    EnemyManager& m = StartFight();
    EnemyController& e = PlaceWalker(m, 1000);
    const int health = Player().heartHp;
    // The last argument tells her own blow from other hits: with false the monster loses health,
    // but it is neither thrown nor protected and she pays nothing.
    e.SetEnemyAttack(5, 0, false);  // a flying sword's hit
    EXPECT_EQ(e.hp, 995);
    EXPECT_FALSE(e.attProtect) << "no knock-back";
    EXPECT_EQ(Player().heartHp, health) << "and no hurt";

    e.SetEnemyAttack(5, 1, true);  // her own blow
    EXPECT_EQ(e.hp, 990);
    EXPECT_TRUE(e.attProtect);
    e.SetEnemyAttack(5, 0, true);  // again within the protection
    EXPECT_EQ(e.hp, 990) << "protected: no damage";
    EXPECT_TRUE(e.boxColl->isTrigger()) << "knocked back again, passing through";
    // 0.6 s outlasts the protection. The collider must be solid again by then, or the monster
    // would go on passing through her.
    host->RunSeconds(0.6);
    EXPECT_FALSE(e.attProtect);
    EXPECT_FALSE(e.boxColl->isTrigger());
}

// Her blow that does not kill: the knock-back's draw has 17 outcomes, and 13 of them hurt her, by
// map + 1, or (one outcome) by map + 1 + stage.
TEST_F(FightScene, ABlowThatDoesNotKillHurtsHerInThirteenOfTheSeventeenOutcomes) {
    EnemyManager& m = StartFight({{SaveKeys::CurrentBgNum, 2}});  // map 2, stage 2
    ASSERT_EQ(m.mapLevel, 2);
    ControlledDraws draws;
    int hurting = 0;
    for (int a = 0; a < 17; ++a) {
        SCOPED_TRACE(a);
        EnemyController& e = PlaceWalker(m, 1000);
        draws.Answer(0, 17, a);
        // Health is refilled for each outcome, so every loss is measured from 500 and the losses
        // do not add up.
        Player().heartHp = 500;
        e.SetEnemyAttack(5, 0, true);
        const int lost = 500 - Player().heartHp;
        // On map 2 at stage 2, outcome 0 costs 2 + 1 + 2 = 5, outcomes 1 to 4 cost nothing and 5
        // to 16 cost 3. That makes 1 + 12 = 13 hurting outcomes.
        EXPECT_EQ(lost, a == 0 ? 2 + 1 + 2 : a >= 5 ? 2 + 1 : 0);
        hurting += lost > 0;
        e.Dead();
    }
    EXPECT_EQ(hurting, 13);
    // The upper bound is exclusive: 17 outcomes are 0 to 16. An inclusive reading would ask for 18
    // and shift the odds.
    EXPECT_EQ(draws.Count(0, 18), 0) << "a knock-back drew from 18 outcomes";

    // An invincible girl is not hurt, and the draw is not even made.
    Player().invincibility = true;
    Player().heartHp = 500;
    draws.Clear();
    PlaceWalker(m, 1000).SetEnemyAttack(5, 0, true);
    EXPECT_EQ(Player().heartHp, 500);
    EXPECT_EQ(draws.Count(0, 17), 0);
}

TEST_F(FightScene, APotionAtHerItemBoxHealsAHundredUpToTheMaximum) {
    EnemyManager& m = StartFight({{SaveKeys::SkillLevel(16), 3}});
    Player().heartHp = 100;
    GameObject* obj = m.eventStm->GetPooledObject();
    auto* potion = obj->GetComponent<EnemyController>();
    potion->stmEventMon = true;
    potion->hp = 1;
    m.EnemySet(*potion, *obj, Player().transform().position().x - 45, 0, -1, false, true);
    const int left = m.enemyDead;
    ASSERT_TRUE(host->RunUntil([&] { return !potion->gameObject().activeSelf(); }, 8.0));
    // The potion gives 100 and skill 16 adds 10 for each level, so 100 becomes 230, still under
    // her maximum of 250.
    EXPECT_EQ(Player().heartHp, 100 + 100 + 10 * 3);
    EXPECT_EQ(m.enemyDead, left) << "an item counts no kill";
}

TEST_F(FightScene, AStrikeCutShortByAJumpLeavesHerSwordReady) {
    EnemyManager& m = StartFight();
    PlaceWalker(m, 1000);
    PlayerController& p = Player();
    ASSERT_TRUE(
        host->RunUntil([&] { return p.ani->IsCurrentState(PlayerController::kAttackState); }, 5.0));
    // The jump has to come while the box is off and the swing still unfinished; tapping earlier
    // would not exercise the case.
    ASSERT_TRUE(host->RunUntil([&] { return !p.hitBox->activeSelf(); }, 0.4))
        << "the swing switches the box off";
    host->Tap(kOpenScreen);  // the jump rebinds her animator before the swing's end
    host->Step();
    EXPECT_FALSE(p.ani->IsCurrentState(PlayerController::kAttackState));
    // A box left off would touch no later monster, and she would never strike again.
    EXPECT_TRUE(p.hitBox->activeSelf());
}

// =============================================================================================
// Items

TEST_F(FightScene, TheStarMakesHerInvincibleAndDashingForFiveSecondsAndTheMagnetLastsTen) {
    StartFight();
    InputMgr& input = *InputMgr::instance;
    PlayerController& p = Player();
    p.heartHp = 100;
    input.StarEventSet();
    EXPECT_TRUE(input.starEvent);
    EXPECT_TRUE(input.magnetEvent);
    EXPECT_TRUE(p.invincibility);
    // Health was lowered to 100 beforehand to show that the star also fills it.
    EXPECT_EQ(p.heartHp, p.heartHpMax);
    EXPECT_EQ(p.dash, 10);
    EXPECT_EQ(p.sponUp, 8);
    EXPECT_TRUE(p.starEff->activeSelf());
    EXPECT_EQ(Saved(SaveKeys::QuestPoint(2)), 1);
    input.StarEventSet();  // a second star while one runs is ignored
    EXPECT_EQ(Saved(SaveKeys::QuestPoint(2)), 1);
    // The checks fall just after each change: 2.1 s is past the waves' return to normal at 2 s,
    // and with the next 3.0 s the total of 5.1 s is past the star's end.
    host->RunSeconds(2.1);
    EXPECT_EQ(p.sponUp, 0) << "the waves are normal for the star's last 3 s";
    EXPECT_TRUE(p.invincibility);
    host->RunSeconds(3.0);
    EXPECT_FALSE(input.starEvent);
    EXPECT_FALSE(input.magnetEvent);
    EXPECT_FALSE(p.invincibility);
    EXPECT_FALSE(p.starEff->activeSelf());
    for (SpriteRenderer* r : p.clothItems) EXPECT_EQ(r->color, Color::White());

    input.MagnetEventSet();
    // The count is 1 although the star switched the magnet on earlier: only a magnet taken by
    // itself adds to this quest.
    EXPECT_EQ(Saved(SaveKeys::QuestPoint(1)), 1);
    // 9.9 s and then 0.2 s more bracket the magnet's end at 10 s.
    host->RunSeconds(9.9);
    EXPECT_TRUE(input.magnetEvent);
    host->RunSeconds(0.2);
    EXPECT_FALSE(input.magnetEvent);
}

TEST_F(FightScene, ABonusZoneTakenInAJumpThrowsHerUpThroughItsCoins) {
    EnemyManager& m = StartFight();
    GameObject* obj = m.eventSuperJump->GetPooledObject();
    auto* bonus = obj->GetComponent<EnemyController>();
    bonus->suJumEventMon = true;
    bonus->hp = 1;
    m.EnemySet(*bonus, *obj, Player().transform().position().x - 45, 0, 4, false, true);
    // It floats above her reach on foot: she jumps when she is under it.
    ASSERT_TRUE(host->RunUntil(
        [&] {
            if (!Player().isjumping &&
                bonus->transform().position().x - Player().transform().position().x < 9)
                host->Tap(kOpenScreen);
            return Player().suJuming;
        },
        6.0));
    EXPECT_TRUE(bonus->gameObject().activeSelf()) << "a bonus zone stays after it is taken";
    const BigInt before = WriteJson::instance->GetBigInt(SaveKeys::Gold);
    float top = 0;
    host->RunUntil(
        [&] {
            top = std::max(top, Player().transform().position().y);
            // Being low is not enough, since she may still be near the ground when this run
            // begins. The flight counts as over only once she has been above 50 and come down
            // below 4.
            return Player().transform().position().y < 4 && top > 50;
        },
        8.0);
    EXPECT_GT(top, 90.0f) << "the super jump reaches the bonus coins' height";
    // The least gain accepted is five bonus coins, each worth three times enemyGold.
    const BigInt gained = WriteJson::instance->GetBigInt(SaveKeys::Gold) - before;
    EXPECT_GE(gained, 5 * 3 * m.enemyGold)
        << "she collects bonus coins (3x the stage's coin) on the way down";
}

// =============================================================================================
// Bombs and death

TEST_F(FightScene, ABombAtHerItemBoxExplodesAndCountsNoKill) {
    EnemyManager& m = StartFight();
    m.EnemyBoom();
    ASSERT_EQ(m.enemyList.size(), 1u);
    EnemyController& bomb = *m.enemyList.front();
    ASSERT_NE(bomb.warning.Get(), nullptr) << "a bomb comes with its warning sign";
    const int before = m.enemyDead;
    ASSERT_TRUE(host->RunUntil([&] { return !bomb.gameObject().activeSelf(); }, 6.0));
    // The blast costs 3 * 2 + 100 = 106, which leaves her 144.
    EXPECT_EQ(Player().heartHp, 250 - (3 * 2 + 100));
    EXPECT_EQ(m.enemyDead, before);
    EXPECT_EQ(bomb.warning.Get(), nullptr);
}

TEST_F(FightScene, DeathShowsTheFailureScreenSavesNoBossAndReturnsToTheLobby) {
    EnemyManager& m = StartFight();
    // Spawning is allowed just long enough for SponEnemeySet to bring the boss, then stopped again
    // so that nothing but the bomb reaches her.
    m.stopSponEnemy = false;
    Player().SponEnemeySet(true);
    ASSERT_NE(m.bossObj.Get(), nullptr);
    m.stopSponEnemy = true;
    Player().heartHp = 10;
    m.EnemyBoom();
    ASSERT_TRUE(host->RunUntil([&] { return Player().playerDead; }, 6.0));
    // The bomb's 106 is far more than her 10, and health stops at 0 and does not go negative.
    EXPECT_EQ(Player().heartHp, 0);
    EXPECT_TRUE(InputMgr::instance->failedScreen->activeInHierarchy());
    EXPECT_FALSE(Player().playerObj->activeSelf());
    EXPECT_EQ(Saved(SaveKeys::BossHpInf), 0)
        << "a normal run's boss does not cap the infinite challenge";
    // Time is counted from the frame of her death: the game scene is still there after 3.8 s, and
    // the lobby must follow within the next 0.5 s.
    host->RunSeconds(3.8);
    EXPECT_EQ(engine->activeSceneName(), "Game");
    ASSERT_TRUE(host->RunUntil([&] { return engine->activeSceneName() == "Lobby"; }, 0.5));
}

TEST_F(FightScene, DyingInTheInfiniteChallengeSavesTheBossesRemnant) {
    EnemyManager& m = StartFight({{SaveKeys::InfiniteModeOn, 1}, {SaveKeys::InfiniteModeLevel, 3}});
    m.stopSponEnemy = false;
    Player().SponEnemeySet(true);
    ASSERT_NE(m.bossObj.Get(), nullptr);
    auto* boss = m.bossObj->GetComponent<EnemyController>();
    boss->hp = 777;
    Player().heartHp = 0;
    Player().StartRoutine(Player().PlayerDeadWaitCo());
    Player().StartRoutine(Player().PlayerDeadWaitCo());  // a second fatal hit changes nothing
    // The remnant is read before the host steps, so it must be saved as soon as the routine starts
    // and not after its wait.
    EXPECT_EQ(Saved(SaveKeys::BossHpInf), 777);
    host->Step();
    EXPECT_EQ(engine->time().timeScale, 1.0f);
}

}  // namespace
}  // namespace rb::test
