/*
 * Connects the confirmation card to the current purchase service. Awake installs two callbacks,
 * one that fills in and raises the card and one that hides it; Confirm and Cancel pass the
 * player's answer back to the store, and OnDestroy removes the callbacks.
 */
#include "rewards/PurchaseCard.h"

#include "engine/platform/LocalPurchases.h"
#include "engine/ui/Text.h"

namespace rb {

using namespace eng;

void PurchaseCard::Awake() {
    if (GameObject* c = card.Get()) c->SetActive(false);
    if (!PurchaseService::HasCurrent()) return;
    // The cast gives null for any other kind of service; Confirm and Cancel then do nothing.
    store_ = dynamic_cast<LocalPurchases*>(&PurchaseService::Current());
    if (!store_) return;
    // The callbacks capture a Ref and check it on each call, instead of relying on a bare this.
    Ref<PurchaseCard> self = ref<PurchaseCard>();
    store_->SetPresenter({.show =
                              [self](const PurchaseOffer& offer) {
                                  PurchaseCard* p = self.Get();
                                  if (!p) return;
                                  if (Text* t = p->title.Get()) t->text = offer.title;
                                  if (Text* t = p->grants.Get()) t->text = offer.grants;
                                  if (GameObject* c = p->card.Get()) {
                                      c->SetActive(true);
                                      c->transform().SetAsLastSibling();
                                  }
                              },
                          .hide =
                              [self] {
                                  if (PurchaseCard* p = self.Get())
                                      if (GameObject* c = p->card.Get()) c->SetActive(false);
                              }});
}

void PurchaseCard::OnDestroy() {
    // The service may have been replaced since Awake, so store_ is only compared by address and is
    // used only if it is still the current one.
    if (store_ && PurchaseService::HasCurrent() && &PurchaseService::Current() == store_)
        store_->SetPresenter({});
    store_ = nullptr;
}

void PurchaseCard::Confirm() {
    if (store_) store_->Confirm();
}

void PurchaseCard::Cancel() {
    if (store_) store_->Cancel();
}

}  // namespace rb
