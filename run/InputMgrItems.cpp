// InputMgr: the magnet and star items.
#include <algorithm>

#include "core/LoadinManager.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/render/SpriteRenderer.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "run/RunTexts.h"

namespace rb {

using namespace eng;

namespace {
// These numbers choose the save key of each item's lifetime total, so changing one would separate
// the counter from what is already stored.
constexpr int kMagnetQuest = 1, kStarQuest = 2;
constexpr int kMagnetSteps = 100, kStarSteps = 50;  // steps of 0.1 s before the artifact levels
constexpr double kStep = 0.1;
constexpr int kStarWavesNormal = 30;  // the star's last 3 s spawn ordinary waves
constexpr int kInvincibleText = 25;

void SaveQuest(int quest, int value) {
    if (WriteJson::instance) WriteJson::instance->SetBigInt(SaveKeys::QuestPoint(quest), value);
}
}  // namespace

void InputMgr::Start() {
    // Without a save store both totals stay at 0 and count upward from there.
    if (WriteJson* store = WriteJson::instance) {
        magnetEventcountQuest = ToInt32(store->GetBigInt(SaveKeys::QuestPoint(kMagnetQuest)));
        starEventcountQuest = ToInt32(store->GetBigInt(SaveKeys::QuestPoint(kStarQuest)));
    }
}

void InputMgr::MagnetEventSet() {
    magnetEvent = true;
    // The total is saved at the pickup, so it counts even when the run ends before the magnet
    // does.
    SaveQuest(kMagnetQuest, ++magnetEventcountQuest);
    StartRoutine(MagnetCountCo());
}

Routine InputMgr::MagnetCountCo() {
    const int32_t level = LoadinManager::instance ? LoadinManager::instance->magnet_Item_Recv : 0;
    magnetEventcount = kMagnetSteps + level;
    for (;;) {
        co_await WaitForSeconds(kStep);
        --magnetEventcount;
        if (magnetEventcount <= 0) {
            magnetEvent = false;
            co_return;
        }
    }
}

void InputMgr::StarEventSet() {
    // A second star must not get past here: Dash lowers her figure by 0.5 from where it stands,
    // and the one DashEnd at the star's end raises it only once.
    if (starEvent) return;
    DialogueInfoScreenSet(RunTexts::System(kInvincibleText));
    starEvent = true;
    PlayerController* girl = player.Get();
    if (girl) {
        if (GameObject* eff = girl->starEff.Get()) eff->SetActive(true);
        girl->StarInvincibility();
        girl->Dash();
    }
    magnetEvent = true;  // the star draws coins too
    SaveQuest(kStarQuest, ++starEventcountQuest);
    StartRoutine(StarCountCo());
}

Routine InputMgr::StarCountCo() {
    const int32_t level =
        LoadinManager::instance ? LoadinManager::instance->invincibility_Item_Recv : 0;
    starEventcount = kStarSteps + level;
    for (;;) {
        co_await WaitForSeconds(kStep);
        // She is looked up anew after each wait; when she is gone, the countdown still runs to its
        // end and clears the flags.
        PlayerController* girl = player.Get();
        if (girl && !girl->color32s.empty()) {
            // One colour is drawn per step and shared by the whole costume.
            const Color c = girl->color32s[static_cast<size_t>(
                Random::Range(0, static_cast<int>(girl->color32s.size())))];
            for (SpriteRenderer* r : girl->clothItems)
                if (r) r->color = c;
        }
        const int before = starEventcount--;
        // Here 31 means that 30 steps, or 3 s, remain after this one. A star of 50 steps gets here
        // on its 20th, at 2 s; the extra run speed stays until DashEnd.
        if (before == kStarWavesNormal + 1 && girl) girl->sponUp = 0;
        if (starEventcount <= 0) {
            // Her parts get their own colours back (the flash tints them).
            if (girl)
                for (SpriteRenderer* r : girl->clothItems)
                    if (r) r->color = Color::White();
            magnetEvent = false;
            starEvent = false;
            if (girl) {
                girl->invincibility = false;
                if (GameObject* eff = girl->starEff.Get()) eff->SetActive(false);
                girl->DashEnd();
            }
            co_return;
        }
    }
}

}  // namespace rb
