#pragma once
// Component: behaviour attached to a GameObject. The engine calls the hooks below only while the
// object is active in the hierarchy (Awake: once the object is first active; the others also need
// the component to be enabled). The whole order is written in engine/Engine.h.
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;
class RoutineScheduler;
namespace detail {
struct RoutineEntry;
}

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // --- lifecycle hooks ---
    virtual void Awake() {}        ///< once, when the object is first active
    virtual void OnEnable() {}     ///< each time it becomes active and enabled
    virtual void Start() {}        ///< once, before the first Update/FixedUpdate
    virtual void Update() {}       ///< every frame
    virtual void FixedUpdate() {}  ///< every fixed step of 0.02 s game time
    virtual void LateUpdate() {}   ///< every frame, after routines
    virtual void OnTriggerEnter2D(Collider2D& other) {}  ///< a trigger contact began
    virtual void OnDisable() {}                          ///< it stops being active and enabled
    virtual void OnDestroy() {}                          ///< the object is destroyed (after Awake)
    virtual void OnApplicationPause(bool paused) {}      ///< the application lost or regained focus

    // --- identity ---
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    /// Class name for logs (demangled).
    const char* TypeName() const;
    /// A checked handle to this component.
    template <class T = Component>
    Ref<T> ref() {
        return Ref<T>(static_cast<T*>(this), alive_);
    }
    const AliveToken& aliveToken() const { return alive_; }

    // --- enabled flag ---
    bool enabled() const { return enabled_; }
    /// Turning a component off calls OnDisable, on again OnEnable (when its object is active).
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // --- routines ---
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);  ///< also clears the handle
    void StopAllRoutines();

    // --- convenience ---
    template <class T>
    T* GetComponent() const;

    // --- per-frame hooks a class overrides (the engine's passes skip the others) ---
    enum Hooks : uint8_t {
        kHookStart = 1u << 0,
        kHookFixedUpdate = 1u << 1,
        kHookUpdate = 1u << 2,
        kHookLateUpdate = 1u << 3,
        kHookAll = 0x0F,
    };
    /// The hooks that T (or a class between T and Component) declares; a hook that cannot be
    /// told (not accessible from here) counts as declared.
    template <class T>
    static constexpr uint8_t HooksOf();
    uint8_t hooks() const { return hooks_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    GameObject* gameObject_ = nullptr;
    AliveToken alive_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
    bool live_ = false;           // in the engine's live list (Engine::MarkLive)
    uint64_t order_ = 0;          // when it was added: the engine's hook order
    int routineCount_ = 0;        // routines of this component not yet finished (scheduler's)
    detail::RoutineEntry* routines_ = nullptr;  // the scheduler's list of them, newest first
    uint8_t hooks_ = kHookAll;                  // set by GameObject::AddComponent from the class
    bool startQueued_ = false;                  // in the engine's list of pending Starts
    mutable std::string typeName_;
};

namespace detail {
// True when T's member `hook` is still Component's own (T declares no override of it).
#define ENG_INHERITS_HOOK(hook)                                             \
    template <class T>                                                      \
    constexpr bool Inherits##hook = requires {                              \
        requires std::is_same_v<decltype(&T::hook), void (Component::*)()>; \
    };
ENG_INHERITS_HOOK(Start)
ENG_INHERITS_HOOK(FixedUpdate)
ENG_INHERITS_HOOK(Update)
ENG_INHERITS_HOOK(LateUpdate)
#undef ENG_INHERITS_HOOK
}  // namespace detail

template <class T>
constexpr uint8_t Component::HooksOf() {
    uint8_t m = 0;
    if (!detail::InheritsStart<T>) m |= kHookStart;
    if (!detail::InheritsFixedUpdate<T>) m |= kHookFixedUpdate;
    if (!detail::InheritsUpdate<T>) m |= kHookUpdate;
    if (!detail::InheritsLateUpdate<T>) m |= kHookLateUpdate;
    return m;
}

}  // namespace eng
