#pragma once
// Small helpers the run bot's files share: what a player can see and press.
#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace rb::botparts {

/// On screen: active in the hierarchy and not being destroyed.
inline bool Shown(const eng::GameObject* obj) {
    return obj && obj->activeInHierarchy() && !obj->isPendingDestroy();
}

/// The button of `obj` when a click would reach it: shown, enabled and interactable.
inline eng::Button* PressableButton(eng::GameObject* obj) {
    if (!Shown(obj)) return nullptr;
    eng::Button* b = obj->GetComponent<eng::Button>();
    return b && b->enabled() && b->interactable ? b : nullptr;
}

}  // namespace rb::botparts
