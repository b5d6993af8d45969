// temporary probe (review), removed after use
#include <gtest/gtest.h>
#include <cstdio>
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/backend/SdlRenderer.h"
#include "scenes/SceneFixture.h"
namespace rb::test {
namespace {
using namespace eng;
TEST_F(SceneFixture, ProbeFrames) {
    auto& r = engine->Module<SdlRenderer>();
    // With drawEachFrame off the renderer draws only when SaveScreenshot asks for a picture, so
    // the simulated seconds between shots cost no drawing.
    ASSERT_TRUE(r.OpenOffscreen({.drawEachFrame = false}));
    LoadGame();
    host->RunSeconds(0.5);
    PlayerController& p = Player();
    p.Dash();
    host->RunSeconds(0.3);
    r.SaveScreenshot("/tmp/probe_dash.png");
    p.DashEnd();
    host->RunSeconds(1.5);
    p.SuperJump();
    host->RunSeconds(1.0);
    std::printf("feet %f vy %f\n", p.transform().position().y, p.myRig->velocity().y);
    r.SaveScreenshot("/tmp/probe_super.png");
    // Waits at most 5 simulated seconds for a fall faster than 20 units per second. The result is
    // not used, so the last screenshot and the printed state come out after a timeout too.
    host->RunUntil([&]{ return p.myRig->velocity().y < -20; }, 5);
    r.SaveScreenshot("/tmp/probe_superfall.png");
    std::printf("feet %f vy %f state %s\n", p.transform().position().y, p.myRig->velocity().y, p.ani->currentStateName().c_str());
}
}
}
