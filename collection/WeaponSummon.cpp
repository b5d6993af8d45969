// WeaponShopManager: summoning, the summon points, their ticker and the offline credit.
#include <spdlog/spdlog.h>

#include <algorithm>

#include "collection/DragAndDrop.h"
#include "collection/SummonClock.h"
#include "collection/WeaponRules.h"
#include "collection/WeaponShopManager.h"
#include "core/Saturating.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"

namespace rb {

using namespace eng;

namespace {
constexpr int kTextNoSlot = 11;  // "Not enough slots."
constexpr int kQuestSummon = 4;
constexpr int kQuestPurchase = 6;
constexpr double kTickSeconds = 1;
}  // namespace

int64_t WeaponShopManager::TimeStampLocal() {
    return SummonClock::Now();
}

void WeaponShopManager::SummonPointMaxSet() {
    summonPointMax = def.summonPointBase + artifactLevel(kArtifactSummonMax);
}

// At least one second per point, whatever the artifact's level.
void WeaponShopManager::SummonSecMaxSet() {
    summonSecMax = std::max(1, def.summonSecBase - artifactLevel(kArtifactSummonSec));
}

void WeaponShopManager::SummonPointBar() {
    if (summonPointText)
        summonPointText->text = std::to_string(summonPoint) + "/" + std::to_string(summonPointMax);
    // The clamp keeps the countdown at 0 when the count read from the save exceeds the period.
    const int left = std::max(0, summonSecMax - summonSec);
    if (summonSecText) summonSecText->text = std::to_string(left) + "s";
    if (SummonSecBar) {
        // With a period of 104 and 26 seconds counted, 78 are left and the bar stands at 0.75.
        const float fraction = summonSecMax > 0 ? static_cast<float>(left) / summonSecMax : 0;
        SummonSecBar->transform().SetLocalScale({fraction, 1, 1});
    }
}

// Picks the sword but spends nothing: BuyWeapon takes the point once it has found a slot, so a
// full inventory costs no point.
void WeaponShopManager::SummonWeapon() {
    UiSound();
    if (summonPoint <= 0) return;
    summonWeaponId = WeaponRules::SummonCentre(newWeaponId);
    // The draw is capped at the last sword of the table; with an empty table it becomes 0, which
    // BuyWeapon refuses.
    const int id = std::min(WeaponRules::SummonedSword(newWeaponId, Random::Range(0, 3)),
                            std::max(0, swordCount() - 1));
    BuyWeapon(id, true);
}

// Lends one point and lets SummonWeapon spend it at once, so the normal stock ends where it began:
// 3 becomes 4, then 3 again. The slot is checked first because BuyWeapon would refuse a full
// inventory without telling this method, and the bonus would still be used up.
void WeaponShopManager::SubSummonPoint() {
    if (!FirstFreeSlot()) {
        Info(kTextNoSlot);
        return;
    }
    SaturatingIncrement(summonPoint);
    SummonWeapon();
    --bonusSummonPoint;
    if (bounsSummonPointText) bounsSummonPointText->text = std::to_string(bonusSummonPoint);
    if (bonusSummonPoint <= 0 && BonusSummonPointButton) BonusSummonPointButton->SetActive(false);
    Saved::Set(SaveKeys::BonusSummonPoint, bonusSummonPoint);
}

// Both refusals come before any change, so a bad id or a full inventory costs neither points nor
// gold. Whether the player can pay is not checked here; SummonWeapon tests the points before
// calling, and a purchase needs its gold tested by the caller too.
void WeaponShopManager::BuyWeapon(int i, bool summonOn) {
    if (weaponMenuScreen) weaponMenuScreen->SetActive(false);
    if (i < 0 || i >= static_cast<int>(weaponList.size())) {
        spdlog::error("COLLECTION: no sword {} to place", i);
        return;
    }
    DragAndDrop* slot = FirstFreeSlot();
    if (!slot) {
        Info(kTextNoSlot);
        return;
    }
    WeaponList& entry = weaponList[static_cast<size_t>(i)];
    if (summonOn) {
        --summonPoint;
        SummonPointBar();
        Saved::Set(SaveKeys::SummonPoint, summonPoint);
        if (links.questPointSet) links.questPointSet(kQuestSummon);
        if (weaponMergeNew) {
            weaponMergeNew->SetActive(false);
            if (Transform* parent = weaponMergeNew->transform().parent())
                PlayOn(&parent->gameObject(), "uiAni14");
        }
        if (summonButtonOn) summonButtonOn->SetActive(summonPoint > 0);
    } else {
        // The price is charged before the level goes up, so the player pays the amount the entry
        // held until now; the next price is worked out from the raised level, discount included.
        if (links.subGold) links.subGold(entry.gold);
        ++entry.level;
        entry.gold = loadingtWeaponCost(entry.baseGold, entry.level, false);
        ShowRowTexts(entry);
        if (links.questPointSet) links.questPointSet(kQuestPurchase);
        if (links.weaponShopNewOn) links.weaponShopNewOn();
    }
    slot->InitWeapon(i);
    Saved::Set(SaveKeys::ItemLevel(i), entry.level);
    Saved::Set(SaveKeys::WeaponAtk(i), entry.atk);
    Saved::Set(SaveKeys::ItemSlot(slot->equipNum), i);
    if (!summonOn) buyweaponOn = true;
    // Comes after the slot is filled, because with nothing equipped the strongest sword is shown
    // and the new one may be it.
    WeaponSpriteSet();
}

// In the background the ticker stands still: the return's offline credit counts that time, and
// a desktop window that loses focus keeps running frames, which would count it twice.
void WeaponShopManager::SummonTick() {
    if (pauseOn) return;
    // At the maximum the count is forced to the end and restarts below without granting a point,
    // so the display stays at the full period and the wait for the next point starts afresh once
    // one is spent.
    if (summonPoint == summonPointMax) summonSec = summonSecMax;
    if (summonSec >= summonSecMax) {
        summonSec = 0;
        if (summonPoint < summonPointMax) {
            SaturatingIncrement(summonPoint);
            Saved::Set(SaveKeys::SummonPoint, summonPoint);
        }
    }
    // Drawn before the count advances: with a period of 104 the text runs from 104s down to 1s,
    // and the tick after that grants the point and shows 104s again.
    SummonPointBar();
    ++summonSec;
    if (summonButtonOn) summonButtonOn->SetActive(summonPoint > 0);
    Saved::Set(SaveKeys::SummonSec, summonSec);
    // Stamped on every tick, so after the game closes the offline credit starts from the last
    // second the ticker counted.
    Saved::Set(SaveKeys::TimeStampLocal, FromInt64(TimeStampLocal()));
}

Routine WeaponShopManager::SummonWeaponCount() {
    for (;;) {
        // The wait comes first, so the first tick runs a second after the routine starts.
        co_await WaitForSeconds(kTickSeconds);
        SummonTick();
    }
}

// A clock set back (the stored time not earlier than now) credits nothing; the stored time is
// brought to now so that the next credit counts from the corrected clock, and the ticker saves
// again at once, so the refill waits at most one summon period.
void WeaponShopManager::OfflineCheck() {
    // The saved count and points replace the fields here. The credit divides the time away by
    // summonSecMax, so SummonSecMaxSet must have run before; the point maximum is refreshed below.
    const int64_t last = WeaponRules::SecondsFromStore(Saved::Big(SaveKeys::TimeStampLocal));
    summonSec = Saved::Int(SaveKeys::SummonSec);
    summonPoint = Saved::Int(SaveKeys::SummonPoint);
    const int64_t now = TimeStampLocal();
    const WeaponRules::OfflineCredit credit =
        WeaponRules::CreditOffline(last, now, summonSec, summonSecMax);
    summonPointSec = credit.summonSec;
    summonSec = credit.summonSec;
    if (credit.credited) {
        summonPoint = SaturatingAdd(summonPoint, credit.points);
        SummonPointMaxSet();
        // Points earned beyond the maximum are lost, however long the absence; the saturating
        // addition before it keeps a huge credit from overflowing.
        summonPoint = std::min(summonPoint, summonPointMax);
    } else if (last > now) {
        spdlog::info("COLLECTION: the clock went back {} s; no summon points credited", last - now);
    }
    SummonPointBar();
    Saved::Set(SaveKeys::SummonPoint, summonPoint);
    // Saving the new time together with the points keeps the same absence from being credited
    // again at the next call.
    Saved::Set(SaveKeys::TimeStampLocal, FromInt64(now));
    if (credit.credited && summonPoint > 0 && weaponMergeNew) {
        weaponMergeNew->SetActive(true);
        if (Transform* parent = weaponMergeNew->transform().parent())
            PlayOn(&parent->gameObject(), "uiAni13");
    }
    // Lets SummonTick count again, now that the time away has been settled.
    pauseOn = false;
}

}  // namespace rb
