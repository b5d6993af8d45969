// The run bot in the sword shop: what it plans to buy, and, in the real lobby, the purchase made
// through the shop's own screen (the bottom menu, the shop button, the list, the buy button).
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/RunBot.h"
#include "app/RunBotShop.h"
#include "collection/SummonClock.h"
#include "collection/WeaponRules.h"
#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "economy/GoldManager.h"
#include "lobby/UIManager.h"
#include "scenes/SceneFixture.h"

namespace rb {
namespace {

using botparts::PlanPurchase;
using botparts::PurchasePlan;

// Prices as the shop's formula gives them for swords never bought (rising per purchase).
BigInt Price(int id, int k) {
    const BigInt base = BigInt(1) << (id + 1);
    BigInt x = base * 10;
    for (int i = 0; i <= k; ++i) x += x / 5;
    return x * 400 / 100;
}

TEST(RunBotShopPlan, BuysWhatLiftsTheStrongestMergeByOneGradeAndOnlyWhenTheGoldPaysForAll) {
    const struct Case {
        const char* what;
        std::vector<int> held;
        int limit;
        int gold;
        int next, swords, reaches;
    } cases[] = {
        {"an empty grid: the first sword", {}, 0, 96, 0, 1, 0},
        {"a pair of grade 0 makes grade 1, then two more the next", {1}, 0, 208, 0, 2, 2},
        {"the gold short of the whole plan buys nothing", {1}, 0, 207, -1, 0, -1},
        {"the missing digits: one of each, the best on sale first", {3, 0}, 2, 2000, 2, 3, 4},
        {"more of the best on sale when the gap is wider than it", {4}, 2, 5000, 2, 4, 5},
        {"a better grade on sale is bought outright, the best the gold pays",
         {1},
         4,
         1000,
         3,
         1,
         3},
        {"the top grade merges no further", {57}, 52, 1 << 30, -1, 0, -1},
        {"nothing on sale", {2}, -1, 1000, -1, 0, -1},
    };
    for (const Case& c : cases) {
        const PurchasePlan plan =
            PlanPurchase(c.held, c.limit, WeaponRules::kSwordCount, c.gold, Price);
        EXPECT_EQ(plan.next, c.next) << c.what;
        EXPECT_EQ(plan.swords, c.swords) << c.what;
        EXPECT_EQ(plan.reaches, c.reaches) << c.what;
        if (plan.next >= 0) EXPECT_LE(plan.cost, c.gold) << c.what;
    }
}

class RunBotShop : public test::SceneFixture {
protected:
    // A lobby after the tutorial with `held` in the first slots (the first one worn), no summon
    // point, and the given record, furthest stage and gold, on a save of its own.
    WriteJson* PrepareLobby(const std::vector<int>& held, int newWeaponId, int stageMax, int gold) {
        eng::PlayerPrefs::DeleteAll();  // each case from its own save
        WriteJson* store = WriteJson::CreatePersistent();
        // Stamped now, so the lobby credits no summon point for time away.
        store->SetBigInt(SaveKeys::TimeStampLocal, FromInt64(SummonClock::Now()));
        const std::map<std::string, int> values = {
            {SaveKeys::FirstOpen, 9999},
            {SaveKeys::FirstOpen01, 1},
            {SaveKeys::TutoNum, 13},
            {SaveKeys::StageLevel, stageMax},
            {SaveKeys::StageLevelMax, stageMax},
            {SaveKeys::NewWeaponId, newWeaponId},
            {SaveKeys::SummonPoint, 0},
            {SaveKeys::MaxWeaponSlot, 0},
            {SaveKeys::Gold, gold},
        };
        for (const auto& [key, value] : values) store->SetBigInt(key, value);
        store->SetBigInt(SaveKeys::MaxWeaponNum, held.empty() ? 9999 : held[0]);
        for (int i = 0; i < 18; ++i)
            store->SetBigInt(SaveKeys::ItemSlot(i), i < static_cast<int>(held.size())
                                                        ? held[static_cast<size_t>(i)]
                                                        : 9999);
        return store;
    }

    std::vector<int> SavedGrid(WriteJson& store) {
        std::vector<int> ids;
        for (int i = 0; i < 18; ++i) {
            const int id = ToInt32(store.GetBigInt(SaveKeys::ItemSlot(i)));
            if (id != 9999) ids.push_back(id);
        }
        return ids;
    }
};

// Back from a run with gold: the bot opens the shop from the bottom menu, scrolls its list to
// the sword when the row lies outside the window, presses buy, closes the shop, merges what it
// bought into the next grade and wears that before it starts the stage. Without the gold for
// the whole plan, or before the shop's gate opens, it keeps its gold and plays on.
TEST_F(RunBotShop, BetweenRunsTheBotBuysThroughTheShopScreenMergesAndWearsTheNewGrade) {
    const struct Case {
        const char* what;
        std::vector<int> held;
        int newWeaponId, stageMax, gold;
        int spent, worn, boughtId;
    } cases[] = {
        {"its row is in the window", {2}, 4, 3, 400, 384, 3, 2},
        {"its row is scrolled to", {4}, 8, 3, 1600, 1536, 5, 4},
        {"the gold falls short", {2}, 4, 3, 383, 0, 2, -1},
        {"the shop is still locked", {0}, 0, 1, 500, 0, 0, -1},
    };
    RunBot* bot = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteJson* store = PrepareLobby(c.held, c.newWeaponId, c.stageMax, c.gold);
        engine->LoadSceneNow("Lobby");
        if (!bot) bot = RunBot::Install();  // persistent: it follows into the next case
        bool shopSeen = false;
        ASSERT_TRUE(host->RunUntil(
            [&] {
                if (UIManager* ui = UIManager::instance)
                    shopSeen |= ui->WeaponShopScreen && ui->WeaponShopScreen->activeInHierarchy();
                return engine->activeSceneName() == "Game";
            },
            60))
            << "the bot went on to the stage";
        EXPECT_EQ(store->GetBigInt(SaveKeys::Gold), c.gold - c.spent);
        EXPECT_EQ(shopSeen, c.boughtId >= 0) << "the shop is opened only to buy";
        EXPECT_EQ(store->GetBigInt(SaveKeys::MaxWeaponNum), c.worn) << "the strongest is worn";
        if (c.boughtId >= 0)
            EXPECT_EQ(store->GetBigInt(SaveKeys::ItemLevel(c.boughtId)), 1)
                << "bought once, in the shop";
        EXPECT_EQ(SavedGrid(*store), std::vector<int>{c.worn}) << "merged into one sword";
    }
}

}  // namespace
}  // namespace rb
