/*
 * Handles the run's taps and pausing, the timed magnet, star and thunder effects, and the info
 * box. Each effect pairs a Set method with a routine that counts its steps down. Magnet and star
 * share the magnetEvent flag, and the star also borrows the girl's costume colours, invincibility
 * and dash until EndStar gives them back. Pausing works through the time scale, which Update
 * checks before it lets a tap become a jump.
 */
#include "run/InputMgr.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

#include "core/DestroySelf.h"
#include "core/LoadinManager.h"
#include "core/ObjectPooler.h"
#include "core/Saturating.h"
#include "core/SaveKeys.h"
#include "core/SceneSingleton.h"
#include "core/WriteJson.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "run/PlayerController.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

InputMgr* InputMgr::instance = nullptr;

namespace {
constexpr float kLineLife = 2.5f;   // seconds a message line shows
// Slightly longer than kLineLife, so that a line's time is up when its own check runs.
constexpr double kBoxCheck = 2.51;  // seconds until the box checks its newest line
constexpr Color kOlderLine = Color::Rgb(182, 182, 182);

constexpr double kItemTick = 0.1;  // seconds per step of the magnet and star countdowns
constexpr int32_t kMagnetSteps = 100;
constexpr int32_t kStarSteps = 50;
constexpr int32_t kStarNormalWaves = 30;  // steps left when the waves return to normal
constexpr int kStarText = 25;             // "Invincible mode activated."
constexpr int kMagnetQuest = 1, kStarQuest = 2;

constexpr int32_t kThunderCooldown = 60;  // seconds
constexpr double kThunderTick = 1.0;

}  // namespace

// =============================================================================================
// Lifecycle

void InputMgr::Awake() {
    // Kept for the later callbacks, which must do nothing on a component that lost the claim;
    // otherwise one tap could be handled twice.
    duplicate_ = !ClaimInstance(instance, *this);
}

void InputMgr::Start() {
    if (duplicate_) return;
    SetShown(loading, true);
    if (WriteJson* store = WriteJson::instance) {
        magnetEventcountQuest = ToInt32(store->GetBigInt(SaveKeys::QuestPoint(kMagnetQuest)));
        starEventcountQuest = ToInt32(store->GetBigInt(SaveKeys::QuestPoint(kStarQuest)));
    }
    // Hidden until the costume grants it (whichever of the two starts first).
    if (!thunderCo_) SetShown(skillIcon, false);
    SetShown(magnetTimer, false);
    SetShown(starTimer, false);
    // Room for the costume's colours, kept while the star runs.
    const PlayerController* girl = player.Get();
    clothColours_.reserve(std::max<size_t>(16, girl ? girl->clothItems.size() : 0));
}

void InputMgr::Update() {
    if (duplicate_) return;
    // Tested before the time scale, because the key must also close the pause screen while time
    // stands still.
    if (Input::GetKeyDown(Key::Escape)) {
        if (paused())
            PauseScreenOff();
        else
            PauseScreenOn();
        return;
    }
    if (Time::timeScale() == 0) return;  // a paused game takes no jumps
    // A press on a button or another piece of UI must not make her jump as well.
    if (!Input::GetMouseButtonDown(0) || EventSystem::IsPointerOverUI()) return;
    if (PlayerController* p = player.Get()) p->Jump();
}

void InputMgr::OnApplicationPause(bool pausedNow) {
    // Coming back changes nothing: the game waits for the resume button.
    if (pausedNow && !duplicate_) PauseScreenOn();
}

void InputMgr::OnDestroy() {
    ReleaseInstance(instance, *this);
}

void InputMgr::SaveQuest(int quest, int32_t value) {
    if (WriteJson* store = WriteJson::instance)
        store->SetBigInt(SaveKeys::QuestPoint(quest), value);
}

// =============================================================================================
// Magnet

void InputMgr::MagnetEventSet() {
    magnetEvent = true;
    SaveQuest(kMagnetQuest, SaturatingIncrement(magnetEventcountQuest));
    // The bonus counts in steps of 0.1 seconds: 100 steps and a bonus of 20 last about 12 seconds.
    const int32_t bonus = LoadinManager::instance ? LoadinManager::instance->magnet_Item_Recv : 0;
    // A magnet taken while one runs refills the time left; the running countdown goes on.
    magnetEventcount = kMagnetSteps + bonus;
    SetShown(magnetTimer, true);
    // A second routine would take steps from the same counter, and the time would run out twice as
    // fast.
    if (!magnetCountdown_) StartRoutine(MagnetEventCo());
}

Routine InputMgr::MagnetEventCo() {
    magnetCountdown_ = true;
    // Reads the counter anew at each step, so a magnet taken with 7 steps left simply gives the
    // loop 100 or more again.
    while (magnetEventcount > 0) {
        co_await WaitForSeconds(kItemTick);
        --magnetEventcount;
    }
    magnetEvent = false;
    magnetCountdown_ = false;
    SetShown(magnetTimer, false);
}

// =============================================================================================
// Star

void InputMgr::StarEventSet() {
    // Unlike a magnet, a star taken while one runs adds no time and is not counted. Leaving here
    // also keeps a second routine from starting and stops the flashing colours from being saved as
    // the costume's own.
    if (starEvent) return;
    SystemInfo(kStarText);
    starEvent = true;
    PlayerController* girl = player.Get();
    if (girl) {
        SetShown(girl->starEff, true);
        girl->StarInvincibility();
        girl->Dash();
        clothColours_.clear();
        // Saved before the routine recolours anything. A null item gets an entry too, so that the
        // indices keep matching clothItems.
        for (SpriteRenderer* r : girl->clothItems) clothColours_.push_back(r ? r->color : Color{});
    }
    magnetEvent = true;  // the star also attracts coins
    SaveQuest(kStarQuest, SaturatingIncrement(starEventcountQuest));
    SetShown(starTimer, true);
    const int32_t bonus =
        LoadinManager::instance ? LoadinManager::instance->invincibility_Item_Recv : 0;
    starEventcount = kStarSteps + bonus;
    StartRoutine(StarEventCo());
}

Routine InputMgr::StarEventCo() {
    for (;;) {
        co_await WaitForSeconds(kItemTick);
        // Looked up at each step, since the girl may go while the star runs; the countdown goes on
        // without her.
        PlayerController* girl = player.Get();
        // An empty colour list leaves nothing to draw from, so the costume then keeps its colours.
        if (girl && !girl->color32s.empty()) {
            const Color c = girl->color32s[static_cast<size_t>(
                Random::Range(0, static_cast<int>(girl->color32s.size())))];
            for (SpriteRenderer* r : girl->clothItems)
                if (r) r->color = c;
        }
        // Comparing the count before and after the step catches the crossing just once: 31 to 30
        // resets sponUp, 30 to 29 does not. Without a bonus that is 20 steps, about 2 seconds,
        // into the star.
        const int32_t before = starEventcount--;
        if (before > kStarNormalWaves && starEventcount <= kStarNormalWaves && girl)
            girl->sponUp = 0;
        if (starEventcount <= 0) break;
    }
    EndStar();
}

// The flags and timers are cleared before the girl is looked up, so the star ends even without
// her. A costume item beyond the saved colours turns white.
void InputMgr::EndStar() {
    magnetEvent = false;
    starEvent = false;
    SetShown(starTimer, false);
    SetShown(magnetTimer, false);  // the magnet's pull ends with the star
    PlayerController* girl = player.Get();
    if (!girl) return;
    // The costume gets back the colours it had before the flashing.
    for (size_t i = 0; i < girl->clothItems.size(); ++i)
        if (SpriteRenderer* r = girl->clothItems[i])
            r->color = i < clothColours_.size() ? clothColours_[i] : Color::White();
    girl->invincibility = false;
    SetShown(girl->starEff, false);
    girl->DashEnd();
}

// =============================================================================================
// Thunder button

void InputMgr::ThunderSkillSet() {
    // Drops a cooldown still running, so that two routines never count skillcount down together.
    StopRoutine(thunderCo_);
    // The handle also tells Start that the button has been granted, so Start leaves the icon
    // showing.
    thunderCo_ = StartRoutine(ThunderSkillCo());
}

Routine InputMgr::ThunderSkillCo() {
    SetShown(skillIcon, true);
    SetShown(skillOnImg, true);
    // The text shows 60 at once and 59 a second later; at 0 it is cleared and the button becomes
    // ready. The first use after the grant waits out this cooldown too.
    skillcount = kThunderCooldown;
    if (Text* t = skillCountText.Get()) t->text = std::to_string(skillcount);
    for (;;) {
        co_await WaitForSeconds(kThunderTick);
        --skillcount;
        Text* t = skillCountText.Get();
        if (skillcount <= 0) {
            if (t) t->text.clear();
            break;
        }
        if (t) t->text = std::to_string(skillcount);
    }
    skillOn = true;
    SetShown(skillOnImg, false);
}

void InputMgr::ThunderSkill() {
    if (!skillOn) return;
    // Lowered before the thunder is called, so further presses do nothing until the new cooldown
    // has run out.
    skillOn = false;
    SetShown(skillOnImg, true);
    if (!links.thunder || !links.thunder()) spdlog::warn("RUN: thunder pressed without a stage");
    ThunderSkillSet();
}

// =============================================================================================
// Pausing

void InputMgr::PauseScreenOn() {
    Time::SetTimeScale(0);
    SetShown(pauseScreen, true);
}

void InputMgr::PauseScreenOff() {
    // An open power choice keeps the time scale as it is, and only the pause screen closes. An
    // unset link counts as no choice open.
    if (!links.powerChoiceOpen || !links.powerChoiceOpen()) Time::SetTimeScale(1);
    SetShown(pauseScreen, false);
}

// Goes by the screen and not by the time scale, which can also be 0 while the power choice is
// open.
bool InputMgr::paused() const {
    const GameObject* screen = pauseScreen.Get();
    return screen && screen->activeSelf();
}

// =============================================================================================
// Info box

void InputMgr::SystemInfo(int index) {
    // The tables' own string, shown without a copy of it.
    const TranslationManager* t = TranslationManager::instance;
    // An index outside the table must not reach the array; SystemText deals with it instead.
    if (t && index >= 0 && index < TranslationManager::kSystemTextSize)
        DialogueInfoScreenSet(t->systemText[static_cast<size_t>(index)]);
    else
        DialogueInfoScreenSet(TranslationManager::SystemText(index));
}

void InputMgr::DialogueInfoScreenSet(const std::string& tex) {
    GameObject* box = dialogueInfoScreen.Get();
    if (!box || !infoTextObj) return;
    box->SetActive(true);
    // Done before the new line replaces the handle, which is the only link to the line shown last.
    if (GameObject* older = currentdialoqueInfoTextObj.Get())
        if (auto* t = older->GetComponentInChildren<Text>(true)) t->color = kOlderLine;

    GameObject* line = infoTextObj->GetPooledObject();
    if (!line) return;
    currentdialoqueInfoTextObj = line->ref();
    line->SetActive(true);
    line->transform().SetParent(&box->transform(), false);
    line->transform().SetLocalScale({1, 1, 1});
    const Vector3 at = line->transform().localPosition();
    line->transform().SetLocalPosition({at.x, at.y, 0});
    if (auto* t = line->GetComponentInChildren<Text>(true)) {
        t->text = tex;
        // Set each time, because a reused line may still have the grey of an older one.
        t->color = Color::White();
    }
    if (auto* self = line->GetComponent<DestroySelf>()) self->DestroyWaitSec(kLineLife);
    // Lines stack downwards in the order they came, the newest at the bottom.
    size_t shown = 0;
    for (Transform* child : box->transform().children())
        if (child->gameObject().activeSelf()) ++shown;
    // Counts down from the top: three lines with a height of 40 get y 80, 40 and 0.
    for (Transform* child : box->transform().children())
        if (child->gameObject().activeSelf()) {
            const Vector3 at = child->localPosition();
            child->SetLocalPosition({at.x, infoLineHeight * static_cast<float>(--shown), at.z});
        }
    // Each line starts its own check, so the box needs no timer that later lines would have to
    // extend.
    StartRoutine(HideInfoBoxCo());
}

Routine InputMgr::HideInfoBoxCo() {
    co_await WaitForSeconds(kBoxCheck);
    GameObject* newest = currentdialoqueInfoTextObj.Get();
    // With lines at 0 and 1 seconds, the check at 2.51 finds the second line still showing and
    // leaves the box open; the check at 3.51 closes it.
    if (!newest || !newest->activeSelf())
        if (GameObject* box = dialogueInfoScreen.Get()) box->SetActive(false);
}

}  // namespace rb
