#include "engine/render/RenderWorld.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string>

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

// One item to sort: its levels, from the outermost SortingGroup down to the item itself, are
// `count` entries of the shared level buffer from `first` on.
struct SortKey {
    uint32_t first = 0;
    uint32_t count = 0;
    WorldDrawItem item;
};

bool LevelBefore(const SortLevel& a, const SortLevel& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther first
    return a.creation < b.creation;
}

// Levels are collected innermost first (the item, then its groups outward) and compared from
// the outermost down.
bool KeyBefore(const std::vector<SortLevel>& levels, const SortKey& a, const SortKey& b) {
    const uint32_t n = std::min(a.count, b.count);
    for (uint32_t i = 1; i <= n; ++i) {
        const SortLevel& la = levels[a.first + a.count - i];
        const SortLevel& lb = levels[b.first + b.count - i];
        if (la.who == lb.who) continue;  // the same group: decide one level down
        return LevelBefore(la, lb);
    }
    // One is a group the other belongs to: cannot happen for two items; keep it stable.
    return a.count < b.count;
}

// A depth the order can use: NaN would make the comparison inconsistent, which an unstable sort
// does not survive.
float Depth(float z) {
    return std::isnan(z) ? 0.0f : z;
}

void AddGroups(const Transform& from, std::vector<SortLevel>& levels) {
    for (const Transform* t = &from; t; t = t->parent()) {
        for (auto& c : t->gameObject().components()) {
            auto* g = dynamic_cast<const SortingGroup*>(c.get());
            if (g && g->isActiveAndEnabled()) {
                levels.push_back({g->sortingLayer, g->sortingOrder, Depth(t->position().z),
                                  g->creationIndex(), g});
                break;
            }
        }
    }
}

}  // namespace

struct RenderWorld::SortScratch {
    std::vector<SortLevel> levels;
    std::vector<SortKey> keys;
    std::vector<Canvas*> canvases;

    void AddKey(const Transform& t, SortLevel self, WorldDrawItem item) {
        const auto first = static_cast<uint32_t>(levels.size());
        self.z = Depth(self.z);
        levels.push_back(self);
        AddGroups(t, levels);
        keys.push_back({first, static_cast<uint32_t>(levels.size()) - first, item});
    }
};

namespace {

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

RenderWorld::RenderWorld() : scratch_(std::make_unique<SortScratch>()) {
    renderers_.reserve(2048);  // a stage's enabled sprites, so that enabling one allocates nothing
}

RenderWorld::~RenderWorld() = default;

RenderWorld& RenderWorld::Get() {
    Engine& e = Engine::Current();
    if (RenderWorld* w = e.FindModule<RenderWorld>()) return *w;
    RenderWorld& w = e.Module<RenderWorld>();
    e.Module<AnimationSystem>();
    e.Module<UIWorld>();
    e.Module<EventSystem>();
    return w;
}

uint64_t RenderWorld::NextCreationIndex() {
    return ++g_creation;
}

// Every key has a distinct last tie-break (its creation index), so the order is total and an
// unstable sort, which needs no buffer of its own, gives the same result as a stable one.
void RenderWorld::Sort(const std::vector<Canvas*>* canvases) const {
    SortScratch& s = *scratch_;
    s.levels.clear();
    s.keys.clear();
    for (SpriteRenderer* r : renderers_) {
        if (!r->sprite || !r->isActiveAndEnabled()) continue;
        s.AddKey(
            r->transform(),
            {r->sortingLayer, r->sortingOrder, r->transform().position().z, r->creationIndex(), r},
            {r, nullptr});
    }
    if (canvases)
        for (Canvas* c : *canvases) {
            if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
            s.AddKey(c->transform(),
                     {c->sortingLayer, c->sortingOrder, c->transform().position().z,
                      c->creationIndex(), c},
                     {nullptr, c});
        }
    std::sort(s.keys.begin(), s.keys.end(),
              [&levels = s.levels](const SortKey& a, const SortKey& b) {
                  return KeyBefore(levels, a, b);
              });
}

std::vector<SpriteRenderer*> RenderWorld::SpriteDrawList() const {
    Sort(nullptr);
    std::vector<SpriteRenderer*> out;
    out.reserve(scratch_->keys.size());
    for (const SortKey& k : scratch_->keys) out.push_back(k.item.sprite);
    return out;
}

std::vector<WorldDrawItem> RenderWorld::WorldDrawList() const {
    std::vector<WorldDrawItem> out;
    WorldDrawListInto(out);
    return out;
}

void RenderWorld::WorldDrawListInto(std::vector<WorldDrawItem>& out) const {
    UIWorld::Get().WorldCanvasesInto(scratch_->canvases);
    Sort(&scratch_->canvases);
    out.clear();
    for (const SortKey& k : scratch_->keys) out.push_back(k.item);
}

void RenderWorld::RegisterSortingLayer(const std::string& name, int value) {
    layers_[name] = value;
}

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

void RenderWorld::Add(SpriteRenderer* r) {
    AddUnique(renderers_, r);
}
void RenderWorld::Remove(SpriteRenderer* r) {
    RemoveOne(renderers_, r);
}
void RenderWorld::Add(Camera* c) {
    AddUnique(cameras_, c);
}
void RenderWorld::Remove(Camera* c) {
    RemoveOne(cameras_, c);
}
}  // namespace eng
