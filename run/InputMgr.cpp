#include "run/InputMgr.h"

#include <vector>

#include "core/DestroySelf.h"
#include "core/ObjectPooler.h"
#include "core/SceneSingleton.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "run/PlayerController.h"

namespace rb {

using namespace eng;

InputMgr* InputMgr::instance = nullptr;

namespace {
constexpr float kLineLife = 2.5f;   // seconds a message line shows
constexpr double kBoxCheck = 2.51;  // seconds until the box checks its newest line
constexpr Color kOlderLine = Color::Rgb(182, 182, 182);
}  // namespace

void InputMgr::Awake() {
    duplicate_ = !ClaimInstance(instance, *this);
}

void InputMgr::Update() {
    if (duplicate_) return;
    if (!Input::GetMouseButtonDown(0) || EventSystem::IsPointerOverUI()) return;
    if (PlayerController* p = player.Get()) p->Jump();
}

void InputMgr::OnDestroy() {
    ReleaseInstance(instance, *this);
}

void InputMgr::DialogueInfoScreenSet(const std::string& tex) {
    GameObject* box = dialogueInfoScreen.Get();
    if (!box || !infoTextObj) return;
    box->SetActive(true);
    if (GameObject* older = currentdialoqueInfoTextObj.Get())
        if (auto* t = older->GetComponentInChildren<Text>(true)) t->color = kOlderLine;

    GameObject* line = infoTextObj->GetPooledObject();
    if (!line) return;
    currentdialoqueInfoTextObj = line->ref();
    line->SetActive(true);
    line->transform().SetParent(&box->transform(), false);
    line->transform().localScale = {1, 1, 1};
    line->transform().localPosition.z = 0;
    if (auto* t = line->GetComponentInChildren<Text>(true)) {
        t->text = tex;
        t->color = Color::White();
    }
    if (auto* self = line->GetComponent<DestroySelf>()) self->DestroyWaitSec(kLineLife);
    // Lines stack downwards in the order they came, the newest at the bottom.
    std::vector<Transform*> shown;
    for (Transform* child : box->transform().children())
        if (child->gameObject().activeSelf()) shown.push_back(child);
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->localPosition.y = infoLineHeight * static_cast<float>(shown.size() - 1 - i);
    StartRoutine(HideInfoBoxCo());
}

Routine InputMgr::HideInfoBoxCo() {
    co_await WaitForSeconds(kBoxCheck);
    GameObject* newest = currentdialoqueInfoTextObj.Get();
    if (!newest || !newest->activeSelf())
        if (GameObject* box = dialogueInfoScreen.Get()) box->SetActive(false);
}

}  // namespace rb
