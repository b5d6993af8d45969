/*
 * Holds a collider's settings and its membership in the PhysicsWorld. Enabling adds it to the
 * world, which sets world_; disabling or destruction removes it, which clears world_ again. While
 * world_ is set, a changed property rebuilds the fixture at once. The geometry queries use
 * LocalOutline and the current transform rather than the fixture, so they also answer for a
 * disabled collider.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {
uint64_t g_colliderSerial = 0;  // one thread: the engine's main loop
}  // namespace

Collider2D::Collider2D() : serial_(++g_colliderSerial) {}

Collider2D::~Collider2D() {
    // Does nothing after OnDisable or OnDestroy, since removal has already cleared world_.
    if (world_) world_->RemoveCollider(*this);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void Collider2D::OnEnable() {
    gameObject().engine().Module<PhysicsWorld>().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::OnDestroy() {
    if (world_) world_->RemoveCollider(*this);
}

// ---------------------------------------------------------------------------------------------
// Properties

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    // Outside the world only the field changes; the next OnEnable builds the fixture from it.
    if (world_) world_->RebuildFixture(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    if (world_) world_->RebuildFixture(*this);
}

void Collider2D::ShapeChanged() {
    if (world_) world_->RebuildFixture(*this);
}

const std::string& Collider2D::tag() const {
    return gameObject().tag;
}

bool Collider2D::CompareTag(const std::string& t) const {
    return gameObject().tag == t;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (world_) return world_->FindBodyFor(gameObject());
    // FindModule, unlike Module in OnEnable, does not create the world, so asking has no side
    // effect.
    PhysicsWorld* w = gameObject().engine().FindModule<PhysicsWorld>();
    return w ? w->FindBodyFor(gameObject()) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Geometry

Rect Collider2D::bounds() const {
    Outline local;
    // Keeps the loop inside the fixed array whatever count a subclass returns.
    const int n = std::clamp(LocalOutline(local), 0, kMaxOutline);
    if (n == 0) return {};
    const Vector2 first = transform().TransformPoint(local[0]);
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (int i = 1; i < n; ++i) {
        const Vector2 p = transform().TransformPoint(local[static_cast<size_t>(i)]);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Corners become position plus extent: x from -1 to 3 gives x -1, width 4.
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Collider2D::OverlapPoint(Vector2 world) const {
    // Inside a convex outline: on the same side of every edge (either winding, since a mirrored
    // transform reverses it).
    Outline local;
    const int n = std::clamp(LocalOutline(local), 0, kMaxOutline);
    if (n < 3) return false;
    Outline w;
    for (int i = 0; i < n; ++i)
        w[static_cast<size_t>(i)] = transform().TransformPoint(local[static_cast<size_t>(i)]);
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < n; ++i) {
        const Vector2 a = w[static_cast<size_t>(i)];
        const Vector2 b = w[static_cast<size_t>((i + 1) % n)];
        // Positive when the point is left of a→b: edge (0,0) to (2,0) with point (1,1) gives 2. A
        // point on the edge gives 0 and sets neither flag, so the border counts as inside.
        const float cross = (b.x - a.x) * (world.y - a.y) - (b.y - a.y) * (world.x - a.x);
        if (cross > 0) anyPositive = true;
        if (cross < 0) anyNegative = true;
    }
    return !(anyPositive && anyNegative);
}

}  // namespace eng
