#pragma once
// The advertising service: initialise once, load a placement ("Rewarded_Android"), show it.
// Every operation returns at once; its outcome arrives later as notifications to the listener
// given with the call, always on the main loop. A listener that dies before its notifications
// arrive must call Forget(this) first (e.g. in OnDestroy).
//
// One service is installed for the process (Install); game code reaches it with Current().
// Back-ends: ScriptedAds (tests: scripted outcomes, recorded calls).
#include <memory>
#include <string>

#include "engine/platform/AdsListener.h"

namespace eng {

class AdsService {
public:
    virtual ~AdsService() = default;

    // --- operations ---
    /// Whether this device can show ads at all.
    virtual bool IsSupported() const = 0;
    /// Starts the service: OnAdsInitComplete or OnAdsInitFailed.
    virtual void Initialize(const std::string& gameId, bool testMode, AdsListener* listener) = 0;
    virtual bool IsInitialized() const = 0;
    /// Fetches an ad for `placement`: OnAdLoaded or OnAdLoadFailed.
    virtual void Load(const std::string& placement, AdsListener* listener) = 0;
    /// Shows the loaded ad: OnAdShowStart, maybe OnAdShowClick, then OnAdShowComplete; or
    /// OnAdShowFailure when no ad could be shown.
    virtual void Show(const std::string& placement, AdsListener* listener) = 0;
    /// Drops every notification still due to `listener`.
    virtual void Forget(const AdsListener* listener) = 0;

    // --- the service in use ---
    /// The installed service; installing one first is the application's job (asserts).
    static AdsService& Current();
    static bool HasCurrent();
    /// Installs `service` for the process and returns it.
    static AdsService& Install(std::unique_ptr<AdsService> service);
    static void Uninstall();
};

}  // namespace eng
