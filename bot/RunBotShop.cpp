// The run bot in the sword shop: between runs, when the gold pays for a sword that gives her a
// better grade, at once or merged with what it buys later (RunBotShop.h), it opens the collection
// from the bottom menu, the shop from the collection's shop button, scrolls the list to the row,
// presses its buy button (once per sword), and closes the shop; the collection's tending then
// merges the swords and puts on the strongest.
#include "bot/RunBotShop.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "bot/RunBot.h"
#include "bot/RunBotParts.h"
#include "collection/DragAndDrop.h"
#include "collection/WeaponData.h"
#include "collection/WeaponShopManager.h"
#include "economy/GoldManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "lobby/UIManager.h"

namespace rb {

using namespace eng;
using botparts::Descendant;
using botparts::FreeSlot;
using botparts::RectOf;
using botparts::Shown;
using botparts::Usable;

namespace botparts {

PurchasePlan PlanPurchase(const std::vector<int>& held, int slots, int limit, int swordCount,
                          const BigInt& gold, const std::function<BigInt(int)>& price) {
    limit = std::min(limit, swordCount - 1);
    if (limit < 0) return {};
    BigInt value = 0;  // in swords of grade 0
    for (int id : held)
        if (id >= 0 && id < swordCount) value += BigInt(1) << id;
    auto topOf = [](const BigInt& v) {
        return v == 0 ? -1 : static_cast<int>(mpz_sizeinbase(v.get_mpz_t(), 2)) - 1;
    };
    auto swordsOf = [](const BigInt& v) { return static_cast<int>(mpz_popcount(v.get_mpz_t())); };
    const int top = topOf(value);
    if (top + 1 >= swordCount) return {};

    // A better grade on sale: the best one the gold pays for.
    if (limit > top) {
        for (int id = limit; id > top; --id)
            if (const BigInt cost = price(id); cost <= gold)
                return {.next = id, .cost = cost, .toward = id, .completes = true};
        return {};
    }
    // The cheapest sword that completes the next grade.
    const BigInt next = BigInt(1) << (top + 1);
    PurchasePlan best;
    for (int id = 0; id <= limit; ++id) {
        const BigInt cost = price(id);
        if (value + (BigInt(1) << id) >= next && cost <= gold &&
            (best.next < 0 || cost < best.cost))
            best = {.next = id, .cost = cost, .toward = top + 1, .completes = true};
    }
    if (best.next >= 0) return best;
    // Else the most worth for the gold: price per sword of grade 0, the grid kept from filling.
    for (int id = 0; id <= limit; ++id) {
        const BigInt cost = price(id);
        if (cost > gold || swordsOf(value + (BigInt(1) << id)) > slots) continue;
        // cost / 2^id below best.cost / 2^best.next, without the division
        if (best.next < 0 || (cost << best.next) <= (best.cost << id))
            best = {.next = id, .cost = cost, .toward = top + 1, .completes = false};
    }
    return best;
}

}  // namespace botparts

namespace {

std::vector<int> HeldSwords(const WeaponShopManager& shop) {
    std::vector<int> ids;
    for (const DragAndDrop* s : shop.itemSlots)
        if (Usable(s) && s->holdsSword()) ids.push_back(s->id);
    return ids;
}

}  // namespace

// What the shop would sell her now: the plan as the screen's prices and her gold allow.
botparts::PurchasePlan RunBot::ShopPlan() const {
    const WeaponShopManager* shop = WeaponShopManager::instance;
    const GoldManager* gold = GoldManager::instance;
    if (!shop || !gold) return {};
    auto price = [shop](int id) { return shop->weaponList[static_cast<size_t>(id)].gold; };
    const int limit =
        std::min(shop->WeaponShopLimitNumSet(), static_cast<int>(shop->weaponList.size()) - 1);
    // One place is kept for the summons.
    const int slots =
        static_cast<int>(std::count_if(shop->itemSlots.begin(), shop->itemSlots.end(), Usable)) - 1;
    return botparts::PlanPurchase(HeldSwords(*shop), slots, limit,
                                  static_cast<int>(shop->weaponList.size()), gold->gold, price);
}

// True while the shop takes the bot's attention: open, or worth opening.
bool RunBot::ShopForSwords(UIManager& ui) {
    WeaponShopManager* shop = WeaponShopManager::instance;
    GameObject* screen = ui.WeaponShopScreen.Get();
    if (!shop || !screen) return false;
    if (shopVisit_.Get() != &ui) {
        shopVisit_ = ui.ref<UIManager>();
        shopRefused_ = false;
        shopAskedAt_ = -1;
    }
    const bool open = Shown(screen);
    const bool inTime = now_ < tendUntil_;
    const botparts::PurchasePlan plan =
        inTime && FreeSlot(*shop) ? ShopPlan() : botparts::PurchasePlan{};

    if (!open) {
        // The gate keeps the shop shut before stage 2: asked once, then left for this visit.
        if (shopAskedAt_ >= 0 && now_ - shopAskedAt_ > 1.5) shopRefused_ = true;
        if (plan.next < 0 || shopRefused_ || ui.tutoNum < 7) return false;
        if (!gesture_.empty() || now_ - lastGesture_ < def.buttonDelay) return true;
        if (!Shown(ui.WeaponSummonButton.Get())) return PressWhenReady(ui.mergeMenuButton.Get());
        if (Shown(ui.weaponMenuScreen.Get()))
            return PressWhenReady(Descendant(ui.weaponMenuScreen.Get(), "close"));
        PressWhenReady(ui.weaponShopButtno.Get());
        if (pointerHeld_ && shopAskedAt_ < 0) {
            shopAskedAt_ = now_;
            spdlog::info("BOT: goes to the shop for sword {} ({} gold), towards grade {}",
                         plan.next + 1, plan.cost.get_str(), plan.toward + 1);
        }
        return true;
    }
    shopAskedAt_ = -1;
    if (!gesture_.empty() || now_ - lastGesture_ < def.buttonDelay) return true;
    auto close = [&] {
        PressWhenReady(Descendant(screen, "closeButton"));
        return true;
    };
    if (plan.next < 0) return close();
    WeaponData* row = shop->weaponList[static_cast<size_t>(plan.next)].weaponData;
    if (!row) return close();
    // The list shows rows cut by its window: only a row wholly inside is pressed.
    Rect window;
    if (!RectOf(Descendant(screen, "window"), window)) return close();
    auto inside = [&](const WeaponData* r) {
        Rect at;
        return r && Shown(&r->gameObject()) && RectOf(&r->gameObject(), at) &&
               at.y >= window.y - 1 && at.y + at.h <= window.y + window.h + 1;
    };
    if (inside(row)) {
        GameObject* buy = row->thisButton ? &row->thisButton->gameObject() : nullptr;
        const BigInt price = shop->weaponList[static_cast<size_t>(plan.next)].gold;
        PressWhenReady(buy);
        if (pointerHeld_)
            spdlog::info("BOT: buys sword {} for {} gold", plan.next + 1, price.get_str());
        return true;
    }

    // The row is outside the list's window: drag the list towards it, at most a window a drag.
    int first = -1, last = -1;
    for (size_t i = 0; i < shop->weaponslots.size(); ++i) {
        const WeaponData* r = shop->weaponslots[i];
        if (!inside(r)) continue;
        if (first < 0) first = static_cast<int>(i);
        last = static_cast<int>(i);
    }
    if (first < 0) return close();
    const float step = shop->weaponslots.size() > 1 ? RowStep(*shop) : 0;
    const int rows = plan.next < first ? plan.next - first : plan.next - last;
    const float reach = window.h * 0.35f;
    const float dy = std::clamp(static_cast<float>(rows) * step, -2 * reach, 2 * reach);
    const Vector2 centre{window.x + window.w / 2, window.y + window.h / 2};
    // Pushing the list up brings the later rows into the window.
    Drag({centre.x, centre.y - dy / 2}, {centre.x, centre.y + dy / 2});
    lastGesture_ = now_;
    return true;
}

// Canvas distance between two neighbouring rows of the shop list.
float RunBot::RowStep(const WeaponShopManager& shop) {
    Rect a, b;
    for (size_t i = 0; i + 1 < shop.weaponslots.size(); ++i) {
        GameObject* r0 = shop.weaponslots[i] ? &shop.weaponslots[i]->gameObject() : nullptr;
        GameObject* r1 = shop.weaponslots[i + 1] ? &shop.weaponslots[i + 1]->gameObject() : nullptr;
        if (Shown(r0) && Shown(r1) && RectOf(r0, a) && RectOf(r1, b)) return a.y - b.y;
    }
    Rect one;
    GameObject* r0 = shop.weaponslots[0] ? &shop.weaponslots[0]->gameObject() : nullptr;
    return RectOf(r0, one) ? one.h : 100;
}

}  // namespace rb
