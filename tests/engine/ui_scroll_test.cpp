// The UI's clipping mask and the scroll view: a child half out of a masked window is drawn cut to
// it and hit only inside it; the content scrolls by drag (gliding on after a fling), wheel and
// arrow keys, stays within its ends and follows a position set from outside.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIWorld.h"

using namespace eng;

namespace {

// A 400 x 300 window centred on the screen (x 440..840, y 210..510) whose content holds rows
// 100 tall, 100 apart, the first one at the window's top.
struct ScrollFixture : ::testing::Test {
    Engine engine;
    HeadlessHost host{engine};
    GameObject* window = nullptr;
    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<GameObject*> rows;

    void SetUp() override {
        GameObject* cam = CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        GameObject* canvas = CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
        window = CreateGameObject("window", &canvas->transform());
        window->AddComponent<RectTransform>(RectTransform::Def{.size = {400, 300}});
        window->AddComponent<UIImage>()->color = Color::Clear();
        window->AddComponent<RectMask>();
        content = CreateGameObject("content", &window->transform());
        content->AddComponent<RectTransform>(RectTransform::Def{.size = {0, 0}});
        scroll = window->AddComponent<ScrollRect>(ScrollRect::Def{.step = 100, .arrowKeys = true});
        scroll->content = content->ref();
        for (int i = 0; i < 8; ++i) {
            GameObject* row = CreateGameObject("row", &content->transform());
            row->AddComponent<RectTransform>(RectTransform::Def{.size = {360, 100}});
            row->transform().SetLocalPosition({0, 100 - 100.f * static_cast<float>(i), 0});
            row->AddComponent<UIImage>();
            row->AddComponent<Button>();
            rows.push_back(row);
        }
        scroll->length = 8 * 100 - 300;
        host.Step();
    }

    const UIDrawItem* ItemOf(const GameObject* row) {
        items = UIWorld::Get().ScreenDrawList();
        for (const UIDrawItem& d : items)
            if (d.image && &d.image->gameObject() == row) return &d;
        return nullptr;
    }
    std::vector<UIDrawItem> items;
};

}  // namespace

TEST_F(ScrollFixture, ARowHalfOutOfTheWindowIsDrawnCutToItAndHitOnlyInsideIt) {
    scroll->SetOffset(50);  // row 0 half above the window, row 3 half below it
    host.Step();
    const UIDrawItem* top = ItemOf(rows[0]);
    ASSERT_NE(top, nullptr) << "a row partly shown is drawn";
    EXPECT_TRUE(top->clipped);
    const Rect shown = top->VisibleRect();
    EXPECT_FLOAT_EQ(shown.h, 50) << "its inside half";
    EXPECT_FLOAT_EQ(shown.y + shown.h, 510) << "up to the window's top edge";
    EXPECT_FLOAT_EQ(top->rect.h, 100) << "the row keeps its size; only the drawing is cut";
    ASSERT_NE(ItemOf(rows[3]), nullptr);
    EXPECT_FLOAT_EQ(ItemOf(rows[3])->VisibleRect().y, 210);
    EXPECT_EQ(ItemOf(rows[5]), nullptr) << "a row wholly outside draws nothing";

    EXPECT_EQ(UIWorld::Get().Raycast({640, 490}).object, rows[0]) << "its inside half is hit";
    EXPECT_NE(UIWorld::Get().Raycast({640, 530}).object, rows[0]) << "its outside half is not";
    EXPECT_EQ(UIWorld::Get().Raycast({640, 530}).object, nullptr);

    // Masks nest: a second mask on the content's row cuts to both.
    rows[1]->AddComponent<RectMask>();
    GameObject* wide = CreateGameObject("wide", &rows[1]->transform());
    wide->AddComponent<RectTransform>(RectTransform::Def{.size = {1000, 20}});
    wide->AddComponent<UIImage>();
    const UIDrawItem* w = ItemOf(wide);
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->VisibleRect().w, 360);
}

TEST_F(ScrollFixture, TheWheelAndTheArrowKeysGlideARowAtATimeAndStopAtTheEnds) {
    host.Wheel({640, 360}, {0, -1});  // towards the player: further down the list
    host.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(scroll->offset(), 100);
    EXPECT_FLOAT_EQ(content->transform().localPosition().y, 100);

    host.Wheel({640, 360}, {0, -2});
    host.Step(2);
    EXPECT_GT(scroll->offset(), 100) << "it glides, not jumps";
    EXPECT_LT(scroll->offset(), 300);
    host.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(scroll->offset(), 300);

    host.Wheel({100, 100}, {0, 1});  // outside the window: nothing
    host.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(scroll->offset(), 300);

    host.PressKey(Key::Down);
    host.PressKey(Key::Down);
    host.PressKey(Key::Down);  // past the end
    host.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(scroll->offset(), 500);
    host.PressKey(Key::Up);
    host.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(scroll->offset(), 400);

    host.Wheel({640, 360}, {0, 9});
    host.RunSeconds(1);
    EXPECT_FLOAT_EQ(scroll->offset(), 0) << "never before the start";
}

TEST_F(ScrollFixture, ADragMovesTheListWithThePointerCancelsTheTapAndAFlingGlidesOn) {
    int clicks = 0;
    rows[1]->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // A slow drag from row 1 up by 120 pixels, held still before the release.
    host.PointerDown({640, 410});
    host.Step();
    for (int i = 1; i <= 20; ++i) {
        host.PointerMove({640, 410 + 6.f * static_cast<float>(i)});
        host.Step();
    }
    host.Step(15);
    host.PointerUp({640, 530});
    host.RunSeconds(0.5);
    EXPECT_EQ(clicks, 0) << "a drag is not a tap";
    EXPECT_NEAR(scroll->offset(), 110, 12) << "the content follows the pointer past the threshold";

    // A quick fling keeps going after the release and comes to rest.
    const float before = scroll->offset();
    host.Drag({640, 300}, {640, 420}, 3);
    const float released = scroll->offset();
    host.RunSeconds(2);
    EXPECT_GT(scroll->offset(), released + 20);
    EXPECT_FALSE(scroll->moving());
    EXPECT_GT(scroll->offset(), before);
    EXPECT_LE(scroll->offset(), 500);

    // A position set from outside (a screen showing a row) is where it goes on from.
    content->transform().SetLocalPosition({content->transform().localPosition().x, 200, 0});
    host.Step();
    EXPECT_FLOAT_EQ(scroll->offset(), 200);
    host.Wheel({640, 360}, {0, -1});
    host.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(scroll->offset(), 300);
}
