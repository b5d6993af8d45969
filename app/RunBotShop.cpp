// The run bot in the sword shop: between runs, when the gold pays for the swords that give her a
// better grade, it opens the collection from the bottom menu, the shop from the collection's
// shop button, scrolls the list to the row, presses its buy button (once per sword), and closes
// the shop; the collection's tending then merges the swords and puts on the strongest.
#include "app/RunBotShop.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "app/RunBot.h"
#include "app/RunBotParts.h"
#include "collection/DragAndDrop.h"
#include "collection/WeaponData.h"
#include "collection/WeaponShopManager.h"
#include "economy/GoldManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "lobby/UIManager.h"

namespace rb {

using namespace eng;
using botparts::PressableButton;
using botparts::Shown;

namespace botparts {

PurchasePlan PlanPurchase(const std::vector<int>& held, int limit, int swordCount,
                          const BigInt& gold, const std::function<BigInt(int, int)>& price) {
    PurchasePlan plan;
    limit = std::min(limit, swordCount - 1);
    if (limit < 0) return plan;
    BigInt value = 0;  // in swords of grade 0
    for (int id : held)
        if (id >= 0 && id < swordCount) value += BigInt(1) << id;
    const int top = value == 0 ? -1 : static_cast<int>(mpz_sizeinbase(value.get_mpz_t(), 2)) - 1;
    if (top + 1 >= swordCount) return plan;

    // A better grade on sale: the best one the gold pays for.
    if (limit > top) {
        for (int id = limit; id > top; --id) {
            const BigInt cost = price(id, 0);
            if (cost > gold) continue;
            return {.next = id, .swords = 1, .cost = cost, .reaches = id};
        }
        return plan;
    }

    // Otherwise the swords that make up the difference to the next power of two: one of each
    // lower digit, and as many of the best grade on sale as the digits above it ask for.
    const BigInt missing = (BigInt(1) << (top + 1)) - value;
    const BigInt ofLimit = missing >> limit;
    constexpr int kMostOfOneGrade = 64;  // beyond this the rising price is out of reach anyway
    if (ofLimit > kMostOfOneGrade) return plan;
    BigInt cost = 0;
    int swords = 0;
    for (int k = 0; k < ofLimit.get_si(); ++k, ++swords) {
        cost += price(limit, k);
        if (cost > gold) return plan;
    }
    int next = ofLimit > 0 ? limit : -1;
    for (int id = limit - 1; id >= 0; --id) {
        if (mpz_tstbit(missing.get_mpz_t(), static_cast<mp_bitcnt_t>(id)) == 0) continue;
        cost += price(id, 0);
        ++swords;
        if (cost > gold) return plan;
        if (next < 0) next = id;
    }
    return {.next = next, .swords = swords, .cost = cost, .reaches = top + 1};
}

}  // namespace botparts

namespace {

// The first descendant of `root` called `name`.
GameObject* Named(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (Transform* t : root->transform().children()) {
        if (t->gameObject().name == name) return &t->gameObject();
        if (GameObject* g = Named(&t->gameObject(), name)) return g;
    }
    return nullptr;
}

bool Usable(const DragAndDrop* s) {
    return s && !s->addSlot && Shown(&s->gameObject());
}

std::vector<int> HeldSwords(const WeaponShopManager& shop) {
    std::vector<int> ids;
    for (const DragAndDrop* s : shop.itemSlots)
        if (Usable(s) && s->holdsSword()) ids.push_back(s->id);
    return ids;
}

bool HasFreeSlot(const WeaponShopManager& shop) {
    return std::any_of(shop.itemSlots.begin(), shop.itemSlots.end(),
                       [](const DragAndDrop* s) { return Usable(s) && !s->holdsSword(); });
}

// The canvas rectangle of a UI element.
bool RectOf(GameObject* obj, Rect& r) {
    auto* rect = obj ? obj->GetComponent<RectTransform>() : nullptr;
    if (!rect) return false;
    r = rect->CanvasRect();
    return true;
}

}  // namespace

// What the shop would sell her now: the plan as the screen's prices and her gold allow.
botparts::PurchasePlan RunBot::ShopPlan() const {
    const WeaponShopManager* shop = WeaponShopManager::instance;
    const GoldManager* gold = GoldManager::instance;
    if (!shop || !gold) return {};
    auto price = [shop](int id, int k) {
        const WeaponShopManager::WeaponList& e = shop->weaponList[static_cast<size_t>(id)];
        return k == 0 ? e.gold : shop->loadingtWeaponCost(e.baseGold, e.level + k, false);
    };
    const int limit =
        std::min(shop->WeaponShopLimitNumSet(), static_cast<int>(shop->weaponList.size()) - 1);
    return botparts::PlanPurchase(HeldSwords(*shop), limit,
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
        inTime && HasFreeSlot(*shop) ? ShopPlan() : botparts::PurchasePlan{};

    if (!open) {
        // The gate keeps the shop shut before stage 2: asked once, then left for this visit.
        if (shopAskedAt_ >= 0 && now_ - shopAskedAt_ > 1.5) shopRefused_ = true;
        if (plan.next < 0 || shopRefused_ || ui.tutoNum < 7) return false;
        if (!gesture_.empty() || now_ - lastGesture_ < def.buttonDelay) return true;
        if (!Shown(ui.WeaponSummonButton.Get())) return PressWhenReady(ui.mergeMenuButton.Get());
        if (Shown(ui.weaponMenuScreen.Get()))
            return PressWhenReady(Named(ui.weaponMenuScreen.Get(), "close"));
        PressWhenReady(ui.weaponShopButtno.Get());
        if (pointerHeld_ && shopAskedAt_ < 0) {
            shopAskedAt_ = now_;
            spdlog::info("BOT: goes to the shop for {} sword(s), {} gold, to wear grade {}",
                         plan.swords, plan.cost.get_str(), plan.reaches + 1);
        }
        return true;
    }
    shopAskedAt_ = -1;
    if (!gesture_.empty() || now_ - lastGesture_ < def.buttonDelay) return true;
    auto close = [&] {
        PressWhenReady(Named(screen, "closeButton"));
        return true;
    };
    if (plan.next < 0) return close();
    WeaponData* row = shop->weaponList[static_cast<size_t>(plan.next)].weaponData;
    if (!row) return close();
    if (Shown(&row->gameObject())) {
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
        if (!r || !Shown(&r->gameObject())) continue;
        if (first < 0) first = static_cast<int>(i);
        last = static_cast<int>(i);
    }
    Rect window;
    if (first < 0 || !RectOf(Named(screen, "window"), window)) return close();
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
