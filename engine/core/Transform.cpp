/*
 * World values are computed by walking the parent chain, and the world setters convert their
 * argument into the parent's frame and store it through the local setters, which keep the change
 * stamps current. Re-parenting moves the transform between child lists or the scene's root list,
 * then restores its world values if asked and lets the owner settle its active state.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"

namespace eng {

namespace {
Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * kPi / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Vector2 Transform::TransformPoint(Vector2 p) const {
    const Transform* t = this;
    while (t) {
        // Scale, then rotation, then translation at each level. With scale 2, rotation 90 and
        // position (3, 0), the local point (1, 0) becomes (2, 0), (0, 2) and finally (3, 2).
        p = Rotate({p.x * t->localScale_.x, p.y * t->localScale_.y}, t->localRotation_);
        p = p + t->localPosition_.xy();
        t = t->parent_;
    }
    return p;
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
    // The recursion undoes the outermost ancestor first, the reverse of TransformPoint's order. An
    // axis scaled to 0 has no inverse and yields 0 instead of a division by zero.
    Vector2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition_.xy(), -localRotation_);
    return {localScale_.x != 0 ? p.x / localScale_.x : 0,
            localScale_.y != 0 ? p.y / localScale_.y : 0};
}

Vector3 Transform::position() const {
    Vector2 p = parent_ ? parent_->TransformPoint(localPosition_.xy()) : localPosition_.xy();
    float z = localPosition_.z;
    // Depth only adds up along the chain; scale and rotation leave it alone.
    for (const Transform* t = parent_; t; t = t->parent_) z += t->localPosition_.z;
    return {p.x, p.y, z};
}

void Transform::SetPosition(Vector3 world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    Vector2 p = parent_->InverseTransformPoint(world.xy());
    float z = world.z;
    for (const Transform* t = parent_; t; t = t->parent_) z -= t->localPosition_.z;
    SetLocalPosition({p.x, p.y, z});
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) {
        s = {s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z};
    }
    return s;
}

float Transform::rotation() const {
    float r = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_) r += t->localRotation_;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(worldDegrees - (parent_ ? parent_->rotation() : 0.0f));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) {
        if (parent) SetAsLastSibling();
        return;
    }
    assert(!parent || !parent->IsChildOf(*this));
    if (parent && parent->IsChildOf(*this)) return;  // a cycle: refused
    // World values depend on the chain, so they must be read before parent_ changes.
    Vector3 worldPos = position();
    Vector3 worldScale = lossyScale();
    float worldRot = rotation();
    bool wasActive = owner_.activeInHierarchy();
    if (parent_) {
        auto& sib = parent_->children_;
        // Relies on each child being listed in its parent's children_; erasing a failed find would
        // be undefined.
        sib.erase(std::find(sib.begin(), sib.end(), this));
    } else {
        owner_.DetachFromRoots();
    }
    parent_ = parent;
    ++hierarchyVersion_;
    changedAt_ = scaleChangedAt_ = ++changeClock_;  // its world values follow another chain now
    if (parent_)
        parent_->children_.push_back(this);
    else
        owner_.AttachToRoots();
    owner_.RefreshActiveInHierarchy();
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // A world scale of 2 under a parent scaled 4 needs a local scale of 0.5.
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0});
    }
    owner_.HierarchyActiveMayHaveChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_.RootIndex();
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        owner_.SetRootIndex(index);
        return;
    }
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // Clamped after the removal, so among three siblings the last valid index is 2.
    // SetAsLastSibling relies on this with its oversized index.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Transform* Transform::Find(const char* name) const {
    for (Transform* c : children_) {
        if (c->owner_.name == name) return c;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

}  // namespace eng
