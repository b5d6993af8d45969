#pragma once
// PhysicsWorld: the engine module that owns the one Box2D world (gravity (0, -9.81), units =
// world units) and runs it in the fixed step:
//
//   OnBeforeFixedStep  bodies and colliders follow what game code changed: moved transforms
//                      (teleports), re-parented or rescaled colliders, layers and the matrix
//   FixedUpdate hooks  (the engine)
//   OnFixedStep        the same catch-up for moves made in FixedUpdate, one Box2D step of dt
//                      (sub-stepped when a body is fast; time of impact only when a fast solid
//                      body could sink into or pass a static solid; bodies settled on static
//                      solids put to sleep), dynamic and kinematic poses written back to their
//                      transforms, then the trigger-enter callbacks of that step
//
// Box2D's world is locked during its callbacks, so contacts that begin are only recorded; they
// are delivered after the step through checked handles, skipping colliders that an earlier
// callback of the same dispatch destroyed, deactivated or disabled. Game code never runs while
// the world is locked, so components change bodies and fixtures directly.
//
// There is one world per engine; a scene load destroys every body of the old scene with its
// objects, so each scene starts with an empty world (persistent objects keep theirs).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

class b2World;
class b2Body;
class b2Fixture;

namespace eng {

class GameObject;
class Rigidbody2D;

class PhysicsWorld final : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // --- world ---
    Vector2 gravity() const;  ///< world units per second squared
    void SetGravity(Vector2 g);

    // --- collision matrix (32 x 32 layers, symmetric) ---
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    uint32_t LayerMask(int layer) const;  ///< the layers that `layer` meets

    // --- queries ---
    /// Colliders whose shape holds the point, on the masked layers, topmost (lowest z) first.
    std::vector<Collider2D*> OverlapPointAll(Vector2 world, uint32_t layerMask);
    Collider2D* OverlapPoint(Vector2 world, uint32_t layerMask);

    // --- frame hooks ---
    void OnBeforeFixedStep(float dt) override;
    void OnFixedStep(float dt) override;
    void OnSceneUnloaded() override;

    /// Brings Box2D in line with the scene (moved transforms, attachments, layers, shapes).
    /// Runs before every step and every query; cheap when nothing changed.
    void SyncFromScene();

    // --- statistics (tests, benchmarks) ---
    int bodyCount() const;             ///< Box2D bodies, the colliders' own static ones included
    int touchingContactCount() const;  ///< contacts whose shapes touch now
    int lastSubSteps() const { return lastSubSteps_; }
    /// Measures the wall time spent inside Box2D's own step from now on (benchmarks: the share
    /// of a frame that is the physics library's); off by default, it costs two clock reads a step.
    void SetStepTiming(bool on) { stepTiming_ = on; }
    double stepSeconds() const { return stepSeconds_; }  ///< seconds inside b2World::Step
    int64_t box2dSteps() const { return box2dSteps_; }   ///< Box2D steps taken, sub-steps included
    /// Box2D steps that ran time of impact (a fast solid body could sink into or pass a solid).
    int64_t continuousSteps() const { return continuousSteps_; }

private:
    // Operations of the components (friends), never of game code.
    friend class Rigidbody2D;
    friend class Collider2D;
    void AddBody(Rigidbody2D& rb);  ///< makes the Box2D body (first enable)
    /// Takes `item` out of `list` in O(1): the last entry moves into its slot (indices follow).
    template <class T>
    static void SwapRemove(std::vector<T*>& list, T& item, int T::*index = &T::index_) {
        T* last = list.back();
        list[static_cast<size_t>(item.*index)] = last;
        last->*index = item.*index;
        list.pop_back();
        item.*index = -1;
    }
    void RemoveBody(Rigidbody2D& rb);  ///< frees it (destroy)
    /// Off: the Box2D body is destroyed (the component keeps its motion and its colliders); on:
    /// made again where the transform is, with the fixtures of its colliders.
    void EnableBody(Rigidbody2D& rb, bool on);
    void MakeBody(Rigidbody2D& rb);
    void DropBody(Rigidbody2D& rb);
    void TeleportBody(Rigidbody2D& rb, Vector2 pos, float degrees);
    void AddCollider(Collider2D& c);     ///< enable: finds its body and makes the fixture
    void RemoveCollider(Collider2D& c);  ///< disable or destroy: frees fixture and own body
    void RebuildFixture(Collider2D& c);  ///< a property changed: the fixture is made anew
    Rigidbody2D* FindBodyFor(const GameObject& obj) const;  ///< nearest body up the hierarchy

    // The step's parts.
    class ContactHooks;
    class StaticSolidQuery;
    class WakeQuery;
    struct PendingTrigger {
        Ref<Collider2D> a, b;
    };

    void SyncBodyFromTransform(Rigidbody2D& rb);
    /// `carriersHold`, `filtersHold`: no collider's carrier, no collision matrix row can have
    /// changed since the last sync.
    void SyncCollider(Collider2D& c, bool carriersHold, bool filtersHold);
    bool CarrierHolds(Collider2D& c);  ///< false: it was attached anew (to a body or its own)
    /// Own pose, filter and shape brought to the transforms, and the clock of that recorded.
    void FitCollider(Collider2D& c);
    void FitShape(Collider2D& c);
    void Attach(Collider2D& c, Rigidbody2D* rb);
    void Detach(Collider2D& c);
    void CreateFixture(Collider2D& c);
    void DestroyFixture(Collider2D& c);
    b2Body* TargetBody(const Collider2D& c) const;
    bool ComputeBodyOutline(const Collider2D& c, b2Body& body, Collider2D::Outline& out,
                            int& count) const;
    Collider2D::GeometryKey ComputeKey(const Collider2D& c) const;
    void ApplyFilter(Collider2D& c);
    void WakeAround(b2Fixture& f);
    void SyncOwnBodyPose(Collider2D& c);
    void Simulate(float dt);
    bool NeedsTimeOfImpact(b2Body& b, float speed, float h, bool unforeseen);
    static bool SettledOnStatic(b2Body& b);  ///< at rest on static solids, pushed out of them
    void WriteBack();
    void DispatchTriggers();
    void Deliver(const Ref<Collider2D>& self, const Ref<Collider2D>& other);
    void RecordSync(Rigidbody2D& rb);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactHooks> hooks_;
    std::vector<Rigidbody2D*> registered_;  // every Rigidbody2D in this world, enabled or not
    std::vector<Rigidbody2D*> bodies_;      // the enabled ones: those with a Box2D body
    std::vector<Collider2D*> colliders_;
    std::unordered_map<const GameObject*, Rigidbody2D*> bodyByObject_;
    std::vector<PendingTrigger> pending_;
    std::vector<PendingTrigger> dispatching_;  // the contacts being delivered
    struct FastBody {
        Rigidbody2D* rb;
        float speed;      // world units per second, gravity's share of the step included
        bool unforeseen;  // its broad-phase boxes do not foresee this step's travel
    };
    std::vector<FastBody> fast_;  // the step's candidates for time of impact
    uint32_t matrix_[32];
    uint64_t matrixVersion_ = 1;
    uint64_t bodiesVersion_ = 1;  // counts bodies added and removed (carrier lookups)
    // The hierarchy and body set under which every collider's carrier was last looked at.
    uint64_t carriersHierarchy_ = 0;
    uint64_t carriersBodies_ = 0;
    uint64_t filtersMatrix_ = 0;  // the matrix under which every collider's filter was applied
    int lastSubSteps_ = 0;
    bool stepTiming_ = false;
    double stepSeconds_ = 0;
    int64_t box2dSteps_ = 0;
    int64_t continuousSteps_ = 0;
};

}  // namespace eng
