// The widget kit in a scene of its own: grids lay cells out row by row from the top left,
// buttons run their action and show their text key in the player's language, a popup answers
// through its buttons and keeps the screen below it from touches, a modal screen too; groups hang
// from their anchor and a picture drawn at its sprite's size keeps the sprite's pivot.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "scenes/SceneFixture.h"
#include "scenes/SceneParts.h"
#include "scenes/ui/Widgets.h"

namespace rb::test {
namespace {

using namespace eng;

// Gives each test an empty scene with one screen canvas to build widgets on. The base SetUp runs
// first because the engine it provides is used right after. The scene's builder does nothing, so
// the scene itself adds no widgets that could cover a tap or shift a layout.
class WidgetKit : public SceneFixture {
protected:
    GameObject* canvas = nullptr;
    void SetUp() override {
        SceneFixture::SetUp();
        engine->RegisterScene("Widgets", [] {});
        engine->LoadSceneNow("Widgets");
        canvas = SceneParts::MakeScreenCanvas("canvas");
    }
};

// Positions count from the middle of the 1280 x 720 screen with y upwards, so the grid's centre is
// (640 + 40, 360 - 30) = (680, 330).
TEST_F(WidgetKit, AGridLaysItsCellsOutRowByRowFromTheTopLeftAroundItsCentre) {
    const ui::GridDef def{
        .columns = 3, .count = 5, .cell = {100, 80}, .spacing = {10, 20}, .position = {40, -30}};
    std::vector<int> filled;
    // The callback must run inside MakeGrid, once per cell in index order, since the list is
    // compared straight afterwards.
    GameObject* grid = ui::MakeGrid(canvas, def, [&](GameObject*, int i) { filled.push_back(i); });
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3, 4}));
    // Stops the test on a wrong count, because the loop below fetches children up to index 4.
    ASSERT_EQ(grid->transform().childCount(), 5);
    struct Case {
        int index;
        Vector2 centre;  // on the screen: the grid's centre is (680, 330)
    };
    // Neighbouring centres lie 100 + 10 = 110 apart across and 80 + 20 = 100 apart down. Three
    // columns put x at 570, 680 and 790; two rows put y at 330 + 50 and 330 - 50. The short second
    // row starts at the left column instead of being centred.
    const Case cases[] = {
        {0, {570, 380}}, {1, {680, 380}}, {2, {790, 380}}, {3, {570, 280}}, {4, {680, 280}}};
    for (const Case& c : cases) {
        const Vector2 at =
            ScreenCentre(*grid->transform().GetChild(c.index)->gameObject().ref().Get());
        EXPECT_NEAR(at.x, c.centre.x, 0.01f) << c.index;
        EXPECT_NEAR(at.y, c.centre.y, 0.01f) << c.index;
    }
}

TEST_F(WidgetKit, AButtonRunsItsActionAndShowsItsTextKeyInTheLanguage) {
    int clicks = 0;
    // The action captures the counter by reference, so taps have to happen while this test body is
    // running.
    ui::MadeButton b = ui::MakeButton(canvas, {.name = "ok",
                                               .position = {0, -100},
                                               .label = "systemText.3",
                                               .icon = "gem",
                                               .onClick = [&] { ++clicks; }});
    ASSERT_NE(b.label, nullptr);
    EXPECT_EQ(b.label->text, "Cancel");
    EXPECT_NE(b.icon, nullptr);
    host->Step();
    host->Tap(ScreenCentre(*b.obj));
    EXPECT_EQ(clicks, 1);
    host->Tap({100, 650});
    EXPECT_EQ(clicks, 1) << "a tap beside it does nothing";
}

TEST_F(WidgetKit, APopupAnswersThroughItsButtonsAndKeepsWhatLiesBelowFromTouches) {
    int below = 0, ok = 0, cancel = 0;
    ui::MadeButton under =
        ui::MakeButton(canvas, {.name = "under", .position = {0, 0}, .onClick = [&] { ++below; }});
    ui::Popup p = ui::MakePopup(canvas, {.title = "reviewTitle",
                                         .ok = "systemText.2",
                                         .cancel = "nextTime",
                                         .onOk = [&] { ++ok; },
                                         .onCancel = [&] { ++cancel; }});
    EXPECT_FALSE(p.root->activeSelf()) << "popups start hidden";
    EXPECT_EQ(p.title->text, "If you enjoyed the game, would you like to leave a review?");
    p.root->SetActive(true);
    host->Step();
    host->Tap(ScreenCentre(*under.obj));
    EXPECT_EQ(below, 0) << "the popup covers the button below";
    host->Tap(ScreenCentre(*p.ok.obj));
    // This tap still reaches its button after the OK tap, so answering does not hide the popup by
    // itself; a caller's handler has to do that.
    host->Tap(ScreenCentre(*p.cancel.obj));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
    p.root->SetActive(false);
    // The same tap that counted nothing before now counts, which shows the popup was blocking it
    // and the tap had not simply missed.
    host->Tap(ScreenCentre(*under.obj));
    EXPECT_EQ(below, 1) << "only once the popup is gone";

    // The box spans y 510 to 710 on the screen, clear of the tapped point at (640, 360). Only
    // something larger than the box can stop that tap, hence the check that root and box are
    // different objects.
    ui::Screen modal = ui::MakeScreen(
        canvas,
        {.name = "modal", .size = {400, 200}, .position = {0, 250}, .active = true, .modal = true});
    EXPECT_NE(modal.root, modal.box);
    host->Tap(ScreenCentre(*under.obj));
    EXPECT_EQ(below, 1) << "a modal screen's overlay takes the tap";
}

TEST_F(WidgetKit, GroupsHangFromTheirAnchorAndImagesAtTheirSpritesSizeKeepTheSpritesPivot) {
    struct Case {
        Vector2 anchor, position;
        Vector2 centre;  // on the 1280 x 720 screen
    };
    // The centre is anchor times screen size plus position: for {1, 1} that is 1280 - 190 = 1090
    // and 720 - 44 = 676.
    const Case cases[] = {{{0.5f, 0.5f}, {0, 0}, {640, 360}},
                          {{1, 1}, {-190, -44}, {1090, 676}},
                          {{0, 0}, {48, 84}, {48, 84}},
                          {{0, 1}, {64, -262}, {64, 458}}};
    for (const Case& c : cases) {
        GameObject* g = ui::MakeGroup(canvas, {.anchor = c.anchor, .position = c.position});
        const Vector2 at = ScreenCentre(*g);
        EXPECT_NEAR(at.x, c.centre.x, 0.01f);
        EXPECT_NEAR(at.y, c.centre.y, 0.01f);
    }

    const SpritePtr carrot = SceneParts::UiSprite("carrot_frame");
    ASSERT_NE(carrot, nullptr);
    GameObject* image = ui::MakeImage(
        canvas, {.sprite = "carrot_frame", .position = {100, -50}, .spriteScale = 1.5f});
    auto* rect = image->GetComponent<RectTransform>();
    EXPECT_NEAR(rect->size().x, static_cast<float>(carrot->w) * 1.5f, 0.01f);
    EXPECT_NEAR(rect->size().y, static_cast<float>(carrot->h) * 1.5f, 0.01f);
    // Pivot and anchored position are checked together: the image takes over the sprite's pivot
    // while its anchored position stays at the x that was asked for.
    EXPECT_EQ(rect->pivot, carrot->pivot);
    EXPECT_NEAR(rect->anchoredPosition().x, 100, 0.01f);
    EXPECT_FALSE(image->GetComponent<UIImage>()->raycastTarget) << "a picture lets touches through";
}

}  // namespace
}  // namespace rb::test
