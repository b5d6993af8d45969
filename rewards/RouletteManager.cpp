/*
 * Takes a prize from the press of the spin button to its payment. The press starts the wheel with
 * a callback; when the wheel stops, the callback keeps a copy of the won piece and opens the
 * reward screen, and the payment later works from that copy. The two multipliers are what the
 * steps share: the ads raise them, the amounts are multiplied by them, and GetReward pays before
 * it sets both back to 1.
 */
#include "rewards/RouletteManager.h"

#include <spdlog/spdlog.h>

#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "core/SceneSingleton.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "economy/ShopMessages.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "sound/SoundM.h"

namespace rb {

using namespace eng;

namespace {
constexpr int kTextReceivedGold = 12;
constexpr int kTextDoubled = 17;
constexpr int kTextReceivedPoints = 18;
}  // namespace

RouletteManager* RouletteManager::instance = nullptr;

void RouletteManager::Awake() {
    ad2x01 = 1;
    ad2x02 = 1;
    // A component that fails the claim leaves here with the button unbound, so one press cannot
    // start two spins.
    if (!ClaimInstance(instance, *this)) return;
    if (Button* b = buttonSpin.Get()) {
        // The listener and the spin's callback look the manager up when they run, since it may be
        // gone by the time the wheel stops.
        Ref<RouletteManager> self = ref<RouletteManager>();
        b->onClick.AddListener([self] {
            RouletteManager* m = self.Get();
            if (Roulette* r = m ? m->roulette.Get() : nullptr)
                r->Spin([self](const RoulettePieceData& piece) {
                    if (RouletteManager* mm = self.Get()) mm->EndOfSpin(piece);
                });
        });
    }
}

void RouletteManager::OnDestroy() {
    ReleaseInstance(instance, *this);
}

void RouletteManager::SetPressable(const Ref<Button>& b, bool on) {
    if (Button* button = b.Get()) button->interactable = on;
}

void RouletteManager::SpinStarted() {
    if (GameObject* t = touchEnable.Get()) t->SetActive(true);
    // Stays off until GetReward, so the button cannot start a spin that would replace
    // curSelectedData before it is paid.
    SetPressable(buttonSpin, false);
}

void RouletteManager::EndOfSpin(const RoulettePieceData& piece) {
    if (GameObject* e = doubleEff.Get()) e->SetActive(false);
    curSelectedData = piece;
    id = piece.index;
    if (GameObject* t = touchEnable.Get()) t->SetActive(false);
    if (GameObject* s = rouletteRwScreen.Get()) s->SetActive(true);
    if (UIImage* icon = rwIcon.Get()) icon->sprite = piece.icon;
    const GoldManager* gold = GoldManager::instance;
    std::string text;
    if (id == 1 || id == 2) {
        // Only ad2x01 counts in this text: AD4x raises ad2x02 and pays in the same call, so the
        // second doubling comes after it.
        const BigInt base = gold ? (id == 1 ? gold->spinGold01 : gold->spinGold02) : BigInt(0);
        text = GoldManager::GetGoldText(base * ad2x01);
    } else {
        text = std::to_string(static_cast<int64_t>(piece.reward) * ad2x01);
    }
    if (Text* t = rwText.Get()) t->text = text;
}

void RouletteManager::AD2x() {
    if (GameObject* e = doubleEff.Get()) e->SetActive(true);
    // Set rather than multiplied, so a repeated call still leaves 2. It must come before AD2xSet,
    // whose labels have the multiplier applied.
    ad2x01 = 2;
    if (GoldManager* gold = GoldManager::instance) gold->SetAddGold();
    if (Roulette* r = roulette.Get()) r->AD2xSet();
    SetPressable(ad2xbtn, false);
    ShopMessages::Show(ShopMessages::System(kTextDoubled));
}

void RouletteManager::AD4x() {
    // Raised before GetReward, which reads it, pays, and switches both ad buttons on again.
    ad2x02 = 2;
    SetPressable(ad4xbtn, false);
    GetReward();
}

BigInt RouletteManager::PaidAmount(const RoulettePieceData& piece) const {
    // With both ads watched m is 2 * 2 = 4, so a reward of 50 pays 200. The 64-bit product keeps a
    // large reward from overflowing.
    const int64_t m = static_cast<int64_t>(ad2x01) * ad2x02;
    const GoldManager* gold = GoldManager::instance;
    switch (piece.index) {
        case 0:
        case 3:
        case 4:
            return FromInt64(static_cast<int64_t>(piece.reward) * m);
        case 1:
            return gold ? gold->spinGold01 * ad2x01 * ad2x02 : BigInt(0);
        case 2:
            return gold ? gold->spinGold02 * ad2x01 * ad2x02 : BigInt(0);
        default:
            return 0;
    }
}

void RouletteManager::GetReward() {
    if (SoundM* sound = SoundM::instance) sound->CoinSound01();
    SetPressable(buttonSpin, true);
    GoldManager* gold = GoldManager::instance;
    // Worked out once, while the multipliers still hold; the payment and its message both use this
    // value.
    const BigInt amount = PaidAmount(curSelectedData);
    // EndOfSpin sets id and curSelectedData from the same piece; they must change together, or the
    // amount and the kind of prize would disagree.
    switch (id) {
        case 0:
            if (gold) gold->AddSapphire(ToInt32(amount));
            break;
        case 1:
        case 2:
            if (gold) gold->AddGold(amount);
            ShopMessages::Show(ShopMessages::With(ShopMessages::System(kTextReceivedGold),
                                                  GoldManager::GetGoldText(amount)));
            break;
        case 3:
        case 4:
            if (WeaponShopManager* w = WeaponShopManager::instance) {
                if (w->BonusSummonPointButton) w->BonusSummonPointButton->SetActive(true);
                w->bonusSummonPoint += ToInt32(amount);
                if (w->bounsSummonPointText)
                    w->bounsSummonPointText->text = std::to_string(w->bonusSummonPoint);
                // Stores the new total, not just the points gained.
                if (WriteJson* store = WriteJson::instance)
                    store->SetBigInt(SaveKeys::BonusSummonPoint, w->bonusSummonPoint);
            }
            ShopMessages::Show(ShopMessages::With(ShopMessages::System(kTextReceivedPoints),
                                                  ToDecimalText(amount)));
            break;
        default:
            break;
    }
    // Reset only after the payment, and before AD2xSet below, so that the labels return to the
    // base amounts.
    ad2x01 = 1;
    ad2x02 = 1;
    SetPressable(ad2xbtn, true);
    SetPressable(ad4xbtn, true);
    if (GameObject* s = rouletteRwScreen.Get()) s->SetActive(false);
    if (gold) gold->SetAddGold();
    if (Roulette* r = roulette.Get()) r->AD2xSet();
}

}  // namespace rb
