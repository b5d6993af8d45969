/*
 * Carries out the parts of a component that need its object or the engine: the enabled switch,
 * routines and the class name for logs. gameObject_ is null until the object attaches the
 * component, so transform() and the routine methods must not be used in a constructor. SetEnabled
 * and isActiveAndEnabled check for that case themselves.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Engine.h"

namespace eng {

Component::Component() : alive_(std::make_shared<const char>(0)) {}
Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

const char* Component::TypeName() const {
    // Worked out once, then cached. typeid gives the most derived class only after construction
    // has finished.
    if (typeName_.empty()) {
        int status = 0;
        const char* mangled = typeid(*this).name();
        std::unique_ptr<char, void (*)(void*)> out(
            abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
        typeName_ = (status == 0 && out) ? out.get() : mangled;
    }
    return typeName_.c_str();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    Engine& e = gameObject_->engine();
    if (on) {
        // Inside a scene build a component never awoken waits for the end of the build.
        if (!e.isBuildingScene() || awoken_) e.Activate(*this);
    } else if (enabledCalled_) {
        // Cleared before the hook runs, so a nested switch-off inside OnDisable does not deliver
        // it a second time.
        enabledCalled_ = false;
        e.MarkNotLive(*this);
        e.Call(*this, "OnDisable", [&] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_->activeInHierarchy()) {
        // A routine belongs to an active object: on an inactive one it cannot start.
        return {};
    }
    return gameObject_->engine().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    gameObject_->engine().routines().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    gameObject_->engine().routines().StopAll(*this);
}

}  // namespace eng
