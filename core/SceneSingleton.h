#pragma once
// The rule of the game's scene managers: the first live one publishes itself as `instance`; one
// made while that one lives destroys its own object and stays out of the way. An instance whose
// object is already being destroyed (the old scene's) no longer counts.
#include "engine/Engine.h"

namespace rb {

/// Call from Awake. Returns true when `self` became `instance`, false when it removes itself.
template <class T>
bool ClaimInstance(T*& instance, T& self) {
    if (instance && instance != &self && !instance->gameObject().isPendingDestroy()) {
        eng::Destroy(&self.gameObject());
        return false;
    }
    instance = &self;
    return true;
}

/// Call from OnDestroy: clears `instance` when it still points at `self`.
template <class T>
void ReleaseInstance(T*& instance, T& self) {
    if (instance == &self) instance = nullptr;
}

}  // namespace rb
