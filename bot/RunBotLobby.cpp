// The run bot in the lobby: what a player presses between runs. It closes what blocks the way
// (the opening story, the new-sword screen, the review and exit prompts), follows the tutorial's
// balloons (summon twice, drag one sword onto its twin, touch it, equip it, start the battle;
// later the shop and the artifacts), tends the swords between runs (summons, merges, wears the
// strongest), and then starts the furthest unlocked stage.
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "bot/RunBot.h"
#include "bot/RunBotParts.h"
#include "collection/DragAndDrop.h"
#include "collection/WeaponRules.h"
#include "collection/WeaponShopManager.h"
#include "economy/GoldManager.h"
#include "lobby/UIManager.h"

namespace rb {

using namespace eng;
using botparts::Descendant;
using botparts::FreeSlot;
using botparts::PressableButton;
using botparts::Shown;
using botparts::Usable;

namespace {

// The screen point at the centre of `obj`, when it is a UI element.
bool CentreOf(GameObject& obj, Vector2& at) {
    Rect r;
    if (!botparts::RectOf(&obj, r)) return false;
    at = {r.x + r.w / 2, r.y + r.h / 2};
    return true;
}

// Two held swords of the same grade that a drag would merge (never the equipped one, which
// does not move and takes no drops, nor the top grade, which merges no further), the weaker
// pair first.
bool EqualPair(const WeaponShopManager& shop, DragAndDrop*& from, DragAndDrop*& onto) {
    from = onto = nullptr;
    for (size_t i = 0; i < shop.itemSlots.size(); ++i) {
        DragAndDrop* a = shop.itemSlots[i];
        if (!Usable(a) || !a->holdsSword() || a->equipWeapon ||
            a->id + 1 >= WeaponRules::kSwordCount)
            continue;
        for (size_t j = i + 1; j < shop.itemSlots.size(); ++j) {
            DragAndDrop* b = shop.itemSlots[j];
            if (!Usable(b) || b->equipWeapon || b->id != a->id) continue;
            if (!from || a->id < onto->id) {
                from = b;  // the later one moves onto the earlier
                onto = a;
            }
        }
    }
    return from != nullptr;
}

// The slot of the sword she wears, if any.
DragAndDrop* Worn(const WeaponShopManager& shop) {
    for (DragAndDrop* s : shop.itemSlots)
        if (Usable(s) && s->holdsSword() && s->equipWeapon) return s;
    return nullptr;
}

// Another sword of the same grade as `worn` that the two would merge into the next one.
bool Twin(const WeaponShopManager& shop, const DragAndDrop& worn) {
    if (worn.id + 1 >= WeaponRules::kSwordCount) return false;
    for (const DragAndDrop* s : shop.itemSlots)
        if (s != &worn && Usable(s) && s->id == worn.id) return true;
    return false;
}

// The strongest sword held, the one the tutorial wants touched and worn.
DragAndDrop* Strongest(const WeaponShopManager& shop) {
    DragAndDrop* best = nullptr;
    for (DragAndDrop* s : shop.itemSlots)
        if (Usable(s) && s->holdsSword() && (!best || s->id > best->id)) best = s;
    return best;
}

}  // namespace

// =============================================================================================
// Gestures: a drag is pressed, moved in small steps over several frames and let go, as a finger
// does; the engine's event system sees it as any other drag.

void RunBot::Drag(Vector2 from, Vector2 to) {
    constexpr int kSteps = 8;
    gesture_.push_back({PointerEvent::Type::Down, from});
    for (int i = 1; i <= kSteps; ++i)
        gesture_.push_back(
            {PointerEvent::Type::Move, from + (to - from) * (static_cast<float>(i) / kSteps)});
    gesture_.push_back({PointerEvent::Type::Up, to});
}

bool RunBot::PlayGesture() {
    if (gesture_.empty()) return false;
    Engine::Current().input().QueuePointer(gesture_.front());
    gesture_.pop_front();
    return true;
}

bool RunBot::TouchWhenReady(GameObject* obj) {
    Vector2 at;
    if (!Shown(obj) || !CentreOf(*obj, at)) return false;
    ClickAfterDelay(*obj);
    return true;
}

// =============================================================================================
// The lobby

void RunBot::PlayLobby() {
    UIManager& ui = *UIManager::instance;
    if (Shown(ui.loading.Get())) return;  // the cover of the lobby's first moment
    if (ClosePrompts(ui)) return;
    if (Shown(ui.curTutoObj.Get()) && FollowTutorial(ui)) return;
    // An open shop covers the grid: it is finished with before the swords are tended.
    if (Shown(ui.WeaponShopScreen.Get()) && ShopForSwords(ui)) return;
    if (PrizesOpen(ui) && TendPrizes(ui)) return;
    if (TendCollection(ui)) return;
    // Artifacts before the shop when a level of one gives more for its gold than the shop's
    // next sword; the infinite challenge once the gold is spent.
    if (TendRewards(ui)) return;
    if (!savingForArtifact_ && ShopForSwords(ui)) return;
    if (TendPrizes(ui)) return;
    if (PlayInfinite(ui)) return;
    StartFurthestStage(ui);
}

// Whatever covers the lobby and waits for an answer: the story is tapped away, the new sword
// admired and closed, the review asked for later, the exit and removal prompts cancelled.
bool RunBot::ClosePrompts(UIManager& ui) {
    for (GameObject* cover : {ui.openingScreen.Get(), ui.newWeaponScreen.Get()})
        if (Shown(cover)) return TouchWhenReady(cover);
    for (GameObject* prompt : {ui.reviewScreen.Get(), ui.exitScreen.Get(), ui.checkScreen.Get()})
        if (Shown(prompt)) return PressWhenReady(Descendant(prompt, "cancelButton"));
    return false;
}

// The step the balloon shows. False when the balloon points at no action of the bot's (the
// first stage's light: starting the stage is the way on).
bool RunBot::FollowTutorial(UIManager& ui) {
    WeaponShopManager* shop = WeaponShopManager::instance;
    switch (ui.tutoNum) {
        case 0:
        case 8:
            return PressWhenReady(ui.mergeGuideButton.Get());
        case 1:
        case 2:
            if (!Shown(ui.WeaponSummonButton.Get()))
                return PressWhenReady(ui.mergeMenuButton.Get());
            // With no point left the button waits for the refill, and so does the bot.
            PressWhenReady(ui.summonGuideButton.Get());
            return true;
        case 3: {
            DragAndDrop *from = nullptr, *onto = nullptr;
            Vector2 a, b;
            if (!shop) return true;
            if (!EqualPair(*shop, from, onto)) {
                // Swords kept from an earlier visit may hold no pair: summon until one comes
                // (waiting for the refill when the points are spent).
                if (shop->summonPoint > 0 && FreeSlot(*shop))
                    PressWhenReady(ui.summonGuideButton.Get());
                return true;
            }
            if (!CentreOf(from->gameObject(), a) || !CentreOf(onto->gameObject(), b)) return true;
            if (now_ - lastGesture_ < def.buttonDelay) return true;
            Drag(a, b);
            lastGesture_ = now_;
            return true;
        }
        case 4:
        case 5: {
            if (ui.tutoNum == 5 && PressWhenReady(ui.wearGuideButtno.Get())) return true;
            DragAndDrop* sword = shop ? Strongest(*shop) : nullptr;
            if (sword && !Shown(ui.weaponMenuScreen.Get())) TouchWhenReady(&sword->gameObject());
            return true;
        }
        case 6:
            return PressWhenReady(ui.gameGuideButtno.Get());
        case 9:
            if (!Shown(ui.WeaponSummonButton.Get()))
                return PressWhenReady(ui.mergeMenuButton.Get());
            return PressWhenReady(ui.weaponShopButtno.Get());
        case 10:
        case 12:
            return true;  // the balloon explains and goes on its own
        case 11:
            return PressWhenReady(ui.skillGuideButton.Get());
        default:
            return false;
    }
}

// Between runs, what a player does with the swords once the tutorial has shown how: spend the
// summon points, merge the pairs, wear the strongest. A visit spends at most tendSeconds on it,
// so that a refusal (a full grid, a sword that will not move) never keeps the bot from playing.
bool RunBot::TendCollection(UIManager& ui) {
    WeaponShopManager* shop = WeaponShopManager::instance;
    if (!shop || ui.tutoNum < 7) return false;
    if (tendVisit_.Get() != &ui) {
        tendVisit_ = ui.ref<UIManager>();
        tendUntil_ = now_ + def.tendSeconds;
    }
    if (now_ >= tendUntil_) {
        // The visit is over: a sword's menu left open would cover the way to the stages. Opened
        // on the strongest sword, not worn, it is worn first (one press, never refused), so the
        // run starts with what the visit meant to wear.
        if (!Shown(ui.weaponMenuScreen.Get())) return false;
        DragAndDrop* best = Strongest(*shop);
        const DragAndDrop* worn = Worn(*shop);
        if (best && shop->clickItem == best && (!worn || worn->id < best->id))
            return PressWhenReady(ui.wearGuideButtno.Get());
        return PressWhenReady(Descendant(ui.weaponMenuScreen.Get(), "close"));
    }
    if (!gesture_.empty() || now_ - lastGesture_ < def.buttonDelay) return true;

    DragAndDrop *from = nullptr, *onto = nullptr;
    const bool pair = EqualPair(*shop, from, onto);
    const bool summon = shop->summonPoint > 0 && FreeSlot(*shop);
    DragAndDrop* best = Strongest(*shop);
    // The worn sword neither moves nor takes a drop: when its twin is the only pair left, it is
    // taken off first, merged, and the result worn.
    DragAndDrop* worn = Worn(*shop);
    const bool unwear = !pair && worn && Twin(*shop, *worn);
    const bool wear = best && !best->equipWeapon && !unwear;
    if (!pair && !summon && !wear && !unwear) return false;

    if (Shown(ui.weaponMenuScreen.Get())) {
        // Opened on the sword to put on or take off (the same button); anything else is closed.
        if ((wear && shop->clickItem == best) || (unwear && shop->clickItem == worn))
            return PressWhenReady(ui.wearGuideButtno.Get());
        return PressWhenReady(Descendant(ui.weaponMenuScreen.Get(), "close"));
    }
    if (!Shown(ui.WeaponSummonButton.Get())) return PressWhenReady(ui.mergeMenuButton.Get());
    if (summon) {
        PressWhenReady(ui.summonGuideButton.Get());
        return true;
    }
    Vector2 a, b;
    if (pair && CentreOf(from->gameObject(), a) && CentreOf(onto->gameObject(), b)) {
        Drag(a, b);
        lastGesture_ = now_;
        return true;
    }
    return TouchWhenReady(&(unwear ? worn : best)->gameObject());
}

// What she goes into the run with: the swords of the grid, the worn one marked, and the gold.
void RunBot::LogGrid(UIManager& ui, int stage) {
    const WeaponShopManager* shop = WeaponShopManager::instance;
    if (!shop || loggedVisit_.Get() == &ui) return;
    loggedVisit_ = ui.ref<UIManager>();
    std::string swords;
    for (const DragAndDrop* s : shop->itemSlots) {
        if (!Usable(s) || !s->holdsSword()) continue;
        swords +=
            fmt::format("{}{}{}", swords.empty() ? "" : " ", s->id + 1, s->equipWeapon ? "*" : "");
    }
    const GoldManager* gold = GoldManager::instance;
    spdlog::info("BOT: starts {}-{} at {:.1f} s with swords [{}] (* worn), {} gold",
                 ui.mapLevel + 1, stage, now_, swords, gold ? gold->gold.get_str() : "?");
}

// The furthest unlocked stage of the map on display, from the stage screen; the bottom menu's
// battle button (or the home screen's start) opens that screen.
void RunBot::StartFurthestStage(UIManager& ui) {
    GameObject* best = nullptr;
    int bestStage = 0;
    for (size_t i = 0; i < ui.stageBarIcon.size(); ++i) {
        GameObject* lock = ui.stageBarIcon[i].Get();
        if (!lock || Shown(lock)) continue;  // locked (or gone)
        GameObject* stage =
            lock->transform().parent() ? &lock->transform().parent()->gameObject() : nullptr;
        if (!stage) continue;
        for (Transform* child : stage->transform().children())
            if (PressableButton(&child->gameObject())) {
                best = &child->gameObject();
                bestStage = static_cast<int>(i) + 1;
            }
    }
    if (best) {
        PressWhenReady(best);
        if (pointerHeld_) LogGrid(ui, bestStage);
        return;
    }
    if (PressWhenReady(ui.startMenuButton.Get())) return;
    PressWhenReady(ui.gameStartButton.Get());
}

}  // namespace rb
