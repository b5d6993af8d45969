// The run bot in the sword shop: what it plans to buy, and, in the real lobby, the purchase made
// through the shop's own screen (the bottom menu, the shop button, the list, the buy button).
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "bot/RunBot.h"
#include "bot/RunBotShop.h"
#include "collection/SummonClock.h"
#include "collection/WeaponRules.h"
#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "economy/GoldManager.h"
#include "lobby/UIManager.h"
#include "scenes/DrawnFixture.h"
#include "scenes/SceneFixture.h"

namespace rb {
namespace {

using botparts::PlanPurchase;
using botparts::PurchasePlan;

// Prices as the shop's formula gives them for swords bought `bought[id]` times before.
BigInt Price(int id, int bought) {
    BigInt x = (BigInt(1) << (id + 1)) * 10;
    for (int i = 0; i <= bought; ++i) x += x / 5;
    return x * 400 / 100;
}

TEST(RunBotShopPlan, BuysABetterGradeOrTowardsTheNextOneForTheMostWorthItsGoldGets) {
    const struct Case {
        const char* what;
        std::vector<int> held;
        int slots, limit, gold;
        std::vector<int> bought;  // purchases so far, by id
        int next, toward;
        bool completes;
    } cases[] = {
        {"an empty grid: the first sword", {}, 11, 0, 96, {}, 0, 0, true},
        {"a better grade on sale: the best the gold pays", {1}, 11, 4, 1000, {}, 3, 3, true},
        {"a better grade the gold does not pay: nothing", {1}, 11, 2, 383, {}, -1, -1, false},
        {"the cheapest sword that completes the grade", {2, 1}, 11, 2, 5000, {}, 1, 3, true},
        {"worth for its price: the grade bought least", {4}, 11, 2, 5000, {0, 3, 3}, 0, 5, false},
        {"at equal worth the higher grade, fewer places", {4}, 11, 2, 5000, {}, 2, 5, false},
        {"only what the gold pays", {4}, 11, 2, 200, {}, 1, 5, false},
        {"not when the merged grid would not fit", {5, 3, 1}, 3, 2, 5000, {}, 1, 6, false},
        {"the top grade merges no further", {57}, 11, 52, 1 << 30, {}, -1, -1, false},
        {"nothing on sale", {2}, 11, -1, 1000, {}, -1, -1, false},
    };
    for (const Case& c : cases) {
        auto price = [&](int id) {
            const size_t i = static_cast<size_t>(id);
            return Price(id, i < c.bought.size() ? c.bought[i] : 0);
        };
        const PurchasePlan plan =
            PlanPurchase(c.held, c.slots, c.limit, WeaponRules::kSwordCount, c.gold, price);
        EXPECT_EQ(plan.next, c.next) << c.what;
        EXPECT_EQ(plan.toward, c.toward) << c.what;
        EXPECT_EQ(plan.completes, c.completes) << c.what;
        if (plan.next >= 0) {
            EXPECT_LE(plan.cost, c.gold) << c.what;
        }
    }
}

class RunBotShop : public test::Drawn<test::SceneFixture> {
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
// bought into the next grade and wears that before it starts the stage. Short of that grade it
// buys towards it what its gold pays for; before the shop's gate opens it plays on.
TEST_F(RunBotShop, BetweenRunsTheBotBuysThroughTheShopScreenMergesAndWearsTheNewGrade) {
    const struct Case {
        const char* what;
        std::vector<int> held;
        int newWeaponId, stageMax, gold;
        int spent, worn;
        std::vector<int> grid;    // the swords held at the end
        std::vector<int> bought;  // once each, in the shop
    } cases[] = {
        {"its row is in the window", {2}, 4, 3, 400, 384, 3, {3}, {2}},
        {"its row is scrolled to", {4}, 8, 3, 1600, 1536, 5, {5}, {4}},
        {"towards the next grade", {2}, 4, 3, 383, 288, 2, {2, 1, 0}, {1, 0}},
        {"the shop is still locked", {0}, 0, 1, 500, 0, 0, {0}, {}},
    };
    RunBot* bot = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteJson* store = PrepareLobby(c.held, c.newWeaponId, c.stageMax, c.gold);
        engine->LoadSceneNow("Lobby");
        if (!bot) bot = RunBot::Install();  // persistent: it follows into the next case
        bool shopSeen = false;
        int frames = 0;
        ASSERT_TRUE(host->RunUntil(
            [&] {
                UIManager* ui = UIManager::instance;
                const bool shop =
                    ui && ui->WeaponShopScreen && ui->WeaponShopScreen->activeInHierarchy();
                // A look at the shop as the bot uses it, half a second in.
                if (shop && ++frames == 30)
                    Preview(
                        (std::string("bot_shop_") + std::to_string(&c - cases) + ".png").c_str());
                shopSeen |= shop;
                return engine->activeSceneName() == "Game";
            },
            60))
            << "the bot went on to the stage";
        EXPECT_EQ(store->GetBigInt(SaveKeys::Gold), c.gold - c.spent);
        EXPECT_EQ(shopSeen, !c.bought.empty()) << "the shop is opened only to buy";
        EXPECT_EQ(store->GetBigInt(SaveKeys::MaxWeaponNum), c.worn) << "the strongest is worn";
        for (int id : c.bought)
            EXPECT_EQ(store->GetBigInt(SaveKeys::ItemLevel(id)), 1) << "bought in the shop: " << id;
        EXPECT_EQ(SavedGrid(*store), c.grid) << "merged";
    }
}

}  // namespace
}  // namespace rb
