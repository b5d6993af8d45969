#pragma once
// An advertising service for tests. Each Initialize, Load and Show takes the next outcome from
// its own queue (an empty queue means success, and a shown ad is watched to the end), every call
// is recorded, and the service keeps the rules a real one has:
//   - Load and Show before a successful Initialize fail with NotInitialized;
//   - Show needs a placement that finished loading, and a started show uses that load up
//     (unless def.requireLoad is false); a scripted show failure leaves the load in place;
//   - a failed precondition takes no scripted outcome from the queue.
// Notifications are delivered during the call, or held until DeliverPending() with
// def.holdNotifications (to test a listener that goes away, or ordering across frames).
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/AdsService.h"

namespace eng {

/// Outcome of one Initialize or Load: success, or a failure with its message.
struct AdsStepScript {
    std::optional<AdsError> failure{};
    std::string message{};
};

/// Outcome of one Show.
struct AdsShowScript {
    AdCompletion completion = AdCompletion::Completed;  ///< how the ad ends
    bool click = false;                                 ///< the player taps the ad first
    std::optional<AdsError> failure{};                  ///< set: OnAdShowFailure instead
    std::string message{};
};

/// One operation as the game called it.
struct AdsCall {
    enum class Kind { IsSupported, Initialize, Load, Show } kind;
    std::string argument{};  ///< the game id or the placement
    bool testMode = false;   ///< Initialize only
};

class ScriptedAds : public AdsService {
public:
    struct Def {
        bool supported = true;           ///< what IsSupported answers
        bool requireLoad = true;         ///< Show needs a completed Load of its placement
        bool holdNotifications = false;  ///< queue notifications until DeliverPending()
    };

    ScriptedAds() : ScriptedAds(Def{}) {}
    explicit ScriptedAds(Def def);

    // --- AdsService ---
    bool IsSupported() const override;
    void Initialize(const std::string& gameId, bool testMode, AdsListener* listener) override;
    bool IsInitialized() const override { return initialized_; }
    void Load(const std::string& placement, AdsListener* listener) override;
    void Show(const std::string& placement, AdsListener* listener) override;
    void Forget(const AdsListener* listener) override;

    // --- scripting ---
    void ScriptInit(AdsStepScript outcome) { initScripts_.push_back(std::move(outcome)); }
    void ScriptLoad(AdsStepScript outcome) { loadScripts_.push_back(std::move(outcome)); }
    void ScriptShow(AdsShowScript outcome) { showScripts_.push_back(std::move(outcome)); }

    // --- what happened ---
    const std::vector<AdsCall>& calls() const { return calls_; }
    /// Calls of one kind, in order (e.g. every placement shown).
    std::vector<std::string> CallsOf(AdsCall::Kind kind) const;
    bool IsLoaded(const std::string& placement) const { return loaded_.count(placement) != 0; }

    // --- delivery ---
    /// Delivers every held notification, also those raised while delivering; returns how many.
    size_t DeliverPending();
    size_t pendingCount() const { return pending_.size(); }

private:
    struct Notification {
        AdsListener* listener;
        std::function<void(AdsListener&)> deliver;
    };
    void Notify(AdsListener* listener, std::function<void(AdsListener&)> deliver);
    template <class T>
    static T Next(std::deque<T>& queue);

    Def def_;
    bool initialized_ = false;
    std::set<std::string> loaded_;
    std::deque<AdsStepScript> initScripts_, loadScripts_;
    std::deque<AdsShowScript> showScripts_;
    mutable std::vector<AdsCall> calls_;
    std::deque<Notification> pending_;
};

}  // namespace eng
