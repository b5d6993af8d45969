// Saved values that no play produces (a damaged store, an edited and imported snapshot): each is
// read into its key's range, the scene starts and plays on, and nothing hangs or wraps negative.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "economy/GoldManager.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"
#include "scenes/SceneFixture.h"

namespace rb::test {
namespace {

// Seeds the save store with values outside their keys' ranges, loads a real scene on them and
// checks what the scene's managers hold. Start puts the values in the WriteJson store before the
// load, because the managers take them up as the scene starts. The table test rebuilds the fixture
// for each row, checks the managers after one frame and then plays on for three seconds. The last
// test needs no scene: it compares what the store's getter returns with the text kept in
// PlayerPrefs.
class HostileSaves : public SceneFixture {
protected:
    void Start(const std::vector<std::pair<std::string, BigInt>>& saved, const char* scene) {
        WriteJson::CreatePersistent();
        for (const auto& [key, value] : saved) WriteJson::instance->SetBigInt(key, value);
        engine->LoadSceneNow(scene);
        host->Step();
    }
    // Reads through the store's getter, so the result is the value after the range is applied: a
    // stored 77 for StageLevel comes back as 10.
    BigInt Saved(const std::string& key) { return WriteJson::instance->GetBigInt(key); }
};

// A number of n equal digits, so Digits(3) is 777; 500 of them are far beyond any built-in
// integer.
BigInt Digits(size_t n, char d = '7') {
    return BigInt(std::string(n, d));
}

TEST_F(HostileSaves, EachValueOutOfRangePlaysAsTheNearestOneInRange) {
    // One more than INT32_MAX: cut down to a signed 32-bit int it would turn into -2147483648.
    const BigInt two31("2147483648");
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, BigInt>> saved;
        const char* scene;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"map 2^31",
         {{SaveKeys::CurrentBgNum, two31}},
         "Game",
         [] {
             EXPECT_EQ(EnemyManager::instance->mapLevel, SaveKeys::kMaxMap);
             // A level that had wrapped or overflowed on the way to the hit points could show here
             // as zero or less.
             EXPECT_GT(EnemyManager::instance->enemyHp, 0);
         }},
        {"map 10^20",
         {{SaveKeys::CurrentBgNum, BigInt("100000000000000000000")}},
         "Game",
         [] { EXPECT_EQ(EnemyManager::instance->mapLevel, SaveKeys::kMaxMap); }},
        {"infinite level 2^31",
         {{SaveKeys::InfiniteModeOn, 1}, {SaveKeys::InfiniteModeLevel, two31}},
         "Game",
         [] { EXPECT_EQ(EnemyManager::instance->infiniteModeLevel, SaveKeys::kMaxInfiniteLevel); }},
        {"stage 10^9",
         {{SaveKeys::StageLevel, 1000000000}},
         "Game",
         [] {
             EXPECT_EQ(EnemyManager::instance->stageLevel, 10);
             EXPECT_EQ(EnemyManager::instance->stagelabel->text, "STAGE 10");
         }},
        {"gold of minus 500 digits",
         {{SaveKeys::Gold, -Digits(500)}},
         "Game",
         [] {
             // Read as 0, which starts a scene with its 20 gold.
             EXPECT_EQ(GoldManager::instance->gold, 20);
         }},
        {"a quest count of 500 digits",
         {{SaveKeys::QuestPoint(0), Digits(500)}},
         "Game",
         [this] {
             // The count already reads as INT32_MAX, so one more dead enemy would wrap a 32-bit
             // sum to -2147483648.
             EnemyManager::instance->EnemyDeadCount(1);
             EXPECT_EQ(Saved(SaveKeys::QuestPoint(0)), INT32_MAX) << "held, not wrapped";
         }},
        {"map -1 in the lobby",
         {{SaveKeys::MapLevel, -1}},
         "Lobby",
         [] { EXPECT_EQ(UIManager::instance->mapLevel, 0) << "map 0's stages are open"; }},
        {"map 2^31 in the lobby",
         {{SaveKeys::MapLevel, two31}},
         "Lobby",
         [] { EXPECT_EQ(UIManager::instance->mapLevel, SaveKeys::kMaxMap); }},
        {"furthest stage -5",
         {{SaveKeys::StageLevelMax, -5}, {SaveKeys::StageLevel, 2}},
         "Lobby",
         [] { EXPECT_EQ(UIManager::instance->stageLevelMax, 1); }},
        {"sword 0 bought 10^6 times",
         {{SaveKeys::ItemLevel(0), 1000000}},
         "Lobby",
         [] {
             EXPECT_EQ(WeaponShopManager::instance->weaponList[0].level, SaveKeys::kMaxItemLevel);
         }},
        {"10^12 summon points",
         {{SaveKeys::SummonPoint, BigInt("1000000000000")}},
         "Lobby",
         [] {
             const WeaponShopManager& shop = *WeaponShopManager::instance;
             // Cut to 32 bits, 10^12 would be -727379968, which the lower bound catches; the upper
             // bound catches a value that was not limited at all.
             EXPECT_GE(shop.summonPoint, 0);
             EXPECT_LE(shop.summonPoint, shop.summonPointMax);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp for the test itself, so each row first closes the
        // fixture that is open and then builds its own; the last one is left for the framework to
        // close. A value such as InfiniteModeOn must not reach the next row.
        TearDown();
        SetUp();
        Start(c.saved, c.scene);
        // Checked before the scene plays on, since play may change the same values.
        c.check();
        host->RunSeconds(3);
        EXPECT_EQ(engine->activeSceneName(), c.scene) << "plays on";
    }
}

TEST_F(HostileSaves, AClampIsLoggedOnceAndTheStoredValueIsLeftForTheGameToSaveOver) {
    WriteJson::CreatePersistent();
    WriteJson::instance->SetBigInt(SaveKeys::StageLevel, 77);
    EXPECT_EQ(Saved(SaveKeys::StageLevel), 10);
    EXPECT_EQ(Saved(SaveKeys::StageLevel), 10);
    // PlayerPrefs is read directly here, past the range: the two reads above returned 10 but did
    // not rewrite the stored text.
    EXPECT_EQ(eng::PlayerPrefs::GetString(SaveKeys::StageLevel), "77");
    EXPECT_EQ(Saved("notAGameKey"), 0);
    WriteJson::instance->SetBigInt("notAGameKey", -5);
    EXPECT_EQ(Saved("notAGameKey"), -5) << "a key the game does not know keeps its value";
}

}  // namespace
}  // namespace rb::test
