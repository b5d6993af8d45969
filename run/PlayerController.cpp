/*
 * Moves the girl toward her point each frame, handles her jumps, dashes and speed boosts, and
 * requests monster waves on a timer. Start finds her body and animator, fills the gauge and starts
 * the long-running routines; the other actions are called from outside. Timed effects are routines
 * that share plain fields with the methods: isjumping, suJuming and jumpProtect steer the air
 * state, while speed, dash and sponUp steer pace and wave size. Trigger contacts close the loop by
 * refilling the gauge and returning her to running.
 */
#include "run/PlayerController.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "core/Tags.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "run/FollowTarget.h"

namespace rb {

using namespace eng;

// Only the scene's values are set here. The gauge and org keep their zeros until Start.
PlayerController::PlayerController(const Def& def)
    : speed(def.speed), jumpForce(def.jumpForce), maxJumps(def.maxJumps) {}

namespace {
// Timings of the jump check and the super jump, seconds of game time.
constexpr double kRisePoseDelay = 0.2;
// Counted after the rise pose delay, so the fall check comes 1.2 s after the jump.
constexpr double kFallPoseDelay = 1.0;
constexpr double kSuperJumpLaunch = 0.7;
constexpr double kSuperJumpGrace = 1.0;
constexpr float kRisingVelocity = 0.1f;    // world units per second: "still rising"
constexpr float kFallingVelocity = -1.0f;  // world units per second: "falling"

// Dash values.
constexpr int kDashSponUp = 8;
constexpr int kDashSpeed = 10;
constexpr float kDashAnimSpeed = 2.0f;
constexpr float kDashDrop = 0.5f;  // world units the figure sinks
constexpr float kDashScale = 1.5f;

// Speed-up timings (seconds) and factors.
constexpr double kStageSpeedUpPeriod = 100.0;
constexpr float kStageSpeedUpFactor = 1.1f;
constexpr int kMaxSpeedBoosts = 2;
constexpr float kBoostFactor = 1.5f;
constexpr double kBoostHold = 7.0;
constexpr float kBoostEase1 = 0.8f;
constexpr double kBoostEaseStep = 0.5;
constexpr float kBoostEase2 = 0.6f;

constexpr double kSpawnPeriod = 1.0;  // seconds between ordinary waves
}  // namespace

// =============================================================================================
// Lifecycle

void PlayerController::Start() {
    // Movement part of the run start.
    if (!mainCamera)
        if (Camera* cam = Camera::main()) mainCamera = cam->gameObject().ref();
    // The camera rides on its point, placed after her movement in the same frame.
    if (GameObject* follow = cameraTarget.Get())
        if (auto* track = follow->GetComponent<FollowTarget>()) track->carried = mainCamera;
    ani = gameObject().GetComponentInChildren<Animator>();
    // Her effects (the star's glow, ...) first play mid-run: their targets are found now.
    for (Animator* a : gameObject().GetComponentsInChildren<Animator>(true)) a->Prepare();
    myRig = GetComponent<Rigidbody2D>();
    // Without a body VerticalVelocity reads 0, so contacts count as landings, and a jump uses up
    // gauge without lifting her.
    if (!myRig)
        spdlog::error("RUN: PlayerController on '{}' has no Rigidbody2D", gameObject().name);
    numJumps = maxJumps;
    CarrotBarUI();
    // Taken before StageSpeedUp can change speed, since SpeedUp returns to this value.
    org = speed;
    StartRoutine(StageSpeedUp());

    // Health, swords and costume take their turn here, before the waves begin.
    StartHealth();
    // Swords are loaded before the first wave is requested and before PlayerSwEffSet touches the
    // glow.
    LoadingWeaponDem();
    DressAndCostume();

    StartRoutine(MonsterSpon());
    PlayerSwEffSet();
}

void PlayerController::Update() {
    Transform& t = transform();
    if (GameObject* target = dirPoint.Get()) {
        const float step = Time::deltaTime() * (speed + static_cast<float>(dash));
        // MoveTowards stops at the target instead of passing it, so she keeps running only while
        // dirPoint stays ahead. At speed 8 with dash 10, a 0.02 s frame moves her 0.36 units.
        Vector3 next = Vector3::MoveTowards(t.position(), target->transform().position(), step);
        next.z = 0;
        t.SetPosition(next);
    }
}

void PlayerController::OnTriggerEnter2D(Collider2D& other) {
    if (VerticalVelocity() > 0) return;  // a contact while rising is no landing
    if (other.CompareTag(Tags::Ground) || other.CompareTag(Tags::JumpGround)) {
        // The refill comes before the redraw so that the bar shows full. It also happens in the
        // landing grace, when JumpReset keeps the pose.
        numJumps = maxJumps;
        JumpReset();
        CarrotBarUI();
    } else if (other.CompareTag(Tags::Falling)) {
        // Running off an edge takes nothing from the gauge, so she can still jump while falling.
        SetShadowShown(false);
        PlayState(kFallState);
        isjumping = true;
    }
}

// =============================================================================================
// Jumping

void PlayerController::Jump() {
    // With maxJumps 300 the gauge goes 300, 200, 100, 0: three jumps before a landing is needed.
    if (suJuming || numJumps < kJumpCost || numJumps > maxJumps || playerDead) return;
    SetShadowShown(false);
    isjumping = true;
    if (ani) ani->Rebind();
    PlayState(kRiseState);
    // The velocity is replaced, not added to, so a jump made while falling rises as fast as one
    // from the ground.
    if (myRig) myRig->SetVelocity({0, jumpForce});
    numJumps -= kJumpCost;
    CarrotBarUI();
    StartRoutine(JumpProtect());
}

void PlayerController::SuperJump() {
    SetShadowShown(false);
    isjumping = true;
    numJumps = maxJumps;  // the bar shows it at its next redraw
    if (ani) ani->Rebind();
    PlayState(kRiseState);
    // With jumpForce 30 this is 90, or 100 during a full dash.
    if (myRig) myRig->SetVelocity({0, static_cast<float>(dash) + 3 * jumpForce});
    StartRoutine(SuperJumping());
}

void PlayerController::JumpReset() {
    // Cleared even in the landing grace; only the shadow and the run animation are held back.
    isjumping = false;
    if (jumpProtect) return;
    SetShadowShown(true);
    PlayState(kRunState);
}

void PlayerController::CarrotBarUI() {
    if (GameObject* bar = carrotBar.Get()) {
        // The casts keep the fraction: 200 of 300 gives 0.67, where integer division would give 0.
        // A zero capacity shows an empty bar.
        const float fill =
            maxJumps != 0 ? static_cast<float>(numJumps) / static_cast<float>(maxJumps) : 0.0f;
        bar->transform().SetLocalScale({1, fill, 1});
    }
    if (GameObject* top = carrotBarTop.Get()) top->SetActive(numJumps == maxJumps);
}

Routine PlayerController::JumpProtect() {
    co_await WaitForSeconds(kRisePoseDelay);
    // Poses change only from the run state, so a strike or a pose already showing is not
    // interrupted.
    if (VerticalVelocity() > kRisingVelocity && IsState(kRunState)) PlayState(kRiseState);
    co_await WaitForSeconds(kFallPoseDelay);
    jumpProtect = false;
    if (VerticalVelocity() < kFallingVelocity && IsState(kRunState)) PlayState(kFallState);
}

Routine PlayerController::SuperJumping() {
    suJuming = true;
    co_await WaitForSeconds(kSuperJumpLaunch);
    suJuming = false;
    // A super jump made during a running grace adds no second one; the first routine's timer goes
    // on to end it.
    if (jumpProtect) co_return;
    jumpProtect = true;
    co_await WaitForSeconds(kSuperJumpGrace);
    // JumpProtect clears the grace 1.2 s later, so it ends at the latest 2.9 s after the super
    // jump: 0.7 + 1.0 + 1.2.
    StartRoutine(JumpProtect());
}

// =============================================================================================
// Dash and speed

void PlayerController::Dash() {
    // Waves now get size term 9 instead of 1. The value 8 also serves DashEndCo as the sign that a
    // dash runs.
    sponUp = kDashSponUp;
    dash = kDashSpeed;
    if (ani) ani->speed = kDashAnimSpeed;
    if (GameObject* fig = playerObj.Get()) {
        Vector3 p = fig->transform().localPosition();
        fig->transform().SetLocalPosition({p.x, p.y - kDashDrop, 0});
        fig->transform().SetLocalScale({kDashScale, kDashScale, kDashScale});
    }
}

void PlayerController::DashEnd() {
    // Must be reset before the routine starts, or DashEndCo would take the old dash for a new one
    // and skip its steps.
    sponUp = 0;
    StartRoutine(DashEndCo());
}

Routine PlayerController::DashEndCo() {
    // A new dash (sponUp back at 8) keeps its own values: the steps are skipped, the waits run.
    auto dashing = [this] { return sponUp == kDashSponUp; };
    if (!dashing()) {
        dash = 7;
        if (ani) ani->speed = 1.7f;
        if (GameObject* fig = playerObj.Get()) fig->transform().SetLocalScale({1, 1, 1});
    }
    // The extra speed is 7 at once, 4 after 0.2 s, 2 after 0.6 s and 0 after 1.2 s.
    co_await WaitForSeconds(0.2);
    if (!dashing()) {
        if (GameObject* fig = playerObj.Get()) {
            Vector3 p = fig->transform().localPosition();
            fig->transform().SetLocalPosition({p.x, p.y + kDashDrop, 0});
        }
        dash = 4;
        if (ani) ani->speed = 1.4f;
    }
    co_await WaitForSeconds(0.4);
    if (!dashing()) {
        dash = 2;
        if (ani) ani->speed = 1.0f;
    }
    co_await WaitForSeconds(0.6);
    if (!dashing()) dash = 0;
}

Routine PlayerController::StageSpeedUp() {
    for (;;) {
        co_await WaitForSeconds(kStageSpeedUpPeriod);
        // The growth compounds: 10 becomes 11, then 12.1.
        speed = speed * kStageSpeedUpFactor;
    }
}

void PlayerController::SpeedUpButton() {
    if (speed2x < kMaxSpeedBoosts) {
        ++speed2x;
        // The fraction is dropped after each boost: 10 becomes 15, and a second press makes it 22,
        // not 22.5.
        speed = std::trunc(speed * kBoostFactor);
    }
    StartRoutine(SpeedUp());
}

Routine PlayerController::SpeedUp() {
    // Later presses may raise the speed but end here, so they do not extend the boost's time.
    if (speedUpOn) co_return;
    speedUpOn = true;
    co_await WaitForSeconds(kBoostHold);
    // From 10 with one press: 15 falls to 12 here, then to 7 (7.2 cut), and returns to 10 at the
    // end.
    speed = std::trunc(speed * kBoostEase1);
    co_await WaitForSeconds(kBoostEaseStep);
    speed = std::trunc(speed * kBoostEase2);
    co_await WaitForSeconds(kBoostEaseStep);
    speedUpOn = false;
    speed = org;  // also drops the stage speed-up gained since the run started
    speed2x = 0;
}

// =============================================================================================
// Spawning

Routine PlayerController::MonsterSpon() {
    for (;;) {
        co_await WaitForSeconds(kSpawnPeriod);
        SponEnemeySet(false);
    }
}

void PlayerController::SponEnemeySet(bool boss) {
    if (!links.sponEnemy) return;
    GameObject* fig = playerObj.Get();
    // The wave is placed from her drawn figure, or from this object when no figure is set.
    const Vector3 at = fig ? fig->transform().position() : transform().position();
    links.sponEnemy(at.x, at.y, sponUp + 1, boss);
}

// =============================================================================================
// Helpers

void PlayerController::SetShadowShown(bool shown) {
    if (GameObject* s = shadow.Get()) s->SetActive(shown);
}

void PlayerController::PlayState(const char* state) {
    if (ani) ani->Play(state);
}

bool PlayerController::IsState(const char* state) const {
    // Without an animator this is false, so the pose checks in JumpProtect do nothing.
    return ani && ani->IsCurrentState(state);
}

float PlayerController::VerticalVelocity() const {
    return myRig ? myRig->velocity().y : 0.0f;
}

}  // namespace rb
