#pragma once
// Rigidbody2D: a 2D rigid body simulated by the physics world. The body follows its object's
// transform: game code may write the transform (a teleport) or use the body's own setters; after
// every fixed step the simulated pose is written back to the transform (depth z is kept).
//
// Body types:
//   Dynamic    gravity, contacts and velocity; pushed by solid contacts.
//   Kinematic  moves only by its velocity, MovePosition or position writes; no gravity, never
//              pushed. Box2D makes no contacts between two non-dynamic bodies, yet the game needs
//              trigger contacts between kinematic bodies (flying swords and flyers) and between a
//              kinematic body and a static trigger. So a Kinematic body is a Box2D *dynamic* body
//              with gravity 0, a very large mass, no sleep and its velocity re-imposed before
//              every step; the world's pre-solve hook disables solid contacts between two
//              non-dynamic bodies, so it behaves as kinematic while every sensor pair is reported.
//   Static     does not move by simulation; follows its transform when game code moves it.
//
// A disabled body (its component or its object switched off) leaves Box2D's world, so the
// bodies of pooled objects cost the step nothing; enabled again, it is made where its transform
// is, with the velocity it had or was given meanwhile, and its colliders' shapes.
//
// Units: positions in world units, velocities in world units per second, angles in degrees,
// angular velocity in degrees per second, mass in mass units (default 1, independent of size;
// triggers weigh nothing).
//
// Box2D limits a body's travel to 2 world units per step (100 units/s at 0.02 s); a faster body
// makes the world split the fixed step into up to 8 equal sub-steps, so speeds up to 800 units/s
// keep their value. Box2D has no per-axis lock: a frozen axis is put back and its velocity zeroed
// after every sub-step; frozen rotation is Box2D's fixed rotation.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace eng {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// Constraint flags; combine with |.
enum RigidbodyConstraints2D : unsigned {
    kConstraintsNone = 0,
    kFreezePositionX = 1u << 0,
    kFreezePositionY = 1u << 1,
    kFreezeRotation = 1u << 2,
    kFreezePosition = kFreezePositionX | kFreezePositionY,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody2D : public Component {
public:
    /// Initial values; a call site names only what differs.
    struct Def {
        RigidbodyType2D type = RigidbodyType2D::Dynamic;
        Vector2 velocity{};         ///< world units per second
        float angularVelocity = 0;  ///< degrees per second
        float gravityScale = 1;     ///< multiple of the world gravity (0, -9.81)
        unsigned constraints = kConstraintsNone;
        float mass = 1;  ///< mass units; dynamic bodies only
    };

    Rigidbody2D() = default;
    explicit Rigidbody2D(const Def& def);
    ~Rigidbody2D() override;

    // --- body type ---
    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }

    // --- motion ---
    /// Linear velocity in world units per second (zero for a static body).
    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    /// Angular velocity in degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Gravity multiplier; ignored by kinematic and static bodies.
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    unsigned constraints() const { return constraints_; }
    /// Frozen axes keep their value through steps; frozen rotation keeps the angle.
    void SetConstraints(unsigned flags);
    float mass() const { return mass_; }
    void SetMass(float mass);

    // --- pose ---
    /// World position of the body (the transform's before the body exists).
    Vector2 position() const;
    /// Moves body and transform at once (a teleport; velocity is kept).
    void SetPosition(Vector2 world);
    /// World rotation in degrees.
    float rotation() const;
    void SetRotation(float worldDegrees);
    /// Moves the body so that it reaches `world` at the end of the next fixed step, sweeping
    /// through what lies between (contacts begin on the way). The velocity is left as it was.
    void MovePosition(Vector2 world);

    // --- lifecycle ---
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- internal: the physics world's view ---
    b2Body* body() const { return body_; }
    /// The role tag kept in a Box2D body's user data.
    static constexpr uintptr_t KindTag(RigidbodyType2D t) { return static_cast<uintptr_t>(t) + 1; }

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    void ApplyTypeToBody();
    void ApplyMass();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    Vector2 velocity_{};         // dynamic: before the body exists; kinematic: imposed each step
    float angularVelocity_ = 0;  // degrees per second, same roles
    float gravityScale_ = 1;
    unsigned constraints_ = kConstraintsNone;
    float mass_ = 1;

    b2Body* body_ = nullptr;  // null while disabled: the body leaves Box2D's world
    PhysicsWorld* world_ = nullptr;
    int index_ = -1;            // slot in the world's list of enabled bodies
    int registeredIndex_ = -1;  // slot in the world's list of every body
    std::vector<Collider2D*> attached_;

    // Poses at the last sync, to tell game-code moves from simulation moves.
    Vector2 syncedTransformPos_{};
    float syncedTransformRot_ = 0;
    Vector2 syncedBodyPos_{};
    float syncedBodyAngle_ = 0;
    uint64_t syncedAt_ = 0;  // the transforms' change clock then (0: never holds)

    // MovePosition and per-step scratch.
    bool hasMoveTarget_ = false;
    Vector2 moveTarget_{};
    bool moving_ = false;
    Vector2 moveVelocity_{};
    Vector2 savedVelocity_{};
    Vector2 frozenPos_{};
    // Placed, made or sped up by game code since the last step: Box2D's broad-phase boxes do not
    // foresee its travel, so its contacts cannot tell what it may reach.
    bool unforeseen_ = true;
    int restSteps_ = 0;  // steps in a row settled on static solids (put to sleep early)
};

}  // namespace eng
