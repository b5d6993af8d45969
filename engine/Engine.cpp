#include "engine/Engine.h"

#include <algorithm>
#include <cassert>

#include <spdlog/spdlog.h>

namespace eng {

namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine() {
    assert(!g_current && "one engine at a time");
    g_current = this;
}

Engine::~Engine() {
    std::vector<GameObject*> all(roots_.begin(), roots_.end());
    for (GameObject* r : all) Destroy(r);
    RunDestroys();
    routines_.Clear();
    for (auto it = moduleOrder_.rbegin(); it != moduleOrder_.rend(); ++it) {
        auto found = std::find_if(modules_.begin(), modules_.end(),
                                  [&](auto& kv) { return kv.second.get() == *it; });
        modules_.erase(found);
    }
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
    assert(g_current && "no engine");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------------------------------------
// Objects

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    roots_.push_back(raw);
    if (parent) raw->transform().SetParent(parent, false);
    return raw;
}

size_t Engine::objectCount() const { return objects_.size(); }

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

void Engine::Register(Component* c) { components_.push_back(c); }

void Engine::Activate(Component& c) {
    GameObject& go = c.gameObject();
    if (!c.awoken_) {
        c.awoken_ = true;
        Call(c, "Awake", [&] { c.Awake(); });
    }
    if (c.enabled_ && !c.enabledCalled_ && go.activeInHierarchy()) {
        c.enabledCalled_ = true;
        Call(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

void Engine::Deactivate(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        Call(c, "OnDisable", [&] { c.OnDisable(); });
    }
    routines_.StopAll(c);
}

void Engine::LogHookError(Component& c, const char* hook, const char* what) {
    spdlog::error("ENGINE: {}::{} on '{}' failed: {}", c.TypeName(), hook, c.gameObject().name, what);
}

void Engine::RunDestroys() {
    // Destroying may queue more destroys (OnDestroy hooks); loop until quiet.
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(destroyQueue_);
        for (GameObject* obj : batch) DestroyNow(obj);
    }
    if (compactNeeded_) Compact();
}

void Engine::DestroyNow(GameObject* obj) {
    // A subtree already freed with its parent is skipped: the queue holds raw pointers, so look
    // them up among the live objects first.
    auto alive = std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == obj; });
    if (alive == objects_.end() || obj->alive_ == nullptr) return;

    std::vector<GameObject*> subtree;
    std::vector<Transform*> stack{&obj->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        subtree.push_back(&t->gameObject());
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
    for (GameObject* o : subtree) {
        o->pendingDestroy_ = true;
        for (auto& c : o->components_) Deactivate(*c);
    }
    for (GameObject* o : subtree)
        for (auto& c : o->components_)
            if (c->awoken_) Call(*c, "OnDestroy", [&] { c->OnDestroy(); });
    for (GameObject* o : subtree)
        for (auto& c : o->components_) routines_.StopAll(*c);

    if (Transform* p = obj->transform().parent()) {
        auto& sib = p->children_;
        sib.erase(std::find(sib.begin(), sib.end(), &obj->transform()));
        obj->transform().parent_ = nullptr;
    } else {
        obj->DetachFromRoots();
    }
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) c->alive_.reset();
        o->alive_.reset();  // marks it dead for Compact
    }
    compactNeeded_ = true;
}

void Engine::Compact() {
    compactNeeded_ = false;
    std::erase_if(components_, [](Component* c) { return c == nullptr || c->alive_ == nullptr; });
    std::erase_if(objects_, [](auto& o) { return o->alive_ == nullptr; });
}

// ---------------------------------------------------------------------------------------------
// Scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

void Engine::LoadScene(const std::string& name) {
    pendingScene_ = name;
    hasPendingScene_ = true;
}

void Engine::LoadSceneNow(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        spdlog::error("SCENE: no scene named '{}'", name);
        return;
    }
    std::vector<GameObject*> old;
    for (GameObject* r : roots_)
        if (!r->persistent_) old.push_back(r);
    for (GameObject* r : old) Destroy(r);
    RunDestroys();
    Compact();
    for (size_t mi = 0; mi < moduleOrder_.size(); ++mi) moduleOrder_[mi]->OnSceneUnloaded();

    activeScene_ = name;
    size_t first = components_.size();
    ++building_;
    try {
        SceneBuilder builder = it->second;  // a builder may re-register scenes
        builder();
    } catch (const std::exception& e) {
        spdlog::error("SCENE: building '{}' failed: {}", name, e.what());
    }
    --building_;
    AwakeNewScene(first);
}

void Engine::AwakeNewScene(size_t first) {
    // Index loop: Awake hooks may add components (they are activated at once, being outside the
    // build); calling Activate twice is harmless.
    for (size_t i = first; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->alive_ && c->gameObject().activeInHierarchy()) Activate(*c);
    }
}

// ---------------------------------------------------------------------------------------------
// The frame

void Engine::RunPendingStarts() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c || !c->alive_ || c->started_ || !c->awoken_) continue;
        if (!c->isActiveAndEnabled() || c->gameObject().pendingDestroy_) continue;
        c->started_ = true;
        Call(*c, "Start", [&] { c->Start(); });
    }
}

void Engine::Frame(double realSeconds) {
    inFrame_ = true;
    TimeState& t = time_;
    t.unscaledDeltaTime = static_cast<float>(realSeconds);
    t.deltaTime = std::min(static_cast<float>(realSeconds), t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    t.realtime += realSeconds;
    ++t.frameCount;
    routines_.BeginFrame(t.frameCount);

    input_.BeginFrame();
    for (size_t mi = 0; mi < moduleOrder_.size(); ++mi) moduleOrder_[mi]->OnInput();

    RunPendingStarts();

    t.fixedAccumulator += t.deltaTime;
    int steps = 0;
    const int maxSteps = static_cast<int>(t.maximumDeltaTime / t.fixedDeltaTime) + 1;
    while (t.timeScale > 0 && t.fixedAccumulator + 1e-6 >= t.fixedDeltaTime && steps < maxSteps) {
        t.inFixedStep = true;
        for (size_t mi = 0; mi < moduleOrder_.size(); ++mi) moduleOrder_[mi]->OnBeforeFixedStep(t.fixedDeltaTime);
        const size_t n = components_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = components_[i];
            if (c && c->alive_ && c->started_ && c->isActiveAndEnabled())
                Call(*c, "FixedUpdate", [&] { c->FixedUpdate(); });
        }
        for (size_t mi = 0; mi < moduleOrder_.size(); ++mi) moduleOrder_[mi]->OnFixedStep(t.fixedDeltaTime);
        t.inFixedStep = false;
        t.fixedAccumulator -= t.fixedDeltaTime;
        ++steps;
    }
    if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;

    RunPendingStarts();
    {
        const size_t n = components_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = components_[i];
            if (c && c->alive_ && c->started_ && c->isActiveAndEnabled())
                Call(*c, "Update", [&] { c->Update(); });
        }
    }
    routines_.ResumeDue(t.time, t.realtime, t.frameCount);
    for (size_t mi = 0; mi < moduleOrder_.size(); ++mi) moduleOrder_[mi]->OnAnimate();
    {
        const size_t n = components_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = components_[i];
            if (c && c->alive_ && c->started_ && c->isActiveAndEnabled())
                Call(*c, "LateUpdate", [&] { c->LateUpdate(); });
        }
    }
    for (size_t mi = 0; mi < moduleOrder_.size(); ++mi) moduleOrder_[mi]->OnFrameEnd();
    for (size_t mi = 0; mi < moduleOrder_.size(); ++mi) moduleOrder_[mi]->OnRender();
    routines_.ResumeEndOfFrame(t.frameCount);
    RunDestroys();
    inFrame_ = false;
    if (hasPendingScene_) {
        hasPendingScene_ = false;
        LoadSceneNow(pendingScene_);
    }
}

void Engine::ApplicationPause(bool paused) {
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

GameObject* Instantiate(const Prefab& prefab, Transform* parent) { return prefab(parent); }

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Transform* parent) {
    GameObject* obj = prefab(parent);
    if (obj) obj->transform().SetPosition(position);
    return obj;
}

void Destroy(GameObject* obj) { Engine::Current().Destroy(obj); }
void DontDestroyOnLoad(GameObject* obj) { Engine::Current().DontDestroyOnLoad(obj); }

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    Engine::Current().RegisterScene(name, std::move(builder));
}
void SceneManager::LoadScene(const std::string& name) { Engine::Current().LoadScene(name); }
const std::string& SceneManager::GetActiveSceneName() { return Engine::Current().activeSceneName(); }
bool SceneManager::IsRegistered(const std::string& name) { return Engine::Current().IsSceneRegistered(name); }

}  // namespace eng
