/*
 * Shows one floating label, then returns it to its pool by deactivating it. The caller sets `cri`
 * and `gold` first, because DestroyWaitSec reads them at once to choose colour and animation. The
 * lifetime and the rise are separate routines, so a label that should move needs both started.
 */
#include "stage/DemageRecv.h"

#include "engine/render/Animator.h"
#include "engine/ui/Text.h"

namespace rb {

using namespace eng;

namespace {

constexpr double kLifeSeconds = 0.6;
constexpr double kRiseTick = 0.02;  // seconds between steps
constexpr int kRiseSteps = 57;
constexpr float kRiseStep = 0.2f;       // world units
constexpr float kSlowRiseStep = 0.02f;  // world units

const Color kCriticalColour{1, 122.0f / 255.0f, 91.0f / 255.0f, 1};

}  // namespace

void DemageRecv::Awake() {
    if (!ani) ani = GetComponent<Animator>();
    if (!demageText) {
        if (Text* t = gameObject().GetComponentInChildren<Text>(true)) demageText = t->ref<Text>();
    }
}

void DemageRecv::SetText(std::string text) {
    if (Text* t = demageText.Get()) t->text = std::move(text);
}

void DemageRecv::DestroyWaitSec() {
    // A gold label skips this block and so keeps its template's colour.
    if (!gold) {
        if (Text* t = demageText.Get()) t->color = cri ? kCriticalColour : Color::White();
        if (ani) ani->Play(cri ? kCriticalState : kNormalState, 0);
    }
    StartRoutine(DestroyWaitSecCo());
}

void DemageRecv::CoinEffecCoButton() {
    StartRoutine(CoinEffecCo());
}

void DemageRecv::CoinEffecCoButton01() {
    StartRoutine(CoinEffecCo01());
}

Routine DemageRecv::DestroyWaitSecCo() {
    co_await WaitForSeconds(kLifeSeconds);
    gameObject().SetActive(false);
}

Routine DemageRecv::CoinEffecCo() {
    return Rise(kRiseStep);
}

Routine DemageRecv::CoinEffecCo01() {
    return Rise(kSlowRiseStep);
}

// Deactivation ends the routine, so a label put away stops rising with it.
Routine DemageRecv::Rise(float step) {
    // The full rise would take 57 x 0.02 = 1.14 s, but the label lives 0.6 s, so about 30 steps
    // run at best: some 6 units at step 0.2, or 0.6 at 0.02.
    for (int i = 0; i < kRiseSteps; ++i) {
        co_await WaitForSeconds(kRiseTick);
        Vector3 p = transform().localPosition();
        p.y += step;
        transform().SetLocalPosition(p);
    }
}

}  // namespace rb
