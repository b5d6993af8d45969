#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
// Mass of a kinematic body (a Box2D dynamic body, see the header): a dynamic body of ordinary
// mass moves it by about a millionth of what it is moved itself, and its velocity is re-imposed
// before every step anyway.
constexpr float kKinematicMass = 1e6f;
constexpr float kMinMass = 1e-4f;
}  // namespace

Rigidbody2D::Rigidbody2D(const Def& def)
    : type_(def.type),
      velocity_(def.velocity),
      angularVelocity_(def.angularVelocity),
      gravityScale_(def.gravityScale),
      constraints_(def.constraints),
      mass_(def.mass) {}

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->RemoveBody(*this);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void Rigidbody2D::OnEnable() {
    PhysicsWorld& w = gameObject().engine().Module<PhysicsWorld>();
    if (!world_)
        w.AddBody(*this);
    else
        w.EnableBody(*this, true);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->EnableBody(*this, false);
}

void Rigidbody2D::OnDestroy() {
    if (world_) world_->RemoveBody(*this);
}

// ---------------------------------------------------------------------------------------------
// Body set-up

void Rigidbody2D::ApplyTypeToBody() {
    b2Body* b = body_;
    b->GetUserData().pointer = KindTag(type_);
    const b2BodyType bt = type_ == RigidbodyType2D::Static ? b2_staticBody : b2_dynamicBody;
    if (b->GetType() != bt) b->SetType(bt);
    b->SetFixedRotation(type_ != RigidbodyType2D::Static && (constraints_ & kFreezeRotation) != 0);
    b->SetSleepingAllowed(type_ != RigidbodyType2D::Kinematic);
    b->SetGravityScale(type_ == RigidbodyType2D::Dynamic ? gravityScale_ : 0.0f);
    ApplyMass();
    if (type_ == RigidbodyType2D::Static) return;
    b->SetLinearVelocity({velocity_.x, velocity_.y});
    b->SetAngularVelocity((constraints_ & kFreezeRotation) ? 0.0f : angularVelocity_ * kDegToRad);
}

void Rigidbody2D::ApplyMass() {
    if (!body_ || type_ == RigidbodyType2D::Static) return;
    // The body's mass is `mass` (not its area, and triggers weigh nothing); its shapes only place
    // the centre and spread the inertia.
    float area = 0;
    b2Vec2 center(0, 0);
    float inertia = 0;  // about the body origin
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2MassData md;
        f->GetShape()->ComputeMass(&md, 1.0f);
        area += md.mass;
        center += md.mass * md.center;
        inertia += md.I;
    }
    b2MassData out;
    out.mass = type_ == RigidbodyType2D::Kinematic ? kKinematicMass : std::max(mass_, kMinMass);
    out.center = area > 0 ? (1.0f / area) * center : b2Vec2(0, 0);
    // A kinematic body turns only by its own angular velocity: no inertia, so contacts cannot.
    out.I = (type_ == RigidbodyType2D::Dynamic && area > 0) ? inertia * (out.mass / area) : 0.0f;
    body_->SetMassData(&out);
}

// ---------------------------------------------------------------------------------------------
// Body type and motion

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    if (body_) {
        velocity_ = velocity();
        angularVelocity_ = angularVelocity();
    }
    type_ = type;
    if (!body_) return;
    ApplyTypeToBody();
    body_->SetAwake(type_ != RigidbodyType2D::Static);
}

Vector2 Rigidbody2D::velocity() const {
    if (type_ == RigidbodyType2D::Static) return {};
    if (type_ == RigidbodyType2D::Dynamic && body_) {
        const b2Vec2 v = body_->GetLinearVelocity();
        return {v.x, v.y};
    }
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    velocity_ = v;
    unforeseen_ = true;
    if (body_ && type_ != RigidbodyType2D::Static) {
        body_->SetLinearVelocity({v.x, v.y});
        body_->SetAwake(true);
    }
}

float Rigidbody2D::angularVelocity() const {
    if (type_ == RigidbodyType2D::Static) return 0;
    if (type_ == RigidbodyType2D::Dynamic && body_) return body_->GetAngularVelocity() * kRadToDeg;
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_ && type_ != RigidbodyType2D::Static && !(constraints_ & kFreezeRotation)) {
        body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_ && type_ == RigidbodyType2D::Dynamic) {
        body_->SetGravityScale(scale);
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetConstraints(unsigned flags) {
    constraints_ = flags;
    if (!body_ || type_ == RigidbodyType2D::Static) return;
    body_->SetFixedRotation((flags & kFreezeRotation) != 0);  // Box2D resets the mass here
    ApplyMass();
    b2Vec2 v = body_->GetLinearVelocity();
    if (flags & kFreezePositionX)
        v.x = 0, velocity_.x = type_ == RigidbodyType2D::Kinematic ? 0 : velocity_.x;
    if (flags & kFreezePositionY)
        v.y = 0, velocity_.y = type_ == RigidbodyType2D::Kinematic ? 0 : velocity_.y;
    body_->SetLinearVelocity(v);
    body_->SetAwake(true);
}

void Rigidbody2D::SetMass(float mass) {
    assert(mass > 0);
    mass_ = mass;
    ApplyMass();
}

// ---------------------------------------------------------------------------------------------
// Pose

Vector2 Rigidbody2D::position() const {
    // A transform that game code moved since the last sync is where the body is about to be.
    const Vector2 t = transform().position().xy();
    if (!body_ || t != syncedTransformPos_) return t;
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 world) {
    Transform& t = transform();
    t.SetPosition({world.x, world.y, t.position().z});
    if (body_) world_->TeleportBody(*this, world, rotation());
}

float Rigidbody2D::rotation() const {
    const float t = transform().rotation();
    if (!body_ || t != syncedTransformRot_) return t;
    return body_->GetAngle() * kRadToDeg;
}

void Rigidbody2D::SetRotation(float worldDegrees) {
    transform().SetRotation(worldDegrees);
    if (body_) world_->TeleportBody(*this, position(), worldDegrees);
}

void Rigidbody2D::MovePosition(Vector2 world) {
    // Taken up by the next step; the last call before it wins.
    hasMoveTarget_ = true;
    moveTarget_ = world;
}

}  // namespace eng
