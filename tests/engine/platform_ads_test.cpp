// The scripted advertising service: outcomes in order, a real service's rules, held delivery.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AdsService.h"
#include "engine/platform/ScriptedAds.h"

using eng::AdCompletion;
using eng::AdsCall;
using eng::AdsError;
using eng::ScriptedAds;

namespace {

// Writes every notification as one line.
struct RecordingListener : eng::AdsListener {
    // Every callback appends to this one log, so a test that compares it as a whole checks the
    // order of notifications across init, load and show, not just their presence.
    std::vector<std::string> heard;
    void OnAdsInitComplete() override { heard.push_back("init complete"); }
    void OnAdsInitFailed(AdsError e, const std::string& m) override {
        heard.push_back(std::string("init failed ") + eng::AdsErrorName(e) + " " + m);
    }
    void OnAdLoaded(const std::string& p) override { heard.push_back("loaded " + p); }
    void OnAdLoadFailed(const std::string& p, AdsError e, const std::string& m) override {
        heard.push_back("load failed " + p + " " + eng::AdsErrorName(e) + " " + m);
    }
    void OnAdShowStart(const std::string& p) override { heard.push_back("start " + p); }
    void OnAdShowClick(const std::string& p) override { heard.push_back("click " + p); }
    // The message is left out here, unlike in the init and load failures, so the scripted "player
    // crashed" never appears in an expected list.
    void OnAdShowFailure(const std::string& p, AdsError e, const std::string& m) override {
        heard.push_back("show failed " + p + " " + eng::AdsErrorName(e));
    }
    void OnAdShowComplete(const std::string& p, AdCompletion s) override {
        heard.push_back("complete " + p + " " + eng::AdCompletionName(s));
    }
    // The exchange hands the log over and leaves an empty one behind, so a later Take returns only
    // what was heard since.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

const std::string kRewarded = "Rewarded_Android";

}  // namespace

// Nothing is held back here: the listener has heard everything by the time Take runs, without a
// DeliverPending call.
TEST(ScriptedAds, ShowsFollowTheScriptedOutcomesInOrderAndCallsAreRecorded) {
    ScriptedAds ads;
    RecordingListener l;
    EXPECT_TRUE(ads.IsSupported());
    ads.Initialize("1234567", true, &l);
    EXPECT_TRUE(ads.IsInitialized());
    // Shows use up these outcomes from the front, one each. With three scripted and four shows
    // made, the last show falls back to the default, a completed ad without a click.
    ads.ScriptShow({.completion = AdCompletion::Skipped, .click = true});
    // A failed show reports no start and does not use up the load, which is why the next Show
    // works without a Load between them.
    ads.ScriptShow({.failure = AdsError::Internal, .message = "player crashed"});
    ads.ScriptShow({.completion = AdCompletion::Unknown});

    ads.Load(kRewarded, &l);
    ads.Show(kRewarded, &l);  // skipped after a click
    ads.Load(kRewarded, &l);
    ads.Show(kRewarded, &l);  // fails, keeps the load
    ads.Show(kRewarded, &l);  // unknown
    ads.Load(kRewarded, &l);
    ads.Show(kRewarded, &l);  // queue empty: watched to the end
    EXPECT_EQ(l.Take(), (std::vector<std::string>{
                            "init complete",
                            "loaded " + kRewarded,
                            "start " + kRewarded,
                            "click " + kRewarded,
                            "complete " + kRewarded + " Skipped",
                            "loaded " + kRewarded,
                            "show failed " + kRewarded + " Internal",
                            "start " + kRewarded,
                            "complete " + kRewarded + " Unknown",
                            "loaded " + kRewarded,
                            "start " + kRewarded,
                            "complete " + kRewarded + " Completed",
                        }));

    // Nine is one support query, one Initialize, three Loads and four Shows. The query comes
    // first, which puts Initialize at index 1; IsInitialized and the Script calls are not
    // recorded. The assertion stops the test before the indexing below could run past the end.
    ASSERT_EQ(ads.calls().size(), 9u);
    EXPECT_EQ(ads.calls()[1].kind, AdsCall::Kind::Initialize);
    EXPECT_EQ(ads.calls()[1].argument, "1234567");
    EXPECT_TRUE(ads.calls()[1].testMode);
    // The failed show counts as well: calls are recorded as made, whatever their outcome.
    EXPECT_EQ(ads.CallsOf(AdsCall::Kind::Show), std::vector<std::string>(4, kRewarded));
}

TEST(ScriptedAds, RefusesWhatARealServiceWouldWithoutUsingUpTheScript) {
    ScriptedAds ads;
    RecordingListener l;
    // Both outcomes are queued before any call, so the refused calls that follow would shift the
    // results if they took one from the queue.
    ads.ScriptInit({.failure = AdsError::Internal, .message = "offline"});
    ads.ScriptLoad({.failure = AdsError::NoFill, .message = "nothing to show"});

    ads.Load(kRewarded, &l);  // before Initialize
    ads.Show(kRewarded, &l);
    // This is the first Initialize, so it takes the scripted failure and leaves the service
    // uninitialised. A failure is not final: a later Initialize may still succeed.
    ads.Initialize("1234567", false, &l);
    EXPECT_FALSE(ads.IsInitialized());
    ads.Load(kRewarded, &l);  // after a failed Initialize
    // The empty id is refused by the argument check, and the next call with a proper id then
    // succeeds because no scripted init outcome is left.
    ads.Initialize("", false, &l);
    ads.Initialize("1234567", false, &l);
    ads.Show(kRewarded, &l);  // nothing loaded yet
    ads.Load(kRewarded, &l);  // the scripted no-fill, still waiting
    // The no-fill went to the load before this one, so the queue is empty and this load succeeds
    // by default.
    ads.Load(kRewarded, &l);
    EXPECT_TRUE(ads.IsLoaded(kRewarded));
    ads.Show(kRewarded, &l);
    EXPECT_FALSE(ads.IsLoaded(kRewarded));  // a shown ad is used up
    ads.Show(kRewarded, &l);

    EXPECT_EQ(l.Take(),
              (std::vector<std::string>{
                  "load failed " + kRewarded + " NotInitialized the service is not initialised",
                  "show failed " + kRewarded + " NotInitialized",
                  "init failed Internal offline",
                  "load failed " + kRewarded + " NotInitialized the service is not initialised",
                  "init failed InvalidArgument empty game id",
                  "init complete",
                  "show failed " + kRewarded + " NotReady",
                  "load failed " + kRewarded + " NoFill nothing to show",
                  "loaded " + kRewarded,
                  "start " + kRewarded,
                  "complete " + kRewarded + " Completed",
                  "show failed " + kRewarded + " NotReady",
              }));
}

TEST(ScriptedAds, HeldNotificationsWaitForDeliveryAndAForgottenListenerHearsNothing) {
    // With holding on, notifications queue up until DeliverPending, but the service's state moves
    // on at once: the Show below is accepted although its "loaded" has not been delivered.
    ScriptedAds ads({.holdNotifications = true});
    RecordingListener stays, leaves;
    ads.Initialize("1234567", true, &stays);
    ads.Load(kRewarded, &leaves);
    ads.Show(kRewarded, &leaves);
    ads.Load("Interstitial_Android", &stays);
    EXPECT_TRUE(stays.heard.empty());
    // Init gives one, each of the two loads one, and the show two (start and complete): 1 + 2 + 2
    // = 5. A refused show would have queued a single failure and made it 4.
    EXPECT_EQ(ads.pendingCount(), 5u);

    // Forgetting drops the three notifications queued for this listener (loaded, start, complete),
    // so delivery counts only the two that remain for the other one.
    ads.Forget(&leaves);
    EXPECT_EQ(ads.DeliverPending(), 2u);
    EXPECT_TRUE(leaves.heard.empty());
    EXPECT_EQ(stays.Take(),
              (std::vector<std::string>{"init complete", "loaded Interstitial_Android"}));
}

TEST(AdsService, CurrentIsTheInstalledService) {
    // The installed service is process-wide state, so this holds only if no earlier test in the
    // same process left one installed. The Uninstall at the end restores that condition.
    EXPECT_FALSE(eng::AdsService::HasCurrent());
    auto& installed = eng::AdsService::Install(std::make_unique<ScriptedAds>());
    EXPECT_TRUE(eng::AdsService::HasCurrent());
    // Addresses are compared to show that Current gives back the very object Install took over,
    // not merely an equal one.
    EXPECT_EQ(&eng::AdsService::Current(), &installed);
    eng::AdsService::Uninstall();
    EXPECT_FALSE(eng::AdsService::HasCurrent());
}
