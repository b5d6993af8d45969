#include "run/InputMgr.h"

#include "core/SceneSingleton.h"

#include "engine/ui/EventSystem.h"
#include "run/PlayerController.h"

namespace rb {

using namespace eng;

InputMgr* InputMgr::instance = nullptr;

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

}  // namespace rb
