// The scene-to-Box2D sync passes by colliders whose transforms did not change: every write to a
// local value anywhere up a collider's chain (the body's object, a holder above it, the collider's
// own object), a re-parenting or a rebuilt shape must still reach Box2D's fixture.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "physics_helpers.h"

using namespace eng;
using namespace physics_test;

namespace {

// World bounds of the collider's Box2D shape, without the polygon skin Box2D adds.
Rect ShapeBounds(const Collider2D& c) {
    const b2Fixture* f = c.fixture();
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    const float r = b2_polygonRadius;
    return {box.lowerBound.x + r, box.lowerBound.y + r, box.upperBound.x - box.lowerBound.x - 2 * r,
            box.upperBound.y - box.lowerBound.y - 2 * r};
}

void ExpectShapeFollows(PhysicsWorld& world, const BoxCollider2D& box) {
    world.SyncFromScene();
    ASSERT_NE(box.fixture(), nullptr);
    const Rect want = box.bounds();
    const Rect got = ShapeBounds(box);
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.w, want.w, 1e-3f);
    EXPECT_NEAR(got.h, want.h, 1e-3f);
}

enum class BodyOn { None, Leaf, Middle };

// holder -> middle -> leaf (the collider), with a kinematic body where the case puts it, so that
// nothing moves by itself between two checks.
struct Chain : PhysicsFixture {
    GameObject* holder = CreateGameObject("holder");
    GameObject* middle = CreateGameObject("middle", &holder->transform());
    GameObject* leaf = CreateGameObject("leaf", &middle->transform());
    BoxCollider2D* box = nullptr;
    PhysicsWorld& world = engine.Module<PhysicsWorld>();

    explicit Chain(BodyOn on) {
        holder->transform().SetLocalPosition({4, 2, 0});
        middle->transform().SetLocalPosition({1, 1, 0});
        leaf->transform().SetLocalPosition({0.5f, 0, 0});
        if (on == BodyOn::Leaf) leaf->AddComponent<Rigidbody2D>(Kinematic());
        if (on == BodyOn::Middle) middle->AddComponent<Rigidbody2D>(Kinematic());
        box = leaf->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {2, 1}});
        engine.Frame(0.02);
    }
};

}  // namespace

TEST(PhysicsSync, EveryLocalWriteUpTheChainReachesTheShape) {
    using Write = std::function<void(Transform&)>;
    const std::vector<std::pair<std::string, Write>> writes = {
        {"moved",
         [](Transform& t) {
             t.SetLocalPosition(t.localPosition() + Vector3{3, -1, 0});
         }},
        {"turned", [](Transform& t) { t.SetLocalRotation(t.localRotation() + 30); }},
        // Uniform: a shape below a turned, unevenly scaled parent is skewed, which no box is.
        {"scaled", [](Transform& t) { t.SetLocalScale(t.localScale() * 1.5f); }},
    };
    for (BodyOn on : {BodyOn::None, BodyOn::Leaf, BodyOn::Middle}) {
        Chain chain(on);
        for (GameObject* obj : {chain.holder, chain.middle, chain.leaf}) {
            for (const auto& [what, write] : writes) {
                SCOPED_TRACE("body on " + std::to_string(static_cast<int>(on)) + ", " + obj->name +
                             " " + what);
                write(obj->transform());
                ExpectShapeFollows(chain.world, *chain.box);
            }
        }
    }
}

TEST(PhysicsSync, ReparentedMovedBackAndDeepCollidersFollowTheirTransforms) {
    Chain chain(BodyOn::None);
    // Re-parented keeping its local values under a holder elsewhere, placed before the shape was
    // last fitted: only the re-parenting itself tells that the shape moved.
    GameObject* other = CreateGameObject("other");
    other->transform().SetLocalPosition({-6, 3, 0});
    other->transform().SetLocalRotation(45);
    chain.leaf->transform().SetLocalPosition({1, 0, 0});
    ExpectShapeFollows(chain.world, *chain.box);
    chain.leaf->transform().SetParent(&other->transform(), false);
    ExpectShapeFollows(chain.world, *chain.box);

    // Moved, reshaped there (the fixture is made anew), then moved back where it was fitted
    // before: the shape must come back too.
    Transform& t = chain.leaf->transform();
    const Vector3 before = t.localPosition();
    t.SetLocalPosition(before + Vector3{5, 0, 0});
    chain.box->SetSize({3, 1});
    t.SetLocalPosition(before);
    ExpectShapeFollows(chain.world, *chain.box);

    // Seven levels below a top that is moved and scaled.
    GameObject* top = CreateGameObject("top");
    Transform* parent = &top->transform();
    for (int i = 0; i < 6; ++i) {
        GameObject* link = CreateGameObject("link", parent);
        link->transform().SetLocalPosition({1, 0, 0});
        parent = &link->transform();
    }
    auto* deep = MakeBox({.name = "deep", .size = {1, 2}}, parent)->GetComponent<BoxCollider2D>();
    ExpectShapeFollows(chain.world, *deep);
    top->transform().SetLocalPosition({0, 7, 0});
    top->transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectShapeFollows(chain.world, *deep);
}
