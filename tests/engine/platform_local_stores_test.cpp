// The local back-ends of a build without an ad network or a payment provider: the ad card's
// countdown completes, closing early skips, failures on purpose; the purchase card grants on
// confirm only, fails without a card and while another purchase waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/LocalAds.h"
#include "engine/platform/LocalPurchases.h"

namespace eng {
namespace {

// Init failures and clicks are not overridden, so they would leave no trace in this log. Failures
// and completions are written without the placement, which keeps the expected lists short.
struct Heard : AdsListener {
    std::vector<std::string> log;
    void OnAdsInitComplete() override { log.push_back("init"); }
    void OnAdLoaded(const std::string& p) override { log.push_back("loaded " + p); }
    void OnAdLoadFailed(const std::string& p, AdsError e, const std::string&) override {
        log.push_back(std::string("load failed ") + AdsErrorName(e));
    }
    void OnAdShowStart(const std::string& p) override { log.push_back("start " + p); }
    void OnAdShowFailure(const std::string& p, AdsError e, const std::string&) override {
        log.push_back(std::string("show failed ") + AdsErrorName(e));
    }
    void OnAdShowComplete(const std::string& p, AdCompletion s) override {
        log.push_back(std::string("complete ") + AdCompletionName(s));
    }
};

// Each test starts with an initialised service, a card presenter and placement "R" already loaded,
// so its first Show needs no Load.
struct LocalAdsTest : ::testing::Test {
    LocalAds ads{LocalAds::Def{.seconds = 3}};
    Heard heard;
    int shown = 0, hidden = 0;
    void SetUp() override {
        // The presenter stands in for the ad card and only counts how often it is shown and
        // hidden. Without one, Show is refused as NotSupported.
        ads.SetPresenter(
            {.show = [this](const std::string&) { ++shown; }, .hide = [this] { ++hidden; }});
        ads.Initialize("game", true, &heard);
        ads.Load("R", &heard);
        // Drops the "init" and "loaded R" entries, so the expected lists hold only what the test
        // itself causes.
        heard.log.clear();
    }
};

TEST_F(LocalAdsTest, RunningTheCountdownOutCompletesAndClosingEarlySkips) {
    ads.Show("R", &heard);
    EXPECT_TRUE(ads.showing());
    EXPECT_EQ(shown, 1);
    // 2.9 of 3 seconds leaves the ad running; the next step brings the total to 3.1, past the end,
    // so the ad completes and the card is hidden.
    ads.Advance(2.9f);
    EXPECT_TRUE(ads.showing());
    ads.Advance(0.2f);
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(hidden, 1);
    // The load was used up: a second show needs a new load, and closing it early skips.
    ads.Show("R", &heard);
    ads.Load("R", &heard);
    ads.Show("R", &heard);
    // One second into a new three-second countdown, so Close comes early and the result is
    // Skipped.
    ads.Advance(1);
    ads.Close();
    EXPECT_EQ(heard.log,
              (std::vector<std::string>{"start R", "complete Completed", "show failed NotReady",
                                        "loaded R", "start R", "complete Skipped"}));
}

TEST_F(LocalAdsTest, FailuresOnPurposeAndWithoutACardOrBeforeInitialisation) {
    ads.SetFailure(LocalAds::Failure::Show);
    ads.Show("R", &heard);
    ads.SetFailure(LocalAds::Failure::Load);
    ads.Load("X", &heard);
    // The forced failure is cleared first, so that the next one can only come from the missing
    // card.
    ads.SetFailure(LocalAds::Failure::None);
    ads.SetPresenter({});
    ads.Show("R", &heard);
    LocalAds fresh;
    fresh.Load("R", &heard);
    EXPECT_EQ(heard.log,
              (std::vector<std::string>{"show failed Internal", "load failed NoFill",
                                        "show failed NotSupported", "load failed NotInitialized"}));
    // Neither failed show reached the presenter: one was forced to fail, the other had no card.
    EXPECT_EQ(shown, 0);
    LocalAds::Failure f;
    EXPECT_TRUE(ParseAdsFailure("show", f));
    EXPECT_EQ(f, LocalAds::Failure::Show);
    // Names are matched with their case, so a capital letter makes the parse fail.
    EXPECT_FALSE(ParseAdsFailure("Show", f));
}

TEST_F(LocalAdsTest, AForgottenListenerHearsNothingOfItsShow) {
    ads.Show("R", &heard);
    // Forget silences the listener but does not stop the show: the countdown still runs out (5
    // seconds against 3) and the ad ends unheard.
    ads.Forget(&heard);
    ads.Advance(5);
    EXPECT_EQ(heard.log, (std::vector<std::string>{"start R"}));
    EXPECT_FALSE(ads.showing());
}

struct Buyer : PurchaseListener {
    std::vector<std::string> log;
    void OnPurchaseFinished(const std::string& id, PurchaseResult r) override {
        log.push_back(id + " " + PurchaseResultName(r));
    }
};

TEST(LocalPurchases, TheCardGrantsOnConfirmOnlyAndOnePurchaseWaitsAtATime) {
    LocalPurchases store;
    Buyer buyer;
    store.Purchase({.id = "dia800", .title = "800 gems"}, &buyer);  // no card: cannot confirm
    std::vector<std::string> shownTitles;
    int hidden = 0;
    // The callbacks hold references to locals declared after the store, which are therefore
    // destroyed before it. The empty presenter set at the end of the test replaces them in time.
    store.SetPresenter({.show = [&](const PurchaseOffer& o) { shownTitles.push_back(o.title); },
                        .hide = [&] { ++hidden; }});
    store.Purchase({.id = "dia800", .title = "800 gems"}, &buyer);
    EXPECT_TRUE(store.IsBusy());
    // The refusal goes to the new purchase only. The waiting one stays in place, so the Cancel
    // below still reports dia800.
    store.Purchase({.id = "adRemove", .title = "no ads"}, &buyer);  // while one waits
    store.Cancel();
    store.Purchase({.id = "adRemove", .title = "no ads"}, &buyer);
    store.Confirm();
    store.Confirm();  // nothing waits: nothing happens
    EXPECT_FALSE(store.IsBusy());
    EXPECT_EQ(shownTitles, (std::vector<std::string>{"800 gems", "no ads"}));
    // One hide for the cancelled card and one for the confirmed card; the second Confirm adds
    // none.
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(buyer.log, (std::vector<std::string>{"dia800 Failed", "adRemove Failed",
                                                   "dia800 Cancelled", "adRemove Completed"}));
    // A card that goes away while a purchase waits fails it.
    store.Purchase({.id = "mergeButton"}, &buyer);
    // Removing the presenter reports the failure right away, so the buyer is not left waiting for
    // a card that can no longer be confirmed.
    store.SetPresenter({});
    EXPECT_EQ(buyer.log.back(), "mergeButton Failed");
}

}  // namespace
}  // namespace eng
