// UIManager: the info box, the dialogue line, the review prompt, the exit prompt and the
// infinite challenge's lobby side.
#include <spdlog/spdlog.h>

#include "core/DestroySelf.h"
#include "core/ObjectPooler.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "core/SceneNames.h"
#include "economy/GoldManager.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

// =============================================================================================
// info box

void UIManager::InfoScreenTextSet(const std::string& t) {
    SetShown(infoScreen, true);
    if (Text* text = infoText.Get()) text->text = t;
    if (infoing) second = true;
    StartRoutine(InfoRoutine());
}

Routine UIManager::InfoRoutine() {
    if (infoing) co_return;  // the running one closes the box
    infoing = true;
    co_await WaitForSeconds(def.infoSeconds);
    if (second) {
        co_await WaitForSeconds(def.infoSeconds);
        second = false;
    }
    SetShown(infoScreen, false);
    infoing = false;
}

// =============================================================================================
// dialogue line

void UIManager::DialogueInfoScreenSet(const std::string& tex) {
    GameObject* box = dialogueInfoScreen.Get();
    ObjectPooler* pool = infoTextObj.Get();
    if (!box || !pool) return;
    box->SetActive(true);
    if (GameObject* last = currentdialoqueInfoTextObj.Get())
        if (auto* t = last->GetComponent<Text>())
            t->color = Color{182 / 255.f, 182 / 255.f, 182 / 255.f, 1};
    GameObject* line = pool->GetPooledObject();
    if (!line) return;
    currentdialoqueInfoTextObj = line->ref();
    line->transform().SetParent(&box->transform(), false);
    line->transform().SetAsLastSibling();
    line->transform().localScale = {1, 1, 1};
    line->SetActive(true);
    if (auto* t = line->GetComponent<Text>()) {
        t->text = tex;
        t->color = Color::White();
    }
    if (auto* timer = line->GetComponent<DestroySelf>()) timer->DestroyWaitSec(def.dialogueLife);
    // The newest line at the box's origin, the older ones stacked above it.
    float y = 0;
    const auto& lines = box->transform().children();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        GameObject& l = (*it)->gameObject();
        if (!l.activeSelf()) continue;
        l.transform().localPosition = {0, y, 0};
        y += def.dialogueLineStep;
    }
    StartRoutine(DialogueHide());
}

Routine UIManager::DialogueHide() {
    co_await WaitForSeconds(def.dialogueLife + 0.01f);
    GameObject* newest = currentdialoqueInfoTextObj.Get();
    if (!newest || !newest->activeSelf()) SetShown(dialogueInfoScreen, false);
}

// =============================================================================================
// review and exit

void UIManager::ReveiwScreenOn() {
    SetShown(reviewScreen, true);
    SetShown(reviewButton, false);
}

void UIManager::ReeviewScreenOff() {
    SetShown(reviewButton, true);
    SetShown(reviewScreen, false);
}

void UIManager::ReviewGo() {
    if (def.storeUrl.empty())
        spdlog::info("LOBBY: no store page is set; the review prompt closes");
    else if (!Platform::OpenURL(def.storeUrl))
        spdlog::warn("LOBBY: the store page did not open");
    reviewCount = 10;
    Saved::Set(SaveKeys::ReviewCount, 10);
    SetShown(reviewScreen, false);
}

void UIManager::ExitOn() {
    Platform::Quit();
}

// =============================================================================================
// infinite challenge

void UIManager::InfiniteModeSetUp() {
    infLevel = Saved::Int(SaveKeys::InfiniteModeLevel);
    if (infLevel <= 0) {
        // 0 is a first visit; a negative level can only be a damaged save: both start at 1.
        infLevel = 1;
        Saved::Set(SaveKeys::InfiniteModeLevel, 1);
    }
    if (Text* t = infiniteModeLevelText.Get())
        t->text = TranslationManager::ReplacePlaceholder(System(1), std::to_string(infLevel));
    infiniteModeRwString = InfiniteGoldText(infLevel);
    if (Text* t = infiniteModegoldText.Get()) t->text = infiniteModeRwString;
}

std::string UIManager::InfiniteGoldText(int level) {
    return GoldManager::instance ? GoldManager::instance->InfintieGoldSet(level) : std::string();
}

void UIManager::InfiniteModeScreenOff() {
    SetShown(infiniteModeScreen, false);
    SetShown(infiniteModeRwScreen, false);
}

void UIManager::InfiniteMode() {
    if (Gems() < 10) {
        InfoScreenTextSet(System(13));
        return;
    }
    SetShown(infiniteModeScreen, false);
    if (GoldManager::instance) GoldManager::instance->SubSapphire(10);
    Saved::Set(SaveKeys::InfiniteModeOn, 1);
    SceneManager::LoadScene(SceneNames::Game);
}

void UIManager::InfiniteModeRwScreen() {
    ScreenSound();
    if (infLevel >= 5)
        SetShown(infiniteModeRwScreen, true);
    else
        InfoScreenTextSet(TranslationManager::ReplacePlaceholder(System(22), "5"));
}

void UIManager::InfiniteModeRWScreenOff() {
    SetShown(infiniteModeRwScreen, false);
}

void UIManager::InfiniteModeReward() {
    SetShown(infiniteModeScreen, false);
    SetShown(infiniteModeRwScreen, false);
    StartRoutine(InfiniteRewardRoutine());
}

Routine UIManager::InfiniteRewardRoutine() {
    InfoScreenTextSet(System(21));
    if (GoldManager* g = GoldManager::instance) g->AddGold(g->infintieGoldRW);
    infiniteModeRwString = InfiniteGoldText(infLevel);
    Saved::Set(SaveKeys::InfiniteModeLevel, 1);
    infLevel = 1;
    if (Text* t = infiniteModegoldText.Get()) t->text = InfiniteGoldText(1);
    if (Text* t = infiniteModeLevelText.Get())
        t->text = TranslationManager::ReplacePlaceholder(System(1), "1");
    co_await WaitForSeconds(0.5);
    InfoScreenTextSet(TranslationManager::ReplacePlaceholder(System(12), infiniteModeRwString));
}

}  // namespace rb
