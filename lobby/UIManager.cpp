/*
 * Drives which lobby screen is visible, with one table row per screen describing how it opens. A
 * button calls an opener, Open checks the row and the player's progress, and only then are the
 * other screens closed, home or the collection moved into place, the girl given a holder, and the
 * new screen shown. StartUp runs once from Start and ends by opening the stage screen through the
 * same path. Whether a screen is open is not stored separately but read from the visibility of its
 * mark object, so hiding the marks in AllClose is what lets screens open again. Badges are
 * recomputed from gold and gems when screens open or close.
 */
#include "lobby/UIManager.h"

#include "collection/WeaponShopManager.h"
#include "core/Saturating.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "core/SceneNames.h"
#include "core/SceneSingleton.h"
#include "economy/GoldManager.h"
#include "engine/core/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/AdsMain.h"
#include "rewards/QuestManager.h"
#include "rewards/Roulette.h"
#include "rewards/RouletteManager.h"
#include "sound/SoundM.h"
#include "stage/BGController.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

UIManager* UIManager::instance = nullptr;

namespace {

using Obj = Ref<GameObject> UIManager::*;

// Bits of the bottom menu's buttons, for the buttons drawn enlarged.
enum : uint8_t {
    // The bit positions follow the order of the buttons array in SetMenuSizes; a button moved in
    // one place must move in the other.
    kLobbyBtn = 1 << 0,
    kMergeBtn = 1 << 1,
    kSkillBtn = 1 << 2,
    kQuestBtn = 1 << 3,
    kCashBtn = 1 << 4,
    kStartBtn = 1 << 5,
    // This value has all the button bits set too, so Open compares it as a whole and skips
    // SetMenuSizes; passed on as a mask it would enlarge all six buttons.
    kKeepSizes = 0xff,  // the menu stays as it is
};

enum class WhenOpen : uint8_t {
    Nothing,  // already open: the opener does nothing
    Close,    // already open: it closes again, without sound (a toggle)
    Again,    // opens anyway
};
// None moves neither home nor the collection. Together with closeAll, as for Skill, both stay at
// the off place where AllClose put them.
enum class Place : uint8_t { None, Home, Collection };

// How each screen opens. Checks run in order: already open, the progress gate; then close all
// (when asked), the home or collection place with the girl on it, the screen's own extras, the
// screen shown, the sword menu hidden (when asked), the menu sizes and the button sound.
struct OpenRule {
    UIManager::Screen screen;
    // Each row names the same object here and in `show`, so showing the screen also marks it open.
    // AllClose hides the marks of all rows; a new row's mark has to join its list, or the screen
    // would still count as open after another one replaced it.
    Obj openMark;  // shown while the screen is open
    WhenOpen whenOpen;
    UIManager::Gate gate;  // stage 0: no gate
    bool closeAll;
    Place place;
    Obj show;
    bool hideWeaponMenu;
    uint8_t enlarged;
};

using S = UIManager::Screen;
using W = WhenOpen;
using P = Place;
using U = UIManager;
// clang-format off
constexpr OpenRule kOpenRules[] = {
//   screen         open while shown       if open    gate             close  place          shows                  hide menu  enlarged
    {S::Lobby,       &U::gameStartButton,    W::Nothing, {},              true,  P::Home,       &U::gameStartButton,    false, kLobbyBtn | kStartBtn},
    {S::Stage,       &U::stageScreen,        W::Nothing, {},              true,  P::Home,       &U::stageScreen,        false, kLobbyBtn | kStartBtn},
    {S::WeaponMerge, &U::WeaponSummonButton, W::Close,   {},              true,  P::Collection, &U::WeaponSummonButton, false, kMergeBtn},
    {S::WeaponShop,  &U::WeaponShopScreen,   W::Close,   {2, 1, "1-2"},   false, P::None,       &U::WeaponShopScreen,   true,  kKeepSizes},
    {S::Skill,       &U::skillScreen,        W::Nothing, {5, 1, "1-5"},   true,  P::None,       &U::skillScreen,        false, kSkillBtn},
    {S::Quest,       &U::questScreen,        W::Nothing, {3, 1, "1-3"},   true,  P::None,       &U::questScreen,        false, kQuestBtn},
    {S::Cash,        &U::cashScreen,         W::Nothing, {6, 1, "1-6"},   true,  P::None,       &U::cashScreen,         false, kCashBtn},
    {S::Roullette,   &U::roulletteScreen,    W::Nothing, {},              false, P::None,       &U::roulletteScreen,    true,  kKeepSizes},
    {S::Infinite,    &U::infiniteModeScreen, W::Again,   {5, 2, "2-5"},   false, P::None,       &U::infiniteModeScreen, false, kKeepSizes},
};
// clang-format on

const OpenRule& RuleOf(S s) {
    for (const OpenRule& r : kOpenRules)
        if (r.screen == s) return r;
    // The fallback for a screen without a row is the first row, Lobby, so the returned reference
    // is valid and Lobby should stay first.
    return kOpenRules[0];
}

}  // namespace

// =============================================================================================
// lifecycle

void UIManager::Awake() {
    // A component that does not get the instance stops here, and Start checks again, so that only
    // the claimed one reads and writes the saved progress.
    if (!ClaimInstance(instance, *this)) return;
    // The badges' buttons stay still until their screen asks for the animation.
    for (const Ref<GameObject>* badge : {&weaponshopNew, &skillNew, &questNew, &cashNew})
        if (GameObject* b = badge->Get())
            if (Transform* parent = b->transform().parent())
                if (auto* ani = parent->gameObject().GetComponent<Animator>())
                    ani->SetEnabled(false);
}

void UIManager::OnDestroy() {
    ReleaseInstance(instance, *this);
}

void UIManager::Start() {
    if (instance != this) return;
    StartUp();
}

// The order matters: progress is read before the stage bar draws it, and AllClose hides the stage
// screen's mark before StageScreenOn, which would otherwise find it open and do nothing. If the
// tutorial makes that last call return early, the menu keeps the sizes set here, with only the
// lobby button enlarged.
void UIManager::StartUp() {
    SetShown(loading, true);
    ReadProgress();
    ReviewStart();
    InfiniteModeSetUp();
    SetMenuSizes(kLobbyBtn);
    AllClose();
    TutoStart();
    // The bar's locks and lights follow the progress just read (the map choice redraws it
    // whenever the map on display changes).
    StageBarSet();
    StageScreenOn();
}

void UIManager::ReadProgress() {
    mapLevel = Saved::Int(SaveKeys::MapLevel);
    stageLevel = Saved::Int(SaveKeys::StageLevel);
    stageLevelMax = Saved::Int(SaveKeys::StageLevelMax);
    // Stage 0 stands for a player without a saved stage. Only the highest stage is written back;
    // stageLevel becomes 1 in memory alone, so this branch runs again at each lobby start until a
    // stage is saved.
    if (stageLevel == 0) {
        stageLevel = 1;
        stageLevelMax = 1;
        Saved::Set(SaveKeys::StageLevelMax, 1);
    }
}

void UIManager::ReviewStart() {
    reviewCount = Saved::Int(SaveKeys::ReviewCount);
    reviewCount01 = Saved::Int(SaveKeys::ReviewCount01);
    const int32_t clearCheck = Saved::Int(SaveKeys::StageClearCheck);
    // The count read is compared, and the raised one is only saved. From 0, a hundred starts bring
    // the saved value to 100; from the next start on, the count waits there until a start finds
    // the stage-clear mark at 1, then returns to 0 and prompts if reviewCount is still 0.
    if (reviewCount01 <= 99) {
        Saved::Set(SaveKeys::ReviewCount01, SaturatingIncrement(reviewCount01));
    } else if (clearCheck == 1) {
        reviewCount01 = 0;
        Saved::Set(SaveKeys::ReviewCount01, 0);
        if (reviewCount == 0) {
            SetShown(reviewScreen, true);
            SetShown(reviewButton, false);
        }
    }
    // Cleared at each start, whichever branch ran, so a clear counts only for the first lobby
    // start after it.
    Saved::Set(SaveKeys::StageClearCheck, 0);
    SetShown(reviewButton, reviewCount == 0);
}

void UIManager::Update() {
    if (Input::GetKeyDown(Key::Escape)) SetShown(exitScreen, true);
}

void UIManager::LateUpdate() {
    // The girl is a world figure; she stands where her holder's pivot is on the screen.
    GameObject* girl = playerObj.Get();
    GameObject* holder = girlHolder_.Get();
    Camera* cam = Camera::main();
    if (!girl || !holder || !cam) return;
    auto* rect = holder->GetComponent<RectTransform>();
    if (!rect) return;
    const Rect r = rect->CanvasRect();
    // The pivot is a fraction of the rectangle: with x 100, width 200 and pivot 0.5 the point is
    // 100 + 200 * 0.5 = 200.
    const Vector3 world =
        cam->ScreenToWorldPoint({r.x + r.w * rect->pivot.x, r.y + r.h * rect->pivot.y, 0});
    const Vector3 p = girl->transform().localPosition();
    // World x and y are written as a local position, which matches only while her parent adds no
    // offset, rotation or scale. Her own z is kept, so her depth does not change.
    girl->transform().SetLocalPosition({world.x, world.y, p.z});
}

// =============================================================================================
// opening rules

bool UIManager::GateOpen(const Gate& g) const {
    // Either half is enough. stageLevelMax belongs to the current map, so the map half keeps a
    // screen open after the player moves on: for {2, 1, "1-2"}, stage 1 on map 0 is refused, stage
    // 2 on map 0 passes, and stage 1 on map 1 passes too.
    return g.stage == 0 || stageLevelMax >= g.stage || mapLevel >= g.map;
}

// All checks come before the first change, so a refused screen leaves the open ones as they were.
// False does not mean that nothing happened: a toggle may have closed something, or Refuse may
// have shown its message.
bool UIManager::Open(Screen s) {
    const OpenRule& rule = RuleOf(s);
    if (IsShown(this->*rule.openMark)) {
        if (rule.whenOpen == WhenOpen::Nothing) return false;
        if (rule.whenOpen == WhenOpen::Close) {
            // The collection itself stays open on a second tap; only the shop and roulette lying
            // over it close. The other toggling row is the shop, which hides itself.
            if (s == Screen::WeaponMerge) {
                SetShown(WeaponShopScreen, false);
                SetShown(roulletteScreen, false);
                RoulletNewOn();
            } else {
                SetShown(this->*rule.show, false);
                WeaponShopNewOn();
            }
            return false;
        }
    }
    // Tutorial steps 1 to 5 block the stage screen silently, without sound or message. The call at
    // the end of StartUp meets this check as well.
    if (s == Screen::Stage && tutoNum >= 1 && tutoNum <= 5) return false;
    if (!GateOpen(rule.gate)) {
        Refuse(rule.gate);
        return false;
    }
    // Must precede the placing and showing below: AllClose moves home and the collection to the
    // off place and hides the very object this rule is about to show.
    if (rule.closeAll) AllClose();
    if (rule.place == Place::Home) {
        PlaceAt(lobbyScreen, WeaponMergeOnTran);
        HoldGirl(lobbyScreen);
    } else if (rule.place == Place::Collection) {
        PlaceAt(WeaponMergeScreen, WeaponMergeOnTran);
        HoldGirl(WeaponMergePlayer);
    }
    ExtraOnOpen(s);
    SetShown(this->*rule.show, true);
    if (rule.hideWeaponMenu) SetShown(weaponMenuScreen, false);
    if (rule.enlarged != kKeepSizes) SetMenuSizes(rule.enlarged);
    ScreenSound();
    return true;
}

// What a screen does beyond its rule, before it is shown.
void UIManager::ExtraOnOpen(Screen s) {
    switch (s) {
        case Screen::Stage:
            StagePageSet();
            break;
        case Screen::WeaponMerge:
            PlayMenuAnimation(weaponMergeNew);
            WeaponShopNewOn();
            SetShown(menuScreen, true);
            break;
        case Screen::WeaponShop:
            if (GameObject* strip = weaponShopTran.Get()) {
                const int newWeaponId =
                    WeaponShopManager::instance ? WeaponShopManager::instance->newWeaponId : 0;
                const Vector3 p = strip->transform().localPosition();
                // Scrolls the list to the newest sword. With the default values id 8 gives y 0 and
                // id 10 gives (10 - 8) * 326 = 652; without a shop manager the id is 0 and y is
                // -2608.
                strip->transform().SetLocalPosition(
                    {p.x, static_cast<float>(newWeaponId - def.shopRowOffset) * def.shopRowStep,
                     0});
            }
            break;
        case Screen::Quest:
            PlayMenuAnimation(questNew);
            if (QuestManager::instance) QuestManager::instance->PointLoading();
            break;
        case Screen::Cash:
            if (GoldManager::instance) GoldManager::instance->SetAddGold();
            break;
        case Screen::Roullette:
            if (GoldManager::instance) GoldManager::instance->SetAddGold();
            if (RouletteManager* r = RouletteManager::instance)
                if (Roulette* wheel = r->roulette.Get()) wheel->AD2xSet();
            if (AdsMain::instance) AdsMain::instance->LoadingAD();
            break;
        default:
            break;
    }
}

void UIManager::LobbyScreenOn() {
    Open(Screen::Lobby);
}
void UIManager::StageScreenOn() {
    Open(Screen::Stage);
}
void UIManager::WeaponMergeScreenOn() {
    Open(Screen::WeaponMerge);
}
void UIManager::WeaponShopScreenOn() {
    Open(Screen::WeaponShop);
}
void UIManager::SkillScreenOn() {
    Open(Screen::Skill);
}
void UIManager::QuestScreenOn() {
    Open(Screen::Quest);
}
void UIManager::CashScreenOn() {
    Open(Screen::Cash);
}
void UIManager::RoulletteScreenOn() {
    Open(Screen::Roullette);
}
void UIManager::InfiniteModeScreenOn() {
    Open(Screen::Infinite);
}

// Leads to the sword collection, not to home. If the collection is already open, the toggle closes
// the shop and roulette over it.
void UIManager::BackToLobby() {
    WeaponMergeScreenOn();
    ScreenSound();
}

// With the collection already open, the last call only closes what lies over it; otherwise it
// opens the collection in full.
void UIManager::RoulletteScreenOff() {
    SetShown(roulletteScreen, false);
    RoulletNewOn();
    WeaponMergeScreenOn();
}

// Home and the collection are moved away rather than deactivated; the listed objects are hidden.
// Screens outside the list, such as the exit prompt, language choice and info box, keep their
// state.
void UIManager::AllClose() {
    PlaceAt(lobbyScreen, WeaponMergeOffTran);
    PlaceAt(WeaponMergeScreen, WeaponMergeOffTran);
    for (const Ref<GameObject>* o :
         {&gameStartButton, &WeaponSummonButton, &WeaponShopScreen, &cashScreen, &skillScreen,
          &questScreen, &stageScreen, &weaponMenuScreen, &newWeaponScreen, &roulletteScreen,
          &optionScreen, &infiniteModeScreen, &infiniteModeRwScreen})
        SetShown(*o, false);
    RoulletNewOn();
}

void UIManager::Refuse(const Gate& g) {
    ScreenSound();
    std::string text = System(22);
    // Each marker in the message becomes the gate's position, such as "1-2". The search resumes
    // behind the inserted text, so it ends even if that text contained the marker.
    const std::string mark = "{###}", value = g.position;
    for (size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    InfoScreenTextSet(text);
}

// =============================================================================================
// plain toggles

void UIManager::OptionScreenOn() {
    SetShown(optionScreen, true);
}
void UIManager::OptionScreenOff() {
    SetShown(optionScreen, false);
}
void UIManager::languageScreenOn() {
    SetShown(languageScreen, true);
}
void UIManager::languageScreenOff() {
    SetShown(languageScreen, false);
}
void UIManager::CheckScreen(int) {
    SetShown(checkScreen, true);
}
void UIManager::CheckScreenOff() {
    SetShown(checkScreen, false);
}
void UIManager::OpeningScreenOff() {
    SetShown(openingScreen, false);
}
void UIManager::WeaponMenuScreenOff() {
    SetShown(weaponMenuScreen, false);
}
void UIManager::NewWeaponScreenOff() {
    SetShown(newWeaponScreen, false);
}

// =============================================================================================
// badges

void UIManager::RoulletNewOn() {
    SetShown(roulletteNew, Gems() >= 10);
}

void UIManager::WeaponShopNewOn() {
    // The next sword the shop sells costs less than the gold held.
    bool due = false;
    const WeaponShopManager* shop = WeaponShopManager::instance;
    if (shop && GoldManager::instance) {
        const int next = shop->WeaponShopLimitNumSet();
        // The index is checked at both ends, so an answer outside the list leaves the badge
        // hidden. The comparison is strict: a price of 500 lights the badge at 501 gold, not at
        // 500.
        if (next >= 0 && next < static_cast<int>(shop->weaponList.size()))
            due = shop->weaponList[static_cast<size_t>(next)].gold < GoldManager::instance->gold;
    }
    SetShown(weaponshopNew, due);
}

// =============================================================================================
// helpers

void UIManager::SetMenuSizes(uint8_t enlargedMask) {
    const Ref<GameObject>* buttons[] = {&lobbyMenuButton, &mergeMenuButton, &skillMenuButton,
                                        &questMenuButton, &cashMenuButton,  &startMenuButton};
    // Bit i belongs to buttons[i]. For kLobbyBtn | kStartBtn, which is 33, i = 0 and i = 5 get the
    // enlarged scale and the other four return to 1, so no earlier mask needs undoing.
    for (int i = 0; i < 6; ++i)
        if (GameObject* b = buttons[i]->Get()) {
            const float s = (enlargedMask >> i & 1) ? def.menuEnlarged : 1.f;
            b->transform().SetLocalScale({s, s, 1});
        }
}

// Copies the local position, z included, so the two objects coincide only when their parents share
// the same frame. If either is missing, nothing moves.
void UIManager::PlaceAt(const Ref<GameObject>& obj, const Ref<GameObject>& place) {
    GameObject* o = obj.Get();
    GameObject* p = place.Get();
    if (!o || !p) return;
    o->transform().SetLocalPosition(p->transform().localPosition());
}

void UIManager::HoldGirl(const Ref<GameObject>& holder) {
    girlHolder_ = holder;
    // Moves the girl at once instead of at the frame's end. The holder's screen must already be in
    // place, which is why Open calls PlaceAt first.
    LateUpdate();
}

void UIManager::PlayMenuAnimation(const Ref<GameObject>& badge) {
    GameObject* b = badge.Get();
    Transform* parent = b ? b->transform().parent() : nullptr;
    auto* ani = parent ? parent->gameObject().GetComponent<Animator>() : nullptr;
    if (!ani) return;
    // Awake switched off the animators of several badge buttons, so it is enabled before playing.
    // Frame 0 restarts the animation on each opening.
    ani->SetEnabled(true);
    if (ani->HasState("uiAni14")) ani->Play("uiAni14", 0);
}

void UIManager::ScreenSound() {
    if (SoundM::instance) SoundM::instance->UISound();
}

// Gives an empty string when there is no translation manager or k is out of range, so callers need
// no check of their own. Tutorial keeps the same rule.
std::string UIManager::System(int k) const {
    const TranslationManager* t = TranslationManager::instance;
    return t && k >= 0 && k < TranslationManager::kSystemTextSize
               ? t->systemText[static_cast<size_t>(k)]
               : std::string();
}

std::string UIManager::Tutorial(int k) const {
    const TranslationManager* t = TranslationManager::instance;
    return t && k >= 0 && k < TranslationManager::kTutorialSize
               ? t->tutorialText[static_cast<size_t>(k)]
               : std::string();
}

// Without a gold manager the count is 0, which keeps the roulette badge hidden.
int64_t UIManager::Gems() const {
    return GoldManager::instance ? GoldManager::instance->sapphire : 0;
}

}  // namespace rb
