#include "engine/Engine.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>

namespace eng {

namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine() {
    assert(!g_current && "one engine at a time");
    g_current = this;
    routines_.onError = [this](const std::exception& e) { ReportError(e); };
}

Engine::~Engine() {
    // Objects go first, while every module still exists for their OnDestroy. Destroy hooks may
    // spawn new roots (an effect left behind): those go in a further pass.
    for (int pass = 0; pass < 8 && !roots_.empty(); ++pass) {
        std::vector<GameObject*> all(roots_.begin(), roots_.end());
        for (GameObject* r : all) Destroy(r);
        RunDestroys();
    }
    if (!roots_.empty()) spdlog::error("ENGINE: destroy hooks kept creating objects at shutdown");
    routines_.Clear();
    // Modules in reverse order of creation; a module's destructor may still look others up.
    while (!moduleOrder_.empty()) {
        EngineModule* m = moduleOrder_.back();
        moduleOrder_.pop_back();
        auto found = std::find_if(modules_.begin(), modules_.end(),
                                  [&](auto& kv) { return kv.second.get() == m; });
        if (found == modules_.end()) continue;
        std::unique_ptr<EngineModule> dying = std::move(found->second);
        modules_.erase(found);
        dying.reset();
    }
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
    assert(g_current && "no engine");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Objects

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    if (parent) {
        // Straight under the parent: a new object has no components whose activity could change.
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
        raw->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    } else {
        roots_.push_back(raw);
    }
    return raw;
}

size_t Engine::objectCount() const {
    return objects_.size();
}

GameObject* Engine::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->pendingDestroy_ && o->name == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

void Engine::Destroy(GameObject* obj) {
    if (!obj || obj->pendingDestroy_) return;
    obj->pendingDestroy_ = true;
    destroyQueue_.push_back(obj);
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
    Transform* t = &obj->transform();
    while (t->parent()) t = t->parent();
    t->gameObject().persistent_ = true;
}

void Engine::Register(Component* c) {
    c->order_ = nextOrder_++;
    components_.push_back(c);
    // The live lists hold at most every component made: their room grows here, with the scene,
    // not in the frame that enables one.
    if (liveUpdate_.capacity() < components_.size())
        for (auto* list : {&liveFixedUpdate_, &liveUpdate_, &liveLateUpdate_, &pass_})
            list->reserve(components_.capacity());
}

void Engine::MarkLive(Component& c) {
    if (c.live_) return;
    c.live_ = true;
    if (c.hooks_ & Component::kHookFixedUpdate) InsertInOrder(liveFixedUpdate_, c);
    if (c.hooks_ & Component::kHookUpdate) InsertInOrder(liveUpdate_, c);
    if (c.hooks_ & Component::kHookLateUpdate) InsertInOrder(liveLateUpdate_, c);
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.push_back(&c);
    }
}

void Engine::MarkNotLive(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    if (batchUnlink_) {
        // A destroy batch sweeps the lists once at its end (SweepNotLive) instead of one erase
        // per component, which made a scene unload quadratic.
        sweepNeeded_ = true;
        c.startQueued_ = false;
        return;
    }
    if (c.hooks_ & Component::kHookFixedUpdate) EraseInOrder(liveFixedUpdate_, c);
    if (c.hooks_ & Component::kHookUpdate) EraseInOrder(liveUpdate_, c);
    if (c.hooks_ & Component::kHookLateUpdate) EraseInOrder(liveLateUpdate_, c);
    if (c.startQueued_) {
        c.startQueued_ = false;
        std::erase(pendingStarts_, &c);
    }
}

void Engine::InsertInOrder(std::vector<Component*>& list, Component& c) {
    auto at =
        std::lower_bound(list.begin(), list.end(), c.order_,
                         [](const Component* a, uint64_t order) { return a->order_ < order; });
    // Still there when it left during a destroy batch that has not swept yet.
    if (at != list.end() && *at == &c) return;
    list.insert(at, &c);
}

void Engine::SweepNotLive() {
    if (!sweepNeeded_) return;
    sweepNeeded_ = false;
    const auto gone = [](const Component* c) { return !c->live_; };
    std::erase_if(liveFixedUpdate_, gone);
    std::erase_if(liveUpdate_, gone);
    std::erase_if(liveLateUpdate_, gone);
    // A component that left and came back within the batch may be queued twice: harmless, the
    // start pass skips what has started.
    std::erase_if(pendingStarts_, [](const Component* c) { return !c->live_ || !c->startQueued_; });
}

void Engine::EraseInOrder(std::vector<Component*>& list, Component& c) {
    auto at =
        std::lower_bound(list.begin(), list.end(), c.order_,
                         [](const Component* a, uint64_t order) { return a->order_ < order; });
    if (at != list.end() && *at == &c) list.erase(at);
}

const std::vector<Component*>& Engine::PassList(const std::vector<Component*>& list) {
    // Room ahead of the lists: a scene that grows by a few components a frame copies without
    // allocating each time it passes its last size.
    if (pass_.capacity() < list.size()) pass_.reserve(std::max<size_t>(1024, list.size() * 2));
    pass_.assign(list.begin(), list.end());
    return pass_;
}

void Engine::Activate(Component& c) {
    GameObject& go = c.gameObject();
    // A hook earlier in the same activation may have switched the object off again.
    if (go.dying_ || !go.activeInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        Call(c, "Awake", [&] { c.Awake(); });
    }
    if (c.enabled_ && !c.enabledCalled_ && go.activeInHierarchy()) {
        c.enabledCalled_ = true;
        MarkLive(c);
        Call(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

void Engine::Deactivate(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        MarkNotLive(c);
        Call(c, "OnDisable", [&] { c.OnDisable(); });
    }
    routines_.StopAll(c);
}

void Engine::LogHookError(Component& c, const char* hook, const char* what) {
    spdlog::error("ENGINE: {}::{} on '{}' failed: {}", c.TypeName(), hook, c.gameObject().name,
                  what);
}

void Engine::ReportError(const std::exception& e) {
    if (onHookError) onHookError(e);
}

void Engine::RunDestroys() {
    // Destroying may queue more destroys (OnDestroy hooks); loop until quiet. Dead objects keep
    // their memory until Compact, so the raw pointers of the queue stay readable meanwhile.
    while (!destroyQueue_.empty()) {
        // The queue and the batch trade places, each keeping its room (nothing calls this from
        // inside a batch: the hooks only queue).
        std::vector<GameObject*>& batch = destroyBatch_;
        batch.swap(destroyQueue_);
        DestroyBatch(batch);
        batch.clear();
    }
    if (compactNeeded_) Compact();
}

void Engine::CollectDoomed(GameObject* root, std::vector<GameObject*>& doomed) {
    // Depth-first in sibling order: a parent's hooks run before its children's.
    std::vector<Transform*>& stack = collectStack_;
    stack.assign(1, &root->transform_);
    while (!stack.empty()) {
        GameObject& o = stack.back()->owner_;
        stack.pop_back();
        if (o.dying_ || !o.alive_) continue;
        o.dying_ = true;
        o.pendingDestroy_ = true;
        doomed.push_back(&o);
        const auto& kids = o.transform_.children_;
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
}

void Engine::RunDestroyHooks(const std::vector<GameObject*>& doomed, size_t from, size_t to) {
    // Index loops throughout: a hook may add components or objects.
    for (size_t i = from; i < to; ++i)
        for (size_t k = 0; k < doomed[i]->components_.size(); ++k)
            Deactivate(*doomed[i]->components_[k]);
    for (size_t i = from; i < to; ++i)
        for (size_t k = 0; k < doomed[i]->components_.size(); ++k) {
            Component* c = doomed[i]->components_[k].get();
            if (c->awoken_) Call(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    // OnDestroy may have started routines on the doomed.
    for (size_t i = from; i < to; ++i)
        for (size_t k = 0; k < doomed[i]->components_.size(); ++k)
            routines_.StopAll(*doomed[i]->components_[k]);
}

void Engine::DestroyBatch(const std::vector<GameObject*>& batch) {
    // Components leave the live lists in one sweep at the end, also when a hook throws past us.
    struct Sweep {
        Engine& e;
        bool outer;
        explicit Sweep(Engine& engine) : e(engine), outer(!engine.batchUnlink_) {
            e.batchUnlink_ = true;
        }
        ~Sweep() {
            if (!outer) return;
            e.batchUnlink_ = false;
            e.SweepNotLive();
        }
    } sweep{*this};
    // 1. Hooks of every object of the batch, one subtree after another.
    std::vector<GameObject*>& doomed = doomed_;
    doomed.clear();
    for (GameObject* obj : batch) {
        if (obj->dying_ || !obj->alive_) continue;  // already gone with its parent
        const size_t first = doomed.size();
        CollectDoomed(obj, doomed);
        RunDestroyHooks(doomed, first, doomed.size());
    }
    // 2. Objects the hooks made under (or moved into) a doomed object share its fate.
    while (true) {
        const size_t before = doomed.size();
        for (size_t i = 0; i < before; ++i)
            for (Transform* child : doomed[i]->transform_.children_)
                if (!child->owner_.dying_) CollectDoomed(&child->owner_, doomed);
        if (doomed.size() == before) break;
        RunDestroyHooks(doomed, before, doomed.size());
    }
    // 3. Unlink from the survivors: one pass over the roots and over each surviving parent's
    //    children, whatever the number of objects (a scene unload is one batch).
    bool rootsChanged = false;
    std::vector<Transform*>& parents = parents_;
    parents.clear();
    for (GameObject* o : doomed) {
        Transform* p = o->transform_.parent_;
        if (!p)
            rootsChanged = true;
        else if (!p->owner_.dying_)
            parents.push_back(p);
    }
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (Transform* p : parents)
        std::erase_if(p->children_, [](Transform* t) { return t->owner_.dying_; });
    if (rootsChanged) std::erase_if(roots_, [](GameObject* g) { return g->dying_; });
    // 4. Dead: handles empty now, memory freed by Compact.
    for (GameObject* o : doomed) {
        for (auto& c : o->components_) c->alive_.reset();
        o->alive_.reset();
    }
    if (!doomed.empty()) compactNeeded_ = true;
}

void Engine::Compact() {
    compactNeeded_ = false;
    std::erase_if(components_, [](Component* c) { return c == nullptr || c->alive_ == nullptr; });
    // Take the dead out of the list before freeing them, so their destructors see a tidy world.
    std::vector<std::unique_ptr<GameObject>> dead;
    size_t kept = 0;
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i]->alive_)
            dead.push_back(std::move(objects_[i]));
        else if (kept++ != i)
            objects_[kept - 1] = std::move(objects_[i]);
    }
    objects_.resize(kept);
    dead.clear();
}

// ---------------------------------------------------------------------------------------------
// Scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

void Engine::LoadScene(const std::string& name) {
    pendingScene_ = name;
    hasPendingScene_ = true;
}

void Engine::LoadSceneNow(const std::string& requested) {
    if (loadBlocked()) {
        // A programmer error (the loop would lose its place); deferring is the safe reading.
        assert(!"LoadSceneNow inside a frame or a scene load");
        spdlog::error("SCENE: '{}' asked for at once inside a frame or a load; loading it later",
                      requested);
        LoadScene(requested);
        return;
    }
    const std::string name = requested;  // the caller's string may be the pending request itself
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        spdlog::error("SCENE: no scene named '{}'", name);
        return;
    }
    // A request made from here until the build is over waits for the next frame's end.
    unloading_ = true;
    struct ClearOnExit {
        bool& flag;
        ~ClearOnExit() { flag = false; }
    } unloadingEnds{unloading_};  // also when a module's hook throws
    // Whatever the old scene's destroy hooks spawn (debris, effects) belongs to it as well.
    std::vector<GameObject*> old;
    for (int pass = 0; pass < 8; ++pass) {
        old.clear();
        for (GameObject* r : roots_)
            if (!r->persistent_) old.push_back(r);
        if (old.empty()) break;
        for (GameObject* r : old) Destroy(r);
        RunDestroys();
    }
    Compact();
    for (size_t mi = 0; mi < moduleOrder_.size(); ++mi) moduleOrder_[mi]->OnSceneUnloaded();
    unloading_ = false;

    activeScene_ = name;
    ++building_;
    try {
        SceneBuilder builder = it->second;  // a builder may re-register scenes
        builder();
    } catch (const std::exception& e) {
        spdlog::error("SCENE: building '{}' failed: {}", name, e.what());
    } catch (...) {
        spdlog::error("SCENE: building '{}' failed with an unknown exception", name);
    }
    --building_;
    AwakeNewScene();
}

void Engine::AwakeNewScene() {
    // Every component whose activation the build held back, in the order components were added
    // (persistent ones first: they were added earlier). Index loop: Awake hooks may add
    // components; Activate is harmless on a component already awake and enabled.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->alive_) Activate(*c);
    }
}

// ---------------------------------------------------------------------------------------------
// The frame

void Engine::RunPendingStarts() {
    // Only live components can be waiting for their Start; they start in the order they were
    // added. Starts may switch others on: those queue up for the next pass (the first Update's
    // pass runs one). A class without a Start of its own is only marked started.
    if (pendingStarts_.empty()) return;
    startPass_.swap(pendingStarts_);
    for (Component* c : startPass_) c->startQueued_ = false;
    std::sort(startPass_.begin(), startPass_.end(),
              [](const Component* a, const Component* b) { return a->order_ < b->order_; });
    // Entries stay readable for the whole pass: destroys take effect at the end of the frame.
    for (Component* c : startPass_) {
        if (!c->alive_ || c->started_ || !c->awoken_) continue;
        if (!c->isActiveAndEnabled() || c->gameObject().pendingDestroy_) continue;
        c->started_ = true;
        if (c->hooks_ & Component::kHookStart) Call(*c, "Start", [&] { c->Start(); });
    }
    startPass_.clear();
}

void Engine::Frame(double realSeconds) {
    assert(!inFrame_ && building_ == 0 && "Frame inside a frame or a scene build");
    inFrame_ = true;
    TimeState& t = time_;
    // A module's exception may unwind the frame (the window host logs it and goes on).
    struct EndOfFrame {
        Engine& e;
        ~EndOfFrame() {
            e.inFrame_ = false;
            e.time_.inFixedStep = false;
        }
    } endOfFrame{*this};
    if (frameTap) frameTap->BeforeFrame(*this, realSeconds);
    t.unscaledDeltaTime = static_cast<float>(realSeconds);
    t.deltaTime = std::min(static_cast<float>(realSeconds), t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    t.realtime += realSeconds;
    ++t.frameCount;
    routines_.BeginFrame(t.frameCount);

    input_.BeginFrame();
    for (size_t mi = 0; mi < moduleOrder_.size(); ++mi) moduleOrder_[mi]->OnInput();

    RunPendingStarts();

    // Fixed steps catch up with all of this frame's scaled time, so physics time never drifts
    // from game time; the cap on deltaTime is what bounds their number.
    t.fixedAccumulator += t.deltaTime;
    int steps = 0;
    const int maxSteps = static_cast<int>(t.fixedAccumulator / t.fixedDeltaTime) + 1;
    while (t.timeScale > 0 && t.fixedAccumulator + 1e-6 >= t.fixedDeltaTime && steps < maxSteps) {
        t.inFixedStep = true;
        for (size_t mi = 0; mi < moduleOrder_.size(); ++mi)
            moduleOrder_[mi]->OnBeforeFixedStep(t.fixedDeltaTime);
        for (Component* c : PassList(liveFixedUpdate_))
            if (c->alive_ && c->started_ && c->isActiveAndEnabled())
                Call(*c, "FixedUpdate", [&] { c->FixedUpdate(); });
        for (size_t mi = 0; mi < moduleOrder_.size(); ++mi)
            moduleOrder_[mi]->OnFixedStep(t.fixedDeltaTime);
        t.inFixedStep = false;
        t.fixedAccumulator -= t.fixedDeltaTime;
        ++steps;
    }
    if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;

    RunPendingStarts();
    {
        for (Component* c : PassList(liveUpdate_))
            if (c->alive_ && c->started_ && c->isActiveAndEnabled())
                Call(*c, "Update", [&] { c->Update(); });
    }
    routines_.ResumeDue(t.time, t.realtime, t.frameCount);
    for (size_t mi = 0; mi < moduleOrder_.size(); ++mi) moduleOrder_[mi]->OnAnimate();
    {
        for (Component* c : PassList(liveLateUpdate_))
            if (c->alive_ && c->started_ && c->isActiveAndEnabled())
                Call(*c, "LateUpdate", [&] { c->LateUpdate(); });
    }
    for (size_t mi = 0; mi < moduleOrder_.size(); ++mi) moduleOrder_[mi]->OnFrameEnd();
    for (size_t mi = 0; mi < moduleOrder_.size(); ++mi) moduleOrder_[mi]->OnRender();
    routines_.ResumeEndOfFrame(t.frameCount);
    RunDestroys();
    inFrame_ = false;
    if (hasPendingScene_) {
        hasPendingScene_ = false;
        LoadSceneNow(std::string(pendingScene_));
    }
    if (frameTap) frameTap->AfterFrame(*this);
}

void Engine::ApplicationPause(bool paused) {
    if (frameTap && !frameTap->OnPause(paused)) return;
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->alive_ && c->isActiveAndEnabled())
            Call(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
}

// ---------------------------------------------------------------------------------------------
// Free functions

GameObject* CreateGameObject(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), parent);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return prefab(parent);
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Transform* parent) {
    GameObject* obj = prefab(parent);
    if (obj) obj->transform().SetPosition(position);
    return obj;
}

void Destroy(GameObject* obj) {
    Engine::Current().Destroy(obj);
}
void DontDestroyOnLoad(GameObject* obj) {
    Engine::Current().DontDestroyOnLoad(obj);
}

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    Engine::Current().RegisterScene(name, std::move(builder));
}
void SceneManager::LoadScene(const std::string& name) {
    Engine::Current().LoadScene(name);
}
const std::string& SceneManager::GetActiveSceneName() {
    return Engine::Current().activeSceneName();
}
bool SceneManager::IsRegistered(const std::string& name) {
    return Engine::Current().IsSceneRegistered(name);
}

}  // namespace eng
