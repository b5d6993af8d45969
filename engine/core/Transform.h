#pragma once
// Transform: local position, rotation about z (degrees) and scale, with a parent and children in
// sibling order. World values are derived from the parent chain on every read.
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
    Vector3 localPosition;  ///< world units
    Vector3 localScale{1, 1, 1};
    float localRotation = 0;  ///< degrees about z, counter-clockwise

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

private:
    friend class GameObject;
    friend class Engine;
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    static inline uint64_t hierarchyVersion_ = 1;
};

}  // namespace eng
