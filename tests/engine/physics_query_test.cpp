// Point queries (the pointer over world objects) and the Box2D objects of scenes as they are
// built, loaded and replaced.
#include <gtest/gtest.h>

#include <functional>

#include "physics_helpers.h"

using namespace eng;
using namespace physics_test;

namespace {

// GoogleTest builds a fresh fixture for each test, so each one starts with its own Engine and no
// objects, layers or scenes carry over between them.
struct PhysicsQueries : ::testing::Test, PhysicsFixture {};

}  // namespace

TEST_F(PhysicsQueries, OverlapPointFindsAColliderAndSkipsSwitchedOffOnes) {
    GameObject* holder = CreateGameObject("holder");
    GameObject* slot =
        MakeBox({.name = "slot", .position = {2, 2}, .size = {2, 2}, .trigger = true},
                &holder->transform());
    // The slot spans 1 to 3 on both axes, so this point lies 0.1 inside two edges, while x = 3.1
    // below lies 0.1 outside.
    EXPECT_EQ(Physics2D::OverlapPoint({2.9f, 1.1f}), &Box(slot)) << "triggers count";
    EXPECT_EQ(Physics2D::OverlapPoint({3.1f, 2.0f}), nullptr);
    struct Case {
        const char* name;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {"collider disabled", [&](bool on) { Box(slot).SetEnabled(on); }},
        {"object deactivated", [&](bool on) { slot->SetActive(on); }},
        {"parent deactivated", [&](bool on) { holder->SetActive(on); }},
    };
    for (const Case& c : cases) {
        // Each case switches back on what it switched off, so the next one starts from a slot that
        // can be found and tests its own switch alone.
        c.set(false);
        EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), nullptr) << c.name;
        c.set(true);
        EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), &Box(slot)) << c.name;
    }
    // A dragged slot switches its collider off, so the drop finds the slot beneath it.
    GameObject* below = MakeBox({.name = "below", .position = {2, 2}, .size = {2, 2}});
    Box(slot).SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), &Box(below));
}

TEST_F(PhysicsQueries, TheTopmostColliderIsTheNearestToTheCameraOnTheMaskedLayers) {
    GameObject* back = MakeBox({.name = "back", .position = {0, 0}, .size = {4, 4}, .layer = 2});
    GameObject* front = MakeBox({.name = "front", .position = {0, 0}, .size = {4, 4}, .layer = 5});
    // The smaller z is the nearer one: front at -1 comes before back at 1, both in the single
    // result and in the order of the list.
    back->transform().SetLocalPosition({0, 0, 1});
    front->transform().SetLocalPosition({0, 0, -1});
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), &Box(front));
    EXPECT_EQ(Physics2D::OverlapPointAll({1, 1}),
              (std::vector<Collider2D*>{&Box(front), &Box(back)}));
    // The mask holds one bit per layer: bit 2 admits only back, and bit 7 matches neither box.
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}, 1u << 2), &Box(back))
        << "the mask leaves the front one out";
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}, 1u << 7), nullptr);
    // Equal depths: the collider made last is on top.
    front->transform().SetLocalPosition({0, 0, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), &Box(front));
}

TEST_F(PhysicsQueries, QueriesSeeMovedAndRescaledCollidersWithoutAStep) {
    // No frame runs: the lobby drags slots and the pause screen stops fixed steps.
    GameObject* slot = MakeBox({.name = "slot", .position = {0, 0}});
    slot->transform().SetPosition({10, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // The default 1 x 1 box now covers x 9.5 to 10.5; doubling its scale below widens that to 9 to
    // 11.
    EXPECT_EQ(Physics2D::OverlapPoint({10.4f, 0}), &Box(slot));
    slot->transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 0.9f}), &Box(slot));
    slot->transform().SetLocalRotation(45);
    // Turned by 45 degrees, the square reaches about 1.41 from its centre along the axes. The old
    // corner point has 0.9 + 0.9 = 1.8, which is outside, while 1.35 along x is inside.
    EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 0.9f}), nullptr)
        << "the rotated square's corner moved";
    EXPECT_EQ(Physics2D::OverlapPoint({11.35f, 0}), &Box(slot));
    EXPECT_TRUE(Box(slot).OverlapPoint({11.35f, 0}));
    // The offset moves the shape but not the object, and 5 is well past the 1.41 reach whichever
    // way the rotation turns it.
    Box(slot).SetOffset({0, 5});
    EXPECT_EQ(Physics2D::OverlapPoint({11.35f, 0}), nullptr);
}

TEST_F(PhysicsQueries, ComponentsBuiltWithASceneGetTheirBodiesWhenAwoken) {
    PhysicsWorld& world = engine.Module<PhysicsWorld>();
    GameObject* keeper = MakeBox({.name = "keeper", .position = {50, 0}, .withBody = true});
    DontDestroyOnLoad(keeper);
    // No body count can be -1, so the check after loading also proves that the builder ran.
    int bodiesDuringBuild = -1;
    engine.RegisterScene("Game", [&] {
        // The collider's object is built before its parent gets the body.
        GameObject* girl = CreateGameObject("girl");
        girl->transform().SetPosition({0, 0, 0});
        GameObject* feet = CreateGameObject("feet", &girl->transform());
        feet->AddComponent<BoxCollider2D>();
        girl->AddComponent<Rigidbody2D>(Rigidbody2D::Def{.type = RigidbodyType2D::Kinematic});
        MakeBox({.name = "ground", .position = {0, -5}, .size = {10, 1}});
        bodiesDuringBuild = world.bodyCount();
    });
    engine.LoadSceneNow("Game");
    EXPECT_EQ(bodiesDuringBuild, 1) << "only the persistent keeper's body exists while building";
    // The ground counts although it has no Rigidbody2D, while feet adds nothing because its
    // collider attaches to the girl's body.
    EXPECT_EQ(world.bodyCount(), 3) << "keeper, girl, ground";
    Collider2D* feet = Physics2D::OverlapPoint({0, 0});
    ASSERT_NE(feet, nullptr);
    EXPECT_EQ(feet->gameObject().name, "feet");
    ASSERT_NE(feet->attachedRigidbody(), nullptr);
    EXPECT_EQ(feet->attachedRigidbody()->gameObject().name, "girl");

    // Loading again frees the old scene's bodies; the persistent one keeps its own.
    engine.LoadSceneNow("Game");
    // Had the first load's girl and ground stayed, the count would be 5.
    EXPECT_EQ(world.bodyCount(), 3);
    Steps(10);
    // The keeper starts at y = 0, and at x = 50 it is far from the ground, which ends at x = 5, so
    // nothing holds it up.
    EXPECT_LT(keeper->transform().position().y, 0.0f) << "the keeper's body still simulates";
}
