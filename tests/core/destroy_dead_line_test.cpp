#include <gtest/gtest.h>

#include "core/DestroyDeadLine.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace rb {
namespace {

using eng::GameObject;

constexpr double kFrame = 1.0 / 60;

// A coin that moves right through a strip tagged `stripTag`, with DestroyDeadLine on it.
struct DeadLineFixture : ::testing::Test {
    eng::Engine engine;
    GameObject* coin = nullptr;

    void Build(const char* stripTag) {
        GameObject* strip = eng::CreateGameObject("strip");
        strip->tag = stripTag;
        strip->transform().SetPosition({3, 0, 0});
        strip->AddComponent<eng::BoxCollider2D>(
            eng::BoxCollider2D::Def{.size = {1, 4}, .isTrigger = true});

        coin = eng::CreateGameObject("coin");
        coin->AddComponent<eng::Rigidbody2D>(
            eng::Rigidbody2D::Def{.type = eng::RigidbodyType2D::Kinematic, .velocity = {10, 0}});
        coin->AddComponent<eng::BoxCollider2D>(eng::BoxCollider2D::Def{.size = {0.5f, 0.5f}});
        coin->AddComponent<DestroyDeadLine>();
    }
    void RunSeconds(double s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) engine.Frame(kFrame);
    }
};

TEST_F(DeadLineFixture, AnObjectThatTouchedTheDeadzoneIsInactiveTwelveSecondsLater) {
    Build("deadzone");
    RunSeconds(0.5);  // it crosses the strip at about 0.25 s
    EXPECT_TRUE(coin->activeSelf());
    RunSeconds(11.5);  // 11.75 s after the contact
    EXPECT_TRUE(coin->activeSelf());
    RunSeconds(0.5);
    EXPECT_FALSE(coin->activeSelf());
}

TEST_F(DeadLineFixture, EveryContactStartsItsOwnRemoval) {
    // A second contact 5 s after the first neither restarts nor cancels the first removal.
    Build("deadzone");
    RunSeconds(5);                             // first contact at about 0.25 s
    coin->transform().SetPosition({0, 0, 0});  // back before the strip: it crosses it again
    RunSeconds(6.75);                          // 11.5 s after the first contact
    EXPECT_TRUE(coin->activeSelf());
    RunSeconds(0.75);  // 12.25 s after the first, 7.25 s after the second
    EXPECT_FALSE(coin->activeSelf());
}

TEST_F(DeadLineFixture, OtherTriggersDoNotRemoveIt) {
    Build("Item");
    RunSeconds(13);
    EXPECT_TRUE(coin->activeSelf());
}

TEST_F(DeadLineFixture, ThePendingRemovalIsDroppedWhenTheObjectWasDeactivatedFirst) {
    Build("deadzone");
    RunSeconds(1);
    coin->SetActive(false);  // collected: back in its pool
    coin->transform().SetPosition({-100, 50, 0});
    coin->SetActive(true);  // handed out again, far from the strip
    RunSeconds(13);
    EXPECT_TRUE(coin->activeSelf());
}

}  // namespace
}  // namespace rb
