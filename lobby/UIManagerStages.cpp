// UIManager: the stage bar of the map on display and the start of a run.
#include "core/Saturating.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "core/SceneNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"
#include "stage/BGController.h"

namespace rb {

using namespace eng;

int UIManager::DisplayedMap() const {
    // Without a BGController the map at mapLevel counts as the one on display, so callers take
    // their current-map branch.
    return BGController::instance ? BGController::instance->currentBgNum : mapLevel;
}

void UIManager::StageBarSet() {
    const int shown = DisplayedMap();
    // An arrow with no map beyond it looks and is unavailable.
    auto arrow = [](const Ref<GameObject>& obj, bool available) {
        if (GameObject* o = obj.Get())
            if (auto* b = o->GetComponent<Button>()) b->interactable = available;
    };
    arrow(mapLeft, shown > 0);
    arrow(mapRight, shown < mapLevel);
    if (shown > mapLevel) return;  // never shown; nothing changes
    const bool current = shown == mapLevel;
    // Indexes count from 0 and stages from 1: with stageLevelMax 3, the light is on at index 2
    // (stage 3) and the icons show from index 3 (stage 4) on. An earlier map shows neither.
    for (size_t i = 0; i < stageBarIcon.size(); ++i)
        SetShown(stageBarIcon[i], current && static_cast<int>(i) >= stageLevelMax);
    for (size_t i = 0; i < stageBarLight.size(); ++i)
        SetShown(stageBarLight[i], current && static_cast<int>(i) == stageLevelMax - 1);
    StagePageSet();
}

void UIManager::StagePageSet() {
    const int shown = DisplayedMap();
    if (shown > mapLevel) return;
    const bool current = shown == mapLevel;
    if (GameObject* strip = stageTran.Get()) {
        const Vector3 p = strip->transform().localPosition();
        strip->transform().SetLocalPosition(
            {current ? static_cast<float>(stageLevelMax - 1) * def.stageStep : 0.f, p.y, 0});
    }
    for (size_t i = 0; i < stageBarSapphireText.size(); ++i) {
        Text* label = stageBarSapphireText[i].Get();
        if (!label) continue;
        if (current) label->text = "10";
        // The label's parent is switched, not the label. The range starts one before that of the
        // icons: with stageLevelMax 3 it begins at index 2, so the lit stage has its frame too.
        if (Transform* frame = label->transform().parent())
            frame->gameObject().SetActive(current && static_cast<int>(i) >= stageLevelMax - 1);
    }
}

void UIManager::GameStart(int stage) {
    // InfiniteMode leaves this flag at 1 in the save, so a stage run has to clear it before the
    // scene loads.
    Saved::Set(SaveKeys::InfiniteModeOn, 0);
    const int shown = DisplayedMap();
    // With mapLevel 4 and stageLevelMax 3, map 4 allows stages 1 to 3, map 2 any stage from 1 up,
    // and map 5 none.
    const bool may = (shown == mapLevel && stage <= stageLevelMax) || shown < mapLevel;
    if (may && stage >= 1) {
        Saved::Set(SaveKeys::StageLevel, stage);
        stageLevel = stage;
        SceneManager::LoadScene(SceneNames::Game);
    }
    ScreenSound();
}

void UIManager::MapUp() {
    // The saved value alone rises here; mapLevel in memory keeps its number.
    Saved::Set(SaveKeys::MapLevel, SaturatingIncrement(mapLevel));
}

}  // namespace rb
