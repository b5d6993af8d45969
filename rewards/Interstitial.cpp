/*
 * Requests interstitials from the advertising service, with this object as the listener for the
 * results. Start reads the saved counter and may reset it, and Load sends the request. A completed
 * show asks for the next ad one second later, while load and show failures are logged without a
 * retry.
 */
#include "rewards/Interstitial.h"

#include <spdlog/spdlog.h>

#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/platform/AdsService.h"

namespace rb {

using namespace eng;

void Interstitial::Start() {
    adUnitId = "Interstitial_Android";
    WriteJson* store = WriteJson::instance;
    adInterstitialCount = store ? ToInt32(store->GetBigInt(SaveKeys::AdInterstitialCount)) : 0;
    // The draw is made only from 5 on: a count of 4 stays 4, and a count of 6 becomes 0 only if
    // the draw gives 0.
    if (adInterstitialCount >= 5 && Random::Range(0, 2) == 0) {
        adInterstitialCount = 0;
        if (store) store->SetBigInt(SaveKeys::AdInterstitialCount, 0);
    }
}

void Interstitial::OnDestroy() {
    if (AdsService::HasCurrent()) AdsService::Current().Forget(this);
}

void Interstitial::Load() {
    // Filled in here as well, so a Load that comes before Start still names the placement.
    if (adUnitId.empty()) adUnitId = "Interstitial_Android";
    if (AdsService::HasCurrent()) AdsService::Current().Load(adUnitId, this);
}

Routine Interstitial::LoadLater() {
    co_await WaitForSeconds(1.0);
    Load();
}

void Interstitial::OnAdLoaded(const std::string& placement) {
    spdlog::info("LOBBY: interstitial loaded {}", placement);
}

void Interstitial::OnAdLoadFailed(const std::string& placement, AdsError error,
                                  const std::string& message) {
    spdlog::warn("LOBBY: interstitial load failed {}: {} {}", placement, AdsErrorName(error),
                 message);
}

void Interstitial::OnAdShowFailure(const std::string& placement, AdsError error,
                                   const std::string& message) {
    spdlog::warn("LOBBY: interstitial show failed {}: {} {}", placement, AdsErrorName(error),
                 message);
}

void Interstitial::OnAdShowComplete(const std::string& placement, AdCompletion state) {
    spdlog::info("LOBBY: interstitial complete {} {}", placement, AdCompletionName(state));
    StartRoutine(LoadLater());
}

}  // namespace rb
