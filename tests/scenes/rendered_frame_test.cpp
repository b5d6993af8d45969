// The game scene drawn headless: what a player would see, checked pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneParts.h"
#include "scenes/ui/Widgets.h"
#include "tests/scenes/DrawnFixture.h"
#include "tests/scenes/SceneFixture.h"

namespace rb::test {
namespace {

using eng::Image;

// Pixels where two pictures of the same size differ clearly, as a bounding box.
struct Diff {
    int count = 0;
    int minX = INT_MAX, minY = INT_MAX, maxX = -1, maxY = -1;
};

Diff Compare(const Image& a, const Image& b) {
    Diff d;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const eng::Rgba8 p = a.at(x, y), q = b.at(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 24) continue;
            ++d.count;
            d.minX = std::min(d.minX, x), d.maxX = std::max(d.maxX, x);
            d.minY = std::min(d.minY, y), d.maxY = std::max(d.maxY, y);
        }
    return d;
}

int DistinctColours(const Image& img) {
    std::vector<uint32_t> seen;
    for (size_t i = 0; i < img.pixels.size(); i += 97) {
        const eng::Rgba8 p = img.pixels[i];
        seen.push_back(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
    }
    std::sort(seen.begin(), seen.end());
    return static_cast<int>(std::unique(seen.begin(), seen.end()) - seen.begin());
}

class RenderedFrame : public Drawn<SceneFixture> {
protected:
    void SetUp() override {
        Drawn::SetUp();
        LoadGame();
        host->RunSeconds(1.5);
    }

    // A text on a canvas of its own, in the middle of the sky.
    eng::GameObject* AddText(const std::string& s) {
        eng::GameObject* canvas = SceneParts::MakeScreenCanvas("TestCanvas", 100);
        ui::MakeLabel(canvas, {.name = "label",
                               .rect = {.size = {300, 90}},
                               .position = {0, 140},
                               .text = s,
                               .fontSize = 64,
                               .color = eng::Color::Black(),
                               .outline = false});
        return canvas;
    }

    Image CaptureWith(const std::string& s) {
        eng::GameObject* canvas = AddText(s);
        Image img = renderer->Capture();
        canvas->SetActive(false);
        eng::Destroy(canvas);
        host->Step();
        return img;
    }
};

TEST_F(RenderedFrame, TheGameSceneIsDrawnAndTheGirlIsWhereHerTransformSays) {
    PlayerController& girl = Player();
    const Image withGirl = renderer->Capture();
    ASSERT_EQ(withGirl.width, 1280);
    EXPECT_GT(DistinctColours(withGirl), 20) << "the frame looks blank";

    // Where the camera puts the middle of her body (her transform is at her feet).
    const eng::Vector3 feet = girl.transform().position();
    const eng::Vector3 mid =
        eng::Camera::main()->WorldToScreenPoint(feet + eng::Vector3{0, 2.5f, 0});
    const eng::Vector2 px = renderer->ReferenceToOutput(mid.xy());

    girl.gameObject().SetActive(false);
    const Image withoutGirl = renderer->Capture();
    const Diff d = Compare(withGirl, withoutGirl);
    ASSERT_GT(d.count, 400) << "hiding the girl changed nothing on screen";
    EXPECT_LE(d.minX, px.x);
    EXPECT_GE(d.maxX, px.x);
    EXPECT_LE(d.minY, px.y);
    EXPECT_GE(d.maxY, px.y);
    // Her picture is a figure of a few units around that point, not something elsewhere.
    EXPECT_LT(d.maxX - d.minX, 260);
    EXPECT_LT(d.maxY - d.minY, 260);
}

TEST_F(RenderedFrame, KoreanAndJapaneseTextsShowRealGlyphs) {
    const Image none = renderer->Capture();
    const Image korean = CaptureWith("설정");
    const Image japanese = CaptureWith("設定");
    const Image boxes = CaptureWith("\uE000\uE001");  // private-use: no font has these
    const Diff k = Compare(none, korean), j = Compare(none, japanese);
    EXPECT_GT(k.count, 300) << "the Korean text left no mark";
    EXPECT_GT(j.count, 300) << "the Japanese text left no mark";
    EXPECT_GT(Compare(korean, boxes).count, 300) << "Korean drawn as missing-glyph boxes";
    EXPECT_GT(Compare(japanese, boxes).count, 300) << "Japanese drawn as missing-glyph boxes";
    EXPECT_GT(Compare(korean, japanese).count, 300);
}

}  // namespace
}  // namespace rb::test
