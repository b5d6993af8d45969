/*
 * Puts a local ad on screen and drives its clock. Awake hands the ad service two callbacks,
 * through which the service opens and hides the card; while an ad is showing, Update passes the
 * frame time back to the service and redraws the countdown. Without a service of the local kind,
 * ads_ stays null and the card stays hidden.
 */
#include "rewards/AdCard.h"

#include <cmath>

#include "engine/platform/LocalAds.h"
#include "engine/ui/Text.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

void AdCard::Awake() {
    if (GameObject* c = card.Get()) c->SetActive(false);
    if (!AdsService::HasCurrent()) return;
    ads_ = dynamic_cast<LocalAds*>(&AdsService::Current());
    if (!ads_) return;
    // The callbacks hold a Ref instead of this, so a call that comes after the card is gone does
    // nothing.
    Ref<AdCard> self = ref<AdCard>();
    ads_->SetPresenter({.show =
                            [self](const std::string&) {
                                if (AdCard* a = self.Get()) a->Shown();
                            },
                        .hide =
                            [self] {
                                if (AdCard* a = self.Get())
                                    if (GameObject* c = a->card.Get()) c->SetActive(false);
                            }});
}

void AdCard::OnDestroy() {
    // Another service may be installed by now, so the addresses are compared first and ads_ is
    // used only if it is still the current one.
    if (ads_ && AdsService::HasCurrent() && &AdsService::Current() == ads_) ads_->SetPresenter({});
    ads_ = nullptr;
}

void AdCard::Shown() {
    if (GameObject* c = card.Get()) {
        c->SetActive(true);
        c->transform().SetAsLastSibling();
    }
    if (!promoKeys.empty()) {
        if (Text* p = promo.Get()) p->text = text ? text(promoKeys[next_]) : promoKeys[next_];
        next_ = (next_ + 1) % promoKeys.size();
    }
    Refresh();
}

void AdCard::Refresh() {
    if (!ads_) return;
    Text* t = countdown.Get();
    if (!t) return;
    // Rounded up, so 2.1 s left reads 3 and 0 appears only once the time is used up.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, ads_->secondsLeft())));
    t->text = TranslationManager::ReplacePlaceholder(text ? text("adCardCountdown") : "{###}",
                                                     std::to_string(left));
}

void AdCard::Update() {
    if (!ads_ || !ads_->showing()) return;
    ads_->Advance(Time::unscaledDeltaTime());
    Refresh();
}

void AdCard::Close() {
    if (ads_) ads_->Close();
}

}  // namespace rb
