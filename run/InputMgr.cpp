#include "run/InputMgr.h"

#include "engine/ui/EventSystem.h"
#include "run/PlayerController.h"

namespace rb {

using namespace eng;

InputMgr* InputMgr::instance = nullptr;

void InputMgr::Awake() {
    if (instance && instance != this && !instance->gameObject().isPendingDestroy()) {
        duplicate_ = true;
        Destroy(&gameObject());
        return;
    }
    instance = this;
}

void InputMgr::Update() {
    if (duplicate_) return;
    if (!Input::GetMouseButtonDown(0) || EventSystem::IsPointerOverUI()) return;
    if (PlayerController* p = player.Get()) p->Jump();
}

void InputMgr::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace rb
