/*
 * Awake claims the static pointer and OnDestroy gives it up, both through the scene-singleton
 * helpers.
 */
#include "core/EffectObjPool.h"

#include "core/SceneSingleton.h"

namespace rb {

using namespace eng;

EffectObjPool* EffectObjPool::instance = nullptr;

void EffectObjPool::Awake() {
    ClaimInstance(instance, *this);
}

void EffectObjPool::OnDestroy() {
    ReleaseInstance(instance, *this);
}

}  // namespace rb
