// The running girl on the real game scene: jumps and the gauge, landings, the super jump, the
// dash, the speed-ups, the spawn routine, platforms and the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ObjectPooler.h"
#include "core/Tags.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "run/FollowTarget.h"
#include "run/GroundSpawner.h"
#include "run/JumpPass.h"
#include "scenes/SceneFixture.h"
#include "stage/EnemyManager.h"

namespace rb::test {
namespace {

using namespace eng;

// Drives the girl in the loaded Game scene by simulated input, direct calls and stepped frames,
// then reads her public fields to judge the result. StartRun comes first in a test, because it
// loads the scene that the other helpers look things up in. Timed checks take Now() as a zero
// point and use RunTo with offsets from it, so they follow game time and not the wall clock.
class RunScene : public SceneFixture {
protected:
    /// Loads "Game" (optionally changing the girl's values before her run start) and lets her
    /// settle on the ground.
    PlayerController& StartRun(int maxJumps = 0) {
        LoadGame();
        PlayerController& p = Player();
        // Zero keeps the scene's own value. The change has to come before the first Step, because
        // her run start fills numJumps from it: StartRun(300) is expected to give a gauge of 300.
        if (maxJumps > 0) p.maxJumps = maxJumps;
        host->Step();
        QuietStage();  // movement is tested without monsters
        // Other tests subtract this half second from Now() to find her run start, for the speed
        // growth and the spawn waves. A different settling time here means changing the 0.5 there
        // too.
        host->RunSeconds(0.5);
        EXPECT_FALSE(p.isjumping);
        EXPECT_NEAR(FeetY(), 3.0f, 0.05f);
        return p;
    }

    /// Takes the scattered platforms away, for runs that must meet only the ground.
    void ClearPlatforms() {
        // ASSERT_NE can stand here because the helper returns void; on a failure it leaves only
        // this helper, not the test that called it.
        auto* spawner = FindObjectOfType<GroundSpawner>();
        ASSERT_NE(spawner, nullptr);
        // Dropping the pool leaves the spawner nothing to take new platforms from, while the loop
        // switches off those already laid. PlacePlatform draws on the same pool, so the two
        // helpers cannot be combined in one test.
        spawner->platforms = {};
        for (const auto& ref : spawner->livePlatforms)
            if (GameObject* platform = ref.Get()) platform->SetActive(false);
        spawner->livePlatforms.clear();
    }

    // Her root position counts as her feet. The visible figure, playerObj, is a child with its own
    // offset and scale, which a dash changes without moving this height.
    float FeetY() { return Player().transform().position().y; }
    float VelocityY() { return Player().myRig->velocity().y; }
    double Now() const { return engine->time().time; }
    // Stops on the first frame at or after gameTime, so it can overshoot by part of a frame, and
    // it returns at once if that time has passed. For this reason checks keep a distance of about
    // 0.05 s from the moment they test. Game time must be advancing, or the loop never ends.
    void RunTo(double gameTime) {
        while (Now() < gameTime) host->Step();
    }
    void TapOpenScreen() { host->Tap(kOpenScreen); }
};

// =============================================================================================
// Jumping and the gauge

TEST_F(RunScene, ThreeJumpsWithAGaugeOf300SucceedAndTheFourthWaitsForTheLanding) {
    // Each jump costs 100, so a gauge of 300 pays for exactly three jumps without a landing.
    PlayerController& p = StartRun(300);
    ASSERT_EQ(p.numJumps, 300);

    // A tap, a Space press (a tap over no UI) and another tap, 0.15 s apart, all in the air.
    for (int i = 0; i < 3; ++i) {
        if (i == 1)
            host->PressKey(Key::Space);
        else
            TapOpenScreen();
        // The gauge reads 200, 100 and 0 after the three jumps, for i = 0, 1 and 2.
        EXPECT_EQ(p.numJumps, 200 - 100 * i) << "jump " << i + 1;
        // A jump starts at close to 30 units per second; 27 leaves room for the gravity of the
        // frame that handles the touch.
        EXPECT_GT(VelocityY(), 27.0f) << "jump " << i + 1;
        EXPECT_TRUE(p.isjumping);
        EXPECT_FALSE(p.shadow->activeSelf());
        host->RunSeconds(0.15);
    }
    // The bar's height is the share of the gauge that is left, here 0 / 300, and its top piece is
    // hidden while the bar is empty.
    EXPECT_FLOAT_EQ(p.carrotBar->transform().localScale().y, 0.0f);
    EXPECT_FALSE(p.carrotBarTop->activeSelf());

    // With no jump left only gravity acts, so the speed after the tap must be lower than this
    // reading; a jump would set it back to about 30.
    const float before = VelocityY();
    TapOpenScreen();
    EXPECT_EQ(p.numJumps, 0);
    EXPECT_LT(VelocityY(), before) << "the fourth jump must not lift her";

    ASSERT_TRUE(host->RunUntil([&] { return !p.isjumping; }, 4.0));
    EXPECT_EQ(p.numJumps, 300);
    EXPECT_FLOAT_EQ(p.carrotBar->transform().localScale().y, 1.0f);
    EXPECT_TRUE(p.carrotBarTop->activeSelf());
    EXPECT_TRUE(p.shadow->activeSelf());
    EXPECT_EQ(p.ani->currentStateName(), PlayerController::kRunState);

    TapOpenScreen();
    EXPECT_EQ(p.numJumps, 200) << "after the landing she jumps again";
}

TEST_F(RunScene, LandingTriggersActOnlyWhileSheIsNotRising) {
    // The handler is called directly with a chosen speed, since real contacts would not give exact
    // values such as 0 or 0.5.
    PlayerController& p = StartRun();
    Collider2D* ground = engine->Find("groundLanding")->GetComponent<Collider2D>();
    GameObject* edgeObj = CreateGameObject("edge");
    edgeObj->tag = Tags::Falling;
    auto* edge = edgeObj->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.isTrigger = true});
    GameObject* platformObj = CreateGameObject("platformSurface");
    platformObj->tag = Tags::JumpGround;
    auto* platform =
        platformObj->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.isTrigger = true});

    struct Case {
        const char* name;
        Collider2D* other;
        float velocityY;
        bool refills;
        bool falls;
    };
    // The limit is a vertical speed of 0, which still counts as a landing. Ground and platform
    // surfaces refill the gauge, while the falling edge never does and only switches the pose,
    // again only when she is not rising.
    const Case cases[] = {
        {"ground while rising", ground, 5.0f, false, false},
        {"ground while still", ground, 0.0f, true, false},
        {"platform while falling", platform, -3.0f, true, false},
        {"platform while rising", platform, 0.5f, false, false},
        {"falling edge while rising", edge, 2.0f, false, false},
        {"falling edge while dropping", edge, -1.0f, false, true},
    };
    // Every case starts from the same airborne state, because the one before may have refilled the
    // gauge. No frame is stepped in the loop, so gravity cannot alter the speed under test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the air with a used gauge.
        p.numJumps = 100;
        p.isjumping = true;
        p.shadow->SetActive(false);
        p.ani->Play(PlayerController::kRiseState);
        p.myRig->SetVelocity({0, c.velocityY});

        p.OnTriggerEnter2D(*c.other);
        EXPECT_EQ(p.numJumps, c.refills ? p.maxJumps : 100);
        EXPECT_EQ(p.isjumping, !c.refills);
        EXPECT_EQ(p.shadow->activeSelf(), c.refills);
        const char* state = c.refills ? PlayerController::kRunState
                            : c.falls ? PlayerController::kFallState
                                      : PlayerController::kRiseState;
        EXPECT_EQ(p.ani->currentStateName(), state);
    }
}

TEST_F(RunScene, ALandingInTheSuperJumpsGraceKeepsTheJumpPose) {
    PlayerController& p = StartRun();
    // The grace splits a landing in two: the gauge and isjumping are still reset, but the shadow
    // and the run pose are held back, so the rising pose plays on.
    p.jumpProtect = true;
    p.isjumping = true;
    p.shadow->SetActive(false);
    p.ani->Play(PlayerController::kRiseState);
    p.numJumps = 0;
    p.myRig->SetVelocity({0, -2});
    p.OnTriggerEnter2D(*engine->Find("groundLanding")->GetComponent<Collider2D>());
    EXPECT_EQ(p.numJumps, p.maxJumps);
    EXPECT_FALSE(p.isjumping);
    EXPECT_FALSE(p.shadow->activeSelf());
    EXPECT_EQ(p.ani->currentStateName(), PlayerController::kRiseState);
}

TEST_F(RunScene, NoJumpOnceSheIsDeadOrWithAnOverfullGauge) {
    PlayerController& p = StartRun();
    p.playerDead = true;
    TapOpenScreen();
    EXPECT_FALSE(p.isjumping);
    EXPECT_EQ(p.numJumps, p.maxJumps);

    p.playerDead = false;
    // A gauge above its maximum refuses the jump and is not clamped: with a maximum of 200 it
    // stays at 300.
    p.numJumps = p.maxJumps + 100;
    TapOpenScreen();
    EXPECT_FALSE(p.isjumping);
    EXPECT_EQ(p.numJumps, p.maxJumps + 100);
}

TEST_F(RunScene, AHeldTouchJumpsOnce) {
    PlayerController& p = StartRun();
    host->PointerDown(kOpenScreen);
    // Twenty frames with the finger down would cost several jumps if the touch were read as a
    // state; only the frame in which it begins may count.
    host->Step(20);
    EXPECT_EQ(p.numJumps, p.maxJumps - 100);
    host->PointerUp(kOpenScreen);
    host->Step();
    EXPECT_EQ(p.numJumps, p.maxJumps - 100) << "the release is no touch";
}

TEST_F(RunScene, EveryJumpRestartsTheRisingPose) {
    PlayerController& p = StartRun();
    p.Jump();
    // This goes past the check at 0.2 s, which leaves a rising pose alone, so the pose's clock has
    // run on without a restart.
    host->RunSeconds(0.25);
    ASSERT_EQ(p.ani->currentStateName(), PlayerController::kRiseState);
    ASSERT_GT(p.ani->stateTime(), 0.2f);
    p.Jump();  // the rising pose already plays: only a reset before it starts it over
    EXPECT_EQ(p.ani->currentStateName(), PlayerController::kRiseState);
    // No frame is stepped after the second jump, so the clock must read exactly zero.
    EXPECT_FLOAT_EQ(p.ani->stateTime(), 0.0f);
}

TEST_F(RunScene, TheJumpCheckReplacesOnlyARunPoseRisingAtTwoTenthsAndFallingAtOnePointTwo) {
    PlayerController& p = StartRun();
    ClearPlatforms();
    struct Case {
        const char* name;
        double
            runPoseAt;  // seconds after the jump the run pose is forced (as an attack's end does)
        bool stopAt;    // the body is stopped then, so that she no longer rises
        double checkAt;
        const char* expected;
    };
    // Two moments matter: at 0.2 s a run pose turns to the rise if she is still rising, and at 1.2
    // s a run pose turns to the fall if she is falling. A check at 1.15 s therefore still finds
    // the run pose and one at 1.25 s finds the fall. The last case forces no pose and shows that a
    // rising pose is left alone even while she falls.
    const Case cases[] = {
        {"run pose while rising", 0.1, false, 0.25, PlayerController::kRiseState},
        {"run pose after she stopped rising", 0.1, true, 0.25, PlayerController::kRunState},
        {"run pose until the fall check", 1.0, false, 1.15, PlayerController::kRunState},
        {"run pose while falling", 1.0, false, 1.25, PlayerController::kFallState},
        {"rising pose while falling", -1, false, 1.25, PlayerController::kRiseState},
    };
    // Two seconds back puts lastJump + 1.3 in the past, so the first case waits only its 0.2 s.
    double lastJump = Now() - 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // On the ground, and the previous jump's check has ended (it would clear the grace).
        ASSERT_TRUE(host->RunUntil([&] { return !p.isjumping; }, 3.0));
        // The previous check ends 1.2 s after its jump, so 1.3 s keeps it from clearing the flag
        // set below for the new jump. The 0.2 s on the ground lets her settle first.
        RunTo(std::max(Now() + 0.2, lastJump + 1.3));
        const double t0 = lastJump = Now();
        p.Jump();
        p.jumpProtect = true;  // the check clears a landing grace when it ends
        if (c.runPoseAt >= 0) {
            RunTo(t0 + c.runPoseAt);
            p.ani->Play(PlayerController::kRunState);
            if (c.stopAt) p.myRig->SetVelocity({0, 0});
        }
        RunTo(t0 + c.checkAt);
        EXPECT_EQ(p.ani->currentStateName(), c.expected);
        // The flag serves as a marker here: still set at 1.15 s, cleared at 1.25 s, it shows that
        // the check ended between the two.
        EXPECT_EQ(p.jumpProtect, c.checkAt < 1.2);
        if (c.checkAt > 1.2) {
            EXPECT_LT(VelocityY(), -1.0f) << "the case needs her falling";
        }
    }
}

// =============================================================================================
// Super jump

TEST_F(RunScene, TouchesDoNothingInTheSuperJumpsFirstSevenTenths) {
    PlayerController& p = StartRun();
    p.numJumps = 0;
    // Redraws the bar at zero, so that the checks below can tell a refilled gauge from a redrawn
    // bar: SuperJump sets numJumps but leaves the bar as it was.
    p.CarrotBarUI();
    const double t0 = Now();
    p.SuperJump();
    EXPECT_EQ(p.numJumps, p.maxJumps);
    EXPECT_TRUE(p.suJuming);
    EXPECT_FLOAT_EQ(p.carrotBar->transform().localScale().y, 0.0f)
        << "the refill shows at the next redraw";
    EXPECT_FALSE(p.carrotBarTop->activeSelf());

    for (double at : {0.05, 0.3, 0.6}) {
        RunTo(t0 + at);
        const float before = VelocityY();
        TapOpenScreen();
        EXPECT_EQ(p.numJumps, p.maxJumps) << "touch at " << at << " s";
        EXPECT_LT(VelocityY(), before) << "touch at " << at << " s";
        // An ordinary jump would have set her speed to about 30, so more than 50 shows that the
        // launch was left untouched.
        EXPECT_GT(VelocityY(), 50.0f);
    }

    // Both flags change at 0.7 s: the block on touches ends and the landing grace begins.
    RunTo(t0 + 0.75);
    EXPECT_FALSE(p.suJuming);
    EXPECT_TRUE(p.jumpProtect);
    TapOpenScreen();
    EXPECT_EQ(p.numJumps, p.maxJumps - 100) << "after the launch phase a touch jumps";
    EXPECT_GT(VelocityY(), 27.0f);
    // The jump replaces the launch speed and does not add to it, so she is slower after this touch
    // than before it.
    EXPECT_LE(VelocityY(), 30.0f);
    // The jump redraws the bar with what is left: 100 / 200 = 0.5.
    EXPECT_FLOAT_EQ(p.carrotBar->transform().localScale().y, 0.5f);
}

TEST_F(RunScene, TheSuperJumpReachesTheBonusHeightAndSheLandsRunning) {
    PlayerController& p = StartRun();
    ClearPlatforms();
    const double t0 = Now();
    p.SuperJump();
    float top = 0, viewTop = 0;
    ASSERT_TRUE(host->RunUntil(
        [&] {
            top = std::max(top, FeetY());
            viewTop = std::max(viewTop, p.mainCamera->transform().position().y);
            // The one-second minimum keeps the wait from ending in the first frames, while she is
            // still close to the ground.
            return Now() > t0 + 1 && !p.isjumping;
        },
        8.0));
    // FeetY measures her feet, and 5 units are allowed for the figure above them, so the feet have
    // to pass 90.
    EXPECT_GT(top + 5.0f, 95.0f) << "her figure reaches the bonus coins at height 95";
    EXPECT_GT(viewTop, top) << "the camera follows her up";
    // The tolerance is wide because the trigger ends the jump while she is still moving down; the
    // tight check follows once she has had 0.3 s to settle.
    EXPECT_NEAR(FeetY(), 3.0f, 2.0f);
    EXPECT_EQ(p.numJumps, p.maxJumps);

    // The grace ends 2.9 s after take-off; she came down later, so she runs again.
    EXPECT_FALSE(p.jumpProtect);
    EXPECT_TRUE(p.shadow->activeSelf());
    EXPECT_EQ(p.ani->currentStateName(), PlayerController::kRunState);
    host->RunSeconds(0.3);
    EXPECT_NEAR(FeetY(), 3.0f, 0.05f);
}

TEST_F(RunScene, TheSuperJumpsLandingGraceRunsFromSevenTenthsToTwoPointNineSeconds) {
    PlayerController& p = StartRun();
    const double t0 = Now();
    p.SuperJump();
    RunTo(t0 + 0.65);
    EXPECT_FALSE(p.jumpProtect);
    RunTo(t0 + 0.75);
    EXPECT_TRUE(p.jumpProtect);
    RunTo(t0 + 2.85);
    EXPECT_TRUE(p.jumpProtect);
    RunTo(t0 + 2.95);
    EXPECT_FALSE(p.jumpProtect);
}

TEST_F(RunScene, ASecondSuperJumpInTheFirstsGraceAddsNoGraceOfItsOwn) {
    PlayerController& p = StartRun();
    ClearPlatforms();
    const double t0 = Now();
    p.SuperJump();
    RunTo(t0 + 0.5);
    // Counted from this second launch, the phases would end at 1.2 s and 3.4 s. The checks expect
    // 0.7 s and 2.9 s, the times of the first launch.
    p.SuperJump();
    RunTo(t0 + 0.75);
    EXPECT_FALSE(p.suJuming) << "the first launch phase ends on its own time";
    EXPECT_TRUE(p.jumpProtect);
    RunTo(t0 + 2.95);
    EXPECT_FALSE(p.jumpProtect) << "the grace is the first jump's";

    // The second launch found the grace set and stopped: no check routine of its own is left to
    // switch a run pose to the fall at 3.4 s.
    RunTo(t0 + 3.3);
    ASSERT_TRUE(p.isjumping);
    p.ani->Play(PlayerController::kRunState);
    RunTo(t0 + 3.5);
    // She has to be falling here, or a leftover check would also have kept the run pose and the
    // last line would prove nothing.
    ASSERT_LT(VelocityY(), -1.0f);
    EXPECT_EQ(p.ani->currentStateName(), PlayerController::kRunState);
}

// =============================================================================================
// Running, camera, dash and speed-ups

TEST_F(RunScene, SheRunsAtHerSpeedAndTheCameraFollowsItsTarget) {
    PlayerController& p = StartRun();
    const float x0 = p.transform().position().x;
    host->RunSeconds(1.0);
    EXPECT_NEAR(p.transform().position().x - x0, 13.0f, 0.3f);
    EXPECT_FLOAT_EQ(p.transform().position().z, 0.0f);
    // Uneven frame times: the camera sits on its target, at a fixed distance ahead of her, at the
    // end of every frame (a lagging camera trails by one frame's step and wobbles with it).
    const double frames[] = {1.0 / 60, 1.0 / 20, 1.0 / 144, 1.0 / 30,
                             0.002,    1.0 / 60, 0.04,      1.0 / 90};
    for (double dt : frames) {
        // Calls the engine with its own frame length, because host steps would not give the uneven
        // times this check depends on.
        engine->Frame(dt);
        const Vector3 cam = p.mainCamera->transform().position();
        const Vector3 target = p.cameraTarget->transform().position();
        EXPECT_FLOAT_EQ(cam.x, target.x) << "frame of " << dt << " s";
        EXPECT_FLOAT_EQ(cam.y, target.y);
        EXPECT_NEAR(cam.x - p.transform().position().x, 22.0f, 1e-3f) << "frame of " << dt << " s";
        EXPECT_NEAR(cam.y, 14.0f, 0.01f) << "the view stays put while she runs on the ground";
    }

    // An ordinary jump lifts the view a little; the ground stays in it.
    TapOpenScreen();
    float viewTop = 0;
    host->RunUntil(
        [&] {
            viewTop = std::max(viewTop, p.mainCamera->transform().position().y);
            return !p.isjumping;
        },
        2.0);
    // At rest the view is at 14, so an ordinary jump lifts it by between 1 and 3 units.
    EXPECT_GT(viewTop, 15.0f);
    EXPECT_LT(viewTop, 17.0f);

    // Paused, nothing moves.
    engine->time().timeScale = 0;
    const float x1 = p.transform().position().x;
    host->RunSeconds(1.0);
    EXPECT_FLOAT_EQ(p.transform().position().x, x1);
}

TEST_F(RunScene, ADashAddsTenToTheSpeedAndEasesOutAfterItEnds) {
    PlayerController& p = StartRun();
    GameObject& fig = *p.playerObj.Get();
    // Read before the dash, which enlarges the figure to 1.5 and lowers it by 0.5; the ease-out
    // has to bring it back to this place.
    const Vector3 rest = fig.transform().localPosition();

    p.Dash();
    EXPECT_EQ(p.dash, 10);
    EXPECT_EQ(p.sponUp, 8);
    EXPECT_FLOAT_EQ(p.ani->speed, 2.0f);
    EXPECT_FLOAT_EQ(fig.transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(fig.transform().localPosition().y, rest.y - 0.5f);
    const float x0 = p.transform().position().x;
    host->RunSeconds(1.0);
    // The dash is added to her speed: 13 + 10 = 23 units in one second.
    EXPECT_NEAR(p.transform().position().x - x0, 23.0f, 0.4f);

    const double t0 = Now();
    p.DashEnd();
    EXPECT_EQ(p.sponUp, 0);
    // DashEnd lowers the bonus in steps: 7 at once, then 4, 2 and 0, each reached before the check
    // that reads it. Spawning and the figure's size return at once, its position by 0.25 s and the
    // animation speed by 0.65 s.
    EXPECT_EQ(p.dash, 7);
    EXPECT_FLOAT_EQ(fig.transform().localScale().y, 1.0f);
    RunTo(t0 + 0.25);
    EXPECT_EQ(p.dash, 4);
    EXPECT_FLOAT_EQ(fig.transform().localPosition().y, rest.y);
    RunTo(t0 + 0.65);
    EXPECT_EQ(p.dash, 2);
    EXPECT_FLOAT_EQ(p.ani->speed, 1.0f);
    RunTo(t0 + 1.25);
    EXPECT_EQ(p.dash, 0);
}

TEST_F(RunScene, ANewDashDuringTheEaseOutKeepsItsValues) {
    PlayerController& p = StartRun();
    p.Dash();
    const double t0 = Now();
    p.DashEnd();
    RunTo(t0 + 0.1);
    p.Dash();
    // The first ease-out would have reached 0 by now, so unchanged values show that the new dash
    // stopped its remaining steps.
    RunTo(t0 + 1.3);
    EXPECT_EQ(p.dash, 10);
    EXPECT_EQ(p.sponUp, 8);
    EXPECT_FLOAT_EQ(p.ani->speed, 2.0f);
}

TEST_F(RunScene, TheStageSpeedGrowsTenPerCentEveryHundredSeconds) {
    PlayerController& p = StartRun();
    const double start = Now() - 0.5;  // the routine began at her run start
    RunTo(start + 99.9);
    EXPECT_FLOAT_EQ(p.speed, 13.0f);
    RunTo(start + 100.1);
    EXPECT_FLOAT_EQ(p.speed, 13.0f * 1.1f);
    // The growth compounds: 13, then 14.3, then 15.73, while org keeps the starting value.
    RunTo(start + 200.1);
    EXPECT_FLOAT_EQ(p.speed, 13.0f * 1.1f * 1.1f);
    EXPECT_FLOAT_EQ(p.org, 13.0f);
}

TEST_F(RunScene, TheSpeedUpButtonBoostsAndEasesBackWithoutAJump) {
    PlayerController& p = StartRun();
    GameObject* button = engine->Find("speedUpButton");
    ASSERT_NE(button, nullptr);
    host->Tap(ScreenCentre(*button));
    const double t0 = Now();
    // 13 x 1.5 = 19.5, cut to a whole number.
    EXPECT_FLOAT_EQ(p.speed, 19.0f);
    EXPECT_EQ(p.speed2x, 1);
    EXPECT_TRUE(p.speedUpOn);
    EXPECT_FALSE(p.isjumping) << "a tap on a control is no jump";
    EXPECT_EQ(p.numJumps, p.maxJumps);

    struct Step {
        double at;
        float speed;
    };
    // The checks sit on both sides of the changes at 7, 7.5 and 8 s. 19 x 0.8 = 15.2 becomes 15,
    // then the speed dips to 9, below normal, before it returns to 13.
    for (const Step s :
         {Step{6.9, 19}, Step{7.1, 15}, Step{7.4, 15}, Step{7.6, 9}, Step{7.9, 9}, Step{8.1, 13}}) {
        RunTo(t0 + s.at);
        EXPECT_FLOAT_EQ(p.speed, s.speed) << "at " << s.at << " s";
    }
    EXPECT_FALSE(p.speedUpOn);
    EXPECT_EQ(p.speed2x, 0);
}

TEST_F(RunScene, ASecondSpeedUpPressBoostsAgainButKeepsTheFirstTimer) {
    PlayerController& p = StartRun();
    const double t0 = Now();
    p.SpeedUpButton();
    RunTo(t0 + 1);
    p.SpeedUpButton();
    EXPECT_FLOAT_EQ(p.speed, 28.0f);  // 19 x 1.5 = 28.5, truncated
    p.SpeedUpButton();
    EXPECT_FLOAT_EQ(p.speed, 28.0f) << "at most two boosts";
    // Only 6.1 s have passed since the second press, so easing at this point shows that the first
    // press's timer is the one running.
    RunTo(t0 + 7.1);
    EXPECT_FLOAT_EQ(p.speed, 22.0f);  // 28 x 0.8 = 22.4
    RunTo(t0 + 8.1);
    // The end brings back 13 however many boosts were stacked, and clears the count so that the
    // button can boost again.
    EXPECT_FLOAT_EQ(p.speed, 13.0f);
    EXPECT_EQ(p.speed2x, 0);
}

// =============================================================================================
// Spawning

TEST_F(RunScene, TheSpawnRoutineAsksForAWaveEverySecondNineDuringADash) {
    PlayerController& p = StartRun();
    EnemyManager* stage = EnemyManager::instance;
    ASSERT_NE(stage, nullptr);
    const double start = Now() - 0.5;
    // The waves come at 1, 2 and 3 s after her run start, so 0.05 s past the third there must be
    // exactly three requests.
    RunTo(start + 3.05);
    ASSERT_EQ(stage->sponRequests.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const auto& r = stage->sponRequests[i];
        EXPECT_EQ(r.count, 1);
        EXPECT_FALSE(r.boss);
        EXPECT_NEAR(r.time - start, 1.0 * static_cast<double>(i + 1), 0.02);
    }
    // Each request carries her position at that moment, so two waves a second apart lie one second
    // of running apart.
    EXPECT_NEAR(stage->sponRequests[2].x - stage->sponRequests[1].x, 13.0f, 0.3f);
    EXPECT_NEAR(stage->sponRequests[2].x, p.playerObj->transform().position().x, 1.0f);

    p.Dash();
    RunTo(start + 4.05);
    ASSERT_EQ(stage->sponRequests.size(), 4u);
    // One regular monster plus the 8 that a dash puts in sponUp.
    EXPECT_EQ(stage->sponRequests.back().count, 9);
    p.DashEnd();
    RunTo(start + 5.05);
    ASSERT_EQ(stage->sponRequests.size(), 5u);
    EXPECT_EQ(stage->sponRequests.back().count, 1);

    p.SponEnemeySet(true);
    EXPECT_TRUE(stage->sponRequests.back().boss);
}

// =============================================================================================
// Platforms and the ground

class PlatformRun : public RunScene {
protected:
    /// A platform from the scene's pool with its walking surface at `top`, starting `ahead`
    /// units in front of the girl.
    GameObject* PlacePlatform(float ahead, float top) {
        auto* spawner = FindObjectOfType<GroundSpawner>();
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
        EXPECT_NE(spawner, nullptr);
        GameObject* platform = spawner->platforms->GetPooledObject();
        // A platform's position is its middle, so half its length is added to put the near end at
        // `ahead`.
        const float x = Player().transform().position().x + ahead + spawner->platformLength / 2;
        // The surface lies platformTop above the object's origin, so the origin goes that much
        // below the wanted height.
        platform->transform().SetPosition({x, top - spawner->platformTop, 0});
        platform->SetActive(true);
        host->Step();  // its JumpPass starts
        return platform;
    }
};

TEST_F(PlatformRun, SheJumpsThroughAPlatformFromBelowAndLandsOnItFromAbove) {
    PlayerController& p = StartRun();
    GameObject* platform = PlacePlatform(5.0f, 12.0f);
    auto* pass = platform->GetComponent<JumpPass>();
    ASSERT_NE(pass, nullptr);
    // The shadow marks her feet for the platform, and its position goes on serving while the
    // shadow itself is hidden in a jump.
    EXPECT_EQ(pass->playerBottom.Get(), p.shadow.Get());
    host->Step();
    EXPECT_FALSE(pass->coll->enabled()) << "from the ground the platform lets her through";

    TapOpenScreen();
    ASSERT_EQ(p.numJumps, 100);
    // Rising through the platform and its landing surface: no refill.
    ASSERT_TRUE(host->RunUntil([&] { return FeetY() > 12.3f; }, 1.0));
    // She must still be rising at this point, or an unchanged gauge would not show that the
    // landing surface was ignored on the way up.
    EXPECT_GT(VelocityY(), 0.0f);
    EXPECT_EQ(p.numJumps, 100);
    EXPECT_TRUE(p.isjumping);
    EXPECT_TRUE(pass->coll->enabled());

    // Down onto it.
    ASSERT_TRUE(host->RunUntil([&] { return !p.isjumping; }, 2.0));
    host->RunSeconds(0.1);
    EXPECT_NEAR(FeetY(), 12.0f, 0.05f);
    EXPECT_EQ(p.numJumps, p.maxJumps);
    EXPECT_TRUE(p.shadow->activeSelf());
    EXPECT_TRUE(pass->coll->enabled());
}

TEST_F(PlatformRun, APlatformIsSolidExactlyWhileHerFeetAreAboveItsOwnHeight) {
    StartRun();
    // At 40 units ahead she cannot reach it during the short waits below: five of 0.05 s are about
    // 3 units at her speed.
    GameObject* platform = PlacePlatform(40.0f, 12.0f);
    auto* pass = platform->GetComponent<JumpPass>();
    ASSERT_NE(pass, nullptr);
    GameObject* feet = CreateGameObject("feetProbe");
    // A separate probe takes the place of her feet, so each height can be set exactly, without a
    // jump.
    pass->playerBottom = feet->ref();
    const float own = platform->transform().position().y;  // the slab's middle, below its surface
    struct Case {
        float feetY;
        bool solid;
    };
    // Feet level with the platform's own height still pass through; it turns solid only above
    // that.
    for (const Case c : {Case{own + 0.05f, true}, Case{own - 0.05f, false}, Case{own, false},
                         Case{own + 3, true}, Case{3, false}}) {
        feet->transform().SetPosition({0, c.feetY, 0});
        host->RunSeconds(0.05);  // a physics step or more
        EXPECT_EQ(pass->coll->enabled(), c.solid)
            << "feet at " << c.feetY << ", platform at " << own;
    }
}

TEST_F(PlatformRun, RunningOffAPlatformsEndShowsTheFallAndSheLandsOnTheGround) {
    PlayerController& p = StartRun();
    PlacePlatform(5.0f, 12.0f);
    TapOpenScreen();
    // The height is part of the condition so that only a landing on the platform ends the wait,
    // not one on the ground.
    ASSERT_TRUE(host->RunUntil([&] { return FeetY() > 11.5f && !p.isjumping; }, 2.5));

    // Nobody taps here, so isjumping can only turn true through the edge at the platform's end.
    ASSERT_TRUE(host->RunUntil([&] { return p.isjumping; }, 2.0)) << "the falling edge";
    EXPECT_EQ(p.ani->currentStateName(), PlayerController::kFallState);
    EXPECT_FALSE(p.shadow->activeSelf());
    EXPECT_GT(FeetY(), 11.0f) << "the edge is met at the platform's end";

    ASSERT_TRUE(host->RunUntil([&] { return !p.isjumping; }, 2.0));
    host->RunSeconds(0.2);
    EXPECT_NEAR(FeetY(), 3.0f, 0.05f);
    EXPECT_EQ(p.ani->currentStateName(), PlayerController::kRunState);
}

TEST_F(RunScene, GroundIsLaidAheadOfHerAndGivenBackBehind) {
    PlayerController& p = StartRun();
    auto* spawner = FindObjectOfType<GroundSpawner>();
    ASSERT_NE(spawner, nullptr);
    host->RunSeconds(30);
    const float x = p.transform().position().x;
    // 30 s at 13 units per second are about 390 units, far enough for tiles behind her to have
    // been given back.
    ASSERT_GT(x, 380.0f);
    EXPECT_NEAR(FeetY(), 3.0f, 0.05f) << "she still runs on the ground";

    // The laid tiles cover her window without a gap, and nothing far behind stays laid.
    float left = 1e9f, right = -1e9f;
    float expected = 0;
    bool first = true;
    for (const auto& ref : spawner->liveTiles) {
        GameObject* tile = ref.Get();
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(tile->activeSelf());
        const float cx = tile->transform().position().x;
        if (!first) {
            // The tiles are listed from left to right, and each centre must lie exactly one width
            // after the one before; the first has nothing to compare with.
            EXPECT_FLOAT_EQ(cx, expected);
        }
        expected = cx + spawner->tileWidth;
        first = false;
        left = std::min(left, cx - spawner->tileWidth / 2);
        right = std::max(right, cx + spawner->tileWidth / 2);
    }
    EXPECT_LE(left, x - 10);
    EXPECT_GE(right, x + spawner->ahead);
    EXPECT_GE(left, x - spawner->behind - spawner->tileWidth);
    // The cast drops a fraction of a tile and the window may start inside one, hence the 2. A
    // window of 2.5 widths can touch 4 tiles: 2 + 2.
    const auto window =
        static_cast<size_t>((spawner->ahead + spawner->behind) / spawner->tileWidth) + 2;
    EXPECT_LE(spawner->groundTiles->pooledObjects.size(), window) << "tiles are reused";

    // One solid box lies under the whole row, from its first tile on: she and the monsters
    // stand on it.
    GameObject* body = spawner->groundBody.Get();
    ASSERT_NE(body, nullptr);
    const Rect solid = body->GetComponent<BoxCollider2D>()->bounds();
    EXPECT_FLOAT_EQ(solid.x, left);
    EXPECT_GE(solid.x + solid.w, right);
    EXPECT_NEAR(solid.y + solid.h, 3.0f, 1e-4f);
    // The tiles themselves carry no collider, so the shared body is their only solid part.
    EXPECT_EQ(spawner->liveTiles.front()->GetComponent<BoxCollider2D>(), nullptr);

    // Platforms were scattered at the design heights, and the strips came along.
    EXPECT_FALSE(spawner->livePlatforms.empty());
    for (const auto& ref : spawner->livePlatforms) {
        // The reverse of PlacePlatform's sum: origin plus platformTop gives the walking surface.
        const float top = ref->transform().position().y + spawner->platformTop;
        EXPECT_GE(top, 11.0f);
        EXPECT_LE(top, 13.0f);
    }
    // They catch up in moves of at least their slack, so they keep still in between.
    for (const char* strip : {"deadzone", "groundLanding"}) {
        GameObject* obj = engine->Find(strip);
        ASSERT_NE(obj, nullptr) << strip;
        const float slack = obj->GetComponent<FollowTarget>()->slackX;
        EXPECT_GT(slack, 0) << strip;
        EXPECT_LE(std::fabs(obj->transform().position().x - x), slack) << strip;
    }
}

}  // namespace
}  // namespace rb::test
