/*
 * Holds the gold and gem balances in memory and keeps the labels and the save store in step with
 * them. A currency operation first makes sure the stored balances are loaded, then changes its
 * field, refreshes the label and saves. Rewards are multiples of the reference price and are paid
 * through these same operations.
 */
#include "economy/GoldManager.h"

#include <spdlog/spdlog.h>

#include "core/SaveKeys.h"
#include "core/SceneSingleton.h"
#include "core/WriteJson.h"
#include "economy/EconomyLinks.h"
#include "engine/ui/Text.h"

namespace rb {

using namespace eng;

GoldManager* GoldManager::instance = nullptr;

// The display text does not read this array: getRetstr has its own unit table, so changing a unit
// here alone leaves the shown amounts as they are.
GoldManager::GoldManager() : getUnitText01{"", "K", "M", "B", "T"} {}

// =============================================================================================
// Lifecycle

void GoldManager::Awake() {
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
    loaded_ = true;
    if (WriteJson* store = WriteJson::instance) {
        sapphire = ToInt32(store->GetBigInt(SaveKeys::Sapphire));
        gold = store->GetBigInt(SaveKeys::Gold);
    } else {
        spdlog::error("GOLD: started without a save store; gold and gems start empty");
    }
    // With 0 stored, the player sees 20, and a first AddGold of 5 saves 25.
    if (gold == 0) gold = kStartGold;  // shown, not saved, until the first change
    DisplayGold();
    DisplaySapphire();
}

void GoldManager::Save(const char* key, const BigInt& value) {
    if (WriteJson* store = WriteJson::instance)
        store->SetBigInt(key, value);
    else
        spdlog::error("GOLD: no save store; {} = {} is not saved", key, ToDecimalText(value));
}

// =============================================================================================
// Currencies

void GoldManager::AddGold(const BigInt& add) {
    // A payment made before Start would otherwise build on 0 and save that over the stored
    // balance.
    EnsureLoaded();
    gold += add;
    DisplayGold();
    Save(SaveKeys::Gold, gold);
}

void GoldManager::SubGold(const BigInt& add) {
    EnsureLoaded();
    gold -= add;
    if (gold < 0) gold = 0;
    DisplayGold();
    Save(SaveKeys::Gold, gold);
}

void GoldManager::AddSapphire(int32_t add) {
    EnsureLoaded();
    // 32-bit gems saturate instead of wrapping, as the store's counters do.
    sapphire = ToInt32(BigInt(sapphire) + add);
    DisplaySapphire();
    Save(SaveKeys::Sapphire, sapphire);
    EconomyLinks::ShowInfo(EconomyLinks::WithValue(
        EconomyLinks::SystemText(EconomyLinks::kReceivedGems), std::to_string(add)));
}

void GoldManager::SubSapphire(int32_t sub) {
    EnsureLoaded();
    // Subtracting as big numbers avoids 32-bit overflow. With 30 gems and a cost of 100, left is
    // -70 and the balance becomes 0.
    const BigInt left = BigInt(sapphire) - sub;
    sapphire = left < 0 ? 0 : ToInt32(left);
    DisplaySapphire();
    Save(SaveKeys::Sapphire, sapphire);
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
    return GetGoldText(EconomyLinks::ReferencePrice() * 3);
}

void GoldManager::CashADGoldSet() {
    // Computed once, so the amount paid and the amount announced agree.
    const BigInt reward = EconomyLinks::ReferencePrice() * 3;
    AddGold(reward);
    EconomyLinks::ShowInfo(EconomyLinks::WithValue(
        EconomyLinks::SystemText(EconomyLinks::kReceivedGold), GetGoldText(reward)));
}

void GoldManager::SetAddGold() {
    const BigInt price = EconomyLinks::ReferencePrice();
    const int m = EconomyLinks::RouletteMultiplier();
    // At a price of 1,200 the offer is 12,000 and the prizes are 1,200 and 2,400. The multiplier
    // enters only the two texts, so code paying a prize from these fields has to apply it itself.
    addGold = price * 10;
    spinGold01 = addGold / 10;
    spinGold02 = spinGold01 * 2;
    spinGold01String = GetGoldText(spinGold01 * m);
    spinGold02String = GetGoldText(spinGold02 * m);
    if (Text* t = addGoldText.Get())
        t->text = GetGoldText(price * 10) + EconomyLinks::SystemText(EconomyLinks::kAddSuffix);
}

void GoldManager::AddGoldBonus() {
    EnsureLoaded();
    // This test must precede SubSapphire, which stops at 0: with 60 gems it would take 60 and the
    // full gold would still follow. Exactly 100 gems is enough.
    if (sapphire < kBonusGemCost) {
        EconomyLinks::ShowInfo(EconomyLinks::SystemText(EconomyLinks::kNotEnoughGems));
        return;
    }
    const BigInt reward = EconomyLinks::ReferencePrice() * 10;
    SubSapphire(kBonusGemCost);
    AddGold(reward);
    EconomyLinks::PlayPayoutSound();
    SetAddGold();
    EconomyLinks::ShowInfo(EconomyLinks::WithValue(
        EconomyLinks::SystemText(EconomyLinks::kReceivedGold), GetGoldText(reward)));
}

std::string GoldManager::InfintieGoldSet(int level) {
    // Level 12 gives (200 + 1) x 9 x 6 = 10,854, shown as 10.85 K. The field keeps the exact
    // amount until the next call replaces it.
    infintieGoldRW = InfiniteReward(level);
    return GetGoldText(infintieGoldRW);
}

}  // namespace rb
