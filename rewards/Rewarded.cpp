/*
 * Exchanges ad views for rewards. ADButton records the request in adNum, ShowAd runs the ad or
 * skips it when ads are removed, and GetReward pays by adNum. Buttons 1 and 2 spend a stock before
 * the show, and OnAdShowFailure gives it back while failCheck is set. A routine begun in Start
 * tops up both stocks from a saved time, and changes to a stock are saved as they happen. After a
 * finished show, ReloadLater requests the next ad and unlocks the buttons.
 */
#include "rewards/Rewarded.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "economy/AdTime.h"
#include "economy/CashMgr.h"
#include "economy/GoldManager.h"
#include "economy/ShopMessages.h"
#include "engine/platform/AdsService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/RouletteManager.h"
#include "sound/SoundM.h"

namespace rb {

using namespace eng;

namespace {
constexpr char kPlacement[] = "Rewarded_Android";
constexpr int kTextActivatesAfter = 30;
constexpr int kTextPressWhenReady = 16;
constexpr double kFirstWait = 1, kNextWait = 10, kReloadWait = 1;

// A saved stock outside 0..7 is pulled into range and written back, so a saved 12 becomes 7 in
// memory and in the store. Without a store the stock is 0.
int32_t LoadStock(const char* key) {
    WriteJson* store = WriteJson::instance;
    const int32_t saved = store ? ToInt32(store->GetBigInt(key)) : 0;
    const int32_t stock = std::clamp(saved, 0, Rewarded::kStockMax);
    if (stock != saved) {
        spdlog::warn("LOBBY: ad stock {} saved as {}; kept to {}", key, saved, stock);
        if (store) store->SetBigInt(key, stock);
    }
    return stock;
}

void SaveStock(const char* key, int32_t stock) {
    if (WriteJson* store = WriteJson::instance) store->SetBigInt(key, stock);
}

void ButtonSound() {
    if (SoundM* sound = SoundM::instance) sound->UISoundButton();
}
}  // namespace

void Rewarded::Start() {
    adUnitId = kPlacement;
    SetPressable(adbtn01, false);
    SetPressable(adbtn02, false);
    WriteJson* store = WriteJson::instance;
    adRemove = store ? ToInt32(store->GetBigInt(SaveKeys::AdRemove)) : 0;
    adLimit = LoadStock(SaveKeys::AdLimit);
    adLimit01 = LoadStock(SaveKeys::AdLimit01);
    // Started after the stocks are read, because the routine first draws them and then adds to
    // them.
    StartRoutine(RefillRoutine());
}

void Rewarded::OnDestroy() {
    if (AdsService::HasCurrent()) AdsService::Current().Forget(this);
}

void Rewarded::SetPressable(const Ref<Button>& button, bool pressable) {
    if (Button* b = button.Get()) b->interactable = pressable;
}

void Rewarded::LimitTextSet() {
    const std::string max = "/" + std::to_string(kStockMax);
    if (Text* t = adLimitText01.Get()) t->text = std::to_string(adLimit) + max;
    if (Text* t = adLimitText02.Get()) t->text = std::to_string(adLimit01) + max;
}

// The first check comes one second after the start and later ones about eleven seconds apart,
// since both waits are part of each pass.
Routine Rewarded::RefillRoutine() {
    for (;;) {
        LimitTextSet();
        co_await WaitForSeconds(kFirstWait);
        RefillCheck();
        co_await WaitForSeconds(kNextWait);
    }
}

void Rewarded::RefillCheck() {
    lastTime = AdTime::ReadPast(SaveKeys::TimeStampLocalAD);
    const int64_t now = AdTime::Now();
    // A saved time at or after the present earns nothing, and a gap of exactly 10800 seconds is
    // still too short.
    if (!(lastTime < now && now - lastTime > kRefillSeconds)) return;
    // After 25000 seconds this gives 2 steps: a stock of 3 becomes 5 and a stock of 6 stops at 7.
    // The sum is done in 64 bits, so a very long absence cannot overflow before the limit is
    // applied.
    const int64_t steps = (now - lastTime) / kRefillSeconds;
    auto refill = [steps](int32_t stock) {
        return static_cast<int32_t>(std::min<int64_t>(stock + steps, kStockMax));
    };
    adLimit = refill(adLimit);
    adLimit01 = refill(adLimit01);
    LimitTextSet();
    SaveStock(SaveKeys::AdLimit, adLimit);
    SaveStock(SaveKeys::AdLimit01, adLimit01);
    // Moves on even when both stocks were already full, so the three hours run from the last
    // refill and not from the moment an ad is spent.
    lastTime = now;
    AdTime::Save(SaveKeys::TimeStampLocalAD, now);
}

void Rewarded::InfoAdLimit() {
    // A refill 3600 seconds ago leaves 7200, two hours.
    const int64_t left = lastTime - AdTime::Now() + kRefillSeconds;
    ShopMessages::Show(
        ShopMessages::With(ShopMessages::System(kTextActivatesAfter), AdTime::HoursMinutes(left)));
}

void Rewarded::ADButton(int num) {
    // Stored up front because the payout and the refund read it later, when the show has ended.
    adNum = num;
    // The key must belong to the stock passed in. The stock is lowered and saved before ShowAd, so
    // a show that fails at once adds back to the lowered value.
    auto spendFrom = [this](int32_t& stock, const char* key) {
        if (stock <= 0) {
            InfoAdLimit();
            return;
        }
        --stock;
        LimitTextSet();
        SaveStock(key, stock);
        ButtonSound();
        ShowAd();
    };
    switch (num) {
        case 1: {
            // The gems are only checked here; Roulette::Spin is what charges them.
            const int32_t gems = GoldManager::instance ? GoldManager::instance->sapphire : 0;
            if (gems < kSpinGems) {
                ShopMessages::Show(ShopMessages::System(kTextPressWhenReady));
                return;
            }
            spendFrom(adLimit, SaveKeys::AdLimit);
            break;
        }
        case 2:
            spendFrom(adLimit01, SaveKeys::AdLimit01);
            break;
        // These two spend no stock here, so a failed show has nothing to give back.
        case 3:
        case 4:
            ButtonSound();
            ShowAd();
            break;
        default:
            spdlog::warn("LOBBY: no ad reward {}", num);
            break;
    }
}

void Rewarded::ShowAd() {
    // Must be set before the show, since OnAdShowFailure refunds only while it is true and is
    // called directly below when there is no service.
    failCheck = true;
    SetPressable(adbtn01, false);
    SetPressable(adbtn02, false);
    if (adRemove > 0) {
        // Ends like a watched ad: the flag is cleared before paying, so a later failure cannot
        // also refund the stock.
        failCheck = false;
        GetReward();
        StartRoutine(ReloadLater());
        return;
    }
    // Without a service no ad can be seen: a failed show, which gives the stock back.
    if (!AdsService::HasCurrent())
        return OnAdShowFailure(adUnitId, AdsError::NotInitialized, "no advertising service");
    AdsService::Current().Show(adUnitId, this);
}

void Rewarded::LoadAd() {
    spdlog::info("LOBBY: Loading Ad: {}", adUnitId);
    if (AdsService::HasCurrent()) AdsService::Current().Load(adUnitId, this);
    const RouletteManager* roulette = RouletteManager::instance;
    // The buttons are set right after the request, without waiting for OnAdLoaded. The first one
    // stays locked while the roulette's ad2x01 is 2.
    SetPressable(adbtn01, !(roulette && roulette->ad2x01 == 2));
    SetPressable(adbtn02, true);
}

Routine Rewarded::ReloadLater() {
    co_await WaitForSeconds(kReloadWait);
    LoadAd();
}

void Rewarded::GetReward() {
    SetPressable(adbtn02, true);
    switch (adNum) {
        case 1:
            if (RouletteManager* r = RouletteManager::instance) r->AD2x();
            break;
        case 2:
            if (RouletteManager* r = RouletteManager::instance) r->AD4x();
            break;
        case 3:
            if (CashMgr* shop = CashMgr::instance) shop->AdButton02RW();
            break;
        case 4:
            if (CashMgr* shop = CashMgr::instance) shop->AdButton03RW();
            break;
        default:
            break;
    }
}

void Rewarded::OnAdShowStart(const std::string& placement) {
    spdlog::info("LOBBY: ad show start {}", placement);
}

void Rewarded::OnAdLoaded(const std::string& placement) {
    spdlog::info("LOBBY: ad loaded {}", placement);
}

void Rewarded::OnAdLoadFailed(const std::string& placement, AdsError error,
                              const std::string& message) {
    spdlog::warn("LOBBY: ad load failed {}: {} {}", placement, AdsErrorName(error), message);
}

void Rewarded::OnAdShowComplete(const std::string& placement, AdCompletion state) {
    spdlog::info("LOBBY: ad show complete {} {}", placement, AdCompletionName(state));
    // Cleared for any ending, so a failure reported after it refunds nothing.
    failCheck = false;
    if (placement == adUnitId && state == AdCompletion::Completed) {
        ++adsWatched;
        spdlog::info("LOBBY: ad watched to the end");
        spdlog::info("LOBBY: reward {} due", adNum);
        GetReward();
    }
    // Whatever the end, the next ad is loaded and the buttons come back.
    StartRoutine(ReloadLater());
}

void Rewarded::OnAdShowFailure(const std::string& placement, AdsError error,
                               const std::string& message) {
    // The flag drops on the first failure, so a second report for the same show adds nothing. With
    // adNum 1 a stock of 4 goes back to 5, while one that was refilled to 7 during the show stays
    // at 7.
    if (failCheck) {
        failCheck = false;
        if (adNum == 1 && adLimit < kStockMax) {
            SetPressable(adbtn01, true);
            SaveStock(SaveKeys::AdLimit, ++adLimit);
        } else if (adNum == 2 && adLimit01 < kStockMax) {
            SetPressable(adbtn02, true);
            SaveStock(SaveKeys::AdLimit01, ++adLimit01);
        }
        LimitTextSet();
    }
    spdlog::warn("LOBBY: ad show failed {}: {} {}", placement, AdsErrorName(error), message);
}

}  // namespace rb
