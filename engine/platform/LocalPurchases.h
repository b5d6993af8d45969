#pragma once
// The purchase service of a build without a payment provider: every purchase waits for the
// player's answer on a confirmation card that the game draws (the presenter). Confirm grants,
// Cancel grants nothing; without a presenter nothing can be confirmed and the purchase fails.
// One purchase at a time: a second while one waits fails at once.
#include <functional>
#include <optional>

#include "engine/platform/PurchaseService.h"

namespace eng {

class LocalPurchases : public PurchaseService {
public:
    /// Shows and hides the confirmation card.
    struct Presenter {
        std::function<void(const PurchaseOffer&)> show;
        std::function<void()> hide;
    };

    // --- PurchaseService ---
    void Purchase(const PurchaseOffer& offer, PurchaseListener* listener) override;
    bool IsBusy() const override { return pending_.has_value(); }
    void Forget(const PurchaseListener* listener) override;

    // --- the card ---
    /// The card of the scene in use; an empty presenter clears it (the waiting purchase fails).
    void SetPresenter(Presenter presenter);
    /// The offer the card shows; null when none waits.
    const PurchaseOffer* pending() const { return pending_ ? &*pending_ : nullptr; }
    void Confirm();  ///< the card's confirm button: the offer is granted
    void Cancel();   ///< the card's cancel button: nothing is granted

private:
    void Finish(PurchaseResult result);
    Presenter presenter_;
    std::optional<PurchaseOffer> pending_;
    PurchaseListener* listener_ = nullptr;
};

}  // namespace eng
