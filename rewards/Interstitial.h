#pragma once
// Interstitial: the interstitial placement, kept loaded. No flow of the game shows it yet; its
// counter ("adInterstitialCount") is read by the stage and, from 5 on, reset at random.
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/AdsListener.h"

namespace rb {

class Interstitial : public eng::Component, public eng::AdsListener {
public:
    std::string adUnitId;
    int32_t adInterstitialCount = 0;

    void Start() override;
    void OnDestroy() override;
    /// Asks the service for the next interstitial.
    void Load();

    void OnAdLoaded(const std::string& placement) override;
    void OnAdLoadFailed(const std::string& placement, eng::AdsError error,
                        const std::string& message) override;
    void OnAdShowFailure(const std::string& placement, eng::AdsError error,
                         const std::string& message) override;
    void OnAdShowComplete(const std::string& placement, eng::AdCompletion state) override;

private:
    eng::Routine LoadLater();
};

}  // namespace rb
