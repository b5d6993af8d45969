// The Animator: states, loops, events once per loop, keys applied by path, Rebind, speed, pause.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

namespace {

constexpr double kFrame = 0.125;  // exact in binary: sums of frames hit event times exactly

SpritePtr MakeSprite(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->w = s->h = 32;
    return s;
}

struct AnimatorFixture : ::testing::Test {
    Engine engine;
    GameObject* root = nullptr;
    GameObject* arm = nullptr;
    SpriteRenderer* armRenderer = nullptr;
    Animator* animator = nullptr;
    std::map<std::string, int> fired;
    std::vector<std::string> order;
    SpritePtr frameA = MakeSprite("A"), frameB = MakeSprite("B"), frameC = MakeSprite("C");

    void SetUp() override {
        root = CreateGameObject("girl");
        GameObject* body = CreateGameObject("body", &root->transform());
        arm = CreateGameObject("Arm2_R", &body->transform());
        armRenderer = arm->AddComponent<SpriteRenderer>();
        animator = root->AddComponent<Animator>();
    }

    // A looping run: sprite frames A at 0, B at 0.5 on body/Arm2_R; events at 0 and 0.5.
    AnimationClipPtr RunClip() {
        auto c = std::make_shared<AnimationClip>();
        c->name = "player00_run01";
        c->length = 1;
        c->loop = true;
        AnimationTrack t;
        t.path = "body/Arm2_R";
        t.sprite = {{0, frameA}, {0.5f, frameB}};
        t.position = {{0, {0, 0, 0}}, {1, {4, 0, 0}}};
        c->tracks.push_back(t);
        c->events = {{0, "Step"}, {0.5f, "Step2"}};
        return c;
    }
    // A one-shot attack of 0.5 s with an event at 0.25, then back to run.
    AnimationClipPtr AttackClip() {
        auto c = std::make_shared<AnimationClip>();
        c->name = "attack";
        c->length = 0.5f;
        c->loop = false;
        AnimationTrack t;
        t.path = "body/Arm2_R";
        t.sprite = {{0, frameC}};
        c->tracks.push_back(t);
        c->events = {{0.25f, "HitBoxOn"}};
        return c;
    }
    void Handle(const std::string& name) {
        animator->SetEventHandler(name, [this, name] {
            ++fired[name];
            order.push_back(name);
        });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
};

}  // namespace

TEST_F(AnimatorFixture, LoopsAndFiresEveryEventOncePerLoop) {
    animator->AddClip(RunClip());
    Handle("Step");
    Handle("Step2");
    EXPECT_EQ(animator->currentStateName(), "player00_run01");

    Frames(20);  // 2.5 s: loops start at 0, 1, 2; the mid events at 0.5, 1.5, 2.5
    EXPECT_EQ(fired["Step"], 3);
    EXPECT_EQ(fired["Step2"], 3);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 2.5f);

    // One long advance that crosses several loops still fires each event once per loop.
    animator->Advance(3.0f);  // 2.5 -> 5.5
    EXPECT_EQ(fired["Step"], 6);
    EXPECT_EQ(fired["Step2"], 6);
}

TEST_F(AnimatorFixture, AppliesSpriteAndPositionKeysToTheChildByPath) {
    animator->AddClip(RunClip());
    Frames(1);  // t = 0.125
    EXPECT_EQ(armRenderer->sprite, frameA);
    EXPECT_FLOAT_EQ(arm->transform().localPosition().x, 0.5f);
    Frames(3);  // t = 0.5: stepped key B, position halfway
    EXPECT_EQ(armRenderer->sprite, frameB);
    EXPECT_FLOAT_EQ(arm->transform().localPosition().x, 2.0f);
    Frames(4);  // t = 1.0 wraps to 0
    EXPECT_EQ(armRenderer->sprite, frameA);
    EXPECT_FLOAT_EQ(arm->transform().localPosition().x, 0.0f);
}

TEST_F(AnimatorFixture, KeysFollowTheirPathWhenTheObjectsThereChange) {
    // The animator finds a track's object and renderer once; it must notice when the arm is
    // destroyed and made again, moved away (the path then names another object), or appears with
    // its renderer only later.
    animator->AddClip(RunClip());
    Frames(1);
    ASSERT_EQ(armRenderer->sprite, frameA);
    GameObject* body = &arm->transform().parent()->gameObject();

    Destroy(arm);
    Frames(1);
    GameObject* late = CreateGameObject("Arm2_R", &body->transform());
    Frames(1);  // nothing to draw on yet: it takes only the position
    EXPECT_FLOAT_EQ(late->transform().localPosition().x, 1.5f);
    auto* lateRenderer = late->AddComponent<SpriteRenderer>();
    Frames(1);  // t = 0.5
    EXPECT_EQ(lateRenderer->sprite, frameB) << "a renderer added later is found";

    GameObject* elsewhere = CreateGameObject("elsewhere");
    late->transform().SetParent(&elsewhere->transform(), false);
    GameObject* second = CreateGameObject("Arm2_R", &body->transform());
    auto* secondRenderer = second->AddComponent<SpriteRenderer>();
    Frames(4);  // t = 1.0: wraps to frame A
    EXPECT_EQ(secondRenderer->sprite, frameA) << "the object now at the path takes the keys";
    EXPECT_EQ(lateRenderer->sprite, frameB) << "the one moved away keeps its last pose";
}

TEST_F(AnimatorFixture, PlayOfTheCurrentStateDoesNotRestartUnlessANormalizedTimeIsGiven) {
    animator->AddClip(RunClip());
    Frames(3);
    ASSERT_FLOAT_EQ(animator->stateTime(), 0.375f);
    animator->Play("player00_run01");
    Frames(1);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
    animator->Play("player00_run01", 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.125f);

    animator->Play("no-such-state");  // logged, nothing changes
    EXPECT_EQ(animator->currentStateName(), "player00_run01");

    // A jump fires nothing it skipped over, only what lies at and after the new time.
    Handle("Step");
    Handle("Step2");
    animator->Play("player00_run01", 0.75f);
    Frames(1);
    EXPECT_TRUE(fired.empty());
    animator->Play("player00_run01", 0.5f);
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"Step2"}));
}

TEST_F(AnimatorFixture, ANonLoopingStateFiresItsEventsAndContinuesIntoItsNextState) {
    animator->AddClip(RunClip());
    animator->AddClip(AttackClip(), "player00_run01");
    Handle("Step");
    Handle("HitBoxOn");
    Frames(2);
    order.clear();

    animator->Play("attack");
    EXPECT_TRUE(animator->IsCurrentState("attack"));
    Frames(2);  // 0.25: the hit box event
    EXPECT_EQ(armRenderer->sprite, frameC);
    EXPECT_EQ(fired["HitBoxOn"], 1);
    Frames(3);  // 0.625: the clip ended at 0.5, run plays 0.125 into its loop
    EXPECT_TRUE(animator->IsCurrentState("player00_run01"));
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.125f);
    EXPECT_EQ(order, (std::vector<std::string>{"HitBoxOn", "Step"}));
    EXPECT_EQ(armRenderer->sprite, frameA);
}

TEST_F(AnimatorFixture, ANonLoopingStateWithoutANextStateHoldsItsLastPose) {
    animator->AddClip(AttackClip());
    Handle("HitBoxOn");
    Frames(10);
    EXPECT_TRUE(animator->IsCurrentState("attack"));
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
    EXPECT_EQ(fired["HitBoxOn"], 1);
}

TEST_F(AnimatorFixture, RebindReturnsToTheDefaultStateAndItsPoseOfTimeZero) {
    animator->AddClip(RunClip());
    animator->AddClip(AttackClip());
    Handle("Step");
    Frames(4);
    animator->Play("attack");
    Frames(1);
    ASSERT_EQ(armRenderer->sprite, frameC);

    animator->Rebind();
    EXPECT_TRUE(animator->IsCurrentState("player00_run01"));
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
    EXPECT_EQ(armRenderer->sprite, frameA);  // applied at once
    EXPECT_FLOAT_EQ(arm->transform().localPosition().x, 0.0f);
    const int steps = fired["Step"];
    Frames(1);  // the start event of the rebound state fires once
    EXPECT_EQ(fired["Step"], steps + 1);
}

TEST_F(AnimatorFixture, SpeedScalesPlaybackAndTimeScaleZeroStandsStill) {
    animator->AddClip(RunClip());
    Handle("Step2");
    animator->speed = 2;
    Frames(2);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
    EXPECT_EQ(fired["Step2"], 1);

    Time::SetTimeScale(0);
    Frames(8);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
    EXPECT_EQ(fired["Step2"], 1);

    Time::SetTimeScale(1);
    animator->unscaledTime = true;  // menus animate while the game is paused
    Time::SetTimeScale(0);
    animator->speed = 1;
    Frames(2);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.75f);
}

TEST_F(AnimatorFixture, ADisabledAnimatorStandsStillAndStartsOverWhenEnabledAgain) {
    animator->AddClip(RunClip());
    animator->AddClip(AttackClip());
    animator->Play("attack");
    Frames(1);
    animator->SetEnabled(false);
    Frames(4);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.125f);
    animator->SetEnabled(true);  // as a pooled object taken again
    EXPECT_TRUE(animator->IsCurrentState("player00_run01"));
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
}

TEST_F(AnimatorFixture, AHandlerThatSwitchesStateEndsTheOldStatesAdvance) {
    animator->AddClip(RunClip());
    animator->AddClip(AttackClip());
    animator->SetEventHandler("Step", [this] { animator->Play("attack"); });
    Handle("Step2");
    animator->Advance(0.75f);  // Step at 0 switches to attack before Step2 at 0.5 is reached
    EXPECT_TRUE(animator->IsCurrentState("attack"));
    EXPECT_EQ(fired["Step2"], 0);
}

TEST_F(AnimatorFixture, AHandlerOwnedByADestroyedComponentIsSkipped) {
    animator->AddClip(RunClip());
    GameObject* receiver = CreateGameObject("receiver");
    auto* owner = receiver->AddComponent<SpriteRenderer>();
    int calls = 0;
    animator->SetEventHandler(
        "Step", [&] { ++calls; }, owner);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Destroy(receiver);
    Frames(1);
    animator->Play("player00_run01", 0.0f);
    Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorFixture, KeysSampledInAnyOrderOfTimesGiveTheirValues) {
    // A rig: two parts keyed at the same times, a third at other times, a stepped sprite. The
    // play head moves forwards, jumps back, wraps and lands exactly on keys.
    GameObject* body = &arm->transform().parent()->gameObject();
    GameObject* leg = CreateGameObject("leg", &body->transform());
    GameObject* tail = CreateGameObject("tail", &body->transform());
    auto c = std::make_shared<AnimationClip>();
    c->name = "rig";
    c->length = 1;
    AnimationTrack armTrack;
    armTrack.path = "body/Arm2_R";
    armTrack.rotation = {{0, 0}, {0.25f, 10}, {0.5f, 30}, {1, 0}};
    armTrack.sprite = {{0, frameA}, {0.3f, frameB}, {0.6f, frameC}};
    AnimationTrack legTrack;
    legTrack.path = "body/leg";
    legTrack.rotation = {{0, 100}, {0.25f, 110}, {0.5f, 130}, {1, 100}};
    AnimationTrack tailTrack;
    tailTrack.path = "body/tail";
    tailTrack.rotation = {{0, 0}, {0.5f, 50}, {0.75f, 25}, {1, 0}};  // as many keys, other times
    c->tracks = {armTrack, legTrack, tailTrack};
    animator->AddClip(c);

    struct Case {
        float t, arm, leg, tail;
        const SpritePtr* sprite;
    };
    const Case cases[] = {
        {0.125f, 5, 105, 12.5f, &frameA}, {0.375f, 20, 120, 37.5f, &frameB},
        {0.75f, 15, 115, 25, &frameC},    {0.25f, 10, 110, 25, &frameA},
        {0, 0, 100, 0, &frameA},          {0.9f, 6, 106, 10, &frameC},
        {0.3f, 14, 114, 30, &frameB},     {0.6f, 24, 124, 40, &frameC},
        {0.125f, 5, 105, 12.5f, &frameA},
    };
    for (const Case& k : cases) {
        animator->Play("rig", k.t);
        animator->ApplyPose();
        SCOPED_TRACE(k.t);
        EXPECT_NEAR(arm->transform().localRotation(), k.arm, 1e-4f);
        EXPECT_NEAR(leg->transform().localRotation(), k.leg, 1e-4f);
        EXPECT_NEAR(tail->transform().localRotation(), k.tail, 1e-4f);
        EXPECT_EQ(armRenderer->sprite, *k.sprite);
    }
    animator->Play("rig", 0.875f);
    animator->Advance(0.25f);  // wraps to 0.125
    EXPECT_NEAR(arm->transform().localRotation(), 5, 1e-4f);
    EXPECT_NEAR(tail->transform().localRotation(), 12.5f, 1e-4f);
    EXPECT_EQ(armRenderer->sprite, frameA);
}

TEST_F(AnimatorFixture, WhatCodeWroteOverAnAnimatedValueIsOverwrittenEveryFrame) {
    // Between two keys the sprite does not change, yet a sprite or colour set by code in the
    // meantime still gives way to the clip's at the next frame.
    auto c = std::make_shared<AnimationClip>(*RunClip());
    c->tracks[0].alpha = {{0, 1}};
    animator->AddClip(c);
    Frames(1);
    ASSERT_EQ(armRenderer->sprite, frameA);
    armRenderer->sprite = frameC;
    armRenderer->color.a = 0.25f;
    Frames(1);  // t = 0.25: still frame A's span
    EXPECT_EQ(armRenderer->sprite, frameA);
    EXPECT_FLOAT_EQ(armRenderer->color.a, 1);
}

TEST_F(AnimatorFixture, AStateOfAnObjectThatDiedMeanwhileWritesNothingToItWhenPlayedAgain) {
    // Each state keeps its targets: one played again after its object was destroyed (no
    // re-parenting on the way) must find that out before writing.
    animator->AddClip(RunClip());
    animator->AddClip(AttackClip());
    Frames(1);
    animator->Play("attack");
    Frames(1);
    ASSERT_EQ(armRenderer->sprite, frameC);
    Destroy(arm);
    Frames(1);
    animator->Play("player00_run01");
    Frames(2);  // the arm's memory may be reused by now: nothing is written to it
    GameObject* body = &root->transform().GetChild(0)->gameObject();
    GameObject* again = CreateGameObject("Arm2_R", &body->transform());
    auto* renderer = again->AddComponent<SpriteRenderer>();
    Frames(1);
    EXPECT_EQ(renderer->sprite, frameA) << "the new arm at the path takes the run's keys";
    animator->Play("attack");
    Frames(1);
    EXPECT_EQ(renderer->sprite, frameC) << "and the attack's";
}
