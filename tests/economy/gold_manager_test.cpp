/*
 * Runs GoldManager on a small engine whose preferences live in memory, and compares its balances,
 * label texts, saved strings and logged messages. Balances are put in the store first, then a
 * manager is created and one frame lets it start and read them. Later changes go through the
 * manager and are checked both on the object and in the preferences. A derived fixture adds a shop
 * with a known price, so that rewards worked out from the reference price have exact expected
 * values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "core/StoreTestSupport.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "engine/Engine.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace rb {
namespace {

using eng::PlayerPrefs;

// An engine with an in-memory preference store and the save store of start-up.
class GoldManagerTest : public ::testing::Test {
protected:
    std::unique_ptr<eng::Engine> engine;

    // The preference back-end and data folder are in place before the engine and the save store
    // are created, so neither can reach the real user's data. The store must exist before a test
    // writes a balance or starts a manager.
    void SetUp() override {
        PlayerPrefs::UseBackend(std::make_unique<eng::MemoryPrefs>());
        eng::FakePlatform& platform = eng::Platform::UseFake();
        platform.dataFolder = ::testing::TempDir();
        ASSERT_TRUE(eng::Platform::SetDataFolder(platform.dataFolder));
        engine = std::make_unique<eng::Engine>();
        WriteJson::CreatePersistent();
    }
    // The engine goes first, while preferences and platform still exist for whatever its objects
    // do as they are destroyed.
    void TearDown() override {
        engine.reset();
        PlayerPrefs::Close();
        eng::Platform::Reset();
    }

    // A gold manager with a gold label, started as its scene starts it.
    GoldManager* StartManager() {
        // Both labels are assigned before the first frame, because the manager fills them when it
        // starts in that frame. Balances must therefore be stored before this call; a later write
        // to the store would not be seen by the running manager.
        eng::GameObject* obj = eng::CreateGameObject("GoldManager");
        auto* gm = obj->AddComponent<GoldManager>();
        gm->label = eng::CreateGameObject("goldText")->AddComponent<eng::Text>()->ref<eng::Text>();
        gm->sapphireText =
            eng::CreateGameObject("gemText")->AddComponent<eng::Text>()->ref<eng::Text>();
        engine->Frame(1.0 / 60);
        return gm;
    }

    // A new scene: the old manager goes, a new one reads the store.
    GoldManager* Reload(GoldManager* old) {
        // The frame after the destroy lets the old manager go before the next is created.
        // Otherwise the new one would count as a second manager and remove itself.
        eng::Destroy(&old->gameObject());
        engine->Frame(1.0 / 60);
        return StartManager();
    }
};

TEST_F(GoldManagerTest, AStoredZeroStartsWithTwentyGoldAndKeepsZeroStoredUntilAChange) {
    // The starting gift exists only in memory at first: the store still says 0 while the manager
    // holds 20. The first change saves the whole balance, 20 + 5 = 25.
    WriteJson::instance->SetBigInt(SaveKeys::Gold, 0);
    GoldManager* gm = StartManager();
    EXPECT_EQ(GoldManager::instance, gm);
    EXPECT_EQ(gm->gold, 20);
    EXPECT_EQ(gm->label->text, "20");
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Gold), "0");

    gm->AddGold(5);
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Gold), "25");
}

TEST_F(GoldManagerTest, EveryChangeIsSavedAndReadBackByTheNextScene) {
    WriteJson::instance->SetBigInt(SaveKeys::Gold, BigInt("123456789012345678"));
    WriteJson::instance->SetBigInt(SaveKeys::Sapphire, 120);
    GoldManager* gm = StartManager();
    EXPECT_EQ(gm->label->text, "123.46 AA");
    EXPECT_EQ(gm->sapphireText->text, "120");

    // The sum is 1,000,000,000,000,001,000; taking 1,000 leaves exactly 10^18, the first value
    // shown in BB. Gems go 120 + 50 - 30 = 140.
    gm->AddGold(BigInt("876543210987655322"));
    gm->SubGold(1000);
    gm->AddSapphire(50);
    gm->SubSapphire(30);
    EXPECT_EQ(gm->label->text, "1.00 BB");
    EXPECT_EQ(gm->sapphireText->text, "140");

    gm = Reload(gm);
    // The label shows only two decimals, so the exact balance is compared after the reload to
    // prove that no digit was lost in the store.
    EXPECT_EQ(gm->gold, BigInt("1000000000000000000"));
    EXPECT_EQ(gm->sapphire, 140);
}

TEST_F(GoldManagerTest, SpendingMoreThanIsHeldStopsAtZero) {
    WriteJson::instance->SetBigInt(SaveKeys::Gold, 70);
    WriteJson::instance->SetBigInt(SaveKeys::Sapphire, 40);
    GoldManager* gm = StartManager();
    // One more than is held in each currency is the smallest overspend; the result is 0, not -1,
    // and that 0 is also what gets saved.
    gm->SubGold(71);
    gm->SubSapphire(41);
    EXPECT_EQ(gm->gold, 0);
    EXPECT_EQ(gm->sapphire, 0);
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Gold), "0");
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Sapphire), "0");
}

TEST_F(GoldManagerTest, GemsSavedBeyondThirtyTwoBitsSaturate) {
    // The stored value is far above 2,147,483,647, the largest 32-bit count, so the manager holds
    // that limit instead of a truncated number.
    WriteJson::instance->SetBigInt(SaveKeys::Sapphire, BigInt("99999999999"));
    GoldManager* gm = StartManager();
    EXPECT_EQ(gm->sapphire, INT32_MAX);
    gm->AddSapphire(10);  // no wrap to a negative count
    EXPECT_EQ(gm->sapphire, INT32_MAX);
}

TEST_F(GoldManagerTest, TheSecondManagerOfASceneRemovesItself) {
    GoldManager* first = StartManager();
    eng::GameObject* other = eng::CreateGameObject("GoldManager2");
    other->AddComponent<GoldManager>();
    // The second manager withdraws within this frame and takes its whole object with it, while the
    // instance pointer stays on the first.
    engine->Frame(1.0 / 60);
    EXPECT_EQ(GoldManager::instance, first);
    EXPECT_EQ(engine->Find("GoldManager2"), nullptr);
}

// A lobby whose highest sword has an undiscounted price of 1,000 gold. The shop stays inactive
// (its own start needs the whole lobby); only its catalogue entry is read.
class GoldRewardTest : public GoldManagerTest {
protected:
    // The object is made inactive before the shop is added, so the shop's own start never runs.
    // For that reason the instance pointer, normally the running shop's business, is set by hand
    // here. Three entries are needed because newWeaponId 2 is used as an index into the list.
    void SetUp() override {
        GoldManagerTest::SetUp();
        eng::GameObject* obj = eng::CreateGameObject("WeaponShopManager");
        obj->SetActive(false);
        shop = obj->AddComponent<WeaponShopManager>();
        shop->weaponList.resize(3);
        shop->weaponList[2].orgGold = 1000;
        shop->newWeaponId = 2;
        WeaponShopManager::instance = shop;
    }
    // Cleared before the engine destroys the shop, so that no later test finds a pointer to a dead
    // object.
    void TearDown() override {
        WeaponShopManager::instance = nullptr;
        GoldManagerTest::TearDown();
    }
    WeaponShopManager* shop = nullptr;
    // There is no lobby info box in this fixture, so the messages are read from the log.
    test::LogCapture log;
};

TEST_F(GoldRewardTest, TheRewardsAreMultiplesOfTheReferencePrice) {
    WriteJson::instance->SetBigInt(SaveKeys::Gold, 500);
    GoldManager* gm = StartManager();
    gm->addGoldText = eng::CreateGameObject("offer")->AddComponent<eng::Text>()->ref<eng::Text>();

    // The advertisement reward is three reference prices, 3 x 1,000, which takes the 500 held to
    // 3,500.
    EXPECT_EQ(gm->CashADGoldTextSet(), "3.00 K");
    gm->CashADGoldSet();
    EXPECT_EQ(gm->gold, 3500);
    EXPECT_TRUE(log.Contains({"Received 3.00 K gold."}));

    // Fills the offer with 10 x 1,000 and the two spin prizes with 1 x and 2 x 1,000; numbers and
    // display texts are set together.
    gm->SetAddGold();
    EXPECT_EQ(gm->addGold, 10000);
    EXPECT_EQ(gm->spinGold01, 1000);
    EXPECT_EQ(gm->spinGold02, 2000);
    EXPECT_EQ(gm->spinGold01String, "1.00 K");
    EXPECT_EQ(gm->spinGold02String, "2.00 K");
    EXPECT_EQ(gm->addGoldText->text, "10.00 K Add");
}

TEST_F(GoldRewardTest, TheGemOfferTradesAHundredGemsForTenReferencePrices) {
    WriteJson::instance->SetBigInt(SaveKeys::Gold, 1);
    // 99 is one gem below the cost, so the first try must change nothing.
    WriteJson::instance->SetBigInt(SaveKeys::Sapphire, 99);
    GoldManager* gm = StartManager();
    gm->AddGoldBonus();
    EXPECT_TRUE(log.Contains({"Not enough gems."}));
    EXPECT_EQ(gm->gold, 1);

    // 99 + 50 = 149 gems now cover the cost: 49 remain, and gold goes from 1 to 1 + 10 x 1,000 =
    // 10,001.
    gm->AddSapphire(50);
    EXPECT_TRUE(log.Contains({"Received 50 gems."}));
    gm->AddGoldBonus();
    EXPECT_EQ(gm->sapphire, 49);
    EXPECT_EQ(gm->gold, 10001);
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Gold), "10001");
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Sapphire), "49");
    EXPECT_TRUE(log.Contains({"Received 10.00 K gold."}));
}

TEST_F(GoldManagerTest, TheInfiniteRewardIsKeptForTheLobbyToGrant) {
    GoldManager* gm = StartManager();
    // The returned text is rounded for display, while the field keeps the full 48,000,008 for the
    // later grant.
    EXPECT_EQ(gm->InfintieGoldSet(30), "48.00 M");
    EXPECT_EQ(gm->infintieGoldRW, 48000008);
}

}  // namespace
}  // namespace rb
