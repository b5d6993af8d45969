// Trigger enters: once per contact begin on both sides, trigger flips at run time, the layer
// matrix, switching colliders and objects off and on, kinematic pairs, child colliders, sleeping
// bodies, and objects destroyed or deactivated by an earlier callback of the same dispatch.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>

#include "physics_helpers.h"

using namespace eng;
using namespace physics_test;

namespace {

struct PhysicsTriggers : ::testing::Test, PhysicsFixture {};

/// Runs an action from every trigger enter it receives.
struct OnEnter : Component {
    std::function<void(Collider2D&)> action;
    void OnTriggerEnter2D(Collider2D& other) override { action(other); }
};

}  // namespace

TEST_F(PhysicsTriggers, EnterFiresOncePerContactBeginOnBothObjectsWithTheOthersTag) {
    // Each mover crosses its own zone, turns back and crosses again: two contact begins.
    struct Case {
        const char* name;
        Rigidbody2D::Def body;
        bool zoneIsTrigger, moverIsTrigger;
    };
    const Case cases[] = {
        {"dynamic into trigger", {.velocity = {10, 0}, .gravityScale = 0}, true, false},
        {"kinematic into trigger", Kinematic({10, 0}), true, false},
        {"kinematic trigger into solid", Kinematic({10, 0}), false, true},
        {"trigger into trigger", Kinematic({10, 0}), true, true},
    };
    std::vector<GameObject*> zones, movers;
    float y = 0;
    for (const Case& c : cases) {
        zones.push_back(MakeBox({.name = "zone",
                                 .tag = "zone",
                                 .position = {5, y},
                                 .size = {2, 2},
                                 .trigger = c.zoneIsTrigger}));
        movers.push_back(MakeBox({.name = "mover",
                                  .tag = "player",
                                  .position = {0, y},
                                  .trigger = c.moverIsTrigger,
                                  .withBody = true,
                                  .body = c.body}));
        y += 50;
    }
    Steps(50);  // 1 s: through the zone (x 3.5 .. 6.5) and out to x = 10
    for (size_t i = 0; i < movers.size(); ++i) {
        EXPECT_EQ(Log(zones[i]).tags, std::vector<std::string>{"player"}) << cases[i].name;
        EXPECT_EQ(Log(movers[i]).tags, std::vector<std::string>{"zone"}) << cases[i].name;
        Body(movers[i]).SetVelocity({-10, 0});
    }
    Steps(50);
    for (size_t i = 0; i < movers.size(); ++i) {
        EXPECT_EQ(Log(zones[i]).Count("player"), 2) << cases[i].name;
        EXPECT_EQ(Log(movers[i]).Count("zone"), 2) << cases[i].name;
        EXPECT_NEAR(movers[i]->transform().position().x, 0.0f, 1e-3f)
            << cases[i].name << ": a trigger does not stop it";
    }
}

TEST_F(PhysicsTriggers, SolidPairsCollideWithoutCallbacks) {
    GameObject* ground = MakeBox({.tag = "Ground", .position = {0, 0}, .size = {20, 1}});
    GameObject* box = MakeBox({.tag = "crate", .position = {0, 2}, .withBody = true});
    Steps(100);
    EXPECT_NEAR(box->transform().position().y, 1.0f, 0.02f);
    EXPECT_TRUE(Log(ground).tags.empty());
    EXPECT_TRUE(Log(box).tags.empty());
}

TEST_F(PhysicsTriggers, AColliderThatBecomesATriggerWhileOverlappingReportsAnEnter) {
    // A crate rests on solid ground; the ground turns into a trigger (as a coin's collider does
    // after its throw, the other way round): the touching pair begins again as a trigger pair.
    GameObject* ground = MakeBox({.tag = "Ground", .position = {0, 0}, .size = {20, 1}});
    GameObject* crate = MakeBox({.tag = "crate", .position = {0, 1}, .withBody = true});
    Steps(60);
    ASSERT_TRUE(Log(crate).tags.empty());
    Box(ground).SetIsTrigger(true);
    Steps(1);
    EXPECT_EQ(Log(crate).tags, std::vector<std::string>{"Ground"});
    EXPECT_EQ(Log(ground).tags, std::vector<std::string>{"crate"});
    Steps(30);
    EXPECT_LT(crate->transform().position().y, 0.0f) << "it falls through the trigger";
    EXPECT_EQ(Log(crate).tags.size(), 1u);
    // Every property change re-makes the fixture, so a pair that goes on begins again.
    Body(crate).SetGravityScale(0);
    Body(crate).SetVelocity({0, 0});
    GameObject* zone = MakeBox({.tag = "zone",
                                .position = crate->transform().position().xy(),
                                .size = {4, 4},
                                .trigger = true});
    Steps(1);
    EXPECT_EQ(Log(zone).Count("crate"), 1);
    Box(crate).SetIsTrigger(true);
    Steps(1);
    EXPECT_EQ(Log(zone).Count("crate"), 2);
    Box(crate).SetSize({1.5f, 1.5f});
    Steps(1);
    EXPECT_EQ(Log(zone).Count("crate"), 3);
    Steps(5);
    EXPECT_EQ(Log(zone).Count("crate"), 3) << "and only once per change";
}

TEST_F(PhysicsTriggers, NoEnterForLayersTheMatrixSeparates) {
    Physics2D::IgnoreLayerCollision(8, 9, true);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(8) & (1u << 9), 0u);
    // Three movers on lanes of their own; each zone is on layer 9.
    GameObject* zoneA =
        MakeBox({.tag = "zone", .position = {5, 0}, .size = {2, 2}, .trigger = true, .layer = 9});
    GameObject* zoneB =
        MakeBox({.tag = "zone", .position = {5, 50}, .size = {2, 2}, .trigger = true, .layer = 9});
    GameObject* zoneC =
        MakeBox({.tag = "zone", .position = {5, 100}, .size = {2, 2}, .trigger = true, .layer = 9});
    // a: on the separated layer from the start.
    GameObject* a = MakeBox(
        {.tag = "a", .position = {0, 0}, .layer = 8, .withBody = true, .body = Kinematic({10, 0})});
    // b: moves onto the separated layer at run time, before it gets there (bombs change layers).
    GameObject* b = MakeBox({.tag = "b",
                             .position = {0, 50},
                             .layer = 0,
                             .withBody = true,
                             .body = Kinematic({10, 0})});
    // c: on a layer that meets layer 9.
    GameObject* c = MakeBox({.tag = "c",
                             .position = {0, 100},
                             .layer = 3,
                             .withBody = true,
                             .body = Kinematic({10, 0})});
    Steps(5);
    b->layer = 8;
    Steps(45);
    EXPECT_TRUE(Log(zoneA).tags.empty());
    EXPECT_TRUE(Log(a).tags.empty());
    EXPECT_TRUE(Log(zoneB).tags.empty());
    EXPECT_TRUE(Log(b).tags.empty());
    EXPECT_EQ(Log(zoneC).tags, std::vector<std::string>{"c"});
    EXPECT_EQ(Log(c).tags, std::vector<std::string>{"zone"});

    // Let the layers meet again while a sits inside zone A: the pair begins at the next steps.
    Body(a).SetPosition({5, 0});
    Body(a).SetVelocity({0, 0});
    Steps(2);
    ASSERT_TRUE(Log(zoneA).tags.empty());
    Physics2D::IgnoreLayerCollision(8, 9, false);
    Steps(2);
    EXPECT_EQ(Log(zoneA).tags, std::vector<std::string>{"a"});
    EXPECT_EQ(Log(a).tags, std::vector<std::string>{"zone"});
    // And separating them again stops the pair: leaving and coming back reports nothing.
    Physics2D::IgnoreLayerCollision(8, 9, true);
    Body(a).SetPosition({20, 0});
    Steps(2);
    Body(a).SetPosition({5, 0});
    Steps(2);
    EXPECT_EQ(Log(zoneA).tags.size(), 1u);
}

TEST_F(PhysicsTriggers, SwitchedOffCollidersAndObjectsStopContactsAndSwitchingOnRestoresThem) {
    // For each way of switching off: off while overlapping, move out and back in, nothing; on
    // again while overlapping, one enter.
    enum class How { DisableCollider, DeactivateObject, DeactivateParent, DisableZoneCollider };
    const How hows[] = {How::DisableCollider, How::DeactivateObject, How::DeactivateParent,
                        How::DisableZoneCollider};
    float y = 0;
    for (How how : hows) {
        SCOPED_TRACE(static_cast<int>(how));
        GameObject* zone =
            MakeBox({.tag = "zone", .position = {0, y}, .size = {4, 4}, .trigger = true});
        GameObject* holder = CreateGameObject("holder");
        GameObject* mover =
            MakeBox({.tag = "mover", .position = {0, y}, .withBody = true, .body = Kinematic()},
                    &holder->transform());
        Steps(1);
        ASSERT_EQ(Log(zone).tags.size(), 1u);
        auto set = [&](bool on) {
            switch (how) {
                case How::DisableCollider:
                    Box(mover).SetEnabled(on);
                    break;
                case How::DeactivateObject:
                    mover->SetActive(on);
                    break;
                case How::DeactivateParent:
                    holder->SetActive(on);
                    break;
                case How::DisableZoneCollider:
                    Box(zone).SetEnabled(on);
                    break;
            }
        };
        set(false);
        Steps(1);
        Body(mover).SetPosition({20, y});
        Steps(2);
        Body(mover).SetPosition({0, y});
        Steps(2);
        EXPECT_EQ(Log(zone).tags.size(), 1u) << "no contact while switched off";
        set(true);
        Steps(1);
        EXPECT_EQ(Log(zone).tags.size(), 2u) << "switched on inside the zone: it enters again";
        EXPECT_EQ(Log(mover).Count("zone"), 2);
        y += 50;
    }
}

TEST_F(PhysicsTriggers, ADeactivatedBodyStandsStillAndResumesWhereItWasPlaced) {
    GameObject* mover = MakeBox({.position = {0, 0}, .withBody = true, .body = Kinematic({10, 0})});
    Steps(10);
    mover->SetActive(false);
    const float x = mover->transform().position().x;
    Steps(10);
    EXPECT_EQ(mover->transform().position().x, x);
    // A pool hands it out again somewhere else.
    mover->transform().SetPosition({-50, 0, 0});
    mover->SetActive(true);
    Steps(1);
    EXPECT_NEAR(mover->transform().position().x, -49.8f, 1e-3f);
}

TEST_F(PhysicsTriggers, KinematicBodiesReportTriggerContactsWithEachOther) {
    // A flying sword (kinematic trigger) meets a flyer (kinematic, solid), as in the run.
    GameObject* sword = MakeBox({.tag = "sword",
                                 .position = {0, 0},
                                 .trigger = true,
                                 .withBody = true,
                                 .body = Kinematic({10, 0})});
    GameObject* flyer = MakeBox(
        {.tag = "enemy", .position = {6, 0}, .withBody = true, .body = Kinematic({-10, 0})});
    Steps(20);
    EXPECT_EQ(Log(sword).tags, std::vector<std::string>{"enemy"});
    EXPECT_EQ(Log(flyer).tags, std::vector<std::string>{"sword"});
    EXPECT_NEAR(sword->transform().position().x, 4.0f, 1e-3f) << "neither stops the other";
    EXPECT_NEAR(flyer->transform().position().x, 2.0f, 1e-3f);
}

TEST_F(PhysicsTriggers, AChildTriggerReportsToItsObjectAndToItsBodysObject) {
    // The girl's hit box: a trigger on a child object, carried by the girl's body.
    GameObject* girl = CreateGameObject("girl");
    girl->tag = "player";
    girl->AddComponent<Rigidbody2D>(Kinematic({10, 0}));
    auto* girlLog = girl->AddComponent<TriggerLog>();
    GameObject* hitBox =
        MakeBox({.tag = "hitbox", .position = {2, 0}, .trigger = true}, &girl->transform());
    GameObject* enemy = MakeBox({.tag = "enemy", .position = {8, 0}});
    Steps(30);
    EXPECT_EQ(Log(hitBox).tags, std::vector<std::string>{"enemy"});
    EXPECT_EQ(girlLog->tags, std::vector<std::string>{"enemy"});
    EXPECT_EQ(Log(enemy).tags, std::vector<std::string>{"hitbox"});
}

TEST_F(PhysicsTriggers, ASleepingBodyNoticesATriggerThatAppearsAroundItAndOthersSleepOn) {
    // The zone's layer 9 meets layer 0 only, and the ground meets every layer.
    for (int layer = 1; layer < 32; ++layer) Physics2D::IgnoreLayerCollision(9, layer, true);
    MakeBox({.tag = "Ground", .position = {0, 0}, .size = {20, 1}});
    GameObject* crate = MakeBox({.tag = "crate", .position = {0, 1}, .withBody = true});
    GameObject* other =
        MakeBox({.tag = "other", .position = {1.5f, 1}, .layer = 8, .withBody = true});
    Steps(150);  // long enough for Box2D to put them to sleep
    ASSERT_FALSE(Body(crate).body()->IsAwake());
    ASSERT_FALSE(Body(other).body()->IsAwake());
    GameObject* zone =
        MakeBox({.tag = "zone", .position = {30, 1}, .size = {4, 4}, .trigger = true, .layer = 9});
    Steps(2);
    zone->transform().SetPosition({0, 1, 0});  // a static trigger moved onto both
    Steps(2);
    EXPECT_EQ(Log(crate).tags, std::vector<std::string>{"zone"});
    EXPECT_EQ(Log(zone).tags, std::vector<std::string>{"crate"});
    // The body that the zone cannot meet is not woken by it.
    EXPECT_FALSE(Body(other).body()->IsAwake());
    EXPECT_TRUE(Log(other).tags.empty());
}

TEST_F(PhysicsTriggers, ObjectsDestroyedOrDeactivatedByAnEarlierCallbackGetNoLaterCallbacks) {
    // Four movers enter one zone in the same step. The zone's handler, at the first enter,
    // destroys the even ones and deactivates the odd ones (except the one that arrived).
    GameObject* zone =
        MakeBox({.tag = "zone", .position = {0, 0}, .size = {10, 10}, .trigger = true});
    Ref<GameObject> movers[4];
    for (int i = 0; i < 4; ++i)
        movers[i] = MakeBox({.tag = "m" + std::to_string(i),
                             .position = {-8, static_cast<float>(i) * 2 - 3},
                             .withBody = true,
                             .body = Kinematic({100, 0})})
                        ->ref();
    int survivor = -1;
    zone->AddComponent<OnEnter>()->action = [&](Collider2D& other) {
        if (survivor >= 0) return;
        for (int i = 0; i < 4; ++i) {
            GameObject* m = movers[i].Get();
            if (m == &other.gameObject())
                survivor = i;
            else if (i % 2 == 0)
                Destroy(m);
            else
                m->SetActive(false);
        }
    };
    Steps(2);
    ASSERT_GE(survivor, 0);
    EXPECT_EQ(Log(zone).tags.size(), 1u);
    for (int i = 0; i < 4; ++i) {
        GameObject* m = movers[i].Get();
        if (i == survivor) {
            EXPECT_EQ(Log(m).tags, std::vector<std::string>{"zone"});
        } else if (m) {
            EXPECT_TRUE(Log(m).tags.empty()) << "m" << i << " was removed before its turn";
        }
    }
    // The destroyed bodies were freed at the end of the frame; later steps must not touch them.
    Steps(10);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(movers[i].Get() == nullptr, i != survivor && i % 2 == 0) << i;
    // The deactivated ones come back inside the zone and enter it then.
    for (int i = 1; i < 4; i += 2)
        if (i != survivor) {
            movers[i].Get()->transform().SetPosition({0, 0, 0});
            Body(movers[i].Get()).SetVelocity({0, 0});
            movers[i].Get()->SetActive(true);
        }
    Steps(1);
    for (int i = 1; i < 4; i += 2) {
        if (i != survivor) {
            EXPECT_EQ(Log(movers[i].Get()).tags, std::vector<std::string>{"zone"});
        }
    }
}

TEST_F(PhysicsTriggers, AHandlerThatRemovesItsOwnObjectStopsTheCallsToItsLaterComponents) {
    struct Case {
        const char* name;
        bool destroy;  // else deactivate
    };
    const Case cases[] = {{"destroy", true}, {"deactivate", false}};
    float y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* wall = MakeBox({.tag = "wall", .position = {0, y}, .size = {2, 4}});
        GameObject* self = CreateGameObject("self");
        self->transform().SetPosition({-3, y, 0});
        self->AddComponent<Rigidbody2D>(Kinematic({50, 0}));
        self->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.isTrigger = true});
        self->AddComponent<OnEnter>()->action = [self, c](Collider2D&) {
            if (c.destroy)
                Destroy(self);
            else
                self->SetActive(false);
        };
        int laterCalls = 0;
        self->AddComponent<OnEnter>()->action = [&laterCalls](Collider2D&) { ++laterCalls; };
        Ref<GameObject> selfRef = self->ref();
        Steps(3);
        EXPECT_EQ(laterCalls, 0);
        EXPECT_EQ(selfRef.Get() == nullptr, c.destroy);
        EXPECT_TRUE(Log(wall).tags.size() <= 1u);
        Steps(5);
        y += 50;
    }
    EXPECT_EQ(engine.Module<PhysicsWorld>().touchingContactCount(), 0);
}
