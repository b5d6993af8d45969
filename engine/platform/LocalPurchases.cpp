/*
 * Holds one offer while a card asks the player about it, then reports the answer. Purchase stores
 * the offer with its listener and shows the card. Confirm, Cancel and an empty presenter all end
 * in Finish, which clears both before it reports.
 */
#include "engine/platform/LocalPurchases.h"

#include <spdlog/spdlog.h>

namespace eng {

void LocalPurchases::Purchase(const PurchaseOffer& offer, PurchaseListener* listener) {
    spdlog::info("PLATFORM: purchase of {} asked", offer.id);
    if (pending_ || !presenter_.show || offer.id.empty()) {
        spdlog::warn("PLATFORM: purchase of {} failed: {}", offer.id,
                     pending_ ? "another purchase waits" : "nothing can confirm it");
        if (listener) listener->OnPurchaseFinished(offer.id, PurchaseResult::Failed);
        return;
    }
    // The state is set before the card shows, so an answer given from inside show finds the
    // purchase waiting.
    pending_ = offer;
    listener_ = listener;
    presenter_.show(offer);
}

void LocalPurchases::Forget(const PurchaseListener* listener) {
    if (listener_ == listener) listener_ = nullptr;
}

void LocalPurchases::SetPresenter(Presenter presenter) {
    presenter_ = std::move(presenter);
    if (!presenter_.show && pending_) Finish(PurchaseResult::Failed);
}

void LocalPurchases::Confirm() {
    Finish(PurchaseResult::Completed);
}

void LocalPurchases::Cancel() {
    Finish(PurchaseResult::Cancelled);
}

// The card closes and the state clears before the listener hears, so it may buy again at once.
void LocalPurchases::Finish(PurchaseResult result) {
    // A second press of Confirm or Cancel ends here, so one purchase reports one result.
    if (!pending_) return;
    const std::string id = pending_->id;
    PurchaseListener* listener = listener_;
    pending_.reset();
    listener_ = nullptr;
    if (presenter_.hide) presenter_.hide();
    spdlog::info("PLATFORM: purchase of {}: {}", id, PurchaseResultName(result));
    if (listener) listener->OnPurchaseFinished(id, result);
}

}  // namespace eng
