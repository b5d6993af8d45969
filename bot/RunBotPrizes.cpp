// The run bot's rewards between runs (after the swords): it lets an ad card run to its end,
// cancels a purchase card (it never buys an offer), takes the shop's two ad rewards when their
// buttons are free, buys costume 3 and then costume 1 when the gems allow and wears the best
// costume it owns, and spins the roulette with the gems it can spare (at most three spins a
// visit), watching the double ads while their stocks last. All through taps on what is shown.
#include <spdlog/spdlog.h>

#include <array>

#include "bot/RunBot.h"
#include "bot/RunBotParts.h"
#include "economy/CashMgr.h"
#include "economy/GoldManager.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"
#include "rewards/AdCard.h"
#include "rewards/PurchaseCard.h"
#include "rewards/Rewarded.h"
#include "rewards/Roulette.h"
#include "rewards/RouletteManager.h"

namespace rb {

using namespace eng;
using botparts::Descendant;
using botparts::FindKept;
using botparts::PressableButton;
using botparts::Shown;

namespace {
constexpr int kSpinGems = 10;
constexpr int kSpinsPerVisit = 3;
// The costumes from best to worst for a runner who lives by her health.
constexpr std::array<int, CashMgr::kCostumes> kBest = {8, 9, 5, 0, 1, 7, 3, 6, 2, 4};

int BestOwned(const CashMgr& shop) {
    for (int k : kBest)
        if (shop.Owns(k)) return k;
    return -1;
}

GameObject* CellPicture(const CashMgr& shop, int k) {
    Button* buy = shop.buyCostumeSetButton[static_cast<size_t>(k)].Get();
    Transform* cell = buy ? buy->transform().parent() : nullptr;
    return cell ? Descendant(&cell->gameObject(), "costume") : nullptr;
}
}  // namespace

// A screen or card of the rewards is up: it is finished with before anything else is touched.
bool RunBot::PrizesOpen(UIManager& ui) const {
    if (Shown(ui.cashScreen.Get()) || Shown(ui.roulletteScreen.Get())) return true;
    const RouletteManager* wheel = RouletteManager::instance;
    if (wheel && Shown(wheel->rouletteRwScreen.Get())) return true;
    const AdCard* card = FindKept(adCard_);
    return card && Shown(card->card.Get());
}

bool RunBot::TendPrizes(UIManager& ui) {
    if (prizeVisit_.Get() != &ui) {
        prizeVisit_ = ui.ref<UIManager>();
        visitSpins_ = 0;
        shopAskedFor_ = -1;
        shopShut_ = false;
    }
    // An ad plays to its end; the card's close is never pressed.
    if (AdCard* card = FindKept(adCard_); card && Shown(card->card.Get())) {
        adOnScreen_ = true;
        return true;
    }
    if (adOnScreen_) {
        adOnScreen_ = false;
        ++report_.adsWatched;
    }
    if (PurchaseCard* card = FindKept(purchaseCard_); card && Shown(card->card.Get()))
        return PressWhenReady(Descendant(card->card.Get(), "cancelButton"));

    RouletteManager* wheel = RouletteManager::instance;
    Rewarded* ads = FindKept(rewarded_);
    if (wheel && wheel->roulette && wheel->roulette->isSpinning) return true;
    if (wheel && Shown(wheel->rouletteRwScreen.Get())) {
        if (ads && ads->adLimit01 > 0 &&
            PressWhenReady(wheel->ad4xbtn ? &wheel->ad4xbtn->gameObject() : nullptr))
            return true;
        return PressWhenReady(Descendant(wheel->rouletteRwScreen.Get(), "okButton"));
    }

    CashMgr* shop = CashMgr::instance;
    const int gems = GoldManager::instance ? GoldManager::instance->sapphire : 0;
    if (shop && !shopShut_) {
        const bool wantsCostume =
            (!shop->Owns(3) && gems > 100) || (shop->Owns(3) && !shop->Owns(1) && gems > 500);
        const int best = BestOwned(*shop);
        const bool wantsWear = best >= 0 && shop->clothId != best + 1;
        const bool wantsAd = shop->adButtonOn02 || shop->adButtonOn03;
        GameObject* screen = ui.cashScreen.Get();
        // The detail panel covers the shop: the best costume is worn from it, then it is closed.
        if (GameObject* panel = shop->costumePanel.Get(); Shown(panel)) {
            GameObject* wear = shop->clothWearText
                                   ? &shop->clothWearText->transform().parent()->gameObject()
                                   : nullptr;
            if (wantsWear && shop->curclothId == best && PressWhenReady(wear)) return true;
            return PressWhenReady(Descendant(panel, "cancelButton"));
        }
        if ((wantsCostume || wantsWear || wantsAd) && screen) {
            if (!Shown(screen)) {
                // The shop's gate may keep it shut: asked once, then left for this visit.
                if (shopAskedFor_ >= 0 && now_ - shopAskedFor_ > 1.5) {
                    shopShut_ = true;
                    return false;
                }
                if (PressWhenReady(ui.cashMenuButton.Get()) && shopAskedFor_ < 0 && pointerHeld_)
                    shopAskedFor_ = now_;
                return true;
            }
            shopAskedFor_ = -1;
            if (shop->adButtonOn02) return PressWhenReady(Descendant(screen, "adButton02"));
            if (shop->adButtonOn03) return PressWhenReady(Descendant(screen, "adButton03"));
            if (wantsCostume) {
                const int k = shop->Owns(3) ? 1 : 3;
                GameObject* buy = &shop->buyCostumeSetButton[static_cast<size_t>(k)]->gameObject();
                if (waitingButton_.Get() == buy && now_ - waitingSince_ >= def.buttonDelay)
                    spdlog::info("BOT: buys costume {} with {} gems", k + 1, gems);
                return PressWhenReady(buy);
            }
            if (wantsWear) return PressWhenReady(CellPicture(*shop, best));
        }
    }
    if (shop && Shown(ui.cashScreen.Get()))
        return PressWhenReady(Descendant(ui.cashScreen.Get(), "closeButton"));

    // The roulette, with what the costumes to come leave spare.
    const int reserve = !shop ? 0 : !shop->Owns(3) ? 101 : !shop->Owns(1) ? 501 : 0;
    GameObject* rouletteScreen = ui.roulletteScreen.Get();
    if (wheel && rouletteScreen && visitSpins_ < kSpinsPerVisit && gems >= kSpinGems + reserve) {
        if (!Shown(rouletteScreen)) {
            if (!Shown(ui.WeaponSummonButton.Get()))
                return PressWhenReady(ui.mergeMenuButton.Get());
            return PressWhenReady(Descendant(ui.WeaponMergeScreen.Get(), "roulletteButton"));
        }
        if (ads && ads->adLimit > 0 && wheel->ad2x01 == 1 &&
            PressWhenReady(wheel->ad2xbtn ? &wheel->ad2xbtn->gameObject() : nullptr))
            return true;
        GameObject* spin = wheel->buttonSpin ? &wheel->buttonSpin->gameObject() : nullptr;
        if (PressableButton(spin)) {
            const bool clicked =
                waitingButton_.Get() == spin && now_ - waitingSince_ >= def.buttonDelay;
            PressWhenReady(spin);
            if (clicked) {
                ++visitSpins_;
                ++report_.spins;
            }
        }
        return true;
    }
    if (Shown(rouletteScreen)) return PressWhenReady(Descendant(rouletteScreen, "closeButton"));
    if (shop) report_.costume = shop->clothId > 0 ? shop->clothId - 1 : -1;
    return false;
}

}  // namespace rb
