/*
 * Runs an ad's whole life inside the calls made on it, with no thread or queue. Show takes a
 * placement out of the loaded set, puts up the card and starts the countdown. Advance, Close or an
 * empty presenter then ends the ad through Finish. Only the running show's listener is stored,
 * because Initialize and Load report before they return.
 */
#include "engine/platform/LocalAds.h"

#include <spdlog/spdlog.h>

namespace eng {

void LocalAds::Initialize(const std::string& gameId, bool testMode, AdsListener* listener) {
    if (gameId.empty()) {
        if (listener) listener->OnAdsInitFailed(AdsError::InvalidArgument, "empty game id");
        return;
    }
    initialized_ = true;
    spdlog::info("PLATFORM: local ads ready for {} (test mode {})", gameId, testMode);
    if (listener) listener->OnAdsInitComplete();
}

void LocalAds::Load(const std::string& placement, AdsListener* listener) {
    if (!initialized_) {
        if (listener) listener->OnAdLoadFailed(placement, AdsError::NotInitialized, "not ready");
        return;
    }
    if (placement.empty()) {
        if (listener) listener->OnAdLoadFailed(placement, AdsError::InvalidArgument, "no name");
        return;
    }
    if (def_.failure == Failure::Load) {
        if (listener) listener->OnAdLoadFailed(placement, AdsError::NoFill, "no ad to load");
        return;
    }
    // A set holds each name once, so loading a placement twice still allows one show.
    loaded_.insert(placement);
    if (listener) listener->OnAdLoaded(placement);
}

void LocalAds::Show(const std::string& placement, AdsListener* listener) {
    auto fail = [&](AdsError error, const char* message) {
        if (listener) listener->OnAdShowFailure(placement, error, message);
    };
    // The refusals come before any state changes, so a refused show does not use up its load.
    if (!initialized_) return fail(AdsError::NotInitialized, "not ready");
    if (showing()) return fail(AdsError::AlreadyShowing, "an ad is on screen");
    if (def_.failure == Failure::Show) return fail(AdsError::Internal, "the ad could not show");
    if (!IsLoaded(placement)) return fail(AdsError::NotReady, "not loaded");
    if (!presenter_.show) return fail(AdsError::NotSupported, "no screen to show it on");
    loaded_.erase(placement);
    // The state is set before the card appears, so the presenter and OnAdShowStart already find
    // the ad showing.
    showing_ = placement;
    showListener_ = listener;
    left_ = def_.seconds;
    presenter_.show(placement);
    if (listener) listener->OnAdShowStart(placement);
}

void LocalAds::Forget(const AdsListener* listener) {
    // The ad stays up and its countdown still runs; only its result goes unreported.
    if (showListener_ == listener) showListener_ = nullptr;
}

void LocalAds::SetPresenter(Presenter presenter) {
    // Finishing before the swap lets the old presenter's hide take its own card down.
    if (!presenter.show && showing()) Finish(AdCompletion::Skipped);
    presenter_ = std::move(presenter);
}

void LocalAds::Advance(float seconds) {
    if (!showing()) return;
    left_ -= seconds;
    // With 5 seconds and steps of 2, the time left goes 3, 1, -1, and the third step completes the
    // ad.
    if (left_ <= 0) Finish(AdCompletion::Completed);
}

void LocalAds::Close() {
    if (showing()) Finish(left_ <= 0 ? AdCompletion::Completed : AdCompletion::Skipped);
}

// The card closes and the state clears before the listener hears, so it may load or show again.
void LocalAds::Finish(AdCompletion state) {
    // Copied because clearing showing_ would lose the name the listener is told.
    const std::string placement = showing_;
    AdsListener* listener = showListener_;
    showing_.clear();
    showListener_ = nullptr;
    left_ = 0;
    if (presenter_.hide) presenter_.hide();
    if (listener) listener->OnAdShowComplete(placement, state);
}

bool ParseAdsFailure(const std::string& word, LocalAds::Failure& out) {
    if (word == "none")
        out = LocalAds::Failure::None;
    else if (word == "load")
        out = LocalAds::Failure::Load;
    else if (word == "show")
        out = LocalAds::Failure::Show;
    else
        return false;
    return true;
}

}  // namespace eng
