/*
 * Keeps the scene's gold and gems, with their labels and saved values, and pays the lobby's gold
 * rewards. Every currency operation first calls EnsureLoaded, so a component that pays before
 * Start still builds on the stored balance. It then changes the number, refreshes the label and
 * saves. Reward amounts are multiples of ReferencePrice, taken afresh on each call, while messages
 * go out through a link the scene may set.
 */
#include "economy/GoldManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "core/SceneSingleton.h"
#include "core/WriteJson.h"
#include "engine/ui/Text.h"
#include "sound/SoundM.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

GoldManager* GoldManager::instance = nullptr;

namespace {
void PlayPayoutSound() {
    if (SoundM* sound = SoundM::instance) sound->CoinSound01();
}
}  // namespace

GoldManager::GoldManager() : getUnitText01{"", "K", "M", "B", "T"} {}

BigInt GoldManager::ReferencePrice() {
    const WeaponShopManager* shop = WeaponShopManager::instance;
    if (!shop || shop->weaponList.empty()) return 0;
    // The record only grows through merges; one beyond the catalogue (a hand-edited save) prices
    // as the last sword.
    const size_t last = shop->weaponList.size() - 1;
    // The negative check comes before the cast to size_t; otherwise -1 would turn into a huge
    // index and be priced as the last sword instead of the first.
    const size_t id = std::min(static_cast<size_t>(std::max(shop->newWeaponId, 0)), last);
    return shop->weaponList[id].orgGold;
}

void GoldManager::ShowInfo(const std::string& text) const {
    if (links.info)
        links.info(text);
    else
        spdlog::info("GOLD: {}", text);
}

// =============================================================================================
// Lifecycle

void GoldManager::Awake() {
    // A second manager in the scene is marked here so that EnsureLoaded leaves it alone.
    duplicate_ = !ClaimInstance(instance, *this);
}

void GoldManager::Start() {
    EnsureLoaded();
}

void GoldManager::OnDestroy() {
    ReleaseInstance(instance, *this);
}

// Loads both currencies once: at Start, or earlier when a component that starts first already
// pays or spends (the stored value is then the truth it builds on).
void GoldManager::EnsureLoaded() {
    if (loaded_ || duplicate_) return;
    // Set even when there is no store, so a missing store is reported once and never retried.
    loaded_ = true;
    if (WriteJson* store = WriteJson::instance) {
        sapphire = ToInt32(store->GetBigInt(SaveKeys::Sapphire));
        gold = store->GetBigInt(SaveKeys::Gold);
    } else {
        spdlog::error("GOLD: started without a save store; gold and gems start empty");
    }
    // With nothing stored, AddGold(5) therefore saves 25, not 5.
    if (gold == 0) gold = kStartGold;  // shown, not saved, until the first change
    DisplayGold();
    DisplaySapphire();
}

// =============================================================================================
// Currencies

void GoldManager::AddGold(const BigInt& add) {
    EnsureLoaded();
    gold += add;
    DisplayGold();
    Saved::Set(SaveKeys::Gold, gold);
}

void GoldManager::SubGold(const BigInt& add) {
    EnsureLoaded();
    gold -= add;
    // Spending more than is held empties the balance without reporting it: 30 minus 50 gives 0.
    // Callers must check the price themselves.
    if (gold < 0) gold = 0;
    DisplayGold();
    Saved::Set(SaveKeys::Gold, gold);
}

void GoldManager::AddSapphire(int32_t add) {
    EnsureLoaded();
    // 32-bit gems saturate instead of wrapping, as the store's counters do.
    sapphire = ToInt32(BigInt(sapphire) + add);
    DisplaySapphire();
    Saved::Set(SaveKeys::Sapphire, sapphire);
    ShowInfo(TranslationManager::ReplacePlaceholder(TranslationManager::SystemText(kReceivedGems),
                                                    std::to_string(add)));
}

void GoldManager::SubSapphire(int32_t sub) {
    EnsureLoaded();
    // Subtracting as BigInt avoids 32-bit overflow before the result is held at 0.
    const BigInt left = BigInt(sapphire) - sub;
    sapphire = left < 0 ? 0 : ToInt32(left);
    DisplaySapphire();
    Saved::Set(SaveKeys::Sapphire, sapphire);
}

void GoldManager::DisplayGold() {
    if (Text* t = label.Get()) t->text = GetGoldText(gold);
}

void GoldManager::DisplaySapphire() {
    if (Text* t = sapphireText.Get()) t->text = std::to_string(sapphire);
}

// =============================================================================================
// Rewards

std::string GoldManager::CashADGoldTextSet() const {
    return GetGoldText(ReferencePrice() * 3);
}

void GoldManager::CashADGoldSet() {
    // The price is read again here, so the payout follows the current record rather than the text
    // last shown on the ad button.
    const BigInt reward = ReferencePrice() * 3;
    AddGold(reward);
    ShowInfo(TranslationManager::ReplacePlaceholder(TranslationManager::SystemText(kReceivedGold),
                                                    GetGoldText(reward)));
}

// At a price of 500 the offer is 5000 and the prizes are 500 and 1000. With a multiplier of 2
// their texts read "1.00 K" and "2.00 K", while the stored prizes stay unmultiplied. Call it again
// whenever the price or multiplier changes, or the texts go stale.
void GoldManager::SetAddGold() {
    const BigInt price = ReferencePrice();
    const int m = (links.rouletteMultiplier ? links.rouletteMultiplier() : 1);
    addGold = price * 10;
    spinGold01 = addGold / 10;
    spinGold02 = spinGold01 * 2;
    spinGold01String = GetGoldText(spinGold01 * m);
    spinGold02String = GetGoldText(spinGold02 * m);
    if (Text* t = addGoldText.Get())
        t->text = GetGoldText(price * 10) + TranslationManager::SystemText(kAddSuffix);
}

void GoldManager::AddGoldBonus() {
    EnsureLoaded();
    // Exactly 100 gems is enough, unlike the costume purchases, which need more than their price.
    if (sapphire < kBonusGemCost) {
        ShowInfo(TranslationManager::SystemText(kNotEnoughGems));
        return;
    }
    const BigInt reward = ReferencePrice() * 10;
    SubSapphire(kBonusGemCost);
    AddGold(reward);
    PlayPayoutSound();
    SetAddGold();
    ShowInfo(TranslationManager::ReplacePlaceholder(TranslationManager::SystemText(kReceivedGold),
                                                    GetGoldText(reward)));
}

// Keeps the exact amount in infintieGoldRW beside the rounded text, so a payout need not be read
// back from the display; each call replaces the previous level's amount.
std::string GoldManager::InfintieGoldSet(int level) {
    infintieGoldRW = InfiniteReward(level);
    return GetGoldText(infintieGoldRW);
}

}  // namespace rb
