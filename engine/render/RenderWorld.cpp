#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/Engine.h"
#include "engine/render/AnimationSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIWorld.h"

namespace eng {

namespace {

std::atomic<uint64_t> g_creation{0};

// One level of the draw order: a renderer, a canvas or a SortingGroup standing for its members.
struct SortLevel {
    int layer = 0;
    int order = 0;
    float z = 0;
    uint64_t creation = 0;
    const void* who = nullptr;  // the group or item this level stands for
};

// Sorting levels from the outermost SortingGroup down to the item itself.
struct SortKey {
    std::vector<SortLevel> levels;
    WorldDrawItem item;
};

bool LevelBefore(const SortLevel& a, const SortLevel& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther first
    return a.creation < b.creation;
}

bool KeyBefore(const SortKey& a, const SortKey& b) {
    const size_t n = std::min(a.levels.size(), b.levels.size());
    for (size_t i = 0; i < n; ++i) {
        const SortLevel& la = a.levels[i];
        const SortLevel& lb = b.levels[i];
        if (la.who == lb.who) continue;  // the same group: decide one level down
        return LevelBefore(la, lb);
    }
    // One is a group the other belongs to: cannot happen for two items; keep it stable.
    return a.levels.size() < b.levels.size();
}

void AddGroups(const Transform& from, std::vector<SortLevel>& levels) {
    // Collected innermost first, then reversed by the caller.
    for (const Transform* t = &from; t; t = t->parent()) {
        for (auto& c : t->gameObject().components()) {
            auto* g = dynamic_cast<const SortingGroup*>(c.get());
            if (g && g->isActiveAndEnabled()) {
                levels.push_back({g->sortingLayer, g->sortingOrder, t->position().z, g->creationIndex(), g});
                break;
            }
        }
    }
}

SortKey MakeKey(const Transform& t, SortLevel self, WorldDrawItem item) {
    SortKey k;
    k.item = item;
    k.levels.push_back(self);
    AddGroups(t, k.levels);
    std::reverse(k.levels.begin(), k.levels.end());
    return k;
}

std::vector<SortKey> SortedKeys(const std::vector<SpriteRenderer*>& renderers, const std::vector<Canvas*>* canvases) {
    std::vector<SortKey> keys;
    keys.reserve(renderers.size() + (canvases ? canvases->size() : 0));
    for (SpriteRenderer* r : renderers) {
        if (!r->sprite || !r->isActiveAndEnabled()) continue;
        keys.push_back(MakeKey(r->transform(),
                               {r->sortingLayer, r->sortingOrder, r->transform().position().z, r->creationIndex(), r},
                               {r, nullptr}));
    }
    if (canvases)
        for (Canvas* c : *canvases) {
            if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
            keys.push_back(MakeKey(c->transform(),
                                   {c->sortingLayer, c->sortingOrder, c->transform().position().z, c->creationIndex(), c},
                                   {nullptr, c}));
        }
    std::stable_sort(keys.begin(), keys.end(), KeyBefore);
    return keys;
}

template <class T>
void AddUnique(std::vector<T*>& v, T* x) {
    if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}
template <class T>
void RemoveOne(std::vector<T*>& v, T* x) {
    auto it = std::find(v.begin(), v.end(), x);
    if (it != v.end()) v.erase(it);
}

}  // namespace

RenderWorld& RenderWorld::Get() {
    Engine& e = Engine::Current();
    if (RenderWorld* w = e.FindModule<RenderWorld>()) return *w;
    RenderWorld& w = e.Module<RenderWorld>();
    e.Module<AnimationSystem>();
    e.Module<UIWorld>();
    e.Module<EventSystem>();
    return w;
}

uint64_t RenderWorld::NextCreationIndex() { return ++g_creation; }

std::vector<SpriteRenderer*> RenderWorld::SpriteDrawList() const {
    std::vector<SpriteRenderer*> out;
    for (const SortKey& k : SortedKeys(renderers_, nullptr)) out.push_back(k.item.sprite);
    return out;
}

std::vector<WorldDrawItem> RenderWorld::WorldDrawList() const {
    std::vector<WorldDrawItem> out;
    const std::vector<Canvas*> canvases = UIWorld::Get().WorldCanvases();
    for (const SortKey& k : SortedKeys(renderers_, &canvases)) out.push_back(k.item);
    return out;
}

void RenderWorld::RegisterSortingLayer(const std::string& name, int value) { layers_[name] = value; }

int RenderWorld::SortingLayerValue(const std::string& name) const {
    auto it = layers_.find(name);
    if (it != layers_.end()) return it->second;
    spdlog::warn("RENDER: unknown sorting layer '{}', using Default", name);
    return 0;
}

std::string RenderWorld::SortingLayerName(int value) const {
    for (auto& [name, v] : layers_)
        if (v == value) return name;
    return std::to_string(value);
}

void RenderWorld::Add(SpriteRenderer* r) { AddUnique(renderers_, r); }
void RenderWorld::Remove(SpriteRenderer* r) { RemoveOne(renderers_, r); }
void RenderWorld::Add(Camera* c) { AddUnique(cameras_, c); }
void RenderWorld::Remove(Camera* c) { RemoveOne(cameras_, c); }
}  // namespace eng
