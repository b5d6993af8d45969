#include "engine/core/GameObject.h"

#include <algorithm>
#include <iterator>

#include "engine/Engine.h"

namespace eng {

GameObject::GameObject(Engine& engine, std::string n)
    : name(std::move(n)), engine_(engine), alive_(std::make_shared<const char>(0)) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // Below an unchanged flag nothing changes either: each child depends only on its parent's.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (Transform* child : transform_.children()) child->gameObject().RefreshActiveInHierarchy();
}

bool GameObject::isPersistent() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject().persistent_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    HierarchyActiveMayHaveChanged(was);
}

void GameObject::HierarchyActiveMayHaveChanged(bool wasActive) {
    bool now = activeInHierarchy();
    if (now == wasActive) return;
    PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
    // Deactivation is always immediate. Inside a scene build, components never awoken wait for
    // the end of the build (Awake in add order once the scene exists); awoken ones (persistent
    // objects) are enabled at once.
    const bool building = engine_.isBuildingScene();
    for (size_t i = 0; i < components_.size(); ++i) {
        // A hook switched the object back: that nested change has already reached everything.
        if (activeInHierarchy() != nowActive) return;
        Component& c = *components_[i];
        if (!nowActive)
            engine_.Deactivate(c);
        else if (!building || c.awoken_)
            engine_.Activate(c);
    }
    // Copied, as a hook may re-parent children: onto the engine's shared stack, which the nested
    // calls grow above this range and give back, so switching a hierarchy allocates nothing.
    std::vector<Transform*>& kids = engine_.activationKids_;
    const size_t from = kids.size();
    kids.insert(kids.end(), transform_.children().begin(), transform_.children().end());
    const size_t to = kids.size();
    struct GiveBack {
        std::vector<Transform*>& kids;
        size_t from;
        ~GiveBack() { kids.resize(from); }
    } giveBack{kids, from};
    for (size_t i = from; i < to; ++i) {
        if (activeInHierarchy() != nowActive) return;
        Transform* child = kids[i];
        // Only children still here whose own flag is on change state with their parent.
        if (child->parent_ == &transform_ && child->gameObject().activeSelf_)
            child->gameObject().PropagateActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    engine_.Register(raw);
    if (!engine_.isBuildingScene()) engine_.Activate(*raw);  // when active and not dying
}

void GameObject::DetachFromRoots() {
    // From the back: the roots re-parented most often are the ones made last.
    auto& r = engine_.roots_;
    auto it = std::find(r.rbegin(), r.rend(), this);
    if (it != r.rend()) r.erase(std::next(it).base());
}

void GameObject::AttachToRoots() {
    engine_.roots_.push_back(this);
}

int GameObject::RootIndex() const {
    auto& r = engine_.roots_;
    return static_cast<int>(std::find(r.begin(), r.end(), this) - r.begin());
}

void GameObject::SetRootIndex(int index) {
    DetachFromRoots();
    auto& r = engine_.roots_;
    index = std::clamp(index, 0, static_cast<int>(r.size()));
    r.insert(r.begin() + index, this);
}

}  // namespace eng
