/*
 * Brings up the advertising service for the lobby and starts the first ad loads. Awake registers
 * this object as the service's listener; a successful answer arrives in OnAdsInitComplete, which
 * sets initializeAD and, after a one-second wait, leads to LoadingAD. A failed initialisation is
 * logged and starts no load.
 */
#include "rewards/AdsMain.h"

#include <spdlog/spdlog.h>

#include "core/SceneSingleton.h"
#include "engine/platform/AdsService.h"
#include "rewards/Interstitial.h"
#include "rewards/Rewarded.h"

namespace rb {

using namespace eng;

AdsMain* AdsMain::instance = nullptr;

void AdsMain::Awake() {
    // When the claim is refused nothing below runs, so the service is not initialised from here.
    if (!ClaimInstance(instance, *this)) return;
    rewarded = gameObject().GetComponent<Rewarded>();
    interstitial = gameObject().GetComponent<Interstitial>();
    gameId = def.androidGameId;
    testMode = def.testMode;
    if (!AdsService::HasCurrent()) {
        spdlog::warn("LOBBY: no advertising service; rewards are paid without ads");
        return;
    }
    AdsService& ads = AdsService::Current();
    spdlog::info("LOBBY: ads supported: {}", ads.IsSupported());  // asked, and not acted on
    ads.Initialize(gameId, testMode, this);
}

void AdsMain::OnDestroy() {
    // The service was given a raw pointer to this object, so it must drop it before the object
    // goes.
    if (AdsService::HasCurrent()) AdsService::Current().Forget(this);
    ReleaseInstance(instance, *this);
}

void AdsMain::OnAdsInitComplete() {
    spdlog::info("LOBBY: ads initialised");
    initializeAD = true;
    StartRoutine(LoadLater());
}

void AdsMain::OnAdsInitFailed(AdsError error, const std::string& message) {
    spdlog::warn("LOBBY: ads initialisation failed: {} {}", AdsErrorName(error), message);
}

Routine AdsMain::LoadLater() {
    co_await WaitForSeconds(1.0);
    if (initializeAD) LoadingAD();
}

void AdsMain::LoadingAD() {
    if (rewarded) rewarded->LoadAd();
    if (interstitial) interstitial->Load();
}

}  // namespace rb
