#pragma once
// The purchase service: the store that sells the game's offers. Purchase asks for one offer; its
// outcome arrives later as one notification to the listener given with the call. This build has
// no payment provider: the local back-end (LocalPurchases) asks the player to confirm on a card
// the game draws; a store's back-end plugs in behind this same interface.
//
// One service is installed for the process (Install); game code reaches it with Current().
#include <memory>
#include <string>

namespace eng {

/// What the player is asked to buy: shown on the confirmation card, reported back by `id`.
struct PurchaseOffer {
    std::string id;      ///< the offer's id at the store ("dia800", "costume4", ...)
    std::string title;   ///< the offer's name, in the player's language
    std::string grants;  ///< what it grants, in the player's language
};

/// How a purchase ended. Only Completed means the offer is to be granted.
enum class PurchaseResult { Completed, Cancelled, Failed };
const char* PurchaseResultName(PurchaseResult result);  ///< "Completed", "Cancelled", "Failed"

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    /// The purchase of `offerId` ended; grant it only on Completed.
    virtual void OnPurchaseFinished(const std::string& offerId, PurchaseResult result) = 0;
};

class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    // --- operations ---
    /// Starts buying `offer`: exactly one OnPurchaseFinished follows (maybe during the call).
    virtual void Purchase(const PurchaseOffer& offer, PurchaseListener* listener) = 0;
    /// A purchase is waiting for the player or the store.
    virtual bool IsBusy() const = 0;
    /// Drops every notification still due to `listener`.
    virtual void Forget(const PurchaseListener* listener) = 0;

    // --- the service in use ---
    /// The installed service; installing one first is the application's or scene's job.
    static PurchaseService& Current();
    static bool HasCurrent();
    /// Installs `service` for the process and returns it.
    static PurchaseService& Install(std::unique_ptr<PurchaseService> service);
    static void Uninstall();
};

}  // namespace eng
