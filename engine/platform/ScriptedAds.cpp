/*
 * Plays back scripted ad outcomes without showing an ad. Each operation first records its call,
 * then checks its preconditions, takes one outcome from its queue and hands the resulting
 * callbacks to Notify, which runs or queues them. initialized_ and loaded_ change within the
 * operation itself, so with held notifications they can be ahead of what the listener has heard.
 */
#include "engine/platform/ScriptedAds.h"

#include <utility>

namespace eng {

ScriptedAds::ScriptedAds(ScriptedAds::Def def) : def_(def) {}

template <class T>
T ScriptedAds::Next(std::deque<T>& queue) {
    // A default-built script has no failure set, which the callers read as success.
    if (queue.empty()) return T{};
    T next = std::move(queue.front());
    queue.pop_front();
    return next;
}

void ScriptedAds::Notify(AdsListener* listener, std::function<void(AdsListener&)> deliver) {
    if (!listener) return;
    if (def_.holdNotifications) {
        pending_.push_back({listener, std::move(deliver)});
        return;
    }
    deliver(*listener);
}

size_t ScriptedAds::DeliverPending() {
    size_t delivered = 0;
    while (!pending_.empty()) {
        // Taken off the queue before the callback runs, since the listener may call back in and
        // add to pending_ or erase from it.
        Notification n = std::move(pending_.front());
        pending_.pop_front();
        n.deliver(*n.listener);
        ++delivered;
    }
    return delivered;
}

void ScriptedAds::Forget(const AdsListener* listener) {
    std::erase_if(pending_, [listener](const Notification& n) { return n.listener == listener; });
}

bool ScriptedAds::IsSupported() const {
    calls_.push_back({AdsCall::Kind::IsSupported, "", false});
    return def_.supported;
}

void ScriptedAds::Initialize(const std::string& gameId, bool testMode, AdsListener* listener) {
    calls_.push_back({AdsCall::Kind::Initialize, gameId, testMode});
    if (gameId.empty()) {
        Notify(listener, [](AdsListener& l) {
            l.OnAdsInitFailed(AdsError::InvalidArgument, "empty game id");
        });
        return;
    }
    AdsStepScript outcome = Next(initScripts_);
    if (outcome.failure) {
        // The outcome is captured by value because a held callback runs after this function has
        // returned. A failure here leaves initialized_ as it was, so an earlier success still
        // counts.
        Notify(listener,
               [outcome](AdsListener& l) { l.OnAdsInitFailed(*outcome.failure, outcome.message); });
        return;
    }
    // Set before notifying, so a listener that calls Load from OnAdsInitComplete is accepted.
    initialized_ = true;
    Notify(listener, [](AdsListener& l) { l.OnAdsInitComplete(); });
}

void ScriptedAds::Load(const std::string& placement, AdsListener* listener) {
    calls_.push_back({AdsCall::Kind::Load, placement, false});
    if (!initialized_) {
        Notify(listener, [placement](AdsListener& l) {
            l.OnAdLoadFailed(placement, AdsError::NotInitialized, "the service is not initialised");
        });
        return;
    }
    AdsStepScript outcome = Next(loadScripts_);
    if (outcome.failure) {
        Notify(listener, [placement, outcome](AdsListener& l) {
            l.OnAdLoadFailed(placement, *outcome.failure, outcome.message);
        });
        return;
    }
    // A set keeps one entry per placement: two loads of the same placement still allow one show.
    loaded_.insert(placement);
    Notify(listener, [placement](AdsListener& l) { l.OnAdLoaded(placement); });
}

void ScriptedAds::Show(const std::string& placement, AdsListener* listener) {
    calls_.push_back({AdsCall::Kind::Show, placement, false});
    auto fail = [&](AdsError error, std::string message) {
        Notify(listener, [placement, error, message = std::move(message)](AdsListener& l) {
            l.OnAdShowFailure(placement, error, message);
        });
    };
    if (!initialized_) return fail(AdsError::NotInitialized, "the service is not initialised");
    if (def_.requireLoad && !IsLoaded(placement))
        return fail(AdsError::NotReady, "no ad loaded for " + placement);

    AdsShowScript outcome = Next(showScripts_);
    if (outcome.failure) return fail(*outcome.failure, outcome.message);

    // Erased before the callbacks, so a Load made from one of them survives this show.
    loaded_.erase(placement);
    Notify(listener, [placement](AdsListener& l) { l.OnAdShowStart(placement); });
    if (outcome.click)
        Notify(listener, [placement](AdsListener& l) { l.OnAdShowClick(placement); });
    Notify(listener, [placement, state = outcome.completion](AdsListener& l) {
        l.OnAdShowComplete(placement, state);
    });
}

// Refused calls are listed too, as recording precedes the checks: Load a, Show a, Load b gives {a,
// b} for Load.
std::vector<std::string> ScriptedAds::CallsOf(AdsCall::Kind kind) const {
    std::vector<std::string> out;
    for (const AdsCall& c : calls_)
        if (c.kind == kind) out.push_back(c.argument);
    return out;
}

}  // namespace eng
