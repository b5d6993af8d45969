#pragma once
// The engine layer's main header: the world of objects and the frame.
//
// Lifecycle of a component (each hook only while its object is active in the hierarchy):
//   Awake        once, when the object is first active (deferred to the end of a scene build)
//   OnEnable     each time object and component become active and enabled
//   Start        once, before its first FixedUpdate or Update
//   FixedUpdate  each fixed step; Update and LateUpdate each frame
//   OnDisable    when object or component stops being active and enabled (also before destroy)
//   OnDestroy    when the object is destroyed, if Awake ran
// Within one scene, components are awoken, started and updated in the order they were added.
//
// One frame, in order:
//   1. time advances (deltaTime = real frame time x timeScale, capped at maximumDeltaTime)
//   2. input events: pointer and keys, then UI / world pointer handlers (modules' OnInput)
//   3. pending Start calls
//   4. fixed steps, while the scaled-time accumulator holds 0.02 s: every FixedUpdate, one physics
//      step, then the trigger-enter callbacks of that step
//   5. pending Start calls, then every Update
//   6. routines whose wait is over, and those waiting one frame; then animators advance and fire
//      their events (so LateUpdate sees, and may override, this frame's pose)
//   7. every LateUpdate
//   8. render
//   9. routines waiting for the end of the frame
//  10. deferred destroys
//  11. pending scene load
// With timeScale 0 there are no fixed steps, deltaTime is 0 and game-time waits stand still.
// Fixed steps always catch up with the frame's scaled time (which the cap keeps bounded).
//
// During a scene build, Awake and OnEnable of components not yet awoken wait until the whole scene
// is built; everything else (OnDisable, routines ending, OnEnable of awoken components such as
// persistent ones) happens at once. A load asked for while a scene is unloaded or built (from a
// builder, or an OnDestroy of the scene being left) is carried out at the end of the next frame.
// Destroying an object also destroys whatever its destroy hooks create under it or move out of it.
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace eng {

class Engine {
public:
    Engine();   ///< becomes the current engine
    ~Engine();  ///< destroys every object (OnDisable/OnDestroy run)
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The live engine; there is one at a time.
    static Engine& Current();
    static bool HasCurrent();

    // --- the frame ---
    /// Runs one frame of `realSeconds` real time (the documented order above).
    void Frame(double realSeconds);

    // --- objects ---
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    void Destroy(GameObject* obj);
    /// Marks a root object (and so its subtree) as surviving scene loads.
    void DontDestroyOnLoad(GameObject* obj);
    const std::vector<GameObject*>& roots() const { return roots_; }
    GameObject* Find(const std::string& name) const;  ///< first active object with that name
    size_t objectCount() const;

    // --- scenes ---
    void RegisterScene(const std::string& name, SceneBuilder builder);
    void LoadScene(const std::string& name);  ///< deferred to the end of the frame
    /// Immediate; only outside a frame and outside a load (else deferred as LoadScene, with an
    /// error).
    void LoadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    bool IsSceneRegistered(const std::string& name) const { return builders_.count(name) != 0; }
    bool isBuildingScene() const { return building_ > 0; }

    // --- services ---
    TimeState& time() { return time_; }
    Input& input() { return input_; }
    RoutineScheduler& routines() { return routines_; }
    /// The module of type T, made on first use.
    template <class T>
    T& Module() {
        auto it = modules_.find(std::type_index(typeid(T)));
        if (it != modules_.end()) return static_cast<T&>(*it->second);
        auto m = std::make_unique<T>();
        T& ref = *m;
        moduleOrder_.push_back(m.get());
        modules_.emplace(std::type_index(typeid(T)), std::move(m));
        return ref;
    }
    template <class T>
    T* FindModule() {
        auto it = modules_.find(std::type_index(typeid(T)));
        return it == modules_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    /// Reports focus loss/regain to every OnApplicationPause.
    void ApplicationPause(bool paused);
    /// Set when a component asked the application to quit.
    bool quitRequested = false;
    /// Watches or drives every frame from outside the game (a replay's recorder or player).
    class FrameTap {
    public:
        virtual ~FrameTap() = default;
        /// At the start of a frame, before its input is read: may read or replace the frame's
        /// real time and the queued input.
        virtual void BeforeFrame(Engine& engine, double& realSeconds) = 0;
        /// At the very end of a frame, after a pending scene load.
        virtual void AfterFrame(Engine& engine) = 0;
        /// A focus change from the host; false keeps it from the game (a replay plays its own).
        virtual bool OnPause(bool paused) = 0;
    };
    FrameTap* frameTap = nullptr;  ///< not owned; cleared by its owner before it goes
    /// Called (after the log line) with an exception that escaped a component's hook; the app
    /// uses it to tell the player about a save that failed.
    std::function<void(const std::exception&)> onHookError;

    /// Every component in the order it was added; destroyed ones leave at the end of the destroy.
    const std::vector<Component*>& components() const { return components_; }

    // --- internal: used by GameObject and Component ---
    void Register(Component* c);
    // The live lists: components whose OnEnable was delivered and OnDisable not yet (active and
    // enabled), in the order they were added, one list per per-frame hook their class declares,
    // and the live ones still waiting for their Start. The frame's passes walk these instead of
    // every component, so inactive pooled objects and components without the hook cost nothing.
    void MarkLive(Component& c);
    void MarkNotLive(Component& c);
    void Activate(Component& c);    // Awake (once) and OnEnable as rules allow
    void Deactivate(Component& c);  // OnDisable and routine end
    /// Calls a hook, logging an exception with the component's name instead of unwinding.
    template <class F>
    void Call(Component& c, const char* hook, F&& f);
    void ReportError(const std::exception& e);  ///< hands an escaped exception to onHookError

private:
    friend class GameObject;
    void RunPendingStarts();
    void RunDestroys();
    void DestroyBatch(const std::vector<GameObject*>& batch);
    void CollectDoomed(GameObject* root, std::vector<GameObject*>& doomed);
    void RunDestroyHooks(const std::vector<GameObject*>& doomed, size_t from, size_t to);
    void Compact();
    void AwakeNewScene();
    void LogHookError(Component& c, const char* hook, const char* what);
    bool loadBlocked() const { return inFrame_ || building_ > 0 || unloading_; }

    TimeState time_;
    Input input_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;  // scene roots in sibling order
    std::vector<Component*> components_;
    // See MarkLive; each sorted by Component::order_.
    std::vector<Component*> liveFixedUpdate_;
    std::vector<Component*> liveUpdate_;
    std::vector<Component*> liveLateUpdate_;
    std::vector<Component*> pendingStarts_;  // unsorted; Component::startQueued_ marks members
    std::vector<Component*> startPass_;      // the pending Starts as a pass began
    std::vector<Component*> pass_;           // a list as a pass began (reused, no allocation)
    uint64_t nextOrder_ = 0;
    /// Copies `list` into pass_ for one pass: components switched on or off by the pass itself
    /// do not shift its walk (each is checked again before its hook).
    const std::vector<Component*>& PassList(const std::vector<Component*>& list);
    static void InsertInOrder(std::vector<Component*>& list, Component& c);
    static void EraseInOrder(std::vector<Component*>& list, Component& c);
    /// Drops the components that left the live lists during a destroy batch (one pass each).
    void SweepNotLive();
    bool batchUnlink_ = false;  // inside a destroy batch: MarkNotLive leaves the sweep to its end
    bool sweepNeeded_ = false;
    std::vector<GameObject*> destroyQueue_;
    // A destroy's working lists, kept so that a frame's destroys allocate nothing.
    std::vector<GameObject*> destroyBatch_;
    std::vector<GameObject*> doomed_;
    std::vector<Transform*> parents_;
    std::vector<Transform*> collectStack_;
    std::vector<Transform*> activationKids_;  // GameObject::PropagateActivation's shared stack
    std::map<std::string, SceneBuilder> builders_;
    std::string activeScene_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    int building_ = 0;
    bool inFrame_ = false;
    bool unloading_ = false;
    bool compactNeeded_ = false;
    std::map<std::type_index, std::unique_ptr<EngineModule>> modules_;
    std::vector<EngineModule*> moduleOrder_;
};

template <class F>
void Engine::Call(Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogHookError(c, hook, e.what());
        ReportError(e);
    } catch (...) {
        LogHookError(c, hook, "unknown exception");
    }
}

// --- free functions in the spirit of the scripting API ---
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Transform* parent = nullptr);
void Destroy(GameObject* obj);
void DontDestroyOnLoad(GameObject* obj);

/// First component of type T on an active object, in the order components were added.
template <class T>
T* FindObjectOfType() {
    for (Component* c : Engine::Current().components())
        if (c && c->gameObject().activeInHierarchy() && !c->gameObject().isPendingDestroy())
            if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

}  // namespace eng
