// The draw stage: sprites land where their transforms and the camera put them, UI images and
// fills, texture re-upload, letterboxing and screenshots.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>
#include <vector>

#include "backend_helpers.h"
#include "engine/Engine.h"
#include "engine/render/backend/Letterbox.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

using namespace eng;
using namespace backend_test;

namespace {

// Builds small scenes in a real engine, captures them from an offscreen target and compares single
// pixels with positions worked out by hand. Several tests capture the same scene with sprite
// baking on and off, because both ways of drawing must agree. The renderer's counters of uploads,
// drawn items and bakes tell how a picture was made, which the pixels alone cannot show. The
// renderer reference comes from the engine, so the engine has to stay declared before it. The
// letterbox mapping is tested as plain arithmetic without an engine.
struct RenderFixture : ::testing::Test {
    Engine engine;
    SdlRenderer& renderer = engine.Module<SdlRenderer>();
    // At 1280 x 720 one reference pixel is one output pixel and there are no bars, so the tests
    // can use reference positions directly and only turn y over.
    void SetUp() override { ASSERT_TRUE(renderer.OpenOffscreen({.width = 1280, .height = 720})); }

    // Position and scale are in world units and the rotation is in degrees, counter-clockwise. The
    // object belongs to the current scene, so tests hide a sprite by disabling it.
    SpriteRenderer* AddSprite(SpritePtr sprite, Vector3 position, float rotation = 0,
                              Vector3 scale = {1, 1, 1}) {
        GameObject* obj = CreateGameObject("sprite");
        obj->transform().SetLocalPosition(position);
        obj->transform().SetLocalRotation(rotation);
        obj->transform().SetLocalScale(scale);
        return obj->AddComponent<SpriteRenderer>(SpriteRenderer::Def{.sprite = std::move(sprite)});
    }
};

// World point -> output pixel for a camera of orthographic size 18 (20 px per unit) at `cam`.
Vector2 ToPixel(Vector2 world, Vector2 cam) {
    // The camera's position lands in the middle of the output, and y turns over because rows count
    // downwards. With the camera at the origin, world (5, 3) gives (740, 300).
    return {640 + 20 * (world.x - cam.x), 360 - 20 * (world.y - cam.y)};
}

}  // namespace

TEST_F(RenderFixture, SpritePixelsAppearWhereTransformAndCameraPutThem) {
    struct Case {
        const char* what;
        Vector2 camera;
        Vector3 position;
        float rotation;
        Vector2 scale;
        bool flipX, flipY;
        Rgba8 upperLeft, upperRight, lowerLeft, lowerRight;  // colours seen at the quad's corners
    };
    // The colours are those of the quadrant texture after the change. A quarter turn
    // counter-clockwise brings the green upper right corner to the upper left, and a negative x
    // scale together with flipX cancels out.
    const Case cases[] = {
        {"plain", {0, 0}, {5, 3, 0}, 0, {4, 4}, false, false, kRed, kGreen, kBlue, kYellow},
        {"camera moved",
         {10, -4},
         {12, -2, 0},
         0,
         {4, 4},
         false,
         false,
         kRed,
         kGreen,
         kBlue,
         kYellow},
        {"rotated 90 ccw",
         {0, 0},
         {-10, -4, 0},
         90,
         {4, 4},
         false,
         false,
         kGreen,
         kYellow,
         kRed,
         kBlue},
        {"flipX", {0, 0}, {0, 0, 0}, 0, {4, 4}, true, false, kGreen, kRed, kYellow, kBlue},
        {"flipY", {0, 0}, {0, 0, 0}, 0, {4, 4}, false, true, kBlue, kYellow, kRed, kGreen},
        {"negative x scale",
         {0, 0},
         {3, 0, 0},
         0,
         {-4, 4},
         false,
         false,
         kGreen,
         kRed,
         kYellow,
         kBlue},
        {"negative scale and flipX",
         {0, 0},
         {3, 0, 0},
         0,
         {-4, 4},
         true,
         false,
         kRed,
         kGreen,
         kBlue,
         kYellow},
        {"stretched, rotated 180",
         {0, 0},
         {-6, 5, 0},
         180,
         {6, 3},
         false,
         false,
         kYellow,
         kBlue,
         kGreen,
         kRed},
    };
    auto sprite = WholeSprite(QuadrantTexture());
    MakeCamera();
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    // One renderer serves all sixteen combinations of case and mode, so a drawing kept from an
    // earlier case would show up as wrong colours.
    SpriteRenderer* sr = AddSprite(sprite, {});
    for (bool bake : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (bake ? ", baked" : ", scaled by SDL"));
            renderer.bakeSprites = bake;
            cam->transform().SetLocalPosition({c.camera.x, c.camera.y, -10});
            sr->transform().SetLocalPosition(c.position);
            sr->transform().SetLocalRotation(c.rotation);
            sr->transform().SetLocalScale({c.scale.x, c.scale.y, 1});
            sr->flipX = c.flipX;
            sr->flipY = c.flipY;
            const Image img = renderer.Capture();
            ASSERT_EQ(img.width, 1280);
            // Sample the drawn square's on-screen quadrants, halfway from its centre to its
            // corners.
            const Vector3 p = c.position;
            // The sprite is one unit wide at scale 1, so a quarter of the scale is half the way
            // from the centre to an edge. At scale 4 that is one unit, or 20 pixels, well away
            // from the borders between colours.
            float ex = std::fabs(c.scale.x) / 4, ey = std::fabs(c.scale.y) / 4;
            // A quarter turn exchanges the drawn width and height; a half turn leaves them as they
            // are.
            if (c.rotation == 90) std::swap(ex, ey);
            auto seen = [&](float dx, float dy) {
                const Vector2 px = ToPixel({p.x + dx * ex, p.y + dy * ey}, c.camera);
                return At(img, px.x, px.y);
            };
            EXPECT_EQ(seen(-1, 1), c.upperLeft);
            EXPECT_EQ(seen(1, 1), c.upperRight);
            EXPECT_EQ(seen(-1, -1), c.lowerLeft);
            EXPECT_EQ(seen(1, -1), c.lowerRight);
            // Just outside the square is background.
            const Vector2 outside = ToPixel({p.x + 2 * ex + 0.3f, p.y}, c.camera);
            // Twice ex is the distance to the right edge, and 0.3 units more puts the sample 6
            // pixels beyond it.
            EXPECT_EQ(At(img, outside.x, outside.y), kBackground8);
        }
}

TEST_F(RenderFixture, ColourAlphaDrawnSizeAndSortingOrderApply) {
    MakeCamera();
    auto white = WholeSprite(SolidTexture(8, 8, kWhite), 8);  // 1 x 1 unit
    SpriteRenderer* tinted = AddSprite(white, {-20, 0, 0}, 0, {2, 2, 1});
    tinted->color = {1, 0, 0, 1};
    SpriteRenderer* half = AddSprite(white, {-10, 0, 0}, 0, {2, 2, 1});
    half->color = {0, 0, 1, 0.5f};
    SpriteRenderer* bar = AddSprite(white, {0, -10, 0});
    bar->SetSize({8, 1});  // 160 x 20 px, centred
    SpriteRenderer* below = AddSprite(white, {10, 10, 0}, 0, {2, 2, 1});
    below->color = {0, 1, 0, 1};
    below->sortingOrder = 5;
    SpriteRenderer* above = AddSprite(white, {10, 10, 0}, 0, {2, 2, 1});
    above->color = {1, 1, 0, 1};
    above->sortingOrder = 2;  // added later but lower: drawn first, hidden

    for (bool bake : {true, false}) {
        SCOPED_TRACE(bake ? "baked" : "tinted by SDL");
        renderer.bakeSprites = bake;
        const Image img = renderer.Capture();
        auto px = [&](float x, float y) {
            Vector2 p = ToPixel({x, y}, {});
            return At(img, p.x, p.y);
        };
        EXPECT_EQ(px(-20, 0), kRed);
        // Half of blue plus half of the background's 51: 25.5 in red and green, and 127.5 + 25.5 =
        // 153 in blue. The tolerance covers rounding.
        EXPECT_TRUE(Near(px(-10, 0), Rgba8{26, 26, 153, 255}, 3))
            << "half blue over the grey background";
        // The bar reaches from x -4 to 4 and from y -10.5 to -9.5, so the samples at 3.8 lie just
        // inside, and those at x 4.3 and y -9.4 just outside.
        EXPECT_EQ(px(3.8f, -10), kWhite);
        EXPECT_EQ(px(-3.8f, -10), kWhite);
        EXPECT_EQ(px(4.3f, -10), kBackground8);
        EXPECT_EQ(px(0, -9.4f), kBackground8);
        // Both squares cover the same place; the higher sorting order wins over the later
        // creation.
        EXPECT_EQ(px(10, 10), kGreen);
        EXPECT_EQ(renderer.stats().sprites, 5);
    }
}

TEST_F(RenderFixture, SoftwareBakesAreMadeOnceAndRemadeWhenTintSizeOrPixelsChange) {
    MakeCamera();
    auto tex = QuadrantTexture();
    // Three units are 60 output pixels for a picture of 32, so this drawing is scaled and needs a
    // bake. The second sprite is a separate object, but its pixels, size and tint are the same.
    SpriteRenderer* a = AddSprite(WholeSprite(tex), {-5, 0, 0}, 0, {3, 3, 1});
    SpriteRenderer* b =
        AddSprite(WholeSprite(tex), {5, 0, 0}, 0, {3, 3, 1});    // same drawing: one bake
    AddSprite(WholeSprite(tex), {0, 8, 0}, 0, {1.6f, 1.6f, 1});  // drawn 1:1 (32 px): not baked
    engine.Frame(1.0 / 60);
    ASSERT_TRUE(renderer.isSoftware());
    const SpriteBakeCache& bakes = renderer.bakes();
    EXPECT_EQ(bakes.bakeCount(), 1u);
    for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60);
    // The count grows with each bake made, so an unchanged number over three more frames means
    // that the first bake was reused.
    EXPECT_EQ(bakes.bakeCount(), 1u);

    a->color = {1, 1, 1, 0.5f};
    engine.Frame(1.0 / 60);
    // Only the changed sprite needs a new bake; the other one goes on with the shared one until
    // its own size changes.
    EXPECT_EQ(bakes.bakeCount(), 2u);
    b->transform().SetLocalScale({4, 4, 1});
    engine.Frame(1.0 / 60);
    EXPECT_EQ(bakes.bakeCount(), 3u);

    for (Rgba8& p : tex->image.pixels) p = kGreen;
    // The renderer is told of changed pixels only through the version, so it has to go up after
    // every edit.
    ++tex->version;
    const Image img = renderer.Capture();
    // The two scaled sprites now differ in tint and size, so each is baked again: 3 + 2 = 5. The
    // sprite drawn 1:1 adds nothing.
    EXPECT_EQ(bakes.bakeCount(), 5u);
    EXPECT_EQ(At(img, 740, 360), kGreen) << "no stale bake of the old pixels";
}

// A page that frees its pixels after upload leaves the software texture as its only copy: baked
// drawings (scaled, tinted, flipped) come out the same as from a page that keeps them.
TEST_F(RenderFixture, SoftwareBakesOfAReleasedTextureMatchThoseOfAKeptOne) {
    MakeCamera();
    auto kept = QuadrantTexture();
    auto released = QuadrantTexture();
    // Must be set before the first capture, since that is when the page is uploaded and its pixels
    // are given up.
    released->releaseAfterUpload = true;
    // Both pages go through the same scene: one sprite enlarged and tinted, the other enlarged,
    // turned by 30 degrees and mirrored.
    auto scene = [&](std::shared_ptr<Texture> tex) {
        SpriteRenderer* a = AddSprite(WholeSprite(tex), {-8, 0, 0}, 0, {3, 3, 1});
        a->color = {1, 0.5f, 0.25f, 0.75f};
        SpriteRenderer* b = AddSprite(WholeSprite(tex), {8, 0, 0}, 30, {2.5f, 2.5f, 1});
        b->flipX = true;
        return std::vector<SpriteRenderer*>{a, b};
    };
    auto drawn = scene(kept);
    const Image fromKept = renderer.Capture();
    // Hides the first set, so that the second capture shows the released page alone.
    for (SpriteRenderer* r : drawn) r->SetEnabled(false);
    scene(released);
    const Image fromReleased = renderer.Capture();
    ASSERT_TRUE(renderer.isSoftware());
    EXPECT_TRUE(released->image.pixels.empty()) << "the CPU copy is freed after upload";
    EXPECT_EQ(released->image.width, kept->image.width) << "the size stays";
    EXPECT_FALSE(kept->image.pixels.empty());
    // Two drawings from each page, none of which can share a bake with the other page's.
    EXPECT_GE(renderer.bakes().bakeCount(), 4u);
    ASSERT_EQ(fromKept.pixels.size(), fromReleased.pixels.size());
    EXPECT_TRUE(fromKept.pixels == fromReleased.pixels);
    // Two empty pictures would be equal as well. This point, (460, 340), lies inside the left
    // sprite, which is 60 pixels wide around (480, 360).
    EXPECT_NE(At(fromReleased, 640 - 160 - 20, 360 - 20), kBackground8) << "the sprites were drawn";
}

namespace {

// A page that keeps no pixels of its own, like a packed atlas page: rows come from `image`.
struct RowsOf final : TexturePixelSource {
    Image image;
    explicit RowsOf(Image picture) : image(std::move(picture)) {}
    // Alpha goes into the highest byte, then red, green and blue: opaque red becomes 0xFFFF0000.
    static uint32_t Argb(Rgba8 c) {
        return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    }
    // The pitch is the distance between output rows in bytes and may be more than four times the
    // width, so the row address is worked out on a char pointer.
    void FillArgb(int y, int rows, uint32_t* out, int pitchBytes) const override {
        for (int r = 0; r < rows; ++r)
            FillArgbSpan(y + r, 0, image.width,
                         reinterpret_cast<uint32_t*>(reinterpret_cast<char*>(out) +
                                                     size_t(r) * size_t(pitchBytes)));
    }
    // Starts at any x, so a small part of the page can be read without unpacking whole rows.
    void FillArgbSpan(int y, int x, int width, uint32_t* out) const override {
        for (int i = 0; i < width; ++i) out[i] = Argb(image.at(x + i, y));
    }
    size_t bytes() const override { return image.pixels.size() * 4; }
};

// Only the size is set on the texture's own image and its pixel list stays empty. The size is
// still needed, because sprites made from the texture take their rectangle from it.
std::shared_ptr<Texture> SourceMade(const std::shared_ptr<const RowsOf>& rows) {
    auto tex = std::make_shared<Texture>();
    tex->name = "rows";
    tex->source = rows;
    tex->image.width = rows->image.width;
    tex->image.height = rows->image.height;
    return tex;
}

}  // namespace

// Scaled, tinted, flipped and turned drawings of a page that keeps no pixels, and 1:1 drawings of
// a small part of it, are baked from its rows: the same picture as from a kept page, which is
// uploaded only for a 1:1 drawing of most of it.
TEST_F(RenderFixture, APageHeldAsRowsIsBakedAndCutWithoutUploadingUntilMostOfItIsDrawnPlainly) {
    MakeCamera();
    auto kept = QuadrantTexture();
    // This pointer stays writable while the texture holds a const one to the same object, which
    // lets the test change the rows later on.
    auto pixels = std::make_shared<RowsOf>(kept->image);
    auto rows = SourceMade(pixels);
    auto scene = [&](std::shared_ptr<Texture> tex) {
        SpriteRenderer* a = AddSprite(WholeSprite(tex), {-8, 0, 0}, 0, {3, 3, 1});
        a->color = {1, 0.5f, 0.25f, 0.75f};
        SpriteRenderer* b = AddSprite(WholeSprite(tex), {8, 0, 0}, 30, {2.5f, 2.5f, 1});
        b->flipX = true;
        // 14 x 80 output pixels from 32 x 32: narrower and taller at once, and upside down.
        SpriteRenderer* c = AddSprite(WholeSprite(tex), {0, 6, 0}, 0, {0.7f, 4, 1});
        c->flipY = true;
        auto quarter = std::make_shared<Sprite>(*WholeSprite(tex));
        // The lower right quadrant. Its 16 pixels are half a unit, and half a unit times 1.6 is
        // 0.8 units, again 16 output pixels.
        quarter->x = quarter->y = 16;
        quarter->w = quarter->h = 16;
        SpriteRenderer* d = AddSprite(quarter, {0, -6, 0}, 0, {1.6f, 1.6f, 1});  // 1:1
        return std::vector<SpriteRenderer*>{a, b, c, d};
    };
    auto drawn = scene(kept);
    const Image fromKept = renderer.Capture();
    for (SpriteRenderer* r : drawn) r->SetEnabled(false);
    scene(rows);
    const Image fromRows = renderer.Capture();
    ASSERT_TRUE(renderer.isSoftware());
    // Three scaled drawings of the kept page and four of the page held as rows, whose 1:1 quarter
    // is cut as a bake too.
    EXPECT_GE(renderer.bakes().bakeCount(), 7u);
    // The counter covers the latest capture alone, so zero means that drawing from the rows
    // uploaded nothing.
    EXPECT_EQ(renderer.stats().uploads, 0) << "only the kept page was uploaded";
    ASSERT_EQ(fromKept.pixels.size(), fromRows.pixels.size());
    EXPECT_TRUE(fromKept.pixels == fromRows.pixels);
    EXPECT_NE(At(fromRows, 640 - 160 - 20, 360 - 20), kBackground8) << "the sprites were drawn";

    // A new version of the pixels is baked anew; a 1:1 drawing needs the page itself.
    pixels->image = Image(32, 32, kGreen);
    // Replacing the picture behind the rows is not noticed by itself; the new version makes the
    // old bakes invalid.
    ++rows->version;
    AddSprite(WholeSprite(rows), {0, -8, 0}, 0, {1.6f, 1.6f, 1});  // 32 px: drawn plainly
    const Image changed = renderer.Capture();
    // The sprite added above shows the whole page at its own size, which is the one kind of
    // drawing here that uploads it.
    EXPECT_EQ(renderer.stats().uploads, 1);
    const Vector2 plain = ToPixel({0, -8}, {}), tinted = ToPixel({-8, 0}, {});
    EXPECT_EQ(At(changed, plain.x, plain.y), kGreen);
    // The tint halves green to 127.5; three quarters of that plus a quarter of 51 is about 108,
    // and red and blue keep only the quarter, about 13.
    EXPECT_TRUE(Near(At(changed, tinted.x, tinted.y), Rgba8{13, 109, 13, 255}, 3))
        << "green halved, three quarters over the background";
}

TEST_F(RenderFixture, TexturesUploadOnceAndAgainWhenTheirVersionChanges) {
    MakeCamera();
    auto tex = SolidTexture(4, 4, kRed);
    AddSprite(WholeSprite(tex, 4), {0, 0, 0}, 0, {3, 3, 1});
    AddSprite(WholeSprite(tex, 4), {5, 0, 0}, 0, {3, 3, 1});  // same atlas page

    Image img = renderer.Capture();
    // Two sprites use the texture, but it goes up once.
    EXPECT_EQ(renderer.stats().uploads, 1);
    EXPECT_EQ(At(img, 640, 360), kRed);
    img = renderer.Capture();
    // The count starts again with each capture, so an unchanged texture gives zero.
    EXPECT_EQ(renderer.stats().uploads, 0);

    for (Rgba8& p : tex->image.pixels) p = kBlue;
    ++tex->version;
    img = renderer.Capture();
    EXPECT_EQ(renderer.stats().uploads, 1);
    EXPECT_EQ(At(img, 640, 360), kBlue);
    // The second sprite is checked too, since both must follow the one new upload.
    EXPECT_EQ(At(img, 740, 360), kBlue);

    tex->image = Image(8, 2, kGreen);  // a new size makes a new texture
    ++tex->version;
    img = renderer.Capture();
    EXPECT_EQ(At(img, 640, 360), kGreen);
}

TEST_F(RenderFixture, ScreenCanvasImagesDrawOverTheWorldWithFillAndAlpha) {
    MakeCamera();
    // 64 x 36 units are the full 1280 x 720 pixels, so every sample that misses a canvas image
    // must be white.
    AddSprite(WholeSprite(SolidTexture(8, 8, kWhite), 8), {0, 0, 0}, 0,
              {64, 36, 1});  // fills the view

    // Left half red, right half green: a half fill from the left shows only red.
    auto tex = std::make_shared<Texture>();
    tex->image = Image(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) tex->image.at(x, y) = x < 10 ? kRed : kGreen;
    auto sprite = WholeSprite(tex);

    GameObject* canvasObj = CreateGameObject("Canvas");
    canvasObj->AddComponent<Canvas>();
    // Anchors and pivot sit in the lower left corner, so a rectangle is given directly in
    // reference coordinates with y up.
    auto element = [&](Rect r) {
        GameObject* o = CreateGameObject("img", &canvasObj->transform());
        o
            ->AddComponent<RectTransform>(RectTransform::Def{
                .size = {r.w, r.h}, .anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}})
            ->SetAnchoredPosition({r.x, r.y});
        return o;
    };
    auto* filled =
        element({100, 100, 200, 100})->AddComponent<UIImage>(UIImage::Def{.sprite = sprite});
    filled->type = ImageType::Filled;
    // Of the 200 pixels from x = 100 only the first 100 are drawn. A sprite squeezed into that
    // half would already be green at x = 190.
    filled->fillAmount = 0.5f;
    // With no sprite the image is a plain rectangle in its colour; half black over white gives
    // about 128.
    auto* plain = element({400, 100, 100, 100})->AddComponent<UIImage>();
    plain->color = {0, 0, 0, 0.5f};

    for (bool bake : {true, false}) {
        SCOPED_TRACE(bake ? "baked" : "scaled by SDL");
        renderer.bakeSprites = bake;
        const Image img = renderer.Capture();
        // Reference (x, y up) -> output (y down) at scale 1.
        auto px = [&](float x, float y) { return At(img, x, 720 - y); };
        EXPECT_EQ(px(110, 150), kRed);
        EXPECT_EQ(px(190, 150), kRed)
            << "the shown half is the sprite's left half, not the whole sprite squeezed";
        EXPECT_EQ(px(210, 150), kWhite) << "beyond the fill the world shows";
        EXPECT_TRUE(Near(px(450, 150), Rgba8{128, 128, 128, 255}, 2));
        EXPECT_EQ(px(550, 150), kWhite);
        EXPECT_EQ(renderer.stats().images, 2);
    }
}

TEST_F(RenderFixture, AMaskCutsSpritesAndFillsToItsRectangleAndAHoveredButtonLightsUp) {
    MakeCamera();
    GameObject* canvasObj = CreateGameObject("Canvas");
    canvasObj->AddComponent<Canvas>();
    // As in the test before, but with a chosen parent, so that positions can count from the window
    // instead of the canvas.
    auto element = [&](GameObject* parent, Rect r) {
        GameObject* o = CreateGameObject("img", &parent->transform());
        o
            ->AddComponent<RectTransform>(RectTransform::Def{
                .size = {r.w, r.h}, .anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}})
            ->SetAnchoredPosition({r.x, r.y});
        return o;
    };
    // A window from (200, 200) to (600, 400); inside it, a sprite and a plain rectangle that reach
    // out of it on every side (child positions count from the window's lower-left corner).
    GameObject* window = element(canvasObj, {200, 200, 400, 200});
    window->AddComponent<RectMask>();
    // On the canvas this reaches from (100, 150) to (400, 450), so it sticks out of the window on
    // the left, below and above.
    element(window, {-100, -50, 300, 300})
        ->AddComponent<UIImage>(UIImage::Def{.sprite = WholeSprite(SolidTexture(8, 8, kRed))});
    // This one reaches from x = 450 to 700 and sticks out on the right. The gap between the two
    // children keeps their samples apart.
    element(window, {250, -50, 250, 300})->AddComponent<UIImage>()->color = Color::White();

    for (bool bake : {true, false}) {
        SCOPED_TRACE(bake ? "baked" : "scaled by SDL");
        renderer.bakeSprites = bake;
        const Image img = renderer.Capture();
        auto px = [&](float x, float y) { return At(img, x, 720 - y); };
        EXPECT_EQ(px(250, 300), kRed) << "inside the window";
        EXPECT_EQ(px(150, 300), kBackground8) << "left of the window: cut";
        EXPECT_EQ(px(250, 180), kBackground8) << "below the window: cut";
        EXPECT_EQ(px(250, 420), kBackground8) << "above the window: cut";
        EXPECT_EQ(px(500, 300), kWhite);
        EXPECT_EQ(px(640, 300), kBackground8) << "right of the window: cut";
        EXPECT_EQ(px(599, 399), kWhite) << "up to the window's last pixel";
    }

    // A button's picture under the pointer is lit: the same sprite added over itself.
    GameObject* b = element(canvasObj, {800, 200, 100, 100});
    // Dark enough that the lighter colour still fits below 255; a brighter button would be cut off
    // there and hide the effect.
    b->AddComponent<UIImage>(
        UIImage::Def{.sprite = WholeSprite(SolidTexture(8, 8, {100, 60, 20, 255}))});
    b->AddComponent<Button>();
    // Taken before the pointer arrives, as the measure for the lit colour.
    const Rgba8 before = At(renderer.Capture(), 850, 720 - 250);
    engine.input().QueuePointer({PointerEvent::Type::Move, {850, 250}});
    // The queued move takes effect when a frame runs; capturing alone would not show it.
    engine.Frame(1.0 / 60);
    const Rgba8 lit = At(renderer.Capture(), 850, 720 - 250);
    EXPECT_GT(lit.r, before.r * 1.2) << "brighter by a share of its own colour";
    EXPECT_GT(lit.g, before.g * 1.2);
    // This point lies between the window's right edge at 600 and the button's left edge at 800.
    EXPECT_EQ(At(renderer.Capture(), 700, 720 - 250), kBackground8) << "only in its shape";
}

TEST_F(RenderFixture, ThePictureIsLetterboxedIntoAnyOutputSize) {
    struct Case {
        int w, h;
    };
    MakeCamera();
    AddSprite(WholeSprite(SolidTexture(8, 8, kWhite), 8), {16, 9, 0}, 0, {2, 2, 1});
    // The square output gets bars above and below, the wide one at its sides, and the half-size
    // one has none. For 1000 x 1000 the scale is 0.78125, so the picture is 562.5 high with bars
    // of 218.75.
    for (Case c : {Case{1000, 1000}, Case{1920, 600}, Case{640, 360}}) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        // Opening again on the same renderer replaces the target, while the scene and its textures
        // stay in use.
        ASSERT_TRUE(renderer.OpenOffscreen({.width = c.w, .height = c.h}));
        const Image img = renderer.Capture();
        ASSERT_EQ(img.width, c.w);
        const Letterbox box = Letterbox::Fit(c.w, c.h);
        EXPECT_FLOAT_EQ(box.width / box.height, 16.0f / 9.0f);
        // The sprite at world (16, 9) is reference (960, 540).
        const Vector2 s = box.ReferenceToWindow({960, 540});
        EXPECT_EQ(At(img, s.x, s.y), kWhite);
        const Vector2 inside = box.ReferenceToWindow({20, 20});
        EXPECT_EQ(At(img, inside.x, inside.y), kBackground8);
        // Bars are sampled in their middle, and only when they are at least two pixels wide.
        if (box.offsetY >= 2) {
            EXPECT_EQ(At(img, c.w / 2.0f, box.offsetY / 2), kBlack) << "bar above";
        }
        if (box.offsetX >= 2) {
            EXPECT_EQ(At(img, box.offsetX / 2, c.h / 2.0f), kBlack) << "bar at the side";
        }
    }
}

TEST(Letterbox, MapsWindowPointsToTheReferenceScreen) {
    struct Case {
        int w, h;
        Vector2 window, reference;
    };
    // The window counts y from the top, the reference screen from the bottom. At 1920 x 1080 the
    // scale is 1.5, so (960, 540) becomes (640, 360) from the top, which is also 360 from the
    // bottom.
    const Case cases[] = {
        {1280, 720, {0, 0}, {0, 720}},  // window top-left is the reference's upper-left
        {1280, 720, {1280, 720}, {1280, 0}},
        {1280, 720, {100, 100}, {100, 620}},
        {1920, 1080, {960, 540}, {640, 360}},  // scaled 1.5
        {1920, 1080, {0, 1080}, {0, 0}},
        {1280, 1024, {640, 152}, {640, 720}},  // bars of 152 px above and below
        {1280, 1024, {0, 872}, {0, 0}},
        {2000, 720, {360, 360}, {0, 360}},  // bars of 360 px left and right
        {2000, 720, {1640, 0}, {1280, 720}},
        {2000, 720, {100, 360}, {-260, 360}},  // a point on a bar lies off the reference screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.w << " x " << c.h << " at " << c.window.x << ", " << c.window.y);
        const Letterbox box = Letterbox::Fit(c.w, c.h);
        const Vector2 r = box.WindowToReference(c.window);
        EXPECT_NEAR(r.x, c.reference.x, 0.01);
        EXPECT_NEAR(r.y, c.reference.y, 0.01);
        // Mapping back must give the starting point, also for a point on a bar: nothing is clamped
        // on the way.
        const Vector2 back = box.ReferenceToWindow(r);
        EXPECT_NEAR(back.x, c.window.x, 0.01);
        EXPECT_NEAR(back.y, c.window.y, 0.01);
    }
    // The left bar is 360 pixels wide, so x = 100 is on it and x = 400 is on the picture.
    EXPECT_FALSE(Letterbox::Fit(2000, 720).ContainsWindowPoint({100, 360}));
    EXPECT_TRUE(Letterbox::Fit(2000, 720).ContainsWindowPoint({400, 360}));
    // An output without any area gives a scale of zero.
    EXPECT_EQ(Letterbox::Fit(0, 0).scale, 0);  // minimised
}

TEST_F(RenderFixture, SaveScreenshotWritesThePictureAsPng) {
    MakeCamera();
    AddSprite(WholeSprite(QuadrantTexture()), {0, 0, 0}, 0, {4, 4, 1});
    const auto path = std::filesystem::temp_directory_path() / "runblade_backend_shot.png";
    // Removes a file left by an earlier run, which could otherwise be read in place of a new one.
    std::filesystem::remove(path);
    ASSERT_TRUE(renderer.SaveScreenshot(path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loader chooses its own pixel format; this one has its bytes in the order red, green,
    // blue, alpha on every platform.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 1280);
    EXPECT_EQ(rgba->h, 720);
    auto pixel = [&](int x, int y) {
        // The pitch is in bytes and may include padding, so a row's start is not simply y times
        // the width.
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Rgba8{p[0], p[1], p[2], p[3]};
    };
    // Four units are 80 pixels, so the sprite covers x 600 to 680 and y 320 to 400, and the
    // samples are the middles of two quadrants.
    EXPECT_EQ(pixel(620, 340), kRed);     // upper-left quadrant of the sprite
    EXPECT_EQ(pixel(660, 380), kYellow);  // lower-right
    EXPECT_EQ(pixel(10, 10), kBackground8);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST(SdlRendererTarget, OutlivingTexturesAreSafeAfterTheRendererGoes) {
    auto tex = SolidTexture(4, 4, kRed);
    {
        // The texture is declared outside this scope, so it still holds its renderer handle when
        // the engine and its renderer are destroyed.
        Engine engine;
        auto& r = engine.Module<SdlRenderer>();
        ASSERT_TRUE(r.OpenOffscreen());
        MakeCamera();
        CreateGameObject("s")->AddComponent<SpriteRenderer>(
            SpriteRenderer::Def{.sprite = WholeSprite(tex, 4)});
        engine.Frame(1.0 / 60);
        EXPECT_NE(tex->gpu, nullptr);
    }
    // A later engine re-uploads the same texture (an art cache shared between runs).
    Engine engine;
    auto& r = engine.Module<SdlRenderer>();
    ASSERT_TRUE(r.OpenOffscreen());
    MakeCamera();
    CreateGameObject("s")->AddComponent<SpriteRenderer>(
        SpriteRenderer::Def{.sprite = WholeSprite(tex, 4)});
    const Image img = r.Capture();
    // One upload shows that the handle from the first engine is not taken for a texture of this
    // renderer.
    EXPECT_EQ(r.stats().uploads, 1);
    EXPECT_EQ(At(img, 640, 360), kRed);
    tex->gpu.reset();  // freeing the handle while its renderer lives is fine too
}

// A gradient, one pixel tall or wide, stretched far (a sky): baked as a band and drawn as a
// stack of bands, the same picture as SDL's own stretch, for a small part of a whole copy.
TEST_F(RenderFixture, AOneRowPictureStretchedFarIsDrawnFromABandTheSameAsUnbaked) {
    MakeCamera();
    struct Case {
        const char* what;
        int w, h;
        Vector3 position, scale;
        int insideX, insideY;  // an output pixel it covers
    };
    // At one pixel per unit the row is drawn 320 wide and 500 high. The column is drawn 800 wide
    // around x = 40, so it reaches from -360 to 440 and is cut by the left edge of the output.
    const std::vector<Case> cases = {
        {"a row stretched tall", 16, 1, {0, 5, 0}, {1, 25, 1}, 640, 100},
        {"a column stretched wide, past the picture's edge",
         1,
         16,
         {-30, 0, 0},
         {40, 1, 1},
         200,
         360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto tex = std::make_shared<Texture>();
        tex->image = Image(c.w, c.h);
        for (int i = 0; i < c.w * c.h; ++i)
            tex->image.pixels[size_t(i)] = {uint8_t(16 * i), uint8_t(255 - 16 * i), 90, 255};
        SpriteRenderer* r = AddSprite(WholeSprite(tex, 1), c.position, 0, c.scale);
        // Partly transparent on purpose: where two bands overlapped, the colour would be blended
        // twice, and a gap would show the background.
        r->color = {1, 1, 1, 0.75f};
        renderer.bakeSprites = false;
        const Image unbaked = renderer.Capture();
        renderer.bakeSprites = true;
        const Image baked = renderer.Capture();
        ASSERT_EQ(baked.pixels.size(), unbaked.pixels.size());
        // Counts the pixels that are off by more than 2 in a channel, so one number covers the
        // whole picture without a report for each pixel.
        int differ = 0;
        for (size_t i = 0; i < baked.pixels.size(); ++i)
            differ += !Near(baked.pixels[i], unbaked.pixels[i], 2);
        EXPECT_EQ(differ, 0);
        // For the row this is 320 * 500 = 160000 pixels, so the cached bake must stay below 40000.
        const uint64_t drawn = uint64_t(20 * c.w * c.scale.x) * uint64_t(20 * c.h * c.scale.y);
        EXPECT_EQ(renderer.bakes().size(), 1u);
        EXPECT_LT(renderer.bakes().pixels() * 4, drawn) << "a band, not the whole drawing";
        EXPECT_NE(At(baked, c.insideX, c.insideY), kBackground8) << "it was drawn";
        r->gameObject().SetActive(false);
        // Empties the bake cache; without it the size and pixel checks of the next case would
        // include this one's band.
        renderer.OnSceneUnloaded();  // the next case's bakes alone
    }
}

TEST_F(RenderFixture, ASlicedImageKeepsItsCornersAtAnySizeAndStretchesItsMiddle) {
    MakeCamera();
    // 41 x 41: four 20-pixel corners of their own colours, a one-pixel cross of white between them.
    auto tex = std::make_shared<Texture>();
    tex->image = Image(41, 41, kWhite);
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x) {
            // Row 20 and column 20 stay white and form the cross; everything else gets the colour
            // of its corner.
            if (x == 20 || y == 20) continue;
            tex->image.at(x, y) = y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kYellow);
        }
    auto sprite = std::make_shared<Sprite>(*WholeSprite(tex));
    // The border is as wide as the corners, which leaves only the one-pixel cross to be stretched.
    sprite->border = {20, 20, 20, 20};

    GameObject* canvasObj = CreateGameObject("Canvas");
    canvasObj->AddComponent<Canvas>();
    struct Case {
        Rect r;
        float corner;  // reference pixels each corner keeps
    };
    // Two corners of 20 need 40 pixels. In a side of 30 they shrink by 30 / 40 to 15, and the 200
    // x 30 panel uses that factor for its width as well, though there is room.
    const Case cases[] = {
        {{100, 100, 300, 120}, 20},
        {{500, 300, 90, 60}, 20},
        {{800, 100, 30, 30}, 15},
        {{900, 300, 200, 30}, 15}};  // too short: the corners shrink alike both ways
    for (const Case& c : cases) {
        GameObject* o = CreateGameObject("panel", &canvasObj->transform());
        o
            ->AddComponent<RectTransform>(RectTransform::Def{
                .size = {c.r.w, c.r.h}, .anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}})
            ->SetAnchoredPosition({c.r.x, c.r.y});
        o->AddComponent<UIImage>(UIImage::Def{.sprite = sprite});
    }

    for (bool bake : {true, false}) {
        SCOPED_TRACE(bake ? "baked" : "scaled by SDL");
        renderer.bakeSprites = bake;
        const Image img = renderer.Capture();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.r.w << " x " << c.r.h);
            // Reference (x, y up) -> output (y down) at scale 1; (dx, dy) from the top-left.
            auto px = [&](float dx, float dy) {
                // The panel's upper edge is at 720 - y - height in the output: for the first one,
                // 720 - 100 - 120 = 500.
                return At(img, c.r.x + dx, 720 - c.r.y - c.r.h + dy);
            };
            // The last pixel that still belongs to a corner, 19 for a corner of 20, and the last
            // column and row of the panel.
            const float in = c.corner - 1, right = c.r.w - 1, bottom = c.r.h - 1;
            // Each corner is checked at its outermost and its innermost pixel, so a corner that is
            // too small, too large or blurred at its inner edge is found.
            for (auto [dx, dy, want] : {std::tuple{0.f, 0.f, kRed},
                                        {in, in, kRed},
                                        {right, 0.f, kGreen},
                                        {right - in, in, kGreen},
                                        {0.f, bottom, kBlue},
                                        {in, bottom - in, kBlue},
                                        {right, bottom, kYellow},
                                        {right - in, bottom - in, kYellow}})
                EXPECT_EQ(px(dx, dy), want) << "at " << dx << ", " << dy;
            // Between the corners only the stretched white cross shows.
            if (c.r.w > 2 * c.corner + 2) {
                // A sample one pixel past the left corner, near the top. The condition leaves out
                // panels with no middle: 2 * 15 + 2 is more than 30.
                EXPECT_EQ(px(c.corner + 1, 2), kWhite);
            }
            if (c.r.h > 2 * c.corner + 2) {
                EXPECT_EQ(px(2, c.corner + 1), kWhite);
            }
            // The centre is white only when the panel has a middle in both directions, which here
            // are the panels with full corners.
            if (c.corner == 20) {
                EXPECT_EQ(px(c.r.w / 2, c.r.h / 2), kWhite);
            }
            // Nothing spills out of the rectangle.
            EXPECT_EQ(px(-1, c.r.h / 2), kBackground8);
            // The width itself is the first column beyond the panel, as its last one is at width -
            // 1.
            EXPECT_EQ(px(c.r.w, c.r.h / 2), kBackground8);
        }
    }
}
