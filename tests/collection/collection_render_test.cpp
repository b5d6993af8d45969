// The collection's screens drawn headless: a held sword shows in its cell, a dragged one follows
// the pointer, and the shop list shows the rows inside its window, one partly shown cut to it, and
// scrolls by drag, wheel and arrow keys.
#include "CollectionFixture.h"
#include "collection/WeaponData.h"
#include "collection/WeaponShopScroll.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIWorld.h"
#include "scenes/DrawnFixture.h"

namespace rb::test {
namespace {

// Joins the lobby fixture to the drawing fixture, so a test can drive the manager with the pointer
// and then compare captured images of the same scene.
class CollectionRender : public Drawn<CollectionFixture> {
protected:
    // Pixels of the output differing clearly from `base` inside a reference-screen box.
    int Changed(const eng::Image& base, const eng::Image& now, eng::Vector2 centre, float half) {
        // The y axis points up, so the first corner is the upper left and the second the lower
        // right. Centre (700, 140) with half 30 gives (670, 170) to (730, 110).
        return ChangedPixels(base, now, {centre.x - half, centre.y + half},
                             {centre.x + half, centre.y - half}, 40);
    }
};

TEST_F(CollectionRender, HeldSwordsAreDrawnInTheirCellsAndADraggedOneFollowsThePointer) {
    Returning({{0, 4}, {1, 4}, {2, 20}, {7, 57}}, {{SaveKeys::NewWeaponId, 20}});
    Open();
    const eng::Image before = renderer->Capture();
    Preview("collection.png");
    // Slot 3 is empty in the save and is filled after the first capture, so the sword is the one
    // thing that should differ between the two images.
    Slot(3).InitWeapon(10);
    const eng::Image after = renderer->Capture();
    EXPECT_GT(Changed(before, after, CellCentre(3), 40), 400) << "the sword shows in its cell";
    EXPECT_EQ(Changed(before, after, CellCentre(4), 40), 0) << "its neighbour is untouched";

    const eng::Vector2 to{700, 140};
    host->PointerDown(CellCentre(3));
    host->Step();
    // The drag is done by hand because DragSlot also releases the pointer, and the image must be
    // taken while the sword is still held. Each move gets its own frame; at i = 3 the pointer is
    // halfway.
    for (int i = 1; i <= 6; ++i) {
        host->PointerMove(CellCentre(3) + (to - CellCentre(3)) * (static_cast<float>(i) / 6));
        host->Step();
    }
    const eng::Image dragging = renderer->Capture();
    Preview("collection_drag.png");
    EXPECT_GT(Changed(after, dragging, to, 30), 300) << "the sword is under the pointer";
    host->PointerUp(to);
    host->Step(2);
    // Compared with `after`, not `before`, since `after` already holds the sword at rest in cell
    // 3. The release point lies on no slot that takes it, so it must return.
    EXPECT_EQ(Changed(after, renderer->Capture(), CellCentre(3), 40), 0) << "and back in its cell";
}

TEST_F(CollectionRender, ShopListShowsTheRowsTouchingItsWindow) {
    Returning({}, {{SaveKeys::NewWeaponId, 12}});
    Open();
    shop.screen->SetActive(true);
    host->Step();
    Preview("shop.png");
    const auto& rows = shop.strip->transform().children();
    ASSERT_EQ(rows.size(), 58u);
    int shown = 0;
    // Rows outside the window are switched off, so adding up the active flags (0 or 1) counts the
    // rows shown out of 58.
    for (eng::Transform* r : rows) shown += r->gameObject().activeSelf();
    EXPECT_EQ(shown, 5) << "four whole rows and the top of the fifth";
    EXPECT_TRUE(rows[0]->gameObject().activeSelf());
    EXPECT_TRUE(rows[4]->gameObject().activeSelf());

    const eng::Vector2 middle = ScreenCentre(*shop.screen);
    // The pointer moves up by 300, which carries the strip up with it and takes row 0 out over the
    // window's top.
    host->Drag(middle, middle + eng::Vector2{0, 300}, 10);  // scrolls down the list
    host->Step();
    EXPECT_FALSE(rows[0]->gameObject().activeSelf());
    EXPECT_EQ(m->weaponList[0].level, 0) << "a drag over a buy button buys nothing";

    shop.scroll->ShowRow(200);
    host->Step();
    EXPECT_TRUE(rows[57]->gameObject().activeSelf()) << "clamped at the end of the list";
    Preview("shop_end.png");
    const WeaponData* row = m->weaponList[57].weaponData;
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->lockImg->activeSelf());
    // With record 12, row 7 is open. The catalogue test has the same gap of five: record 9 opens
    // row 4 and locks row 5.
    EXPECT_FALSE(m->weaponList[7].weaponData->lockImg->activeSelf());
    EXPECT_EQ(row->weaponNameText->text, "58. " + m->weapons->weaponTitle[57]);
}

TEST_F(CollectionRender, AShopRowHalfOutOfTheWindowIsDrawnCutToItAndTheWheelScrollsTheList) {
    Returning({}, {{SaveKeys::NewWeaponId, 12}});
    Open();
    shop.screen->SetActive(true);
    host->Step();
    eng::ScrollRect& scroll = *shop.scroll->scroll;
    eng::GameObject& window = shop.strip->transform().parent()->gameObject();
    const eng::Rect w = window.GetComponent<eng::RectTransform>()->CanvasRect();
    const eng::Vector2 middle{w.x + w.w / 2, w.y + w.h / 2};

    host->Wheel(middle, {0, -1});  // towards the player: one row further down
    // The wheel moves the list over some time, so the offset is read after it has settled.
    host->RunSeconds(0.5);
    EXPECT_FLOAT_EQ(scroll.offset(), kShopRowStep);
    host->PressKey(eng::Key::Down);
    host->RunSeconds(0.5);
    EXPECT_FLOAT_EQ(scroll.offset(), 2 * kShopRowStep) << "the arrow keys scroll it too";

    // Row 2 half above the window's top: drawn, cut at the edge.
    scroll.SetOffset(2.5f * kShopRowStep);
    // The rows are switched on and off during a frame, so one must pass before the new offset
    // shows in them.
    host->Step();
    eng::GameObject& row = shop.strip->transform().children()[2]->gameObject();
    ASSERT_TRUE(row.activeSelf()) << "a row partly in the window is shown";
    const std::vector<eng::UIDrawItem> items = eng::UIWorld::Get().ScreenDrawList();
    const auto drawn = std::find_if(items.begin(), items.end(), [&](const eng::UIDrawItem& d) {
        // Draw items may have no image, so that is tested before the pointer is followed.
        return d.image && &d.image->gameObject() == &row;
    });
    ASSERT_NE(drawn, items.end()) << "the row is drawn";
    const eng::Rect seen = drawn->VisibleRect();
    EXPECT_NEAR(seen.h, drawn->rect.h / 2, 2) << "its lower half";
    EXPECT_FLOAT_EQ(seen.y + seen.h, w.y + w.h) << "up to the window's top";
    Preview("shop_half_row.png");

    // Its buy button answers on the half inside the window only.
    const WeaponData* data = row.GetComponent<WeaponData>();
    ASSERT_NE(data, nullptr);
    const eng::Rect buy = data->thisButton->GetComponent<eng::RectTransform>()->CanvasRect();
    const float x = buy.x + buy.w / 2, top = w.y + w.h;
    // Gold is 0 here, so a press that reaches the button is refused with a message. The message
    // count therefore tells whether the row received the tap.
    const size_t before = messages.size();
    host->Tap({x, top + 20});  // the cut-off half
    host->Step();
    EXPECT_EQ(messages.size(), before) << "a press outside the window reached the row";
    host->Tap({x, top - 20});  // the half in view
    host->Step();
    EXPECT_GT(messages.size(), before) << "the shown half of the button answers";
}

}  // namespace
}  // namespace rb::test
