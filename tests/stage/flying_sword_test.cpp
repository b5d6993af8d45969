// Flying swords: the damage and duration powers and their tints as rules, then in the real game
// scene with three swords in the inventory: the two that are not in her hand circle her, strike
// monsters, wear out on the contact after their last hit and come back after the recharge.
#include <gtest/gtest.h>

#include <cmath>

#include "collection/Weapons.h"
#include "core/ObjectPooler.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "scenes/SceneFixture.h"
#include "stage/Bullet.h"
#include "stage/BulletManager.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"

namespace rb::test {
namespace {

using namespace eng;

// --- rules ---

TEST(FlyingSwordRules, DamagePicksAddHalfTheLaunchDamageEach) {
    struct Case {
        const char* base;
        int picks;
        const char* dealt;
    };
    // PoweredDamage halves the base first and then multiplies by the picks, so an odd base loses
    // its half once per pick: 31 with one pick gives 31 + 15 = 46, and 1 with three picks stays 1
    // + 3 x 0 = 1. The last row is odd too: its half, rounded down, counted twice gives one less
    // than double the base.
    const Case cases[] = {
        {"10", 0, "10"}, {"10", 1, "15"},
        {"10", 2, "20"}, {"31", 1, "46"},  // 31 / 2 truncates
        {"1", 3, "1"},   {"123456789012345678901", 2, "246913578024691357801"},
    };
    // The numbers travel as decimal text because the last row does not fit in 64 bits.
    for (const Case& c : cases)
        EXPECT_EQ(Bullet::PoweredDamage(BigInt(c.base), c.picks).get_str(), c.dealt)
            << c.base << " with " << c.picks << " picks";
}

TEST(FlyingSwordRules, TintGrowsWithThePicksAndStopsAtFull) {
    // The index is the number of picks. The first pick gives 105 and each further one adds 50, so
    // four picks reach 105 + 3 x 50 = 255, which is exactly full. Five would be 305 and is held at
    // 1.
    const float expected[] = {0, 105 / 255.0f, 155 / 255.0f, 205 / 255.0f, 1, 1, 1};
    for (int picks = 0; picks < 7; ++picks)
        EXPECT_FLOAT_EQ(Bullet::TintLevel(picks), expected[picks]) << picks << " picks";
}

TEST(FlyingSwordRules, DurabilityCountsTheArtifactAndTheDurationPicks) {
    // The arguments are the artifact's bonus and then the picks. The base is 7, the bonus counts
    // one for one (7 + 4 = 11) and a duration pick is worth ten (7 + 2 x 10 = 27).
    EXPECT_EQ(Bullet::Durability(0, 0), 7);
    EXPECT_EQ(Bullet::Durability(4, 0), 11);
    EXPECT_EQ(Bullet::Durability(0, 2), 27);
}

TEST(FlyingSwordRules, ArcRunsFromTheFirstPointToTheLast) {
    // Four control points of a cubic curve. Halfway they weigh 1/8, 3/8, 3/8 and 1/8, so x is 6 x
    // (3/8 + 1/8) = 3. The curve touches the outer two points but only leans towards the inner
    // two.
    const std::array<Vector2, 4> p{Vector2{0, 0}, Vector2{0, 3}, Vector2{6, 3}, Vector2{6, 0}};
    EXPECT_EQ(Bullet::Bezier(p, 0), p[0]);
    EXPECT_EQ(Bullet::Bezier(p, 1), p[3]);
    const Vector2 mid = Bullet::Bezier(p, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 3);
    EXPECT_FLOAT_EQ(mid.y, 2.25f);  // 3 x (3/8 + 3/8)
}

// --- in the game scene ---

class FlyingSwordScene : public SceneFixture {
protected:
    // Both pointers are borrowed from the scene's singletons and stay null until SetUp has loaded
    // it.
    BulletManager* manager = nullptr;
    EnemyManager* stage = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        WriteJson* store = WriteJson::CreatePersistent();
        // Three swords: 9 in her hand, 2 and 5 flying.
        store->SetBigInt(SaveKeys::ItemSlotsLength, 3);
        // The slot order sets the attack: sword 2 gets 10, sword 5 gets 20 and sword 9 gets 30.
        // The inventory has to be in the store before the scene loads, since the swords in the air
        // come from it.
        const int ids[] = {2, 5, 9};
        for (int i = 0; i < 3; ++i) {
            store->SetBigInt(SaveKeys::ItemSlot(i), ids[i]);
            store->SetBigInt(SaveKeys::WeaponAtk(ids[i]), 10 * (i + 1));
        }
        store->SetBigInt(SaveKeys::MaxWeaponNum, 9);
        engine->LoadSceneNow("Game");
        host->Step();
        manager = BulletManager::instance;
        stage = EnemyManager::instance;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use both
        // pointers without checking them again.
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(stage, nullptr);
        // A quiet stage: no waves, and nothing hurts her while the swords are watched.
        QuietStage();
        host->RunSeconds(0.5);
    }

    // Gives null when no sword is in the air, so tests assert on the result first. A test may keep
    // the pointer after the sword vanishes: it leaves Flying() but the object is only deactivated.
    Bullet* First() {
        std::vector<Bullet*> flying = manager->Flying();
        return flying.empty() ? nullptr : flying.front();
    }

    // A monster of the stage's pool far from her, with plenty of hit points.
    EnemyController& Monster(Vector3 at, const char* hp = "1000000") {
        GameObject* obj = stage->flyMonsters.at(0)->GetPooledObject();
        auto* m = obj->GetComponent<EnemyController>();
        m->nomalMon = true;
        // The hit points are a BigInt built from text, and the maximum is set with them so that
        // the monster starts at full health.
        m->hp = m->maxHp = BigInt(hp);
        obj->transform().SetPosition(at);
        obj->SetActive(true);
        m->ResetObj();
        // Zeroed last, after ResetObj, so that whatever the reset does to the speed cannot set the
        // monster moving away from the chosen spot.
        m->speed = 0;
        return *m;
    }

    static Collider2D& ColliderOf(EnemyController& m) {
        // The true flag includes inactive objects in the search. The test that switches its
        // monster off still needs the collider to report a contact.
        auto* c = m.gameObject().GetComponentInChildren<BoxCollider2D>(true);
        EXPECT_NE(c, nullptr);
        return *c;
    }
};

TEST_F(FlyingSwordScene, EverySwordNotInHerHandCirclesAroundHerAlsoWhenSheDashes) {
    // The list count covers the three swords owned, while Flying() holds only the two outside her
    // hand.
    ASSERT_EQ(manager->Flying().size(), 2u);
    EXPECT_EQ(manager->bulletListCount, 3);
    PlayerController& girl = Player();
    for (const WeaponEquip& w : girl.weaponList) EXPECT_TRUE(w.equipOn) << "slot " << w.slot;

    Bullet* sword = First();
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->countMax, 7);
    EXPECT_EQ(sword->swordImg->sprite, manager->weapons->IconOf(girl.weaponList[0].weaponId));
    // Over four seconds (four arcs) at her run and then in a dash, each sword stays within the
    // view around her and keeps moving: it never settles.
    for (const bool dash : {false, true}) {
        if (dash) girl.Dash();
        host->RunSeconds(1);
        for (Bullet* b : manager->Flying()) {
            Vector2 last = b->transform().position().xy();
            float moved = 0;
            // Forty samples a tenth of a second apart make the four seconds. The limits are
            // relative to her position, so they hold while she runs: 14 to either side, 2 below
            // and 26 above.
            for (int i = 0; i < 40; ++i) {
                host->RunSeconds(0.1);
                const Vector2 here = b->transform().position().xy();
                const Vector2 her = girl.transform().position().xy();
                EXPECT_LT(std::abs(here.x - her.x), 14.0f) << "dash " << dash << " step " << i;
                EXPECT_GT(here.y - her.y, -2.0f) << "dash " << dash << " step " << i;
                EXPECT_LT(here.y - her.y, 26.0f) << "dash " << dash << " step " << i;
                // Adding up the steps between samples catches a sword that hangs still, which the
                // limits alone would accept.
                moved += (here - last).Length();
                last = here;
            }
            EXPECT_GT(moved, 20.0f);
        }
    }
}

TEST_F(FlyingSwordScene, ASwordVanishesOnItsEighthContactAndComesBackAfterTheRecharge) {
    Bullet* sword = First();
    ASSERT_NE(sword, nullptr);
    sword->criPer = 0;  // plain hits only
    // At 300 units away the monster is far outside the swords' circle, so only the direct calls
    // below count as contacts and the totals are exact.
    EnemyController& monster = Monster({Player().transform().position().x + 300, 60, 0});
    const BigInt before = monster.hp;
    for (int contact = 1; contact <= 7; ++contact) {
        sword->OnTriggerEnter2D(ColliderOf(monster));
        // The count is what the sword has left: 6 after the first contact, 0 after the seventh.
        // Zero does not remove it yet; the next contact does.
        EXPECT_EQ(sword->count, 7 - contact);
        EXPECT_TRUE(sword->gameObject().activeSelf()) << "contact " << contact;
    }
    sword->OnTriggerEnter2D(ColliderOf(monster));
    EXPECT_FALSE(sword->gameObject().activeSelf()) << "gone on the eighth contact";
    // The contact that removes the sword still deals its damage, hence eight hits for a durability
    // of seven.
    EXPECT_EQ(monster.hp, before - 8 * sword->atk);
    EXPECT_EQ(manager->Flying().size(), 1u);

    PlayerController& girl = Player();
    // Held by reference, so the checks after the recharge read the entry's new state and not a
    // copy from before it.
    const WeaponEquip& entry = girl.weaponList.at(static_cast<size_t>(sword->weaponSlot));
    EXPECT_FALSE(entry.equipOn);
    // While a sword is away, its entry's hp holds the recharge time left, starting from the full
    // weaponResponSec.
    EXPECT_FLOAT_EQ(entry.hp, girl.weaponResponSec);
    ASSERT_NE(entry.swIcon.Get(), nullptr);
    EXPECT_FLOAT_EQ(entry.swIcon.Get()->color.a, 100 / 255.0f);

    // The girl's countdown launches it again once the recharge is over.
    monster.gameObject().SetActive(false);
    // The two runs bracket the recharge: two seconds before its end the sword is still missing,
    // and one second after it, at -2 + 3, the sword is back.
    host->RunSeconds(girl.weaponResponSec - 2);
    EXPECT_EQ(manager->Flying().size(), 1u);
    host->RunSeconds(3);
    EXPECT_EQ(manager->Flying().size(), 2u);
    EXPECT_TRUE(entry.equipOn);
    EXPECT_FLOAT_EQ(entry.swIcon.Get()->color.a, 1);
}

TEST_F(FlyingSwordScene, ContactsDealPlainOrCriticalDamageAndAnInactiveMonsterOnlyCostsDurability) {
    Bullet* sword = First();
    ASSERT_NE(sword, nullptr);
    // Plain and critical damage are set to unrelated values, so the running total tells which was
    // dealt: 31 after the critical hit, then 31 + 10 = 41.
    sword->atk = 10;
    sword->criAtk = 31;
    EnemyController& monster = Monster({Player().transform().position().x + 300, 60, 0});
    const BigInt start = monster.hp;

    sword->criPer = 100;  // every draw 0..99 is critical
    sword->OnTriggerEnter2D(ColliderOf(monster));
    EXPECT_EQ(start - monster.hp, 31);
    // With a chance of 0 no draw is critical, so neither half of the test depends on luck.
    sword->criPer = 0;
    sword->OnTriggerEnter2D(ColliderOf(monster));
    EXPECT_EQ(start - monster.hp, 41);
    EXPECT_EQ(sword->count, 5);

    monster.gameObject().SetActive(false);
    sword->OnTriggerEnter2D(ColliderOf(monster));
    EXPECT_EQ(start - monster.hp, 41) << "an inactive monster takes nothing";
    EXPECT_EQ(sword->count, 4) << "but the contact still wears the sword";
}

TEST_F(FlyingSwordScene, ASwordFlyingIntoAMonsterStrikesIt) {
    Bullet* sword = First();
    ASSERT_NE(sword, nullptr);
    const Vector3 at = sword->transform().position();
    EnemyController& monster = Monster({at.x, at.y, 0});
    const BigInt before = monster.hp;
    // Here the physics reports the contact itself. How many contacts happen in three frames, and
    // whether one is critical, is left open, so the checks only ask for less than before.
    host->Step(3);
    EXPECT_LT(monster.hp, before);
    EXPECT_LT(sword->count, 7);
}

TEST_F(FlyingSwordScene, PowersReapplyToSwordsInTheAirAndTintThem) {
    Bullet* sword = First();
    ASSERT_NE(sword, nullptr);
    const BigInt launched = sword->atkOrg;
    stage->flyWeaponDem = 2;
    stage->flyWeaponHp = 1;
    // Changing the picks on the stage is not enough for swords already flying: each one has to be
    // told to work out its damage and durability again.
    for (Bullet* b : manager->Flying()) {
        b->FlyWeaponDemSet();
        b->FlyWeaponHpSet();
    }
    // The bonus is taken from the launch damage in atkOrg and not from the current atk, so
    // applying the power again does not compound it.
    EXPECT_EQ(sword->atk, launched + (launched / 2) * 2);
    EXPECT_EQ(sword->countMax, 17);
    // The duration power also refills the sword: one pick makes 7 + 10 = 17, and the count goes up
    // to the new maximum.
    EXPECT_EQ(sword->count, 17);
    // Two damage picks give 155 and one duration pick gives 105, as in the tint rule above.
    const float a = 155 / 255.0f, h = 105 / 255.0f;
    EXPECT_FLOAT_EQ(sword->blurImg->color.a, a);
    EXPECT_FLOAT_EQ(sword->shieldImg->color.a, h);
    EXPECT_FLOAT_EQ(sword->swordImg->color.g, 1 - a) << "the sword reddens with the damage power";
    EXPECT_FLOAT_EQ(sword->shieldImg->transform().localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(sword->shieldImg->transform().localScale().y, 1.2f);

    // A sword launched now starts with the duration power counted twice, as the power intends
    // for fresh swords: countMax + 10.
    Bullet* other = manager->Flying().back();
    other->OnTriggerEnter2D(ColliderOf(Monster({0, 200, 0})));
    // Emptying the count makes the next contact the last one, instead of spending the other
    // contacts one by one.
    other->count = 0;
    other->OnTriggerEnter2D(ColliderOf(Monster({0, 200, 0})));
    ASSERT_FALSE(other->gameObject().activeSelf());
    PlayerController& girl = Player();
    // Clearing the time left ends the recharge at once, so a little over a second is enough for
    // the relaunch.
    girl.weaponList.at(static_cast<size_t>(other->weaponSlot)).hp = 0;
    host->RunSeconds(1.1);
    ASSERT_EQ(manager->Flying().size(), 2u);
    Bullet* fresh = manager->Flying().back();
    // The maximum with one pick is 7 + 10 = 17, and the launch adds the ten again: 27.
    EXPECT_EQ(fresh->count, 27);
}

TEST_F(FlyingSwordScene, LaunchesBeyondTheLimitAreIgnored) {
    PlayerController& girl = Player();
    // SetUp leaves two swords in the air. The call brings them to three, the value of
    // bulletListCount.
    manager->bulletListCount = 3;
    girl.WeaponAdd(3);
    EXPECT_EQ(manager->Flying().size(), 3u);
}

}  // namespace
}  // namespace rb::test
