#pragma once
// Rewarded: the rewarded-ad placement, the roulette's two ad stocks and the reward dispatch.
// Four buttons ask for an ad (ADButton): 1 doubles the roulette's prize before the spin, 2 doubles
// it again in its reward screen, 3 and 4 are the shop's gem and gold offers (which keep their own
// one-hour limits). The roulette's stocks hold 0..7 ads each and refill by one every three hours,
// also while the game is closed; the part of the interval beyond the whole steps is dropped. With
// the ad removal bought, every reward is paid at once without an ad (the stock is still spent).
// A show that fails gives the spent stock back once; a skipped ad gives nothing.
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/AdsListener.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace rb {

class Rewarded : public eng::Component, public eng::AdsListener {
public:
    static constexpr int kStockMax = 7;
    static constexpr int64_t kRefillSeconds = 10800;  ///< one ad back per three hours
    static constexpr int kSpinGems = 10;              ///< the roulette double needs a spin's gems

    // --- scene data ---
    eng::Ref<eng::Button> adbtn01;      ///< the roulette's double before the spin
    eng::Ref<eng::Button> adbtn02;      ///< the reward screen's double again
    eng::Ref<eng::Text> adLimitText01;  ///< "5/7" of adLimit
    eng::Ref<eng::Text> adLimitText02;  ///< "5/7" of adLimit01

    // --- state ---
    std::string adUnitId;    ///< the rewarded placement
    int32_t adLimit = 0;     ///< stock of the double before the spin, 0..7
    int32_t adLimit01 = 0;   ///< stock of the double again, 0..7
    int32_t adNum = 0;       ///< what the ad on screen is for: 1..4
    int32_t adRemove = 0;    ///< above 0: ads removed
    int64_t lastTime = 0;    ///< the last refill, local seconds
    bool failCheck = false;  ///< a show is under way and its failure not yet handled
    int adsWatched = 0;      ///< ads watched to the end since the lobby started

    // --- lifecycle ---
    void Start() override;
    void OnDestroy() override;

    // --- operations ---
    /// One of the four ad buttons (1..4).
    void ADButton(int num);
    /// "Activates after {###}": the time until the stocks refill next.
    void InfoAdLimit();
    /// Loads the rewarded placement and makes the roulette's buttons pressable again.
    void LoadAd();
    /// Pays reward adNum (also at once when ads are removed).
    void GetReward();
    /// The ad removal was bought: from now on rewards come without an ad.
    void AdRemoveSet() { adRemove = 1; }
    /// One refill step: credits the whole three-hour steps since lastTime.
    void RefillCheck();
    /// Both labels show their stock.
    void LimitTextSet();

    // --- advertising notifications ---
    void OnAdShowComplete(const std::string& placement, eng::AdCompletion state) override;
    void OnAdShowFailure(const std::string& placement, eng::AdsError error,
                         const std::string& message) override;
    void OnAdShowStart(const std::string& placement) override;
    void OnAdLoaded(const std::string& placement) override;
    void OnAdLoadFailed(const std::string& placement, eng::AdsError error,
                        const std::string& message) override;

private:
    void ShowAd();
    void SetPressable(const eng::Ref<eng::Button>& button, bool pressable);
    eng::Routine RefillRoutine();
    eng::Routine ReloadLater();
};

}  // namespace rb
