#include "core/EffectObjPool.h"

namespace rb {

using namespace eng;

EffectObjPool* EffectObjPool::instance = nullptr;

void EffectObjPool::Awake() {
    if (instance && instance != this && !instance->gameObject().isPendingDestroy()) {
        Destroy(&gameObject());
        return;
    }
    instance = this;
}

void EffectObjPool::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace rb
