#pragma once
// PurchaseCard: the confirmation card of the local purchase service (a build without a payment
// provider): it names the offer and what it grants; confirm grants it, cancel grants nothing.
#include <functional>
#include <string>

#include "engine/Engine.h"

namespace eng {
class LocalPurchases;
class Text;
}  // namespace eng

namespace rb {

class PurchaseCard : public eng::Component {
public:
    eng::Ref<eng::GameObject> card;
    eng::Ref<eng::Text> title;   ///< the offer's name
    eng::Ref<eng::Text> grants;  ///< what it grants

    void Awake() override;  ///< presents the installed local service, if it is one
    void OnDestroy() override;
    void Confirm();
    void Cancel();

private:
    eng::LocalPurchases* store_ = nullptr;
};

}  // namespace rb
