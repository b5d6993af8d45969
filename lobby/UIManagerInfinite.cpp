// UIManager: the infinite challenge's lobby side. The mode's screen behind its 2-5 gate shows the
// level and its accumulated reward; entering costs 10 gems and starts an infinite run; the
// claim, from level 5 and after a confirmation, pays the reward and puts the level back to 1.
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "core/SceneNames.h"
#include "economy/GoldManager.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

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
    if (Gems() < kInfiniteEntryGems) {
        InfoScreenTextSet(System(13));
        return;
    }
    SetShown(infiniteModeScreen, false);
    if (GoldManager::instance) GoldManager::instance->SubSapphire(kInfiniteEntryGems);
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
