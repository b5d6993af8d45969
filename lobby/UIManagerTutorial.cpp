// UIManager: the first-launch tutorial. Steps 0 to 6 teach the collection (summon twice, merge,
// touch, equip, start the battle), step 7 waits for the first run; 8 to 10 show the sword shop
// once stage 2 is reached, 11 and 12 the artifacts once stage 5 is; 13 is the end.
#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"

namespace rb {

using namespace eng;

namespace {

using Obj = Ref<GameObject> UIManager::*;

// Where a balloon stands by its target: above it (pointer down), below it (pointer up) or right
// of it (pointer left).
enum class Side { Above, Below, Right };

// What each step shows: which balloon (1: guideText01, 2: guideText02), which hint, and where
// the balloon goes (null: where it stands). Step 1's target is the summon button, as is step 2's.
// The equip button is at the foot of the sword's panel, whose picture and figures a balloon above
// would hide; the buttons of the left column are at the screen's edge under the counters, so
// their balloons stand beside them, and so does the first stage's, which above it would cover the
// map's name (the stages beside it are locked then).
struct TutoStep {
    int balloon;
    int hint;
    Obj target;
    Side side = Side::Above;
};
constexpr TutoStep kSteps[] = {
    {1, 0, &UIManager::mergeGuideButton},               // 0  open the collection
    {1, 1, &UIManager::summonGuideButton},              // 1  summon
    {1, 2, &UIManager::summonGuideButton},              // 2  summon again
    {2, 3, nullptr},                                    // 3  merge the two
    {2, 4, nullptr},                                    // 4  touch the merged sword
    {1, 5, &UIManager::wearGuideButtno, Side::Below},   // 5  equip it
    {1, 6, &UIManager::gameGuideButtno},                // 6  start the battle
    {1, 7, nullptr, Side::Right},                       // 7  the first stage (target: its light)
    {1, 0, &UIManager::mergeGuideButton},               // 8  open the collection again
    {1, 9, &UIManager::weaponShopButtno, Side::Right},  // 9  the shop is open now
    {2, 10, nullptr},                                   // 10 what the shop is for (6 s)
    {1, 11, &UIManager::skillMenuButton, Side::Right},  // 11 the artifacts are open now
    {2, 12, nullptr},                                   // 12 what they are for (6 s)
};
constexpr int kLastStep = 13;

// Where on its target a balloon's pointer lands: just inside the edge it faces, so the pointer
// touches the button and the box leaves the button's face and label in view.
constexpr float kAimHeight = 0.9f;  // of the target's height (or width), from the far edge
// Pixels a balloon keeps from the screen's edges, and its pointer from the box's corners.
constexpr float kScreenMargin = 12;
constexpr float kPointerInset = 36;
constexpr float kPointerOut = 16;  // the pointer's centre outside the box's edge

// The gap between a balloon's box and its pointer's tip, pixels, as its pivot now says.
float PointerGap(const RectTransform& r) {
    const Vector2 size = r.sizeDelta;
    if (r.pivot.x < 0) return -r.pivot.x * size.x;
    return r.pivot.y > 0.5f ? (r.pivot.y - 1) * size.y : -r.pivot.y * size.y;
}

// Turns the balloon `obj` to stand on `side` of its target: the pivot sits at its pointer's tip.
void FaceTarget(GameObject& obj, Side side) {
    auto* rect = obj.GetComponent<RectTransform>();
    if (!rect) return;
    const float gap = PointerGap(*rect);
    const Vector2 size = rect->sizeDelta;
    Vector2 pointerAt;
    const char* arrow = "\u25BC";
    switch (side) {
        case Side::Above:
            rect->pivot = {0.5f, -gap / size.y};
            pointerAt = {0, -size.y / 2 - kPointerOut};
            break;
        case Side::Below:
            rect->pivot = {0.5f, 1 + gap / size.y};
            pointerAt = {0, size.y / 2 + kPointerOut};
            arrow = "\u25B2";
            break;
        case Side::Right:
            rect->pivot = {-gap / size.x, 0.5f};
            pointerAt = {-size.x / 2 - kPointerOut + 4, 0};
            arrow = "\u25C0";
            break;
    }
    for (Transform* child : obj.transform().children()) {
        if (child->gameObject().name != "pointer") continue;
        if (auto* r = child->gameObject().GetComponent<RectTransform>())
            r->SetAnchoredPosition(pointerAt);
        if (auto* t = child->gameObject().GetComponent<Text>()) t->text = arrow;
    }
}

// Moves the balloon `obj` so that its pivot (at its pointer's tip) lands on the edge of `target`
// it faces, on the screen canvas (y upwards); then keeps the box on the screen, sliding the
// pointer along the box so that it still points at the target.
void MoveOnto(GameObject& obj, GameObject& target, Side side) {
    auto* rect = obj.GetComponent<RectTransform>();
    auto* aim = target.GetComponent<RectTransform>();
    if (!rect || !aim) return;
    const Rect a = rect->CanvasRect(), b = aim->CanvasRect();
    const Vector2 from{a.x + a.w * rect->pivot.x, a.y + a.h * rect->pivot.y};
    Vector2 to{b.x + b.w * 0.5f, b.y + b.h * kAimHeight};
    if (side == Side::Below) to.y = b.y + b.h * (1.0f - kAimHeight);
    if (side == Side::Right) to = {b.x + b.w * kAimHeight, b.y + b.h * 0.5f};
    Vector2 at = rect->anchoredPosition() + (to - from);
    rect->SetAnchoredPosition(at);

    // The box's overhang past either side of the screen, then past the top or bottom.
    const Rect box = rect->CanvasRect();
    const float w = Canvas::referenceWidth, h = Canvas::referenceHeight;
    Vector2 shift;
    if (box.x < kScreenMargin) shift.x = kScreenMargin - box.x;
    if (box.x + box.w > w - kScreenMargin) shift.x = w - kScreenMargin - box.x - box.w;
    if (box.y < kScreenMargin) shift.y = kScreenMargin - box.y;
    if (box.y + box.h > h - kScreenMargin) shift.y = h - kScreenMargin - box.y - box.h;
    if (side != Side::Right) shift.y = 0;  // the pointer only slides along the box's long edge
    if (side == Side::Right) shift.x = 0;
    if (shift.x == 0 && shift.y == 0) return;
    rect->SetAnchoredPosition(at + shift);
    for (Transform* child : obj.transform().children()) {
        if (child->gameObject().name != "pointer") continue;
        auto* r = child->gameObject().GetComponent<RectTransform>();
        if (!r) continue;
        Vector2 p = r->anchoredPosition() - shift;
        p.x = std::clamp(p.x, -box.w / 2 + kPointerInset, box.w / 2 - kPointerInset);
        if (side == Side::Right)
            p.y = std::clamp(p.y, -box.h / 2 + kPointerInset / 2, box.h / 2 - kPointerInset / 2);
        r->SetAnchoredPosition(p);
    }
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
    FaceTarget(balloon, step.side);
    if (target) MoveOnto(balloon, *target, step.side);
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
