#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {

// The run's solid contacts are single bodies on static ground (its layers keep bodies off one
// another, so nothing stacks); Box2D's block solver settles such a contact in one pass, so two
// passes leave room for friction and a second surface.
constexpr int kVelocityIterations = 2;
constexpr int kPositionIterations = 3;
constexpr int kMaxSubSteps = 8;
// Box2D clamps a body's travel per step to b2_maxTranslation; stay below it with a margin for the
// gravity that a step adds.
constexpr float kSafeTravel = 0.9f * b2_maxTranslation;
constexpr float kFriction = 0.4f;
// Shapes thinner than this (world units) cannot be welded into a valid Box2D polygon.
constexpr float kMinEdge = 4.0f * b2_linearSlop;
// A kinematic body that must reach its MovePosition target is snapped when off by more than this.
constexpr float kMoveSnap = 1e-4f;
// A solid body that travels less than this in a step is caught by Box2D's discrete contacts within
// about a pixel, so it needs no time of impact (world units per step).
constexpr float kDiscreteTravel = 10.0f * b2_linearSlop;
// A dynamic body settled on static solids for this many steps in a row sleeps (Box2D alone waits
// half a second of rest, solving and colliding every resting coin and monster all that time).
constexpr int kStepsToRest = 10;
// Settled: its touching points are no deeper than this in the solid (world units).
constexpr float kSettledDepth = 2.0f * b2_linearSlop;

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// Body user data holds Rigidbody2D::KindTag of the body's role (kinematic bodies are b2 dynamic).
RigidbodyType2D KindOf(b2Body& b) {
    return static_cast<RigidbodyType2D>(b.GetUserData().pointer - 1);
}

Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

int LayerOf(const GameObject& obj) {
    assert(obj.layer >= 0 && obj.layer < 32 && "layers are 0..31");
    return std::clamp(obj.layer, 0, 31);
}

// World pose and scale of a transform: a root one (most colliders) is read straight from its local
// values, a parented one walks its chain as Transform does.
Vector2 WorldPos(const Transform& t) {
    return t.parent() ? t.position().xy() : t.localPosition().xy();
}
float WorldRot(const Transform& t) {
    return t.parent() ? t.rotation() : t.localRotation();
}
Vector3 WorldScale(const Transform& t) {
    return t.parent() ? t.lossyScale() : t.localScale();
}

bool Live(const Collider2D* c) {
    return c && c->fixture() && c->isActiveAndEnabled() && !c->gameObject().isPendingDestroy();
}

class PointQuery final : public b2QueryCallback {
public:
    PointQuery(b2Vec2 p, uint32_t mask) : point_(p), mask_(mask) {}
    bool ReportFixture(b2Fixture* f) override {
        if (!f->TestPoint(point_)) return true;
        Collider2D* c = ColliderOf(f);
        if (c && (mask_ & (1u << LayerOf(c->gameObject())))) hits.push_back(c);
        return true;
    }
    std::vector<Collider2D*> hits;

private:
    b2Vec2 point_;
    uint32_t mask_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Box2D's step profile timers, made free. Box2D times every step, every island and every
// time-of-impact sub-step with a clock read (b2World::GetProfile); the game never reads that
// profile, and with dozens of islands a step the clock reads alone cost a tenth of an autoplayed
// run. The shared Box2D library calls its timer through the dynamic symbol table, so these
// definitions, linked wherever the world is, take the place of its own; the profile reads zero.

}  // namespace eng

b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
    return 0.0f;
}

namespace eng {

// ---------------------------------------------------------------------------------------------
// ContactHooks: Box2D's callbacks. They run while the world is locked, so they only record and
// decide; nothing here calls game code.

class PhysicsWorld::ContactHooks final : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactHooks(PhysicsWorld& world) : world_(world) {}

    // The 32-layer collision matrix, through each fixture's category and mask.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const Collider2D* a = ColliderOf(fa);
        const Collider2D* b = ColliderOf(fb);
        if (!a || !b) return false;
        return (a->mask_ & b->category_) != 0 && (a->category_ & b->mask_) != 0;
    }

    // A contact in which a trigger takes part begins: delivered after the step.
    void BeginContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (!fa->IsSensor() && !fb->IsSensor()) return;
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b) return;
        world_.pending_.push_back({a->ref<Collider2D>(), b->ref<Collider2D>()});
    }

    // Kinematic bodies are Box2D dynamic bodies (see Rigidbody2D.h); two non-dynamic bodies must
    // not push each other, so their solid contacts are switched off for this step.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        if (KindOf(*contact->GetFixtureA()->GetBody()) != RigidbodyType2D::Dynamic &&
            KindOf(*contact->GetFixtureB()->GetBody()) != RigidbodyType2D::Dynamic)
            contact->SetEnabled(false);
    }

private:
    PhysicsWorld& world_;
};

// Finds a static solid that a body's solid shapes meet (by the layer matrix) within a box.
class PhysicsWorld::StaticSolidQuery final : public b2QueryCallback {
public:
    StaticSolidQuery(const b2Body& body, uint32_t category, uint32_t mask)
        : body_(body), category_(category), mask_(mask) {}
    bool ReportFixture(b2Fixture* f) override {
        if (f->IsSensor() || f->GetBody()->GetType() != b2_staticBody || f->GetBody() == &body_)
            return true;
        const Collider2D* c = ColliderOf(f);
        if (!c || (c->mask_ & category_) == 0 || (c->category_ & mask_) == 0) return true;
        found = true;
        return false;
    }
    bool found = false;

private:
    const b2Body& body_;
    uint32_t category_, mask_;
};

// Wakes every non-static body with a fixture in a box that meets the given layers; bodies that
// cannot meet the changed shape sleep on (waking restarts a body's time to fall asleep).
class PhysicsWorld::WakeQuery final : public b2QueryCallback {
public:
    WakeQuery(uint32_t category, uint32_t mask) : category_(category), mask_(mask) {}
    bool ReportFixture(b2Fixture* f) override {
        b2Body* b = f->GetBody();
        if (b->GetType() == b2_staticBody) return true;
        const Collider2D* c = ColliderOf(f);
        if (!c || ((c->mask_ & category_) != 0 && (c->category_ & mask_) != 0)) b->SetAwake(true);
        return true;
    }

private:
    uint32_t category_, mask_;
};

// ---------------------------------------------------------------------------------------------
// World

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      hooks_(std::make_unique<ContactHooks>(*this)) {
    world_->SetContactListener(hooks_.get());
    world_->SetContactFilter(hooks_.get());
    std::fill(std::begin(matrix_), std::end(matrix_), 0xFFFFFFFFu);
    // Room for a stage's colliders and a step's trigger contacts, so that play allocates nothing.
    colliders_.reserve(1024);
    pending_.reserve(256);
    dispatching_.reserve(256);
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the module (the engine is going away) let go of their handles; the
    // Box2D world frees every body and fixture with itself.
    for (Rigidbody2D* rb : registered_) {
        rb->body_ = nullptr;
        rb->world_ = nullptr;
        rb->index_ = -1;
        rb->registeredIndex_ = -1;
        rb->attached_.clear();
    }
    for (Collider2D* c : colliders_) {
        c->fixture_ = nullptr;
        c->ownBody_ = nullptr;
        c->attachRb_ = nullptr;
        c->world_ = nullptr;
        c->index_ = -1;
    }
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
    world_.reset();
}

Vector2 PhysicsWorld::gravity() const {
    return FromB2(world_->GetGravity());
}
void PhysicsWorld::SetGravity(Vector2 g) {
    world_->SetGravity(ToB2(g));
}

int PhysicsWorld::bodyCount() const {
    return world_->GetBodyCount();
}

int PhysicsWorld::touchingContactCount() const {
    int n = 0;
    for (const b2Contact* c = world_->GetContactList(); c; c = c->GetNext())
        if (c->IsTouching()) ++n;
    return n;
}

// ---------------------------------------------------------------------------------------------
// Collision matrix

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    assert(a >= 0 && a < 32 && b >= 0 && b < 32);
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        spdlog::error("PHYSICS: layer pair ({}, {}) is out of 0..31", a, b);
        return;
    }
    const uint32_t before = matrix_[a];
    if (ignore) {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    } else {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    }
    if (matrix_[a] != before) ++matrixVersion_;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (matrix_[a] & (1u << b)) == 0;
}

uint32_t PhysicsWorld::LayerMask(int layer) const {
    return matrix_[std::clamp(layer, 0, 31)];
}

// ---------------------------------------------------------------------------------------------
// Bodies

void PhysicsWorld::RecordSync(Rigidbody2D& rb) {
    const Transform& t = rb.gameObject().transform();
    rb.syncedAt_ = Transform::changeClock();
    rb.syncedTransformPos_ = WorldPos(t);
    rb.syncedTransformRot_ = WorldRot(t);
    rb.syncedBodyPos_ = FromB2(rb.body_->GetPosition());
    rb.syncedBodyAngle_ = rb.body_->GetAngle();
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    assert(!world_->IsLocked() && !rb.world_);
    rb.world_ = this;
    rb.registeredIndex_ = static_cast<int>(registered_.size());
    registered_.push_back(&rb);
    if (bodies_.capacity() < registered_.capacity()) {  // their room grows here, not in play
        bodies_.reserve(registered_.capacity());
        fast_.reserve(registered_.capacity());
    }
    ++bodiesVersion_;
    if (!bodyByObject_.emplace(&rb.gameObject(), &rb).second)
        spdlog::warn("PHYSICS: '{}' has a second Rigidbody2D; its colliders stay on the first",
                     rb.gameObject().name);
    MakeBody(rb);
    // Colliders already in the world below this object move onto the new body.
    for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>())
        if (c->index_ >= 0 && c->attachRb_ != FindBodyFor(c->gameObject()))
            Attach(*c, FindBodyFor(c->gameObject()));
}

void PhysicsWorld::MakeBody(Rigidbody2D& rb) {
    assert(!rb.body_);
    const Transform& t = rb.transform();
    b2BodyDef def;
    def.position = ToB2(t.position().xy());
    def.angle = t.rotation() * kDegToRad;
    rb.body_ = world_->CreateBody(&def);
    rb.unforeseen_ = true;
    rb.index_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&rb);
    rb.ApplyTypeToBody();
    RecordSync(rb);
}

void PhysicsWorld::DropBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    // What the next body of this component starts from: its motion (the pose comes from the
    // transform). The fixtures of attached colliders go with the Box2D body.
    rb.velocity_ = rb.velocity();
    rb.angularVelocity_ = rb.angularVelocity();
    for (Collider2D* c : rb.attached_) c->fixture_ = nullptr;
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    SwapRemove(bodies_, rb);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    assert(!world_->IsLocked());
    if (!rb.world_) return;
    DropBody(rb);
    // Attached colliders look for another carrier.
    std::vector<Collider2D*> orphans;
    orphans.swap(rb.attached_);
    for (Collider2D* c : orphans) c->attachRb_ = nullptr;
    ++bodiesVersion_;
    SwapRemove(registered_, rb, &Rigidbody2D::registeredIndex_);
    rb.world_ = nullptr;
    auto it = bodyByObject_.find(&rb.gameObject());
    if (it != bodyByObject_.end() && it->second == &rb) bodyByObject_.erase(it);
    for (Collider2D* c : orphans)
        if (c->index_ >= 0) Attach(*c, FindBodyFor(c->gameObject()));
}

void PhysicsWorld::EnableBody(Rigidbody2D& rb, bool on) {
    assert(!world_->IsLocked());
    if (!rb.world_ || (rb.body_ != nullptr) == on) return;
    if (!on) {
        // A disabled body leaves Box2D's world (pooled objects would otherwise make every step
        // walk them); the component keeps its settings and its colliders.
        DropBody(rb);
        return;
    }
    // A pooled object may have been moved while inactive: the body is made where it is now.
    MakeBody(rb);
    for (Collider2D* c : rb.attached_)
        if (!c->fixture_) CreateFixture(*c);
    if (rb.body_->GetType() != b2_staticBody) rb.body_->SetAwake(true);
    for (b2Fixture* f = rb.body_->GetFixtureList(); f; f = f->GetNext()) WakeAround(*f);
}

void PhysicsWorld::TeleportBody(Rigidbody2D& rb, Vector2 pos, float degrees) {
    assert(!world_->IsLocked() && rb.body_);
    rb.unforeseen_ = true;
    // Placed where it already is: Box2D would still move its shapes in the broad phase and look
    // for new pairs, for nothing. It wakes as any teleported body does.
    const float angle = degrees * kDegToRad;
    const bool same = rb.body_->GetPosition() == ToB2(pos) && rb.body_->GetAngle() == angle;
    if (!same) rb.body_->SetTransform(ToB2(pos), angle);
    if (rb.body_->GetType() != b2_staticBody)
        rb.body_->SetAwake(true);
    else
        for (b2Fixture* f = rb.body_->GetFixtureList(); f; f = f->GetNext()) WakeAround(*f);
    RecordSync(rb);
}

void PhysicsWorld::SyncBodyFromTransform(Rigidbody2D& rb) {
    if (!rb.body_) return;  // disabled: made where the transform is when enabled
    const Transform& t = rb.gameObject().transform();
    if (t.UnchangedSince(rb.syncedAt_)) return;
    const Vector2 p = WorldPos(t);
    const float r = WorldRot(t);
    if (p.x == rb.syncedTransformPos_.x && p.y == rb.syncedTransformPos_.y &&
        r == rb.syncedTransformRot_) {
        rb.syncedAt_ = Transform::changeClock();  // written, but to the same pose
        return;
    }
    TeleportBody(rb, p, r);
}

Rigidbody2D* PhysicsWorld::FindBodyFor(const GameObject& obj) const {
    if (bodyByObject_.empty()) return nullptr;
    for (const Transform* t = &obj.transform(); t; t = t->parent()) {
        auto it = bodyByObject_.find(&t->gameObject());
        if (it != bodyByObject_.end()) return it->second;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Colliders

void PhysicsWorld::AddCollider(Collider2D& c) {
    assert(!world_->IsLocked());
    if (c.index_ >= 0) return;
    c.world_ = this;
    c.index_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    Attach(c, FindBodyFor(c.gameObject()));
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
    assert(!world_->IsLocked());
    if (c.index_ < 0) return;
    Detach(c);
    SwapRemove(colliders_, c);
    c.world_ = nullptr;
}

void PhysicsWorld::RebuildFixture(Collider2D& c) {
    assert(!world_->IsLocked());
    if (c.index_ < 0) return;
    DestroyFixture(c);
    Rigidbody2D* want = FindBodyFor(c.gameObject());
    if (want != c.attachRb_ || (!want && !c.ownBody_))
        Attach(c, want);
    else
        CreateFixture(c);
}

b2Body* PhysicsWorld::TargetBody(const Collider2D& c) const {
    return c.attachRb_ ? c.attachRb_->body_ : c.ownBody_;
}

void PhysicsWorld::Detach(Collider2D& c) {
    DestroyFixture(c);
    if (c.attachRb_) {
        std::erase(c.attachRb_->attached_, &c);
        c.attachRb_ = nullptr;
    }
    if (c.ownBody_) {
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
}

void PhysicsWorld::Attach(Collider2D& c, Rigidbody2D* rb) {
    Detach(c);
    c.attachHierarchyVersion_ = Transform::hierarchyVersion();
    c.attachBodiesVersion_ = bodiesVersion_;
    if (rb) {
        c.attachRb_ = rb;
        rb->attached_.push_back(&c);
    } else {
        const Transform& t = c.transform();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(t.position().xy());
        def.angle = t.rotation() * kDegToRad;
        def.userData.pointer = Rigidbody2D::KindTag(RigidbodyType2D::Static);
        c.ownBody_ = world_->CreateBody(&def);
        c.ownPosePos_ = t.position().xy();
        c.ownPoseRot_ = t.rotation();
    }
    CreateFixture(c);
}

Collider2D::GeometryKey PhysicsWorld::ComputeKey(const Collider2D& c) const {
    const Transform& t = c.transform();
    const Vector3 s = WorldScale(t);
    Collider2D::GeometryKey k;
    k.sx = s.x;
    k.sy = s.y;
    if (c.attachRb_ && &c.attachRb_->gameObject() != &c.gameObject()) {
        const Transform& bt = c.attachRb_->transform();
        const Vector3 p = t.position();
        const Vector3 bp = bt.position();
        k.px = p.x - bp.x;
        k.py = p.y - bp.y;
        k.rot = t.rotation();
        k.bodyRot = bt.rotation();
    }
    return k;
}

bool PhysicsWorld::ComputeBodyOutline(const Collider2D& c, b2Body& body, Collider2D::Outline& out,
                                      int& count) const {
    Collider2D::Outline local;
    count = std::clamp(c.LocalOutline(local), 0, Collider2D::kMaxOutline);
    const Transform& t = c.transform();
    const b2Transform& xf = body.GetTransform();
    for (int i = 0; i < count; ++i) {
        const Vector2 w = t.TransformPoint(local[static_cast<size_t>(i)]);
        out[static_cast<size_t>(i)] = FromB2(b2MulT(xf, ToB2(w)));
    }
    if (count < 3) return false;
    // Box2D welds points closer than its slop and refuses flat hulls: such shapes get no fixture.
    float area2 = 0;
    for (int i = 0; i < count; ++i) {
        const Vector2 a = out[static_cast<size_t>(i)];
        const Vector2 b = out[static_cast<size_t>((i + 1) % count)];
        if ((b - a).Length() < kMinEdge) return false;
        area2 += a.x * b.y - b.x * a.y;
    }
    return std::fabs(area2) * 0.5f >= kMinEdge * kMinEdge;
}

void PhysicsWorld::CreateFixture(Collider2D& c) {
    assert(!c.fixture_);
    c.fittedAt_ = 0;  // key and own pose are taken anew below: the next sync records the clock
    // Place the carrier where its transform is, so the shape is laid out relative to the right
    // pose.
    if (c.attachRb_)
        SyncBodyFromTransform(*c.attachRb_);
    else
        SyncOwnBodyPose(c);
    b2Body* body = TargetBody(c);
    const int layer = LayerOf(c.gameObject());
    c.category_ = 1u << layer;
    c.mask_ = matrix_[layer];
    c.appliedLayer_ = layer;
    c.appliedMatrixVersion_ = matrixVersion_;
    c.key_ = ComputeKey(c);
    int count = 0;
    if (!body || !ComputeBodyOutline(c, *body, c.bodyOutline_, count)) {
        c.bodyOutlineCount_ = 0;
        if (body && !c.degenerateWarned_) {
            c.degenerateWarned_ = true;
            spdlog::warn("PHYSICS: collider on '{}' is too thin to collide", c.gameObject().name);
        }
        return;
    }
    c.bodyOutlineCount_ = count;
    b2Vec2 pts[Collider2D::kMaxOutline];
    for (int i = 0; i < count; ++i) pts[i] = ToB2(c.bodyOutline_[static_cast<size_t>(i)]);
    b2PolygonShape shape;
    shape.Set(pts, count);
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1.0f;
    def.friction = kFriction;
    def.restitution = 0.0f;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = body->CreateFixture(&def);
    if (c.attachRb_) {
        c.attachRb_->ApplyMass();
        c.attachRb_->unforeseen_ = true;
    }
    WakeAround(*c.fixture_);
}

void PhysicsWorld::DestroyFixture(Collider2D& c) {
    if (!c.fixture_) return;
    c.fixture_->GetBody()->DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
    if (c.attachRb_) c.attachRb_->ApplyMass();
}

void PhysicsWorld::ApplyFilter(Collider2D& c) {
    const int layer = LayerOf(c.gameObject());
    if (layer == c.appliedLayer_ && c.appliedMatrixVersion_ == matrixVersion_) return;
    const uint32_t category = 1u << layer;
    const uint32_t mask = matrix_[layer];
    c.appliedLayer_ = layer;
    c.appliedMatrixVersion_ = matrixVersion_;
    if (category == c.category_ && mask == c.mask_) return;
    c.category_ = category;
    c.mask_ = mask;
    if (c.fixture_) {
        c.fixture_->Refilter();
        WakeAround(*c.fixture_);
    }
}

void PhysicsWorld::WakeAround(b2Fixture& f) {
    // Box2D leaves contacts of sleeping bodies alone; a shape that appears or changes next to one
    // must still be noticed.
    b2Body* body = f.GetBody();
    if (!body->IsEnabled()) return;
    if (body->GetType() != b2_staticBody) {
        // Box2D updates every contact that has an awake side, so waking the body is enough; the
        // neighbours may sleep on.
        body->SetAwake(true);
        return;
    }
    b2AABB box;
    f.GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
    const Collider2D* c = ColliderOf(&f);
    WakeQuery q(c ? c->category_ : ~0u, c ? c->mask_ : ~0u);
    world_->QueryAABB(&q, box);
}

void PhysicsWorld::SyncOwnBodyPose(Collider2D& c) {
    if (!c.ownBody_) return;
    const Transform& t = c.transform();
    const Vector2 p = WorldPos(t);
    const float r = WorldRot(t);
    if (p.x == c.ownPosePos_.x && p.y == c.ownPosePos_.y && r == c.ownPoseRot_) return;
    c.ownBody_->SetTransform(ToB2(p), r * kDegToRad);
    c.ownPosePos_ = p;
    c.ownPoseRot_ = r;
    if (c.fixture_) WakeAround(*c.fixture_);
}

bool PhysicsWorld::CarrierHolds(Collider2D& c) {
    // The carrier is looked up again only when the hierarchy or the set of bodies changed.
    if (c.attachHierarchyVersion_ == Transform::hierarchyVersion() &&
        c.attachBodiesVersion_ == bodiesVersion_ && (c.attachRb_ || c.ownBody_))
        return true;
    Rigidbody2D* want = FindBodyFor(c.gameObject());
    if (want != c.attachRb_ || (!want && !c.ownBody_)) {
        Attach(c, want);  // re-parented, or a body appeared or went
        return false;
    }
    c.attachHierarchyVersion_ = Transform::hierarchyVersion();
    c.attachBodiesVersion_ = bodiesVersion_;
    return true;
}

// The common case, inlined into the sync's loop: a collider nothing was written to.
inline void PhysicsWorld::SyncCollider(Collider2D& c, bool carriersHold, bool filtersHold) {
    if (!carriersHold && !CarrierHolds(c)) return;  // attached anew, so fitted anew
    const Transform& t = c.gameObject().transform();
    if (c.fittedScaleOnly_ ? t.ScaleUnchangedSince(c.fittedAt_) : t.UnchangedSince(c.fittedAt_)) {
        // Unmoved: only a layer or the matrix can have changed.
        if (c.gameObject().layer != c.appliedLayer_ ||
            (!filtersHold && c.appliedMatrixVersion_ != matrixVersion_))
            ApplyFilter(c);
        return;
    }
    FitCollider(c);
}

void PhysicsWorld::FitCollider(Collider2D& c) {
    FitShape(c);
    c.fittedAt_ = Transform::changeClock();
    c.fittedScaleOnly_ = c.attachRb_ && &c.attachRb_->gameObject() == &c.gameObject();
}

void PhysicsWorld::FitShape(Collider2D& c) {
    if (!c.attachRb_) SyncOwnBodyPose(c);
    ApplyFilter(c);
    const Collider2D::GeometryKey key = ComputeKey(c);
    if (key == c.key_) return;
    c.key_ = key;
    if (!c.fixture_) {
        CreateFixture(c);  // was too thin before, may not be now
        return;
    }
    // Scale or relative placement changed: reshape in place, so contacts that go on do not begin
    // again.
    b2Body* body = c.fixture_->GetBody();
    Collider2D::Outline outline;
    int count = 0;
    if (!ComputeBodyOutline(c, *body, outline, count)) {
        DestroyFixture(c);
        c.bodyOutlineCount_ = 0;
        return;
    }
    bool same = count == c.bodyOutlineCount_;
    for (int i = 0; same && i < count; ++i)
        same = (outline[static_cast<size_t>(i)] - c.bodyOutline_[static_cast<size_t>(i)]).Length() <
               1e-5f;
    if (same) return;
    c.bodyOutline_ = outline;
    c.bodyOutlineCount_ = count;
    b2Vec2 pts[Collider2D::kMaxOutline];
    for (int i = 0; i < count; ++i) pts[i] = ToB2(outline[static_cast<size_t>(i)]);
    static_cast<b2PolygonShape*>(c.fixture_->GetShape())->Set(pts, count);
    // Re-placing the body at its own pose refreshes the broad-phase boxes of its fixtures.
    body->SetTransform(body->GetPosition(), body->GetAngle());
    if (c.attachRb_) c.attachRb_->ApplyMass();
    WakeAround(*c.fixture_);
}

void PhysicsWorld::SyncFromScene() {
    assert(!world_->IsLocked());
    // A disabled body has left the list; it is placed when it is made again (EnableBody).
    for (Rigidbody2D* rb : bodies_) SyncBodyFromTransform(*rb);  // passes by an unmoved one
    // Carriers change only with the hierarchy or the set of bodies, and filters with layers and
    // the matrix: once every collider has been looked at under the present ones, only the layers
    // need looking at again. Nothing here adds or removes colliders or bodies.
    const bool carriersHold =
        carriersHierarchy_ == Transform::hierarchyVersion() && carriersBodies_ == bodiesVersion_;
    const bool filtersHold = filtersMatrix_ == matrixVersion_;
    for (Collider2D* c : colliders_) SyncCollider(*c, carriersHold, filtersHold);
    carriersHierarchy_ = Transform::hierarchyVersion();
    carriersBodies_ = bodiesVersion_;
    filtersMatrix_ = matrixVersion_;
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::OnBeforeFixedStep(float) {
    SyncFromScene();
}

void PhysicsWorld::OnFixedStep(float dt) {
    SyncFromScene();  // moves made in FixedUpdate
    Simulate(dt);
    WriteBack();
    DispatchTriggers();
}

void PhysicsWorld::OnSceneUnloaded() {
    pending_.clear();
}

void PhysicsWorld::Simulate(float dt) {
    if (dt <= 0) return;
    // Before the step: MovePosition targets become velocities, frozen axes are remembered, the
    // fastest body decides the number of sub-steps, and the fast solid ones whether time of impact
    // is needed.
    float maxTravel = 0;
    const float gravityLength = world_->GetGravity().Length();
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (rb->type_ == RigidbodyType2D::Static) {
            if (rb->hasMoveTarget_) {
                rb->hasMoveTarget_ = false;
                rb->SetPosition(rb->moveTarget_);  // a static body does not sweep: it is placed
            }
            continue;
        }
        const Vector2 pos = FromB2(b->GetPosition());
        if (rb->hasMoveTarget_) {
            rb->hasMoveTarget_ = false;
            rb->moving_ = true;
            rb->moveVelocity_ = (rb->moveTarget_ - pos) * (1.0f / dt);
            if (rb->type_ == RigidbodyType2D::Dynamic) {
                rb->savedVelocity_ = FromB2(b->GetLinearVelocity());
                b->SetGravityScale(0);
                b->SetLinearVelocity(ToB2(rb->moveVelocity_));
            }
        }
        if (rb->constraints_ & kFreezePosition) rb->frozenPos_ = pos;
        const Vector2 v = rb->type_ == RigidbodyType2D::Kinematic
                              ? (rb->moving_ ? rb->moveVelocity_ : rb->velocity_)
                              : FromB2(b->GetLinearVelocity());
        maxTravel = std::max(maxTravel, v.Length() * dt);
        if (rb->type_ == RigidbodyType2D::Dynamic && b->IsAwake()) {
            // Its travel this step at most: its speed, what gravity adds and its turn.
            const float speed = v.Length() + std::fabs(b->GetGravityScale()) * gravityLength * dt;
            if (speed * dt > kDiscreteTravel || b->GetAngularVelocity() != 0)
                fast_.push_back({rb, speed, rb->unforeseen_});
        }
    }
    const int steps =
        std::clamp(static_cast<int>(std::ceil(maxTravel / kSafeTravel)), 1, kMaxSubSteps);
    const float h = dt / static_cast<float>(steps);
    bool continuous = false;
    for (const FastBody& f : fast_) {
        if (NeedsTimeOfImpact(*f.rb->body_, f.speed, h, f.unforeseen)) {
            continuous = true;
            break;
        }
    }
    fast_.clear();
    for (Rigidbody2D* rb : bodies_) {
        if (rb->unforeseen_) rb->restSteps_ = 0;  // placed, made or pushed: its rest begins again
        rb->unforeseen_ = false;
    }
    world_->SetContinuousPhysics(continuous);
    continuousSteps_ += continuous ? steps : 0;

    for (int s = 0; s < steps; ++s) {
        for (Rigidbody2D* rb : bodies_) {
            b2Body* b = rb->body_;
            if (rb->type_ == RigidbodyType2D::Static) continue;
            if (rb->type_ == RigidbodyType2D::Kinematic) {
                b->SetLinearVelocity(ToB2(rb->moving_ ? rb->moveVelocity_ : rb->velocity_));
                if (!(rb->constraints_ & kFreezeRotation))
                    b->SetAngularVelocity(rb->angularVelocity_ * kDegToRad);
            }
            if (rb->constraints_ & kFreezePosition) {
                b2Vec2 v = b->GetLinearVelocity();
                if (rb->constraints_ & kFreezePositionX) v.x = 0;
                if (rb->constraints_ & kFreezePositionY) v.y = 0;
                b->SetLinearVelocity(v);
            }
        }
        if (stepTiming_) {
            const auto start = std::chrono::steady_clock::now();
            world_->Step(h, kVelocityIterations, kPositionIterations);
            stepSeconds_ +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        } else {
            world_->Step(h, kVelocityIterations, kPositionIterations);
        }
        ++box2dSteps_;
        for (Rigidbody2D* rb : bodies_) {
            if (!(rb->constraints_ & kFreezePosition) || rb->type_ == RigidbodyType2D::Static)
                continue;
            b2Body* b = rb->body_;
            b2Vec2 p = b->GetPosition();
            b2Vec2 v = b->GetLinearVelocity();
            if (rb->constraints_ & kFreezePositionX) p.x = rb->frozenPos_.x, v.x = 0;
            if (rb->constraints_ & kFreezePositionY) p.y = rb->frozenPos_.y, v.y = 0;
            if (p != b->GetPosition()) b->SetTransform(p, b->GetAngle());
            b->SetLinearVelocity(v);
        }
    }
    lastSubSteps_ = steps;

    // After the step: MovePosition leaves the velocity as it was; kinematic bodies land exactly.
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (rb->type_ == RigidbodyType2D::Static) continue;
        if (rb->type_ == RigidbodyType2D::Kinematic) {
            if (rb->moving_ && (FromB2(b->GetPosition()) - rb->moveTarget_).Length() > kMoveSnap &&
                !(rb->constraints_ & kFreezePosition))
                b->SetTransform(ToB2(rb->moveTarget_), b->GetAngle());
            b->SetLinearVelocity(ToB2(rb->velocity_));
        } else if (rb->moving_) {
            b->SetLinearVelocity(ToB2(rb->savedVelocity_));
            b->SetGravityScale(rb->gravityScale_);
        } else if (b->IsAwake()) {
            rb->restSteps_ = SettledOnStatic(*b) ? rb->restSteps_ + 1 : 0;
            if (rb->restSteps_ >= kStepsToRest) b->SetAwake(false);
        }
        if (rb->moving_ || !b->IsAwake()) rb->restSteps_ = 0;
        rb->moving_ = false;
    }
}

bool PhysicsWorld::SettledOnStatic(b2Body& b) {
    // At rest by Box2D's own sleep tolerances, touching solids, all of them static, and pushed out
    // of them to within the slop.
    if (b.GetLinearVelocity().LengthSquared() > b2_linearSleepTolerance * b2_linearSleepTolerance ||
        std::fabs(b.GetAngularVelocity()) > b2_angularSleepTolerance)
        return false;
    bool resting = false;
    for (b2ContactEdge* e = b.GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())
            continue;
        if (e->other->GetType() != b2_staticBody || !c->IsEnabled()) return false;
        b2WorldManifold m;
        c->GetWorldManifold(&m);
        for (int i = 0; i < c->GetManifold()->pointCount; ++i)
            if (m.separations[i] < -kSettledDepth) return false;
        resting = true;
    }
    return resting;
}

bool PhysicsWorld::NeedsTimeOfImpact(b2Body& b, float speed, float h, bool unforeseen) {
    // Box2D's time of impact keeps a solid dynamic body from sinking into or passing through a
    // static solid; a step too short for either leaves it out, and its cost with it.
    float travel = speed * h;
    float thinnest = -1;
    b2AABB reach;
    uint32_t category = 0, mask = 0;
    for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, b.GetTransform(), 0);
        const b2Vec2 size = box.upperBound - box.lowerBound;
        const float side = std::min(size.x, size.y);
        if (thinnest < 0) reach = box;
        reach.Combine(box);
        thinnest = thinnest < 0 ? side : std::min(thinnest, side);
        // A turning body's corners travel further than its centre.
        travel = std::max(travel, (speed + std::fabs(b.GetAngularVelocity()) * size.Length()) * h);
        if (const Collider2D* c = ColliderOf(const_cast<b2Fixture*>(f))) {
            category |= c->category_;
            mask |= c->mask_;
        }
    }
    if (thinnest < 0 || travel <= kDiscreteTravel) return false;  // only triggers: no impact
    // Deeper than half its own thickness it could come out on the far side of a thin wall, if a
    // static solid is within reach of its step (a coin thrown up has none around it). Shallower,
    // it can only sink into one within reach. Box2D's boxes foresee a body's travel, so its
    // contacts list those; a body placed, made or sped up since the last step has boxes that do
    // not, and the world is asked instead.
    if (unforeseen || travel > 0.5f * thinnest) {
        reach.lowerBound -= b2Vec2(travel, travel);
        reach.upperBound += b2Vec2(travel, travel);
        StaticSolidQuery q(b, category, mask);
        world_->QueryAABB(&q, reach);
        return q.found;
    }
    // A touching contact stops the body in the velocity solver; the others are judged by the
    // gap between the boxes, which is never more than the shapes'.
    for (const b2ContactEdge* e = b.GetContactList(); e; e = e->next) {
        const b2Contact* c = e->contact;
        if (e->other->GetType() != b2_staticBody || c->IsTouching()) continue;
        const b2Fixture* fa = c->GetFixtureA();
        const b2Fixture* fb = c->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        const bool mineIsA = fa->GetBody() == &b;
        const b2Fixture* mine = mineIsA ? fa : fb;
        const b2Fixture* wall = mineIsA ? fb : fa;
        b2AABB box;
        mine->GetShape()->ComputeAABB(&box, b.GetTransform(),
                                      mineIsA ? c->GetChildIndexA() : c->GetChildIndexB());
        const b2AABB& other = wall->GetAABB(mineIsA ? c->GetChildIndexB() : c->GetChildIndexA());
        const float gap = std::max(
            std::max(other.lowerBound.x - box.upperBound.x, box.lowerBound.x - other.upperBound.x),
            std::max(other.lowerBound.y - box.upperBound.y, box.lowerBound.y - other.upperBound.y));
        if (gap < travel) return true;
    }
    return false;
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (rb->type_ == RigidbodyType2D::Static) continue;
        const b2Vec2 p = b->GetPosition();
        const float a = b->GetAngle();
        const bool moved = p.x != rb->syncedBodyPos_.x || p.y != rb->syncedBodyPos_.y;
        const bool turned = a != rb->syncedBodyAngle_;
        if (!moved && !turned) continue;
        Transform& t = rb->transform();
        if (moved) t.SetPosition({p.x, p.y, t.position().z});
        if (turned) t.SetRotation(a * kRadToDeg);
        RecordSync(*rb);
    }
}

// ---------------------------------------------------------------------------------------------
// Trigger dispatch

void PhysicsWorld::DispatchTriggers() {
    if (pending_.empty()) return;
    // The two lists trade places, each keeping its room.
    std::vector<PendingTrigger>& batch = dispatching_;
    batch.swap(pending_);
    for (const PendingTrigger& p : batch) {
        if (!Live(p.a.Get()) || !Live(p.b.Get())) continue;
        Deliver(p.a, p.b);
        Deliver(p.b, p.a);
    }
    batch.clear();
}

void PhysicsWorld::Deliver(const Ref<Collider2D>& selfRef, const Ref<Collider2D>& otherRef) {
    Collider2D* self = selfRef.Get();
    if (!Live(self) || !Live(otherRef.Get())) return;
    // The collider's own object, then its body's object when that is another one.
    Ref<GameObject> receivers[2] = {self->gameObject().ref(), {}};
    if (self->attachRb_ && &self->attachRb_->gameObject() != &self->gameObject())
        receivers[1] = self->attachRb_->gameObject().ref();
    for (const Ref<GameObject>& r : receivers) {
        // Index loop with fresh checks: a callback may add components, deactivate or destroy.
        for (size_t i = 0;; ++i) {
            GameObject* obj = r.Get();
            Collider2D* other = otherRef.Get();
            if (!obj || !Live(selfRef.Get()) || !Live(other)) return;
            if (i >= obj->components().size()) break;
            Component* comp = obj->components()[i].get();
            if (!comp->isActiveAndEnabled()) continue;
            obj->engine().Call(*comp, "OnTriggerEnter2D", [&] { comp->OnTriggerEnter2D(*other); });
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Queries

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vector2 world, uint32_t layerMask) {
    SyncFromScene();
    PointQuery q(ToB2(world), layerMask);
    b2AABB box;
    box.lowerBound = ToB2(world) - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = ToB2(world) + b2Vec2(b2_linearSlop, b2_linearSlop);
    world_->QueryAABB(&q, box);
    std::sort(q.hits.begin(), q.hits.end(), [](const Collider2D* a, const Collider2D* b) {
        const float za = a->transform().position().z;
        const float zb = b->transform().position().z;
        if (za != zb) return za < zb;
        return a->serial_ > b->serial_;
    });
    return std::move(q.hits);
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 world, uint32_t layerMask) {
    std::vector<Collider2D*> all = OverlapPointAll(world, layerMask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace eng
