// Coins, gold labels and damage numbers in the real game scene: a coin the girl runs into is
// worth what the stage says, adds to the saved gold and shows a rising "+" label; a thrown coin
// lands and is put away when nobody collects it.
#include <gtest/gtest.h>

#include "core/ObjectPooler.h"
#include "core/SaveKeys.h"
#include "economy/GoldManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "run/InputMgr.h"
#include "scenes/SceneFixture.h"
#include "scenes/game/EconomyParts.h"
#include "stage/CoinControll.h"
#include "stage/DemageRecv.h"
#include "stage/EnemyFeedback.h"
#include "stage/EnemyManager.h"
#include "stage/GoldBounsControll.h"

namespace rb::test {
namespace {

using namespace eng;

// --- the value of a coin ---

TEST(CoinValue, FollowsTheStageThePowersAndTheBonuses) {
    struct Case {
        const char* stageGold;
        int goldUp;
        bool mon, treasure, bonus;
        CoinControll::Bonuses bonuses;
        const char* value;
    };
    const Case cases[] = {
        {"1", 0, true, false, false, {}, "1"},  // map 0 stage 1
        {"1", 0, false, true, false, {}, "2"},
        {"1", 0, false, false, true, {}, "3"},
        {"5001", 1, true, false, false, {.mon_Gold_Recv = 3, .clothOptionGoldUp = 50}, "15453"},
        {"199", 0, true, false, false, {.mon_Gold_Recv = 50}, "249"},  // 199 / 100 truncates to 1
        {"250", 0, false, true, false, {.treasure_Gold_Recv = 10}, "540"},
        {"250", 0, false, false, true, {.bonus_Gold_Recv = 20}, "870"},
        {"250", 2, false, false, true, {.mon_Gold_Recv = 90, .treasure_Gold_Recv = 90}, "2250"},
        {"123456789012345678901234567890",
         0,
         true,
         false,
         false,
         {.mon_Gold_Recv = 1},
         "124691356902469135690246913568"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoinControll::CoinValue(BigInt(c.stageGold), c.goldUp, c.mon, c.treasure, c.bonus,
                                          c.bonuses)
                      .get_str(),
                  c.value)
            << c.stageGold << " goldUp " << c.goldUp;
    }
}

// --- in the game scene ---

class CoinSceneTest : public SceneFixture {
protected:
    GoldManager* gold = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        LoadGame();
        host->Step();
        // A quiet stage: no tutorial and no waves, so only the coins of the test are in play.
        EnemyManager* stage = EnemyManager::instance;
        ASSERT_NE(stage, nullptr);
        stage->StopAllRoutines();
        stage->stopSponEnemy = true;
        stage->AllEnemyListDead();
        host->Step();
        gold = GoldManager::instance;
        ASSERT_NE(gold, nullptr);
        ASSERT_EQ(stage->enemyGold, 1) << "map 0 stage 1";
    }

    Vector2 GirlAt() { return Player().transform().position().xy(); }

    // A coin of the pool placed at `at`, of the given kind, not yet thrown.
    CoinControll* PlaceCoin(ObjectPooler* pool, Vector2 at, bool treasure) {
        GameObject* obj = pool->GetPooledObject();
        obj->transform().SetPosition({at.x, at.y, 0});
        obj->SetActive(true);
        auto* coin = obj->GetComponent<CoinControll>();
        coin->monGold = !treasure;
        coin->treasureGold = treasure;
        coin->bonusGold = false;
        return coin;
    }

    // The active gold labels under the canvas of floating numbers.
    std::vector<DemageRecv*> ShownLabels() {
        std::vector<DemageRecv*> out;
        for (DemageRecv* d : gold->TextCanvas->GetComponentsInChildren<DemageRecv>(false))
            out.push_back(d);
        return out;
    }
};

TEST_F(CoinSceneTest, ACoinTheGirlRunsIntoAddsItsValueToTheSavedGold) {
    EXPECT_EQ(gold->gold, 20);  // a new player's start, not saved
    EXPECT_EQ(gold->label->text, "20");

    const Vector2 girl = GirlAt();
    CoinControll* coin = PlaceCoin(gold->coin01.Get(), {girl.x + 8, girl.y + 0.6f}, false);
    coin->NonThrowCoin();
    ASSERT_TRUE(host->RunUntil([&] { return !coin->gameObject().activeSelf(); }, 3));

    EXPECT_EQ(coin->bigInteger, 1);
    EXPECT_EQ(gold->gold, 21);
    EXPECT_EQ(gold->label->text, "21");
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Gold), "21");

    std::vector<DemageRecv*> labels = ShownLabels();
    ASSERT_EQ(labels.size(), 1u);
    DemageRecv* label = labels.front();
    EXPECT_TRUE(label->gold);
    EXPECT_EQ(label->demageText->text, "+1");
    EXPECT_EQ(label->demageText->color, EconomyParts::Def{}.goldLabelColour);  // its template's
    const float shownAt = label->transform().position().y;
    EXPECT_NEAR(label->transform().position().x, coin->transform().position().x - 1, 1.0f);

    host->RunSeconds(0.3);
    EXPECT_GT(label->transform().position().y, shownAt + 1) << "the label rises";
    host->RunSeconds(0.35);
    EXPECT_FALSE(label->gameObject().activeSelf()) << "put away after 0.6 s";

    // A treasure coin is worth twice as much, and the total is saved again.
    CoinControll* treasure = PlaceCoin(gold->coin02.Get(), {GirlAt().x + 8, girl.y + 0.6f}, true);
    treasure->NonThrowCoin();
    ASSERT_TRUE(host->RunUntil([&] { return !treasure->gameObject().activeSelf(); }, 3));
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Gold), "23");
}

TEST_F(CoinSceneTest, AThrownCoinFliesThenRestsOnTheGroundAndIsPutAwayIfNotCollected) {
    Player().speed = 0;  // she stays behind, so nobody collects it
    Player().dash = 0;
    const Vector2 girl = GirlAt();
    CoinControll* coin = PlaceCoin(gold->coin01.Get(), {girl.x + 6, girl.y + 3}, false);
    const eng::Vector3 at = coin->transform().localPosition();
    coin->transform().SetLocalPosition({at.x, at.y, 4});
    coin->ThrowCoin();

    EXPECT_EQ(coin->transform().position().z, 0);
    const Vector2 v = coin->myRig->velocity();
    EXPECT_GE(v.x, 19);
    EXPECT_LE(v.x, 20);
    EXPECT_GE(v.y, 20);
    EXPECT_LE(v.y, 29);
    EXPECT_TRUE(coin->boxColl->isTrigger());
    EXPECT_EQ(coin->spr->color, Color::White());

    host->RunSeconds(0.35);
    EXPECT_TRUE(coin->boxColl->isTrigger()) << "still flying";
    host->RunSeconds(0.1);
    EXPECT_FALSE(coin->boxColl->isTrigger()) << "solid from 0.4 s on";

    host->RunSeconds(3);
    EXPECT_GT(coin->transform().position().x, girl.x + 15) << "thrown forward";
    EXPECT_NEAR(coin->transform().position().y, 3 + 0.6f, 0.15f) << "resting on the ground";

    host->RunSeconds(15.4 - 3.45 - 0.15);
    EXPECT_TRUE(coin->gameObject().activeSelf());
    host->RunSeconds(0.3);
    EXPECT_FALSE(coin->gameObject().activeSelf()) << "put away 15.4 s after the throw";
    EXPECT_EQ(gold->gold, 20);
}

TEST_F(CoinSceneTest, DamageNumbersShowCriticalHitsInOrangeRed) {
    struct Case {
        bool cri;
        Color colour;
        const char* state;
    };
    const Case cases[] = {
        {false, Color::White(), DemageRecv::kNormalState},
        {true, Color{1, 122.0f / 255.0f, 91.0f / 255.0f, 1}, DemageRecv::kCriticalState},
    };
    for (const Case& c : cases) {
        // As a monster shows a hit: from the stage's pool, onto the canvas of floating numbers.
        const Vector3 at{GirlAt().x + 10, 12, 0};
        EnemyFeedback::ShowNumber(EnemyManager::instance->demageObj01, at,
                                  EnemyFeedback::NumberText(BigInt(123456)), c.cri);
        std::vector<DemageRecv*> shown = ShownLabels();
        ASSERT_EQ(shown.size(), 1u);
        DemageRecv* number = shown.front();
        EXPECT_FALSE(number->gold);
        EXPECT_EQ(number->demageText->text, "123.46 K");
        EXPECT_EQ(number->demageText->color.r, c.colour.r);
        EXPECT_EQ(number->demageText->color.g, c.colour.g);
        EXPECT_EQ(number->demageText->color.b, c.colour.b);
        EXPECT_EQ(number->ani->currentStateName(), c.state);
        host->RunSeconds(0.3);
        EXPECT_GT(number->transform().position().y, 12 + 1) << "it rises";
        host->RunSeconds(0.35);
        EXPECT_FALSE(number->gameObject().activeSelf()) << "put away after 0.6 s";
    }
}

TEST_F(CoinSceneTest, TheMagnetPullsCoinsToTheGirlFromItsSeventiethTickOn) {
    Player().speed = 0;
    InputMgr::instance->magnetEvent = true;
    const Vector2 girl = GirlAt();
    // A treasure coin of a dying monster, thrown through the run's own hook.
    EnemyFeedback::ThrowCoin(true, {girl.x + 4, girl.y + 3, 0}, true);
    CoinControll* coin = nullptr;
    for (const Ref<GameObject>& c : gold->coin02->pooledObjects)
        if (c.Get() && c->activeSelf()) coin = c->GetComponent<CoinControll>();
    ASSERT_NE(coin, nullptr);
    ASSERT_TRUE(coin->treasureGold);

    host->RunSeconds(1.0);  // 60 ticks: still flying away from her
    const float away = coin->transform().position().x - girl.x;
    EXPECT_GT(away, 15);
    ASSERT_TRUE(host->RunUntil([&] { return !coin->gameObject().activeSelf(); }, 3))
        << "pulled in and collected";
    EXPECT_EQ(gold->gold, 22) << "a treasure coin is worth two";

    // Without the magnet a coin rests; once the magnet starts (its ticks still below 570) the
    // coin comes.
    InputMgr::instance->magnetEvent = false;
    EnemyFeedback::ThrowCoin(false, {girl.x + 4, girl.y + 3, 0}, false);
    host->RunSeconds(3);
    CoinControll* resting = nullptr;
    for (const Ref<GameObject>& c : gold->coin01->pooledObjects)
        if (c.Get() && c->activeSelf()) resting = c->GetComponent<CoinControll>();
    ASSERT_NE(resting, nullptr);
    const float restX = resting->transform().position().x;
    host->RunSeconds(1);
    EXPECT_EQ(resting->transform().position().x, restX);
    InputMgr::instance->magnetEvent = true;
    ASSERT_TRUE(host->RunUntil([&] { return !resting->gameObject().activeSelf(); }, 1.5));
    EXPECT_EQ(gold->gold, 23);
}

TEST_F(CoinSceneTest, ACoinFallenOutOfTheWorldIsPutAwayOnceNoPullCanBringItBack) {
    Player().speed = 0;
    Player().dash = 0;
    // Behind her the ground is already given back: whatever lies there drops out of the world.
    const Vector2 behind{GirlAt().x - 60, GirlAt().y + 3};

    // A resting coin never pulled: put away as soon as it is below the removal line.
    CoinControll* resting = PlaceCoin(gold->coin01.Get(), behind, false);
    resting->NonThrowCoin();
    ASSERT_TRUE(host->RunUntil([&] { return !resting->gameObject().activeSelf(); }, 6))
        << "put away long before its 15 s expiry";
    EXPECT_LT(resting->transform().position().y, resting->lostBelowY);

    // A thrown coin stays while the magnet could still pull it back, then goes.
    CoinControll* thrown = PlaceCoin(gold->coin02.Get(), behind, true);
    thrown->ThrowCoin();
    host->RunSeconds(5);
    EXPECT_LT(thrown->transform().position().y, thrown->lostBelowY);
    EXPECT_TRUE(thrown->gameObject().activeSelf()) << "its pull window is still open";
    EXPECT_GT(thrown->transform().position().y, thrown->lostBelowY - 5)
        << "out of sight it waits below the line instead of falling on";
    EXPECT_EQ(thrown->myRig->velocity(), (Vector2{0, 0}));
    ASSERT_TRUE(host->RunUntil([&] { return !thrown->gameObject().activeSelf(); }, 8))
        << "put away once its pull is over, before its expiry";
    EXPECT_EQ(gold->gold, 20) << "nothing collected";

    // Waiting below the line, a coin still comes back when the magnet starts.
    CoinControll* late = PlaceCoin(gold->coin02.Get(), behind, true);
    late->ThrowCoin();
    host->RunSeconds(3);
    ASSERT_LT(late->transform().position().y, late->lostBelowY);
    InputMgr::instance->magnetEvent = true;
    ASSERT_TRUE(host->RunUntil([&] { return !late->gameObject().activeSelf(); }, 3));
    EXPECT_EQ(gold->gold, 22) << "pulled in and collected";
}

TEST_F(CoinSceneTest, ABonusCoinGroupComesBackWholeFromItsPool) {
    GameObject* group = EconomyParts::MakeCoinRow(nullptr, {{0, 0}, {2, 0}, {4, 0}});
    group->transform().SetPosition({GirlAt().x + 12, 4.5f, 0});
    auto* row = group->GetComponent<GoldBounsControll>();
    ASSERT_EQ(row->golds.size(), 3u);
    for (const Ref<GameObject>& c : row->golds)
        EXPECT_TRUE(c->GetComponent<CoinControll>()->bonusGold);

    ASSERT_TRUE(host->RunUntil([&] { return !row->golds[2]->activeSelf(); }, 3));
    EXPECT_FALSE(row->golds[0]->activeSelf());
    EXPECT_EQ(gold->gold, 29) << "three bonus coins of 3";

    group->SetActive(false);
    group->SetActive(true);
    for (const Ref<GameObject>& c : row->golds) EXPECT_TRUE(c->activeSelf());
}

}  // namespace
}  // namespace rb::test
