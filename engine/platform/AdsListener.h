#pragma once
// Notifications of the advertising service. A listener overrides the ones it cares about; each
// call passes the listener that receives that call's notifications.
#include <string>

namespace eng {

/// How a shown ad ended. Only Completed means the player watched it to the end.
enum class AdCompletion { Completed, Skipped, Unknown };

/// Why an operation failed.
enum class AdsError {
    Unknown,
    NotInitialized,   ///< the service was not (successfully) initialised
    InvalidArgument,  ///< empty game id or placement
    NotSupported,     ///< the device cannot show ads
    NoFill,           ///< no ad available for the placement
    NotReady,         ///< shown before a load completed
    AlreadyShowing,   ///< another ad is on screen
    Internal,         ///< the service itself failed
};

const char* AdCompletionName(AdCompletion state);  ///< "Completed", "Skipped", "Unknown"
const char* AdsErrorName(AdsError error);          ///< the enumerator's name, for logs

class AdsListener {
public:
    virtual ~AdsListener() = default;

    // --- Initialize ---
    virtual void OnAdsInitComplete() {}
    virtual void OnAdsInitFailed(AdsError error, const std::string& message) {}

    // --- Load ---
    virtual void OnAdLoaded(const std::string& placement) {}
    virtual void OnAdLoadFailed(const std::string& placement, AdsError error,
                                const std::string& message) {}

    // --- Show ---
    virtual void OnAdShowStart(const std::string& placement) {}
    virtual void OnAdShowClick(const std::string& placement) {}
    /// No ad was seen.
    virtual void OnAdShowFailure(const std::string& placement, AdsError error,
                                 const std::string& message) {}
    /// The ad closed; `state` Completed means the reward is due.
    virtual void OnAdShowComplete(const std::string& placement, AdCompletion state) {}
};

}  // namespace eng
