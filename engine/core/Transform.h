#pragma once
// Transform: local position, rotation about z (degrees) and scale, with a parent and children in
// sibling order. World values are derived from the parent chain on every read. Every write of a
// local value or of the parent stamps the transform with the change clock, so a cache of world
// values (the physics sync's) can tell that nothing up a chain moved without reading it.
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // --- local values (relative to the parent) ---
    const Vector3& localPosition() const { return localPosition_; }  ///< world units
    const Vector3& localScale() const { return localScale_; }
    float localRotation() const { return localRotation_; }  ///< degrees about z, counter-clockwise
    /// The only writes of the local values: each stamps the transform with the change clock,
    /// unless the value is the one it holds already, bit for bit.
    void SetLocalPosition(Vector3 p) {
        if (SameBits(p, localPosition_)) return;
        localPosition_ = p;
        changedAt_ = ++changeClock_;
    }
    void SetLocalScale(Vector3 s) {
        if (SameBits(s, localScale_)) return;
        localScale_ = s;
        changedAt_ = scaleChangedAt_ = ++changeClock_;
    }
    void SetLocalRotation(float degrees) {
        if (std::bit_cast<uint32_t>(degrees) == std::bit_cast<uint32_t>(localRotation_)) return;
        localRotation_ = degrees;
        changedAt_ = ++changeClock_;
    }

    // --- world values ---
    Vector3 position() const;         ///< world position
    void SetPosition(Vector3 world);  ///< moves so that the world position becomes `world`
    Vector3 lossyScale() const;       ///< product of scales up the chain
    float rotation() const;           ///< world rotation in degrees
    void SetRotation(float worldDegrees);
    Vector2 TransformPoint(Vector2 local) const;         ///< local point -> world
    Vector2 InverseTransformPoint(Vector2 world) const;  ///< world point -> local

    // --- hierarchy ---
    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    void ReserveChildren(size_t n) { children_.reserve(n); }  ///< room for children to come
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    /// Re-parents under `parent` (null: scene root) as its last child; keeps the world
    /// position/rotation/scale when `keepWorld`, else keeps the local values.
    void SetParent(Transform* parent, bool keepWorld = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// Finds a direct child by name, or null.
    Transform* Find(const char* name) const;
    bool IsChildOf(const Transform& other) const;
    /// Counts re-parentings of any transform: caches of hierarchy lookups compare it.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }

    // --- change stamps ---
    /// Counts writes of local values and parents of every transform; starts at 1, so that a
    /// record of 0 means "before any transform was made" and never holds.
    static uint64_t changeClock() { return changeClock_; }
    /// The clock at the last write of any local value or of the parent (1: never written).
    uint64_t changedAt() const { return changedAt_; }
    /// The clock at the last write of the scale or of the parent.
    uint64_t scaleChangedAt() const { return scaleChangedAt_; }
    /// Whether neither this transform nor an ancestor has been written since the clock read
    /// `clock`: world values computed then still hold.
    bool UnchangedSince(uint64_t clock) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->changedAt_ > clock) return false;
        return true;
    }
    /// The same for the scales alone (the lossy scale still holds).
    bool ScaleUnchangedSince(uint64_t clock) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->scaleChangedAt_ > clock) return false;
        return true;
    }

private:
    static bool SameBits(const Vector3& a, const Vector3& b) {
        return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
               std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
               std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
    }

    friend class GameObject;
    friend class Engine;
    GameObject& owner_;
    Vector3 localPosition_;
    Vector3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    uint64_t changedAt_ = 1;
    uint64_t scaleChangedAt_ = 1;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    static inline uint64_t hierarchyVersion_ = 1;
    static inline uint64_t changeClock_ = 1;  // one thread: the engine's main loop
};

}  // namespace eng
