// The run bot with the artifacts, the quests and the infinite challenge, between runs and after
// the swords: it claims every quest that is ready (scrolling the list to its row), enhances the
// artifact that gives the most for its price while keeping the gold that a better sword on sale
// needs, claims the infinite reward once the level is 5 or more, and enters the infinite
// challenge (10 gems) once she has lost a few runs in a row on one stage, so that the gold of its
// levels buys what that stage asks for; the next visit tries the stage again. (Entered after
// every loss, its long runs leave too little of the hour for the stage itself.)
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "bot/RunBot.h"
#include "bot/RunBotParts.h"
#include "bot/RunBotShop.h"
#include "collection/DragAndDrop.h"
#include "collection/WeaponData.h"
#include "collection/WeaponShopManager.h"
#include "core/ArtifactLevels.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "economy/SkillData.h"
#include "economy/SkillMgr.h"
#include "engine/ui/Button.h"
#include "lobby/UIManager.h"
#include "rewards/QuestManager.h"
#include "stage/EnemyManager.h"

namespace rb {

using namespace eng;
using botparts::Descendant;
using botparts::RectOf;
using botparts::Shown;
using botparts::Usable;

namespace {

// What one level of each artifact is worth to the bot, roughly in per cent of the thing it
// improves that wins runs: her sword's attack above all, then the flying swords', her health,
// the durability of the flying swords and the gold of monsters. An artifact at level 0 is worth
// at least 1, as it opens the next one.
constexpr std::array<double, ArtifactLevels::kCount> kWorth = {
    10, 0.3, 0.6, 0.8, 4, 0.2, 0.3, 0.5, 2, 1.5, 0.5, 0.5, 0.3, 0.5, 1, 3, 0.5, 0.2, 0.2, 0.2};

constexpr int kInfiniteEntry = 10;  // gems
constexpr int kInfiniteClaimLevel = 5;

// The row of the quest list that holds quest `i`, when it is wholly inside the list's window (a
// row the window cuts may have its button outside it).
bool RowShown(const QuestManager& q, int i) {
    WeaponData* row = q.List[static_cast<size_t>(i)].weaponData;
    if (!row || !Shown(&row->gameObject())) return false;
    GameObject* panel = q.questpanel.Get();
    GameObject* window =
        panel && panel->transform().parent() ? &panel->transform().parent()->gameObject() : nullptr;
    Rect r, w;
    if (!RectOf(&row->gameObject(), r) || !RectOf(window, w)) return true;
    return r.y >= w.y - 1 && r.y + r.h <= w.y + w.h + 1;
}

}  // namespace

// =============================================================================================
// Watching

void RunBot::WatchRewards() {
    if (const EnemyManager* stage = EnemyManager::instance) {
        lastRunInfinite_ = stage->infiniteMode;
        if (stage->infiniteMode)
            report_.infiniteLevelMax = std::max(report_.infiniteLevelMax, stage->infiniteModeLevel);
    }
    if (const SkillMgr* m = SkillMgr::instance; m && !m->List.empty()) {
        report_.artifacts.resize(m->List.size());
        for (size_t i = 0; i < m->List.size(); ++i) report_.artifacts[i] = m->List[i].level;
    } else if (report_.artifacts.empty() && WriteJson::instance) {
        report_.artifacts.reserve(ArtifactLevels::kCount);
        for (int i = 0; i < ArtifactLevels::kCount; ++i)
            report_.artifacts.push_back(
                ArtifactLevels::Clamp(i, Saved::Big(SaveKeys::SkillLevel(i))));
    }
}

// =============================================================================================
// The lobby visit

bool RunBot::TendRewards(UIManager& ui) {
    if (ui.tutoNum < 13) return false;  // the tutorial shows the artifacts first
    if (rewardVisit_.Get() != &ui) {
        rewardVisit_ = ui.ref<UIManager>();
        rewardUntil_ = now_ + def.rewardSeconds;
        // Stuck: the same normal stage lost lossesBeforeInfinite times in a row.
        const bool died = report_.deaths > deathsSeen_;
        deathsSeen_ = report_.deaths;
        if (!lastRunInfinite_) {
            const int at = report_.map * 100 + report_.stage;
            lossesInARow_ = died ? (at == lostAt_ ? lossesInARow_ + 1 : 1) : 0;
            lostAt_ = at;
        }
        enterInfinite_ = !lastRunInfinite_ && lossesInARow_ >= def.lossesBeforeInfinite;
        if (enterInfinite_) lossesInARow_ = 0;  // the stage gets as many tries again
    }
    if (Shown(ui.WeaponShopScreen.Get())) return false;  // the shop's own visit goes first
    if (!gesture_.empty() || now_ - lastGesture_ < def.buttonDelay) return true;
    if (now_ < rewardUntil_) {
        if (ClaimQuests(ui)) return true;
        if (EnhanceArtifacts(ui)) return true;
    }
    for (GameObject* screen : {ui.skillScreen.Get(), ui.questScreen.Get()})
        if (Shown(screen)) return PressWhenReady(Descendant(screen, "closeButton"));
    return false;
}

// Every quest whose count has reached its goal, one claim a press.
bool RunBot::ClaimQuests(UIManager& ui) {
    QuestManager* q = QuestManager::instance;
    if (!q || !ui.GateOpen({.stage = 3, .map = 1})) return false;
    int ready = -1;
    for (size_t i = 0; i < q->List.size() && ready < 0; ++i) {
        const QuestList& e = q->List[i];
        if (e.questPoint >= e.questPointMax && e.weaponData && e.weaponData->thisButton)
            ready = static_cast<int>(i);
    }
    if (ready < 0) return false;
    GameObject* screen = ui.questScreen.Get();
    if (!Shown(screen)) return PressWhenReady(ui.questMenuButton.Get());
    if (RowShown(*q, ready)) {
        WeaponData* row = q->List[static_cast<size_t>(ready)].weaponData;
        PressWhenReady(&row->thisButton->gameObject());
        if (pointerHeld_) {
            ++report_.questsClaimed;
            spdlog::info("BOT: claims quest {} ({} gems)", ready,
                         q->List[static_cast<size_t>(ready)].questReward);
        }
        return true;
    }
    // Outside the list's window: one drag towards the row.
    int first = -1;
    for (int i = 0; i < static_cast<int>(q->List.size()) && first < 0; ++i)
        if (RowShown(*q, i)) first = i;
    Rect window;
    if (first < 0 || !RectOf(Descendant(screen, "window"), window)) return false;
    const float dy = (ready < first ? -1.f : 1.f) * window.h * 0.5f;
    const Vector2 centre{window.x + window.w / 2, window.y + window.h / 2};
    Drag({centre.x, centre.y - dy / 2}, {centre.x, centre.y + dy / 2});
    lastGesture_ = now_;
    return true;
}

// The gold kept back: the price of the cheapest better grade on sale than the swords held can
// make, when the gold pays for it (the shop buys it next). A better sword the gold does not pay
// for yet keeps nothing back: saving for it would leave every artifact level unbought for long.
BigInt RunBot::SwordReserve() const {
    const WeaponShopManager* shop = WeaponShopManager::instance;
    const GoldManager* gold = GoldManager::instance;
    if (!shop || !gold || shop->weaponList.empty()) return 0;
    BigInt value = 0;
    for (const DragAndDrop* s : shop->itemSlots)
        if (Usable(s) && s->holdsSword() && s->id >= 0 &&
            s->id < static_cast<int>(shop->weaponList.size()))
            value += BigInt(1) << s->id;
    const int top = value == 0 ? -1 : static_cast<int>(mpz_sizeinbase(value.get_mpz_t(), 2)) - 1;
    const int limit =
        std::min(shop->WeaponShopLimitNumSet(), static_cast<int>(shop->weaponList.size()) - 1);
    BigInt reserve = 0;
    for (int id = top + 1; id <= limit; ++id) {
        const BigInt& price = shop->weaponList[static_cast<size_t>(id)].gold;
        if (reserve == 0 || price < reserve) reserve = price;
    }
    return reserve <= gold->gold ? reserve : BigInt(0);
}

// The artifact level with the most worth for its gold, when it gives more for its gold than the
// shop's next sword: bought while the gold beyond the reserve is more than its price, else saved
// for (the shop waits, as its small purchases would spend the gold first).
bool RunBot::EnhanceArtifacts(UIManager& ui) {
    savingForArtifact_ = false;
    SkillMgr* m = SkillMgr::instance;
    const GoldManager* gold = GoldManager::instance;
    if (!m || !gold || m->List.empty() || !ui.GateOpen({.stage = 5, .map = 1})) return false;
    const BigInt spare = gold->gold - SwordReserve();
    // What the shop's next sword is worth for its gold, in the same units: a grade doubles her
    // sword (100), a sword bought towards the next grade its share of it.
    double shopScore = 0;
    const WeaponShopManager* shop = WeaponShopManager::instance;
    if (const botparts::PurchasePlan plan =
            shop && botparts::FreeSlot(*shop) ? ShopPlan() : botparts::PurchasePlan{};
        plan.next >= 0 && plan.cost > 0) {
        const double share = plan.completes ? 1.0 : std::ldexp(1.0, plan.next - plan.toward);
        shopScore = 100 * share / plan.cost.get_d();
    }
    int best = -1;
    double bestScore = 0;
    BigInt bestCost;
    for (size_t n = 0; n < m->List.size() && n < kWorth.size(); ++n) {
        const SkillMgr::SkillList& e = m->List[n];
        if (e.level >= e.levelMax || e.notEnchant || (n > 0 && m->List[n - 1].level == 0)) continue;
        const BigInt cost = SkillMgr::BuyGoldSet(static_cast<int>(n), e.level);
        const double worth = e.level == 0 ? std::max(kWorth[n], 1.0) : kWorth[n];
        const double score = worth / cost.get_d();
        if (score <= shopScore) continue;
        if (best < 0 || score > bestScore) {
            best = static_cast<int>(n);
            bestScore = score;
            bestCost = cost;
        }
    }
    if (best < 0) return false;
    if (spare <= bestCost) {
        savingForArtifact_ = true;
        return false;
    }
    if (!Shown(ui.skillScreen.Get())) return PressWhenReady(ui.skillMenuButton.Get());
    if (m->curId != best) {
        SkillData* slot = m->List[static_cast<size_t>(best)].skillData;
        return PressWhenReady(slot ? &slot->gameObject() : nullptr);
    }
    PressWhenReady(Descendant(m->skillTextScreen.Get(), "enchantButton"));
    if (pointerHeld_)
        spdlog::info("BOT: enhances artifact {} to level {} for {} gold", best,
                     m->List[static_cast<size_t>(best)].level + 1, bestCost.get_str());
    return true;
}

// The infinite challenge from the stage screen's button: the reward claimed from level 5, the
// entry after a normal run she did not survive.
bool RunBot::PlayInfinite(UIManager& ui) {
    GameObject* screen = ui.infiniteModeScreen.Get();
    GameObject* confirm = ui.infiniteModeRwScreen.Get();
    if (Shown(confirm)) {
        PressWhenReady(Descendant(confirm, "okButton"));
        if (pointerHeld_) {
            ++report_.infiniteClaims;
            spdlog::info("BOT: claims the infinite reward of level {} ({} gold)", ui.infLevel,
                         ui.infiniteModeRwString);
        }
        return true;
    }
    const GoldManager* gold = GoldManager::instance;
    const bool claim = ui.infLevel >= kInfiniteClaimLevel;
    const bool enter = enterInfinite_ && gold && gold->sapphire >= kInfiniteEntry &&
                       ui.GateOpen({.stage = 5, .map = 2});
    if (!claim && !enter) {
        if (Shown(screen)) return PressWhenReady(Descendant(screen, "closeButton"));
        return false;
    }
    if (!Shown(screen)) {
        if (!Shown(ui.stageScreen.Get())) return PressWhenReady(ui.startMenuButton.Get());
        return PressWhenReady(Descendant(ui.stageScreen.Get(), "infiniteModeButton"));
    }
    if (claim) return PressWhenReady(Descendant(screen, "infiniteReward"));
    PressWhenReady(Descendant(screen, "infiniteEnter"));
    if (pointerHeld_)
        spdlog::info("BOT: enters the infinite challenge at level {} at {:.1f} s", ui.infLevel,
                     now_);
    return true;
}

}  // namespace rb
