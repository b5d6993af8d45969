/*
 * Enrols an enabled mask in the UI world; disabling removes it without creating a missing world.
 */
#include "engine/ui/RectMask.h"

#include "engine/Engine.h"
#include "engine/ui/UIWorld.h"

namespace eng {

void RectMask::OnEnable() {
    UIWorld::Get().AddMask(this);
}

void RectMask::OnDisable() {
    if (Engine::HasCurrent())
        if (UIWorld* w = Engine::Current().FindModule<UIWorld>()) w->RemoveMask(this);
}

}  // namespace eng
