// The collection's screens drawn headless: a held sword shows in its cell, a dragged one follows
// the pointer, and the shop list shows only the rows inside its window.
#include "CollectionFixture.h"
#include "collection/WeaponData.h"
#include "collection/WeaponShopScroll.h"
#include "scenes/DrawnFixture.h"

namespace rb::test {
namespace {

class CollectionRender : public Drawn<CollectionFixture> {
protected:
    // Pixels of the output differing clearly from `base` inside a reference-screen box.
    int Changed(const eng::Image& base, const eng::Image& now, eng::Vector2 centre, float half) {
        // The corners go in as top left, then bottom right, with y growing upward, so a half of 40
        // covers a square 80 units wide around the centre.
        return ChangedPixels(base, now, {centre.x - half, centre.y + half},
                             {centre.x + half, centre.y - half}, 40);
    }
};

TEST_F(CollectionRender, HeldSwordsAreDrawnInTheirCellsAndADraggedOneFollowsThePointer) {
    Returning({{0, 4}, {1, 4}, {2, 20}, {7, 57}}, {{SaveKeys::NewWeaponId, 20}});
    Open();
    const eng::Image before = renderer->Capture();
    Preview("collection.png");
    // Slot 3 starts empty and is filled directly between the two captures, so a difference around
    // its cell comes from this one sword.
    Slot(3).InitWeapon(10);
    const eng::Image after = renderer->Capture();
    EXPECT_GT(Changed(before, after, CellCentre(3), 40), 400) << "the sword shows in its cell";
    EXPECT_EQ(Changed(before, after, CellCentre(4), 40), 0) << "its neighbour is untouched";

    const eng::Vector2 to{700, 140};
    host->PointerDown(CellCentre(3));
    host->Step();
    // The drag is stepped by hand because the capture must be taken while the pointer is still
    // down, and host->Drag also releases it. Step 3 of 6 is halfway and step 6 lands exactly on
    // the target, with a frame after each move.
    for (int i = 1; i <= 6; ++i) {
        host->PointerMove(CellCentre(3) + (to - CellCentre(3)) * (static_cast<float>(i) / 6));
        host->Step();
    }
    const eng::Image dragging = renderer->Capture();
    Preview("collection_drag.png");
    EXPECT_GT(Changed(after, dragging, to, 30), 300) << "the sword is under the pointer";
    // The release at this point moves no sword, so the cell must look as it did before the drag.
    host->PointerUp(to);
    host->Step(2);
    EXPECT_EQ(Changed(after, renderer->Capture(), CellCentre(3), 40), 0) << "and back in its cell";
}

TEST_F(CollectionRender, ShopListShowsTheRowsInsideItsWindow) {
    Returning({}, {{SaveKeys::NewWeaponId, 12}});
    Open();
    shop.screen->SetActive(true);
    host->Step();
    Preview("shop.png");
    const auto& rows = shop.strip->transform().children();
    ASSERT_EQ(rows.size(), 58u);
    int shown = 0;
    // A visible row adds 1 to the sum; the other rows of the 58 exist but are switched off.
    for (eng::Transform* r : rows) shown += r->gameObject().activeSelf();
    EXPECT_EQ(shown, 4);
    EXPECT_TRUE(rows[0]->gameObject().activeSelf());

    const eng::Vector2 middle = ScreenCentre(*shop.screen);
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
    // A record of 12 gives a shop limit of 12 - 5 = 7, so row 7 is the last one open and row 57 is
    // locked.
    EXPECT_TRUE(row->lockImg->activeSelf());
    EXPECT_FALSE(m->weaponList[7].weaponData->lockImg->activeSelf());
    EXPECT_EQ(row->weaponNameText->text, "58. " + m->weapons->weaponTitle[57]);
}

}  // namespace
}  // namespace rb::test
