#pragma once
// Collider2D: the base of 2D collision shapes. A collider lives on the nearest Rigidbody2D up its
// hierarchy (its own object first; the shape is placed by the relative transform), else on a
// static body of its own that follows its transform. The shape scales with the transform's lossy
// scale.
//
// Changing `isTrigger`, `offset`, a subclass's size, or the enabled flag takes effect at once:
// the Box2D fixture is made anew, so contacts begin again (a collider that turns into a trigger
// while overlapping reports a trigger enter). Moving, scaling or re-parenting the object is picked
// up before the next step without restarting contacts that go on.
//
// Trigger enter: when two colliders begin to touch and at least one is a trigger, every active
// and enabled component of each collider's object (and of its body's object, when that is another
// object) receives OnTriggerEnter2D with the other collider, after the step. Solid pairs collide
// without callbacks. The collision matrix of Physics2D decides which layers meet: each fixture
// carries a 32-bit category (its object's layer) and mask (that layer's matrix row), checked by the
// world's contact filter (Box2D's own filter bits are only 16 wide); changes are refiltered before
// the next step.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    // --- role and placement ---
    /// A trigger reports contacts and lets bodies pass; a solid collider collides.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// Centre of the shape in the object's local space (world units before scale).
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);

    // --- identity ---
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;
    /// The body this collider moves with, or null for a collider on a static body of its own.
    Rigidbody2D* attachedRigidbody() const;

    // --- geometry ---
    /// World-space axis-aligned bounds of the shape.
    Rect bounds() const;
    /// Whether the world point lies inside the shape (whatever the enabled state).
    bool OverlapPoint(Vector2 world) const;

    // --- lifecycle ---
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- internal: the physics world's view ---
    static constexpr int kMaxOutline = 8;
    using Outline = std::array<Vector2, kMaxOutline>;
    /// Convex outline in the object's local space (offset included, scale not), counter-
    /// clockwise; returns the number of points.
    virtual int LocalOutline(Outline& out) const = 0;
    b2Fixture* fixture() const { return fixture_; }

protected:
    /// Subclasses call this after changing their shape's properties: the fixture is made anew.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    // Geometry summary that tells when the fixture's shape must follow the transforms.
    struct GeometryKey {
        float sx = 0, sy = 0;  // lossy scale
        float px = 0, py = 0;  // object position relative to its body's object
        float rot = 0, bodyRot = 0;
        bool operator==(const GeometryKey&) const = default;
    };

    Vector2 offset_{};
    bool isTrigger_ = false;

    PhysicsWorld* world_ = nullptr;
    int index_ = -1;                // slot in the world's collider list (-1: not in the world)
    b2Fixture* fixture_ = nullptr;  // null while disabled or degenerate
    b2Body* ownBody_ = nullptr;     // static body of its own, when no Rigidbody2D carries it
    Rigidbody2D* attachRb_ = nullptr;
    // The hierarchy and body set under which the carrier was last looked up: while both stay,
    // the carrier cannot have changed.
    uint64_t attachHierarchyVersion_ = 0;
    uint64_t attachBodiesVersion_ = 0;
    uint64_t serial_ = 0;  // creation order, for query ties
    // Collision filter in force (32-bit category and mask of the layer matrix).
    int appliedLayer_ = -1;
    uint64_t appliedMatrixVersion_ = 0;
    uint32_t category_ = 1;
    uint32_t mask_ = 0xFFFFFFFFu;
    GeometryKey key_{};
    Outline bodyOutline_{};  // the fixture's outline in body space
    int bodyOutlineCount_ = 0;
    Vector2 ownPosePos_{};
    float ownPoseRot_ = 0;
    // The change clock when the shape, its own body's pose and its filter were last fitted to the
    // transforms (0: not since the fixture was made). While nothing up the chain has been written
    // since, fitting again would give Box2D the very same values. On its carrier's own object the
    // shape depends on the scales alone (the body's moves are Box2D's own).
    uint64_t fittedAt_ = 0;
    bool fittedScaleOnly_ = false;
    bool degenerateWarned_ = false;
};

}  // namespace eng
