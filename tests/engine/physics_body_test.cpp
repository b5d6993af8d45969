// Rigid bodies: gravity, landing, kinematic motion, MovePosition, transform writes, constraints,
// colliders carried by a parent's body, fast bodies, teleports in place and ancestors moved by
// their local values, and bodies put to sleep once settled on static solids.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "physics_helpers.h"

using namespace eng;
using namespace physics_test;

namespace {

// Runs right by its transform every frame, as the girl does.
struct Runner : Component {
    void Update() override {
        const Vector3 p = transform().position();
        transform().SetPosition({p.x + 0.2f, p.y, 0});
    }
};

// Checks how rigid bodies move by building boxes, advancing the world in fixed steps of 0.02 s and
// comparing positions and velocities with worked-out values. A test makes its objects with MakeBox
// or CreateGameObject, calls Steps to let motion happen, then reads the results through Body or
// the transform, which must agree. Distances and step counts are chosen so that boxes either have
// time to land or stay clear of one another.
struct PhysicsBodies : ::testing::Test, PhysicsFixture {
    // The box is 1 thick and centred on y, so its top is at y + 0.5 and a unit box rests on it
    // with its centre at y + 1. It reaches from x = -20 to 20.
    GameObject* Ground(float y = 0) {
        return MakeBox({.name = "ground", .tag = "Ground", .position = {0, y}, .size = {40, 1}});
    }
};

}  // namespace

TEST_F(PhysicsBodies, ADynamicBodyFallsUnderGravityAndLandsOnAStaticBox) {
    Ground();
    GameObject* box = MakeBox({.position = {0, 5}, .withBody = true});
    Steps(10);
    // Semi-implicit Euler: after n steps v = -g n dt exactly.
    EXPECT_NEAR(Body(box).velocity().y, -9.81f * 0.2f, 1e-3f);
    // Ten steps of falling cover 9.81 * 0.02 * 0.02 * 55, about 0.216, so y is near 4.784, below
    // the 4.85 asked for.
    EXPECT_LT(box->transform().position().y, 5.0f - 0.15f);
    Steps(150);
    // Resting on the ground's top (0.5) with its half height (0.5), within Box2D's slop.
    EXPECT_NEAR(box->transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(Body(box).velocity().y, 0.0f, 0.05f);
    EXPECT_NEAR(box->transform().position().x, 0.0f, 1e-4f);
    EXPECT_EQ(Body(box).position().y, box->transform().position().y);
}

TEST_F(PhysicsBodies, GravityScaleMultipliesTheFall) {
    struct Case {
        float scale;
        float expectedVy;  // after 0.5 s
    };
    // The expected speed is -9.81 * scale * 0.5; for a scale of 4.5 that is -22.0725.
    const Case cases[] = {{0.0f, 0.0f}, {1.0f, -4.905f}, {4.5f, -22.0725f}};
    std::vector<GameObject*> boxes;
    float x = 0;
    for (const Case& c : cases) {
        boxes.push_back(
            MakeBox({.position = {x, 50}, .withBody = true, .body = {.gravityScale = c.scale}}));
        x += 5;
    }
    Steps(25);
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_NEAR(Body(boxes[i]).velocity().y, cases[i].expectedVy, 1e-2f)
            << "scale " << cases[i].scale;
    EXPECT_EQ(boxes[0]->transform().position().y, 50.0f);
}

TEST_F(PhysicsBodies, AKinematicBodyMovesByItsVelocityCarriesADynamicOneAndIsNotPushed) {
    Ground(-20);
    GameObject* platform =
        MakeBox({.position = {0, 0}, .size = {10, 1}, .withBody = true, .body = Kinematic({2, 0})});
    GameObject* crate = MakeBox({.position = {0, 3}, .withBody = true});
    // The crate needs about 0.64 s to fall the 2 units to the platform, which leaves some 1.36 s
    // of being carried at up to 2 units/s. The limit of 1.0 below leaves room for the time
    // friction takes to bring it up to speed.
    Steps(100);  // 2 s
    EXPECT_NEAR(platform->transform().position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(platform->transform().position().y, 0.0f, 1e-4f)
        << "neither gravity nor the crate moves it";
    EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.02f) << "the crate rests on the platform";
    EXPECT_GT(crate->transform().position().x, 1.0f) << "friction carries the crate along";
    EXPECT_EQ(Body(platform).velocity(), (Vector2{2, 0}));
}

TEST_F(PhysicsBodies, NonDynamicBodiesPassThroughEachOtherWithoutBeingStopped) {
    MakeBox({.name = "wall", .position = {5, 0}, .size = {1, 10}});
    GameObject* a = MakeBox({.position = {0, 0}, .withBody = true, .body = Kinematic({10, 0})});
    GameObject* b = MakeBox({.position = {10, 0}, .withBody = true, .body = Kinematic({-10, 0})});
    // The two meet inside the wall at x = 5 after 0.5 s. Being stopped there would show in the end
    // positions, which are the start plus or minus 10 * 2 s: 20 and -10.
    Steps(100);
    EXPECT_NEAR(a->transform().position().x, 20.0f, 1e-3f);
    EXPECT_NEAR(b->transform().position().x, -10.0f, 1e-3f);
    EXPECT_NEAR(a->transform().position().y, 0.0f, 1e-4f);
}

TEST_F(PhysicsBodies, MovePositionReachesTheTargetAtTheNextStepAndKeepsTheVelocity) {
    GameObject* kin = MakeBox({.position = {0, 0}, .withBody = true, .body = Kinematic({1, 0})});
    GameObject* dyn = MakeBox({.position = {10, 0}, .withBody = true});
    Steps(1);
    const Vector2 dynVelocity = Body(dyn).velocity();
    Body(kin).MovePosition({3, 2});
    Body(kin).MovePosition({-3, 2});  // the last call before the step wins
    Body(dyn).MovePosition({12, 1});
    // Checks y, because the body's own velocity has already moved x to 0.02.
    EXPECT_NEAR(kin->transform().position().y, 0.0f, 1e-4f) << "nothing moves before the step";
    Steps(1);
    EXPECT_NEAR(kin->transform().position().x, -3.0f, 1e-4f);
    EXPECT_NEAR(kin->transform().position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(dyn->transform().position().x, 12.0f, 1e-4f);
    EXPECT_NEAR(dyn->transform().position().y, 1.0f, 1e-4f);
    EXPECT_EQ(Body(kin).velocity(), (Vector2{1, 0}));
    // The jump must not turn into velocity, and gravity adds nothing in that step: vy is still the
    // -0.196 gained in the first one.
    EXPECT_EQ(Body(dyn).velocity(), dynVelocity);
    Steps(1);
    EXPECT_NEAR(kin->transform().position().x, -2.98f, 1e-4f) << "back to its own velocity";
    // A static body is placed at the step and stays there.
    GameObject* post =
        MakeBox({.position = {30, 0}, .withBody = true, .body = {.type = RigidbodyType2D::Static}});
    Body(post).MovePosition({33, 1});
    Steps(3);
    EXPECT_EQ(post->transform().position().xy(), (Vector2{33, 1}));
    EXPECT_EQ(Body(post).position(), (Vector2{33, 1}));
}

TEST_F(PhysicsBodies, TransformWritesAndPositionWritesTeleportTheBody) {
    Ground();
    GameObject* box = MakeBox({.position = {0, 1}, .withBody = true});
    Steps(20);
    // Game code moves the transform (as the run moves the girl each frame): the body follows.
    box->transform().SetPosition({8, 1.5f, 3});
    // The body gets one step to take up the transform write, while SetPosition further down is
    // checked with no step in between.
    Steps(1);
    EXPECT_NEAR(Body(box).position().x, 8.0f, 1e-4f);
    EXPECT_EQ(box->transform().position().z, 3.0f) << "depth is kept";
    Steps(30);
    EXPECT_NEAR(box->transform().position().y, 1.0f, 0.02f);
    // A position write moves body and transform at once and keeps the velocity.
    Body(box).SetVelocity({0, 3});
    Body(box).SetPosition({-4, 6});
    EXPECT_EQ(box->transform().position().xy(), (Vector2{-4, 6}));
    EXPECT_EQ(Body(box).position(), (Vector2{-4, 6}));
    EXPECT_EQ(Body(box).velocity(), (Vector2{0, 3}));
}

TEST_F(PhysicsBodies, ConstraintsFreezeTheirAxesOnly) {
    struct Case {
        unsigned constraints;
        bool xMoves, yMoves, turns;
    };
    const Case cases[] = {
        {kConstraintsNone, true, true, true},  {kFreezePositionX, false, true, true},
        {kFreezePositionY, true, false, true}, {kFreezeRotation, true, true, false},
        {kFreezeAll, false, false, false},
    };
    std::vector<GameObject*> boxes;
    float y = 0;
    for (const Case& c : cases) {
        boxes.push_back(MakeBox(
            {.position = {0, y},
             .withBody = true,
             .body = {.velocity = {3, 0}, .angularVelocity = 90, .constraints = c.constraints}}));
        y += 100;  // far apart: no contacts
    }
    // In 0.5 s a free box moves 1.5 in x, falls about 1.27 and turns by 45, past the thresholds of
    // 1.0, 0.5 and 10 below; a frozen axis must stay under its own.
    Steps(25);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Vector3 p = boxes[i]->transform().position();
        const float startY = 100.0f * static_cast<float>(i);
        EXPECT_EQ(std::fabs(p.x) > 1.0f, cases[i].xMoves) << i;
        EXPECT_EQ(std::fabs(p.y - startY) > 0.5f, cases[i].yMoves) << i;
        EXPECT_EQ(std::fabs(boxes[i]->transform().rotation()) > 10.0f, cases[i].turns) << i;
    }
    // The girl's death freezes a body that was moving: it stops where it is.
    Body(boxes[0]).SetConstraints(kFreezeAll);
    const Vector2 at = Body(boxes[0]).position();
    Steps(10);
    EXPECT_EQ(Body(boxes[0]).position(), at);
}

TEST_F(PhysicsBodies, AChildColliderMovesWithTheParentsBodyAtItsRelativePlace) {
    Ground();
    // The body's own object has no collider; the child's box, 3 units to the right and 1 below,
    // is what lands on the ground.
    GameObject* parent = CreateGameObject("parent");
    parent->transform().SetPosition({0, 6, 0});
    GameObject* child = CreateGameObject("feet", &parent->transform());
    child->transform().SetLocalPosition({3, -1, 0});
    auto* feet = child->AddComponent<BoxCollider2D>();
    auto* rb = parent->AddComponent<Rigidbody2D>(Rigidbody2D::Def{.constraints = kFreezeRotation});
    EXPECT_EQ(feet->attachedRigidbody(), rb) << "the body added after the collider takes it over";
    Steps(150);
    EXPECT_NEAR(child->transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(parent->transform().position().y, 2.0f, 0.02f);
    EXPECT_EQ(engine.Module<PhysicsWorld>().bodyCount(), 2) << "the ground's own and the parent's";
}

TEST_F(PhysicsBodies, AScaledObjectCollidesWithItsScaledSize) {
    Ground();
    GameObject* box = MakeBox({.position = {0, 5}, .withBody = true});
    box->transform().SetLocalScale({3, 3, 1});
    Steps(150);
    EXPECT_NEAR(box->transform().position().y, 2.0f, 0.02f);
    const Rect b = Box(box).bounds();
    EXPECT_NEAR(b.x, -1.5f, 1e-4f);
    EXPECT_NEAR(b.y, box->transform().position().y - 1.5f, 1e-4f);
    EXPECT_NEAR(b.w, 3.0f, 1e-4f);
    EXPECT_NEAR(b.h, 3.0f, 1e-4f);
}

TEST_F(PhysicsBodies, FastBodiesTravelTheirFullSpeedInOneStep) {
    // Box2D alone clamps a step's travel to 2 units (100 units/s at 0.02 s); flyers and super jumps
    // go faster.
    GameObject* kin = MakeBox({.position = {0, 0}, .withBody = true, .body = Kinematic({300, 0})});
    GameObject* dyn = MakeBox(
        {.position = {0, 50}, .withBody = true, .body = {.velocity = {0, 250}, .gravityScale = 0}});
    Steps(1);
    EXPECT_NEAR(kin->transform().position().x, 6.0f, 1e-3f);
    EXPECT_NEAR(dyn->transform().position().y, 55.0f, 1e-3f);
    // A travel of 300 * 0.02 = 6 units does not fit under the limit of 2, so the world must divide
    // the step, here into at least three parts.
    EXPECT_GT(engine.Module<PhysicsWorld>().lastSubSteps(), 1);
}

TEST_F(PhysicsBodies, ChangingTheBodyTypeKeepsTheMotion) {
    GameObject* box = MakeBox(
        {.position = {0, 0}, .withBody = true, .body = {.velocity = {4, 0}, .gravityScale = 0}});
    Steps(1);
    Body(box).SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_EQ(Body(box).velocity(), (Vector2{4, 0}));
    Body(box).SetBodyType(RigidbodyType2D::Static);
    // Static drops the velocity, unlike the change to kinematic, and the body must stay at the
    // place it had at that moment.
    const Vector2 at = Body(box).position();
    Steps(5);
    EXPECT_EQ(Body(box).position(), at);
    EXPECT_EQ(Body(box).velocity(), (Vector2{0, 0}));
}

TEST_F(PhysicsBodies, ADisabledBodyLeavesTheWorldAndComesBackWithItsMotionAndColliders) {
    // Pooled objects sit switched off most of the time; their bodies must cost the step nothing
    // and come back as they were: the motion kept or set meanwhile, the colliders colliding.
    enum class How { DeactivateObject, DisableBodyOnly };
    PhysicsWorld& world = engine.Module<PhysicsWorld>();
    float y = 0;  // each case on a ground of its own
    for (How how : {How::DeactivateObject, How::DisableBodyOnly}) {
        SCOPED_TRACE(static_cast<int>(how));
        Ground(y);
        GameObject* box = CreateGameObject("box");
        box->transform().SetPosition({0, y + 8, 0});
        auto* rb = box->AddComponent<Rigidbody2D>(
            Rigidbody2D::Def{.velocity = {2, 0}, .constraints = kFreezeRotation});
        GameObject* feet = CreateGameObject("feet", &box->transform());
        feet->transform().SetLocalPosition({0, -1, 0});
        feet->AddComponent<BoxCollider2D>();
        const int bodies = world.bodyCount();
        Steps(5);
        const Vector2 flying = rb->velocity();
        if (how == How::DeactivateObject)
            box->SetActive(false);
        else
            rb->SetEnabled(false);
        EXPECT_EQ(world.bodyCount(), bodies - 1);
        EXPECT_EQ(rb->velocity(), flying);
        Steps(20);
        EXPECT_EQ(rb->velocity(), flying) << "nothing moves it while it is off";
        rb->SetPosition({10, y + 8});
        rb->SetVelocity({-3, 0});
        if (how == How::DeactivateObject)
            box->SetActive(true);
        else
            rb->SetEnabled(true);
        EXPECT_EQ(world.bodyCount(), bodies);
        Steps(1);
        EXPECT_NEAR(box->transform().position().x, 10 - 3 * 0.02f, 1e-4f);
        Steps(150);
        EXPECT_NEAR(feet->transform().position().y, y + 1.0f, 0.02f) << "the child's box lands";
        EXPECT_LT(box->transform().position().x, 10 - 3 * 0.5f);
        y += 50;
    }
}

TEST_F(PhysicsBodies, SolidBodiesStopAtSolidsAtAnySpeedAndRestingOnesNeedNoTimeOfImpact) {
    // Slow, middling (shallower than half its width a step), fast and sub-stepped movers against
    // a wall a tenth of a unit thick: none sinks in or comes out on the far side.
    const float speeds[] = {2, 20, 45, 150};
    std::vector<GameObject*> movers;
    float y = 0;
    for (float v : speeds) {
        MakeBox({.name = "wall", .position = {5, y}, .size = {0.1f, 3}});
        movers.push_back(MakeBox({.position = {0, y},
                                  .withBody = true,
                                  .body = {.velocity = {v, 0}, .gravityScale = 0}}));
        y += 10;
    }
    float deepest[4] = {};
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        for (size_t k = 0; k < movers.size(); ++k)  // the mover's right side past the wall's left
            deepest[k] = std::max(deepest[k], movers[k]->transform().position().x + 0.5f - 4.95f);
    }
    for (size_t k = 0; k < movers.size(); ++k) {
        EXPECT_LT(deepest[k], 0.03f) << "at " << speeds[k] << " units/s";
        EXPECT_LT(movers[k]->transform().position().x, 4.5f) << "at " << speeds[k] << " units/s";
    }

    // Ones just made, placed or sped up, whose broad-phase boxes have not seen them move yet,
    // land on the ground without sinking in.
    Ground(-20);
    GameObject* made = MakeBox({.position = {-10, -18.75f},
                                .withBody = true,
                                .body = {.velocity = {0, -20}, .gravityScale = 0}});
    GameObject* runner = MakeBox({.position = {10, -18.75f},
                                  .withBody = true,
                                  .body = {.velocity = {0, -20}, .gravityScale = 0}});
    runner->AddComponent<Runner>();
    float lowest = 0;
    for (int i = 0; i < 10; ++i) {
        Steps(1);
        for (GameObject* obj : {made, runner})
            lowest = std::min(lowest, obj->transform().position().y - 0.5f - (-19.5f));
    }
    EXPECT_GT(lowest, -0.03f);

    // A box at rest on the ground costs no time of impact.
    Ground(-40);
    GameObject* crate = MakeBox({.position = {0, -39}, .withBody = true});
    Steps(100);
    const int64_t before = engine.Module<PhysicsWorld>().continuousSteps();
    Steps(20);
    EXPECT_EQ(engine.Module<PhysicsWorld>().continuousSteps(), before);
    EXPECT_NEAR(crate->transform().position().y, -39.0f, 0.02f);

    // Nor does a fast one with no solid within reach of its steps (a coin thrown up high).
    GameObject* thrown = MakeBox({.position = {100, 100},
                                  .withBody = true,
                                  .body = {.velocity = {0, 60}, .gravityScale = 0}});
    Steps(10);
    EXPECT_EQ(engine.Module<PhysicsWorld>().continuousSteps(), before);
    EXPECT_NEAR(thrown->transform().position().y, 112.0f, 0.01f);
}

TEST_F(PhysicsBodies, ATeleportToWhereTheBodyIsWakesItAndKeepsItsContacts) {
    Ground();
    GameObject* crate = MakeBox({.tag = "crate", .position = {0, 1}, .withBody = true});
    Steps(150);  // long enough for Box2D to put it to sleep
    ASSERT_FALSE(Body(crate).body()->IsAwake());
    PhysicsWorld& physics = engine.Module<PhysicsWorld>();
    const int touching = physics.touchingContactCount();
    const Vector2 at = Body(crate).position();
    // Placed where it is: it wakes as any teleported body does, and its resting contact goes on.
    Body(crate).SetPosition(at);
    EXPECT_TRUE(Body(crate).body()->IsAwake());
    Steps(1);
    EXPECT_EQ(physics.touchingContactCount(), touching);
    EXPECT_NEAR(Body(crate).position().x, at.x, 1e-4f);
    // A teleport elsewhere after one in place still moves it.
    crate->transform().SetPosition({5, 1, 0});
    Steps(1);
    EXPECT_NEAR(Body(crate).position().x, 5.0f, 1e-4f);
}

TEST_F(PhysicsBodies, MovingAnAncestorByItsLocalValuesMovesBodiesAndStaticShapesBelowIt) {
    Ground();
    // A body and a static trigger, each one level below a holder that game code moves by writing
    // its local values directly (no setter is called on the objects themselves).
    GameObject* rig = CreateGameObject("rig");
    GameObject* crate =
        MakeBox({.tag = "crate", .position = {0, 1}, .withBody = true}, &rig->transform());
    GameObject* frame = CreateGameObject("frame");
    frame->transform().SetLocalPosition({0, -10, 0});
    GameObject* zone = MakeBox({.tag = "zone", .position = {0, 1}, .size = {4, 4}, .trigger = true},
                               &frame->transform());
    frame->transform().SetLocalPosition({30, -10, 0});
    Steps(20);
    ASSERT_TRUE(Log(crate).tags.empty());
    rig->transform().SetLocalPosition({6, 0, 0});
    Steps(1);
    EXPECT_NEAR(Body(crate).position().x, 6.0f, 1e-4f);
    frame->transform().SetLocalPosition({6, -10, 0});  // the zone comes onto the crate
    Steps(2);
    EXPECT_EQ(Log(crate).tags, std::vector<std::string>{"zone"});
    EXPECT_EQ(Log(zone).tags, std::vector<std::string>{"crate"});
    // Turned a quarter about its origin, 11 units below the zone, the frame carries the zone away
    // and back: a new enter needs the shape to have left.
    frame->transform().SetLocalRotation(90);
    Steps(2);
    frame->transform().SetLocalRotation(0);
    Steps(2);
    EXPECT_EQ(Log(zone).Count("crate"), 2);
}

TEST_F(PhysicsBodies, ABodySettledOnStaticSolidsSleepsSoonAndOneOnAMovingPlatformDoesNot) {
    Ground();
    GameObject* crate = MakeBox({.position = {0, 3}, .withBody = true});
    GameObject* platform = MakeBox(
        {.position = {-10, 5}, .size = {6, 1}, .withBody = true, .body = Kinematic({1, 0})});
    GameObject* rider = MakeBox({.position = {-10, 6}, .withBody = true});
    int landed = -1, asleep = -1;
    for (int i = 0; i < 60 && asleep < 0; ++i) {
        Steps(1);
        if (landed < 0 && crate->transform().position().y < 1.02f) landed = i;
        if (!Body(crate).body()->IsAwake()) asleep = i;
    }
    ASSERT_GE(landed, 0);
    // A quarter of a second after landing at most (Box2D alone waits half a second), settled.
    ASSERT_GE(asleep, 0);
    EXPECT_LE(asleep - landed, 13);
    EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.02f);
    EXPECT_TRUE(Body(rider).body()->IsAwake()) << "carried along, it is not at rest";
    EXPECT_GT(rider->transform().position().x, -10.0f) << "carried along by friction";
    EXPECT_GT(rider->transform().position().y, platform->transform().position().y);
    // A push wakes it as before.
    Body(crate).SetVelocity({3, 0});
    Steps(5);
    EXPECT_GT(crate->transform().position().x, 0.1f);
}

TEST_F(PhysicsBodies, ASleepingBodyFallsWhenTheSolidUnderItIsSwitchedOffOrRemoved) {
    GameObject* shelf = MakeBox({.position = {0, 0}, .size = {4, 1}});
    GameObject* plank = MakeBox({.position = {20, 0}, .size = {4, 1}});
    GameObject* onShelf = MakeBox({.position = {0, 1}, .withBody = true});
    GameObject* onPlank = MakeBox({.position = {20, 1}, .withBody = true});
    Steps(60);
    ASSERT_FALSE(Body(onShelf).body()->IsAwake());
    ASSERT_FALSE(Body(onPlank).body()->IsAwake());
    shelf->SetActive(false);
    Destroy(plank);
    Steps(30);  // 0.6 s: about 1.8 units of fall
    EXPECT_LT(onShelf->transform().position().y, 0.0f);
    EXPECT_LT(onPlank->transform().position().y, 0.0f);
}
