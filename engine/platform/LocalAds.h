#pragma once
// The advertising service of a build without an ad network: an "ad" is a full-screen card the
// game draws (the presenter) with a countdown and a close button. Running the countdown out
// completes the ad; closing it early skips it. `failure` makes loads or shows fail (a setting of
// the scene, and a command-line flag for tests and the bot), so the game's failure paths can be
// seen. The service keeps the rules a network has: nothing before Initialize, a show needs a
// finished load of its placement and uses it up, one ad on screen at a time.
// Notifications arrive during the call that causes them (Show, Advance, Close), on the main loop.
#include <functional>
#include <set>
#include <string>

#include "engine/platform/AdsService.h"

namespace eng {

class LocalAds : public AdsService {
public:
    enum class Failure { None, Load, Show };
    struct Def {
        float seconds = 5;                ///< the countdown of one ad
        Failure failure = Failure::None;  ///< what fails on purpose
        bool supported = true;            ///< what IsSupported answers
    };
    /// Shows and hides the ad card; without one no ad can be shown.
    struct Presenter {
        std::function<void(const std::string& placement)> show;
        std::function<void()> hide;
    };

    LocalAds() : LocalAds(Def{}) {}
    explicit LocalAds(Def def) : def_(def) {}

    // --- AdsService ---
    bool IsSupported() const override { return def_.supported; }
    void Initialize(const std::string& gameId, bool testMode, AdsListener* listener) override;
    bool IsInitialized() const override { return initialized_; }
    void Load(const std::string& placement, AdsListener* listener) override;
    void Show(const std::string& placement, AdsListener* listener) override;
    void Forget(const AdsListener* listener) override;

    // --- settings ---
    void SetFailure(Failure failure) { def_.failure = failure; }
    const Def& def() const { return def_; }

    // --- the card ---
    /// The card of the scene in use; an empty presenter clears it (an ad on screen is skipped).
    void SetPresenter(Presenter presenter);
    /// The countdown runs by `seconds`; at 0 the ad completes.
    void Advance(float seconds);
    /// The card's close button: an ad closed before the end is skipped.
    void Close();
    bool showing() const { return !showing_.empty(); }
    const std::string& showingPlacement() const { return showing_; }
    float secondsLeft() const { return left_; }
    bool IsLoaded(const std::string& placement) const { return loaded_.count(placement) != 0; }

private:
    void Finish(AdCompletion state);
    Def def_;
    Presenter presenter_;
    bool initialized_ = false;
    std::set<std::string> loaded_;
    std::string showing_;
    AdsListener* showListener_ = nullptr;
    float left_ = 0;
};

/// The failure named on a command line or in a setting: "none", "load" or "show"; false for
/// another word.
bool ParseAdsFailure(const std::string& word, LocalAds::Failure& out);

}  // namespace eng
