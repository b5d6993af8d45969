// The costume shop and its offers in the lobby built headless: wearing and taking off a costume
// (the lobby girl and the run's girl dressed alike), the gem prices, the offers through the local
// purchase card, the ad removal's slots, the shop's ad buttons through the local ad card with
// their hour and the saved times read back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "collection/DragAndDrop.h"
#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "economy/CashMgr.h"
#include "economy/GoldManager.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/LocalAds.h"
#include "engine/platform/LocalPurchases.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"
#include "rewards/Rewarded.h"
#include "scenes/SceneFixture.h"

namespace rb::test {
namespace {

using namespace eng;

constexpr int64_t kNow = 1'700'000'000;

// Opens the lobby on chosen saved values and gives the tests short ways to the shop, the local ad
// and purchase services and the saved numbers. Time has two sources: host->RunSeconds plays
// frames, while the clock moves only through Advance.
class ShopScene : public SceneFixture {
protected:
    FakeClock clock{kNow};

    // The saved pairs are handed over with the load, so the shop starts up on them. A failed
    // ASSERT here leaves only this helper, not the test.
    void OpenLobby(const std::vector<std::pair<std::string, int64_t>>& saved = {}) {
        LoadLobbyPastTutorial(saved);
        ASSERT_NE(CashMgr::instance, nullptr);
        UIManager::instance->CashScreenOn();
        host->RunSeconds(1.2);  // the first ad check
    }
    CashMgr& Shop() { return *CashMgr::instance; }
    // get_si keeps only what fits in a long, which is enough for the flags, ids and times read
    // here.
    int64_t Saved(const std::string& key) { return WriteJson::instance->GetBigInt(key).get_si(); }
    int Gems() { return GoldManager::instance->sapphire; }
    // A cast to a reference throws std::bad_cast if another service is installed, so a wrong
    // set-up stops the test at once.
    LocalAds& Ads() { return dynamic_cast<LocalAds&>(AdsService::Current()); }
    LocalPurchases& Store() { return dynamic_cast<LocalPurchases&>(PurchaseService::Current()); }
    std::string Info() { return UIManager::instance->infoText->text; }
    // Takes the first resolver of that category and skips empty places. With no match it returns a
    // text, so the comparison fails readably.
    std::string LobbyLabel(const char* part) {
        for (SpriteResolver* r : Shop().sprReCloth)
            if (r && r->GetCategory() == part) return r->GetLabel();
        return "<none>";
    }
    std::string CostumeButtonText(int k) { return Shop().buyCostumeSetText[k]->text; }
};

TEST_F(ShopScene, WearingCostumeThreeSavesFiveDressesTheGirlAndTakingItOffUndresses) {
    OpenLobby({{SaveKeys::BuyCostumeSet(3), 1}});
    Shop().CostumeTouch(3);
    EXPECT_TRUE(Shop().costumePanel->activeSelf());
    EXPECT_EQ(Shop().costumeTitle->text, "Thick Leather Clothes");
    EXPECT_EQ(Shop().clothWearText->text, "Equip");
    // The same call toggles: it wears the costume when it is off and takes it off when it is on.
    // The saved id is the costume's index plus 2, so 3 is saved as 5, and 0 means nothing is worn.
    Shop().Getcloth();
    EXPECT_EQ(Saved(SaveKeys::ClothId), 5);
    EXPECT_EQ(LobbyLabel("body"), "body_3");
    EXPECT_EQ(LobbyLabel("hair"), "hair_3");
    EXPECT_EQ(Shop().clothWearText->text, "Unequip");
    Shop().Getcloth();
    EXPECT_EQ(Saved(SaveKeys::ClothId), 0);
    EXPECT_EQ(LobbyLabel("body"), "body");
    // A costume not owned shows no wear button and cannot be worn.
    Shop().CostumeTouch(4);
    // The text is only the label; its parent is the button, so the parent's state is what counts.
    EXPECT_FALSE(Shop().clothWearText->transform().parent()->gameObject().activeSelf());
}

TEST_F(ShopScene, TheLobbyGirlAndTheRunsGirlWearTheSameLabelsForEveryCostume) {
    // -1 stands for no costume and is saved as 0; the others are saved as k + 2, so costume 0
    // becomes 2.
    for (int k = -1; k < CashMgr::kCostumes; ++k) {
        SCOPED_TRACE(k);
        const int64_t saved = k < 0 ? 0 : k + 2;
        OpenLobby({{SaveKeys::ClothId, saved}, {SaveKeys::BuyCostumeSet(k < 0 ? 0 : k), 1}});
        // The lobby's labels are copied before the Game scene is loaded, since that load replaces
        // the lobby.
        std::vector<std::string> lobby;
        for (const char* part : CashMgr::ClothParts()) lobby.push_back(LobbyLabel(part));
        engine->LoadSceneNow("Game");
        host->Step();
        std::vector<std::string> run;
        for (SpriteResolver* r : Player().sprReCloth) run.push_back(r ? r->GetLabel() : "<none>");
        // Compared element by element, so the run's resolvers must stand in the same order as
        // ClothParts().
        EXPECT_EQ(lobby, run);
        // Index 8 is the body. Without this check, two girls who both stayed undressed would pass
        // as equal.
        EXPECT_EQ(lobby[8], k < 0 ? std::string("body") : "body_" + std::to_string(k));
    }
}

TEST_F(ShopScene, GemCostumesNeedStrictlyMoreThanTheirPriceAndStaySoldOutAfterARestart) {
    OpenLobby({{SaveKeys::Sapphire, 100}});
    Shop().BuyCostumeSet03();
    EXPECT_EQ(Gems(), 100);
    EXPECT_FALSE(Shop().Owns(3));
    // The price is 100: exactly 100 gems was refused above, and 101 buys and leaves 1.
    GoldManager::instance->AddSapphire(1);
    Shop().BuyCostumeSet03();
    EXPECT_EQ(Gems(), 1);
    EXPECT_TRUE(Shop().Owns(3));
    EXPECT_EQ(CostumeButtonText(3), "Sold out.");
    EXPECT_FALSE(Shop().clothDiaIcon01->activeSelf());
    Shop().BuyCostumeSet01();
    EXPECT_FALSE(Shop().Owns(1));

    // A fresh lobby has to rebuild ownership and the button's state from the saved values.
    engine->LoadSceneNow("Lobby");
    host->Step();
    EXPECT_TRUE(Shop().Owns(3));
    EXPECT_EQ(CostumeButtonText(3), "Sold out.");
    EXPECT_FALSE(Shop().buyCostumeSetButton[3]->interactable);
}

TEST_F(ShopScene, AnOfferAsksOnTheCardGrantsOnConfirmAndNothingOnCancel) {
    OpenLobby();
    const int gems = Gems();
    // This only puts up the card; nothing is granted until it is answered, and the loading image
    // stays up meanwhile.
    Shop().BuyCostumeOffer(0);
    ASSERT_NE(Store().pending(), nullptr);
    EXPECT_EQ(Store().pending()->title, "Blessed One Piece");
    EXPECT_NE(Store().pending()->grants.find("200 gems"), std::string::npos);
    EXPECT_TRUE(Shop().loadingImg->activeSelf());
    Store().Cancel();
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(Shop().Owns(0));
    EXPECT_FALSE(Shop().loadingImg->activeSelf());

    Shop().BuyCostumeOffer(0);
    Store().Confirm();
    EXPECT_EQ(Gems(), gems + 200);
    EXPECT_TRUE(Shop().Owns(0));
    EXPECT_EQ(Info(), "Received 200 gems.");
    EXPECT_FALSE(Shop().loadingImg->activeSelf());
    Shop().BuyCostumeOffer(0);  // sold out: not offered again
    EXPECT_EQ(Store().pending(), nullptr);

    // The argument is the number of gems, so the total rises by 150000 on top of the offer's 200.
    Shop().BuyDia(150000);
    Store().Confirm();
    EXPECT_EQ(Gems(), gems + 200 + 150000);
}

TEST_F(ShopScene, TheAdRemovalOpensTheSixSlotsAndPaysRewardsWithoutAnAd) {
    OpenLobby();
    // Counts the slots still locked. It looks the manager up on each call, so it also works after
    // the lobby is loaded again.
    auto locked = [] {
        int n = 0;
        for (DragAndDrop* s : WeaponShopManager::instance->itemSlots) n += s->addSlot ? 1 : 0;
        return n;
    };
    EXPECT_EQ(locked(), 6);
    Shop().BuyAdRemove();
    Store().Confirm();
    EXPECT_EQ(locked(), 0);
    EXPECT_EQ(Saved(SaveKeys::AdRemove), 1);
    EXPECT_EQ(Shop().adRemoveScript->text, "Sold out.");
    const int gems = Gems();
    // With ads removed, the button pays its 20 gems within the call and shows nothing.
    Shop().AdButton02On();
    EXPECT_FALSE(Ads().showing());
    EXPECT_EQ(Gems(), gems + 20);

    Shop().BuyMergeButton();
    Store().Confirm();
    EXPECT_EQ(WeaponShopManager::instance->autoMergeOn, 1);
    engine->LoadSceneNow("Lobby");
    host->Step();
    EXPECT_EQ(locked(), 0);
    EXPECT_FALSE(Shop().mergeButton->interactable);
}

TEST_F(ShopScene, TheGemAdPaysWhenWatchedLocksForAnHourAndSaysHowLongIsLeft) {
    OpenLobby();
    const int gems = Gems();
    ASSERT_TRUE(Shop().adButtonOn02);
    EXPECT_FALSE(Shop().adButtonImg02->activeSelf());
    Shop().AdButton02On();
    ASSERT_TRUE(Ads().showing());
    // Two seconds is less than the ad's full length, so closing it now counts as a skip.
    host->RunSeconds(2);
    Ads().Close();  // closed early: skipped, nothing paid
    EXPECT_EQ(Gems(), gems);
    EXPECT_TRUE(Shop().adButtonOn02);

    host->RunSeconds(1.5);  // the next ad is loaded
    Shop().AdButton02On();
    // Half a second past the full length, so the ad ends by itself and pays.
    host->RunSeconds(Ads().def().seconds + 0.5);
    EXPECT_FALSE(Ads().showing());
    EXPECT_EQ(Gems(), gems + 20);
    EXPECT_FALSE(Shop().adButtonOn02);
    EXPECT_TRUE(Shop().adButtonImg02->activeSelf());
    // Exactly kNow although several seconds of frames have run, because the fake clock has not
    // been advanced.
    EXPECT_EQ(Saved(SaveKeys::TimeStampLocalAD02), kNow);

    clock.Advance(15 * 60);
    Shop().AdButton02On();
    EXPECT_EQ(Info(), "Activates after 00h:45m");  // towards the real unlock, an hour on
    // 15 min + 45 min + 1 s makes 3601 s, one second past the hour.
    clock.Advance(45 * 60 + 1);
    // Advancing the clock does not free the button by itself; the shop checks again while frames
    // run, and 11 s is long enough for that.
    host->RunSeconds(11);
    EXPECT_TRUE(Shop().adButtonOn02);
}

TEST_F(ShopScene, AnAdTimeSavedInTheFutureCountsAsNowAndIsWrittenBack) {
    // Taken as it stands, a time one day ahead would lock the button for 25 hours. It is pulled
    // back to kNow, so 3601 s is enough to free it.
    OpenLobby({{SaveKeys::TimeStampLocalAD03, kNow + 86400}});
    EXPECT_EQ(Saved(SaveKeys::TimeStampLocalAD03), kNow);
    EXPECT_FALSE(Shop().adButtonOn03);
    clock.Advance(3601);
    host->RunSeconds(11);
    EXPECT_TRUE(Shop().adButtonOn03);
}

TEST_F(ShopScene, TheGoldAdButtonReadsThreeReferencePrices) {
    OpenLobby();
    const std::string text = Shop().adGold03Text->text;
    // rfind with position 0 tests for a prefix. "Watch ad " has nine characters, hence the
    // substr(9) that leaves only the prices.
    EXPECT_EQ(text.rfind("Watch ad ", 0), 0u) << text;
    EXPECT_EQ(text.substr(9), GoldManager::instance->CashADGoldTextSet());
}

}  // namespace
}  // namespace rb::test

namespace rb::test {
namespace {
TEST_F(ShopScene, TappingTheButtonsOfTheShopBuysAndWears) {
    OpenLobby(
        {{SaveKeys::Sapphire, 150}, {SaveKeys::StageLevelMax, 10}, {SaveKeys::StageLevel, 1}});
    UIManager::instance->CashScreenOn();
    host->Step(30);
    ASSERT_TRUE(UIManager::instance->cashScreen->activeInHierarchy());
    // Goes through a real tap at the button's place on screen, where the earlier tests call the
    // shop's methods directly. 150 gems less the price of 100 leaves 50.
    host->Tap(ScreenCentre(Shop().buyCostumeSetButton[3]->gameObject()));
    host->Step(2);
    EXPECT_TRUE(Shop().Owns(3));
    EXPECT_EQ(Gems(), 50);
    // Nothing here calls CostumeTouch, so the purchase itself must have opened the panel with the
    // wear button tapped next.
    ASSERT_TRUE(Shop().costumePanel->activeInHierarchy());
    host->Tap(ScreenCentre(Shop().clothWearText->transform().parent()->gameObject()));
    host->Step(2);
    EXPECT_EQ(Saved(SaveKeys::ClothId), 5);
}
}  // namespace
}  // namespace rb::test
