// UIManager: the info box, the dialogue line, the review prompt and the exit prompt.
#include <spdlog/spdlog.h>

#include "core/DestroySelf.h"
#include "core/ObjectPooler.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"

namespace rb {

using namespace eng;

// =============================================================================================
// info box

void UIManager::InfoScreenTextSet(const std::string& t) {
    SetShown(infoScreen, true);
    if (Text* text = infoText.Get()) text->text = t;
    // Tested before the routine starts, since InfoRoutine sets infoing itself and a first message
    // could then pass for a second one.
    if (infoing) second = true;
    StartRoutine(InfoRoutine());
}

Routine UIManager::InfoRoutine() {
    if (infoing) co_return;  // the running one closes the box
    infoing = true;
    co_await WaitForSeconds(def.infoSeconds);
    // However many messages came during the first wait, the box stays for one more: with
    // infoSeconds at 2, messages at 0 s and 1.5 s close it at 4 s. The flag drops after that wait,
    // so a message arriving within it changes the text but adds no time.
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
    // The previous line turns grey before the pool is asked, so if the pool hands back that same
    // object it still ends up white below.
    if (GameObject* last = currentdialoqueInfoTextObj.Get())
        if (auto* t = last->GetComponent<Text>())
            t->color = Color{182 / 255.f, 182 / 255.f, 182 / 255.f, 1};
    GameObject* line = pool->GetPooledObject();
    if (!line) return;
    currentdialoqueInfoTextObj = line->ref();
    line->transform().SetParent(&box->transform(), false);
    // Sibling order stands for age: the stacking loop below walks the children backwards and
    // relies on the newest being last.
    line->transform().SetAsLastSibling();
    line->transform().SetLocalScale({1, 1, 1});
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
        // Inactive lines take no slot: with a step of 30, the newest line is at 0 and the next
        // active ones at 30 and 60.
        if (!l.activeSelf()) continue;
        l.transform().SetLocalPosition({0, y, 0});
        y += def.dialogueLineStep;
    }
    StartRoutine(DialogueHide());
}

Routine UIManager::DialogueHide() {
    // The extra 0.01 s lets the line's own timer, set to dialogueLife, run out first. If a newer
    // line is active by then, the box stays and the DialogueHide started with that line checks
    // again.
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
    // Stored whether or not a page opened. The review button stays hidden on this path;
    // ReeviewScreenOff is what shows it again.
    reviewCount = 10;
    Saved::Set(SaveKeys::ReviewCount, 10);
    SetShown(reviewScreen, false);
}

void UIManager::ExitOn() {
    Platform::Quit();
}

}  // namespace rb
