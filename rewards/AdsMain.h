#pragma once
// AdsMain: starts the advertising service and keeps the ads loaded. It sits on one object with
// the Rewarded and Interstitial components. The game id and the test mode are settings of the
// scene (AdsMain::Def), not of the code.
#include <string>

#include "engine/Engine.h"
#include "engine/platform/AdsListener.h"

namespace rb {

class Interstitial;
class Rewarded;

class AdsMain : public eng::Component, public eng::AdsListener {
public:
    struct Def {
        std::string androidGameId;  ///< the game's id at the service on Android
        std::string iosGameId;      ///< and on iOS
        bool testMode = true;       ///< test ads only (on unless the scene turns it off)
    };

    static AdsMain* instance;  ///< the live one; null when there is none

    AdsMain() = default;
    explicit AdsMain(Def def) : def(std::move(def)) {}

    Def def;
    std::string gameId;
    bool testMode = true;
    bool initializeAD = false;  ///< the service answered init complete
    Rewarded* rewarded = nullptr;
    Interstitial* interstitial = nullptr;

    // --- lifecycle ---
    void Awake() override;  ///< becomes instance, finds its companions, initialises the service
    void OnDestroy() override;

    /// Loads the rewarded and the interstitial ads (the roulette screen opens, init completes).
    void LoadingAD();

    // --- advertising notifications ---
    void OnAdsInitComplete() override;
    void OnAdsInitFailed(eng::AdsError error, const std::string& message) override;

private:
    eng::Routine LoadLater();
};

}  // namespace rb
