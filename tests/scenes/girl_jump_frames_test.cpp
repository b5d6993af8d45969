// The running girl as the player sees her: frames of the game scene drawn headless while she runs,
// jumps up through a platform and lands on it. Each frame is also written as a PNG to the test's
// temporary folder (girl_run.png, girl_rising.png, girl_on_platform.png) for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ObjectPooler.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/backend/SdlRenderer.h"
#include "run/GroundSpawner.h"
#include "scenes/SceneFixture.h"

namespace rb::test {
namespace {

using namespace eng;

/// Output pixels where two pictures differ clearly, as a bounding box.
struct Box {
    int count = 0;
    int minX = INT_MAX, minY = INT_MAX, maxX = -1, maxY = -1;
};

Box Difference(const Image& a, const Image& b, int x0 = 0, int y0 = 0, int x1 = INT_MAX,
               int y1 = INT_MAX) {
    Box d;
    for (int y = std::max(y0, 0); y < std::min(y1, a.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, a.width); ++x) {
            const Rgba8 p = a.at(x, y), q = b.at(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 24) continue;
            ++d.count;
            d.minX = std::min(d.minX, x), d.maxX = std::max(d.maxX, x);
            d.minY = std::min(d.minY, y), d.maxY = std::max(d.maxY, y);
        }
    return d;
}

class GirlFrames : public SceneFixture {
protected:
    SdlRenderer* renderer = nullptr;
    ObjectPooler* platformPool = nullptr;
    float platformTop = 0;  // the spawner's offset from a platform's origin to its walking surface

    void SetUp() override {
        SceneFixture::SetUp();
        renderer = &engine->Module<SdlRenderer>();
        ASSERT_TRUE(renderer->OpenOffscreen({.drawEachFrame = false}));
        renderer->releaseUploadedPixels = false;  // the next test's renderer uploads them again
        LoadGame();
        host->RunSeconds(0.5);

        // Only the platform this test places: the scattered ones are put away.
        auto* spawner = FindObjectOfType<GroundSpawner>();
        ASSERT_NE(spawner, nullptr);
        platformPool = spawner->platforms.Get();
        ASSERT_NE(platformPool, nullptr);
        platformTop = spawner->platformTop;
        spawner->platforms = {};
        for (const auto& ref : spawner->livePlatforms)
            if (GameObject* p = ref.Get()) p->SetActive(false);
        spawner->livePlatforms.clear();
    }

    /// The output pixel of a world point, as the last frame was drawn.
    Vector2 PixelOf(Vector3 world) const {
        return renderer->ReferenceToOutput(Camera::main()->WorldToScreenPoint(world).xy());
    }

    /// The frame, and the box of the girl's figure in it (the frame against one drawn without her
    /// sprites; her animator is left alone, so her pose is what the frame shows).
    Box CaptureGirl(const std::string& pngName, Image* frame = nullptr) {
        const std::filesystem::path png = std::filesystem::path(::testing::TempDir()) / pngName;
        EXPECT_TRUE(renderer->SaveScreenshot(png.string()));
        Image with = renderer->Capture();
        std::vector<SpriteRenderer*> parts =
            Player().playerObj->GetComponentsInChildren<SpriteRenderer>();
        for (SpriteRenderer* r : parts) r->SetEnabled(false);
        const Image without = renderer->Capture();
        for (SpriteRenderer* r : parts) r->SetEnabled(true);
        const Box box = Difference(with, without);
        if (frame) *frame = std::move(with);
        return box;
    }
};

TEST_F(GirlFrames, SheIsDrawnRisingThroughAPlatformAndThenStandingOnIt) {
    PlayerController& p = Player();
    GameObject* platform = platformPool->GetPooledObject();
    const float top = 12;
    platform->transform().SetPosition({p.transform().position().x + 5 + 6, top - platformTop, 0});
    platform->SetActive(true);
    host->Step();

    // Running on the ground: her feet on the ground line, the gauge full.
    Image running;
    const Box run = CaptureGirl("girl_run.png", &running);
    ASSERT_GT(run.count, 400) << "the girl is not on screen";
    const float groundPx = PixelOf({0, 3, 0}).y;
    EXPECT_NEAR(run.maxY, groundPx, 8) << "her feet are not on the ground";
    EXPECT_GT(run.maxY - run.minY, 80) << "her figure is about 5.6 units (112 px) tall";

    // A tap: half way up she is drawn well above the ground in the rising pose, no shadow, and
    // the carrot bar has lost half its length.
    host->Tap(kOpenScreen);
    ASSERT_TRUE(host->RunUntil([&] { return p.transform().position().y > 9; }, 1.0));
    ASSERT_GT(p.myRig->velocity().y, 0);
    EXPECT_EQ(p.ani->currentStateName(), PlayerController::kRiseState);
    EXPECT_FALSE(p.shadow->activeSelf());
    Image rising;
    const Box up = CaptureGirl("girl_rising.png", &rising);
    ASSERT_GT(up.count, 400);
    const float feetPx = PixelOf(p.transform().position()).y;
    EXPECT_NEAR(up.maxY, feetPx, 16) << "the rising pose tucks her feet up a little, no more";
    EXPECT_LT(up.maxY, groundPx - 100) << "mid-jump she is drawn at least 5 units over the ground";
    // The gauge hangs in the upper-left corner of the screen.
    const Box gauge = Difference(running, rising, 0, 0, 200, 320);
    EXPECT_GT(gauge.count, 200) << "the carrot bar looks the same with a full and a half gauge";

    // Down onto the platform: her feet on its surface, running again, the shadow back.
    ASSERT_TRUE(host->RunUntil([&] { return !p.isjumping; }, 2.0));
    host->RunSeconds(0.1);
    ASSERT_NEAR(p.transform().position().y, top, 0.05f);
    EXPECT_TRUE(p.shadow->activeSelf());
    EXPECT_EQ(p.ani->currentStateName(), PlayerController::kRunState);
    const Box landed = CaptureGirl("girl_on_platform.png");
    ASSERT_GT(landed.count, 400);
    const float platformPx = PixelOf({0, top, 0}).y;
    EXPECT_NEAR(landed.maxY, platformPx, 8) << "her feet are not on the platform's surface";
    EXPECT_LT(landed.maxY, groundPx - 150);
}

}  // namespace
}  // namespace rb::test
