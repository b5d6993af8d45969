// UIManager: the first-launch tutorial. Steps 0 to 6 teach the collection (summon twice, merge,
// touch, equip, start the battle), step 7 waits for the first run; 8 to 10 show the sword shop
// once stage 2 is reached, 11 and 12 the artifacts once stage 5 is; 13 is the end.
#include <spdlog/spdlog.h>

#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"

namespace rb {

using namespace eng;

namespace {

using Obj = Ref<GameObject> UIManager::*;

// What each step shows: which balloon (1: guideText01, 2: guideText02), which hint, and where
// the balloon goes (null: where it stands). Step 1's target is the summon button, as is step 2's.
// A balloon `below` its target points up at it: the equip button is at the foot of the sword's
// panel, whose picture and figures a balloon above would hide.
struct TutoStep {
    int balloon;
    int hint;
    Obj target;
    bool below = false;
};
constexpr TutoStep kSteps[] = {
    {1, 0, &UIManager::mergeGuideButton},       // 0  open the collection
    {1, 1, &UIManager::summonGuideButton},      // 1  summon
    {1, 2, &UIManager::summonGuideButton},      // 2  summon again
    {2, 3, nullptr},                            // 3  merge the two
    {2, 4, nullptr},                            // 4  touch the merged sword
    {1, 5, &UIManager::wearGuideButtno, true},  // 5  equip it
    {1, 6, &UIManager::gameGuideButtno},        // 6  start the battle
    {1, 7, nullptr},                            // 7  the first stage (target: its light)
    {1, 0, &UIManager::mergeGuideButton},       // 8  open the collection again
    {1, 9, &UIManager::weaponShopButtno},       // 9  the shop is open now
    {2, 10, nullptr},                           // 10 what the shop is for (6 s)
    {1, 11, &UIManager::skillMenuButton},       // 11 the artifacts are open now
    {2, 12, nullptr},                           // 12 what they are for (6 s)
};
constexpr int kLastStep = 13;

// Where on its target a balloon's pointer lands: the middle of the top edge, just inside, so the
// pointer touches the button and the box above leaves the button's face and label in view.
constexpr float kAimHeight = 0.9f;  // of the target's height, from its bottom

// Turns the balloon `obj` to stand above its target (pointer down) or below it (pointer up): the
// pivot and the pointer are mirrored about the box's middle.
void FaceTarget(GameObject& obj, bool below) {
    auto* rect = obj.GetComponent<RectTransform>();
    if (!rect) return;
    const bool isBelow = rect->pivot.y > 0.5f;
    if (isBelow == below) return;
    rect->pivot.y = 1.0f - rect->pivot.y;
    for (Transform* child : obj.transform().children()) {
        if (child->gameObject().name != "pointer") continue;
        if (auto* r = child->gameObject().GetComponent<RectTransform>()) {
            const Vector2 p = r->anchoredPosition();
            r->SetAnchoredPosition({p.x, -p.y});
        }
        if (auto* t = child->gameObject().GetComponent<Text>())
            t->text = below ? "\u25B2" : "\u25BC";
    }
}

// Moves the balloon `obj` so that its pivot (at its pointer's tip) lands on the top of `target`,
// or on its bottom for a balloon below, both on the screen canvas (y upwards).
void MoveOnto(GameObject& obj, GameObject& target, bool below) {
    auto* rect = obj.GetComponent<RectTransform>();
    auto* aim = target.GetComponent<RectTransform>();
    if (!rect || !aim) return;
    const Rect a = rect->CanvasRect(), b = aim->CanvasRect();
    const Vector2 from{a.x + a.w * rect->pivot.x, a.y + a.h * rect->pivot.y};
    const Vector2 to{b.x + b.w * 0.5f, b.y + b.h * (below ? 1.0f - kAimHeight : kAimHeight)};
    const Vector2 at = rect->anchoredPosition();
    rect->SetAnchoredPosition({at.x + to.x - from.x, at.y + to.y - from.y});
}

}  // namespace

void UIManager::TutoStart() {
    tutoNum = Saved::Int(SaveKeys::TutoNum);
    // A step outside the table (a damaged save) starts the tutorial again.
    if (tutoNum < 0 || tutoNum > kLastStep) tutoNum = 0;
    // The merge picture belongs to the first part only.
    if (GameObject* img = mergeGuideImg.Get()) img->SetActive(tutoNum <= 6);
    if (tutoNum <= 6) {
        tutoNum = 0;
        TutoSet();
        AddGuideAction(mergeGuideButton, 1);
        AddGuideAction(summonGuideButton, 2);
        AddGuideAction(wearGuideButtno, 6);
        AddGuideAction(gameGuideButtno, 7);
        return;
    }
    if (tutoNum <= 10 && stageLevelMax >= 2) {
        tutoNum = 8;
        TutoSet();
        AddGuideAction(mergeGuideButton, 9);
        AddGuideAction(weaponShopButtno, 10);
    }
    if ((tutoNum == 11 || tutoNum == 12) && stageLevelMax >= 5) {
        tutoNum = 11;
        TutoSet();
        AddGuideAction(skillGuideButton, 12);
    }
}

void UIManager::AddGuideAction(const Ref<GameObject>& button, int step) {
    GameObject* b = button.Get();
    auto* btn = b ? b->GetComponent<Button>() : nullptr;
    if (!btn) {
        spdlog::warn("LOBBY: tutorial step {} has no guide button", step);
        return;
    }
    Ref<UIManager> self = ref<UIManager>();
    btn->onClick.AddListener([self, step] {
        if (UIManager* m = self.Get()) m->TutoComplete(step);
    });
}

void UIManager::TutoSet() {
    if (tutoNum < 0 || tutoNum >= kLastStep) return;
    const TutoStep& step = kSteps[tutoNum];
    Text* hint = (step.balloon == 1 ? guideText01 : guideText02).Get();
    Transform* balloonT = hint ? hint->transform().parent() : nullptr;
    if (!balloonT) return;
    GameObject& balloon = balloonT->gameObject();
    curTutoObj = balloon.ref();
    balloon.SetActive(true);
    hint->text = Tutorial(step.hint);
    GameObject* target = nullptr;
    if (step.target)
        target = (this->*step.target).Get();
    else if (tutoNum == 7 && !stageBarLight.empty())
        target = stageBarLight[0].Get();
    FaceTarget(balloon, step.below);
    if (target) MoveOnto(balloon, *target, step.below);
    if (tutoNum == 10 || tutoNum == 12) StartRoutine(TutoTimer(tutoNum + 1));
}

void UIManager::TutoComplete(int a) {
    if (a != 2 && a != tutoNum + 1) return;
    if (a == 2) {
        if (tutoSummon == 2) return;
        ++tutoSummon;
        tutoNum = tutoSummon + 1;
    } else {
        tutoNum = a;
        if (a > 3) {
            if (GameObject* img = mergeGuideImg.Get()) img->SetActive(false);
        }
    }
    spdlog::info("LOBBY: tutorial step {}", tutoNum);
    if (GameObject* balloon = curTutoObj.Get()) balloon->SetActive(false);
    Saved::Set(SaveKeys::TutoNum, tutoNum);
    if (tutoNum != 11 && tutoNum != kLastStep) TutoSet();
}

Routine UIManager::TutoTimer(int next) {
    co_await WaitForSeconds(def.tutoTimerSeconds);
    TutoComplete(next);
}

}  // namespace rb
