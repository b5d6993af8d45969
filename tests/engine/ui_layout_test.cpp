// UI rectangles on a canvas, the draw list in sibling order, and filled images.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIWorld.h"

using namespace eng;

namespace {

// `pos` is the offset of the element's pivot from its anchor point in the parent; left out, the
// pivot sits right on the anchor.
GameObject* Element(const std::string& name, Transform* parent, const RectTransform::Def& def,
                    Vector2 pos = {}) {
    GameObject* o = CreateGameObject(name, parent);
    o->AddComponent<RectTransform>(def);
    o->transform().SetLocalPosition({pos.x, pos.y, 0});
    return o;
}

// Keeps the order of the list. An item without an image is taken to have a text, which is read
// without a check.
std::vector<std::string> DrawNames(const std::vector<UIDrawItem>& items) {
    std::vector<std::string> out;
    for (const UIDrawItem& d : items)
        out.push_back((d.image ? d.image->gameObject().name : d.text->gameObject().name));
    return out;
}

}  // namespace

// Rectangles are x, y, width, height from the bottom left of a 1280 x 720 screen. With stretched
// anchors the size is added to the parent's: 1280 - 40 = 1240 wide and 720 - 40 = 680 high, which
// leaves 20 px on each side.
TEST(UILayout, AnchorsPivotsAndPositionsPlaceRectanglesOnTheReferenceScreen) {
    Engine engine;
    GameObject* canvas = CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    // A panel stretched over the canvas with 20 px margins.
    GameObject* panel = Element("panel", &canvas->transform(),
                                {.size = {-40, -40}, .anchorMin = {0, 0}, .anchorMax = {1, 1}});
    // A 100 x 50 badge in the panel's top-right corner, its pivot at its own top-right.
    GameObject* badge = Element(
        "badge", &panel->transform(),
        {.size = {100, 50}, .anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}}, {-10, -10});
    // A centred 200 x 80 button moved 100 px down, and a child scaled by 2 around its pivot.
    GameObject* button = Element("button", &canvas->transform(), {.size = {200, 80}}, {0, -100});
    // The button's centre is (640, 260). Scaled by 2 the icon is 40 x 40 around that point, so its
    // corner is at (620, 240).
    GameObject* icon = Element("icon", &button->transform(), {.size = {20, 20}});
    icon->transform().SetLocalScale({2, 2, 1});
    // A plain grouping object without a rectangle passes its place on.
    GameObject* group = CreateGameObject("group", &canvas->transform());
    // Moves the origin for its children to (740, 360); the 10 x 10 dot centred there starts at
    // (735, 355).
    group->transform().SetLocalPosition({100, 0, 0});
    GameObject* dot = Element("dot", &group->transform(), {.size = {10, 10}});

    struct Case {
        GameObject* obj;
        Rect expected;
    };
    const Case cases[] = {
        {panel, {20, 20, 1240, 680}},  {badge, {1260 - 10 - 100, 700 - 10 - 50, 100, 50}},
        {button, {540, 220, 200, 80}}, {icon, {620, 240, 40, 40}},
        {dot, {735, 355, 10, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.obj->GetComponent<RectTransform>()->CanvasRect(), c.expected) << c.obj->name;
    // size() gives the resolved size, not the negative margins that were put into the Def.
    EXPECT_EQ(panel->GetComponent<RectTransform>()->size(), (Vector2{1240, 680}));
}

// A parent is drawn before its children, and its whole subtree before the next sibling. The
// inactive image and the Text left at its defaults add no item.
TEST(UILayout, TheDrawListFollowsHierarchyOrderSoLaterSiblingsAreOnTop) {
    Engine engine;
    GameObject* canvas = CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* back = Element("back", &canvas->transform(), {});
    back->AddComponent<UIImage>();
    GameObject* label = Element("label", &back->transform(), {});
    label->AddComponent<Text>(Text::Def{.text = "Lv 3"});
    GameObject* front = Element("front", &canvas->transform(), {});
    front->AddComponent<UIImage>();
    GameObject* hidden = Element("hidden", &canvas->transform(), {});
    hidden->AddComponent<UIImage>();
    hidden->SetActive(false);
    GameObject* empty = Element("empty-text", &canvas->transform(), {});
    empty->AddComponent<Text>();

    EXPECT_EQ(DrawNames(UIWorld::Get().ScreenDrawList()),
              (std::vector<std::string>{"back", "label", "front"}));
    // Takes the child along: "label" stays right behind "back", and both now come after "front".
    back->transform().SetAsLastSibling();
    EXPECT_EQ(DrawNames(UIWorld::Get().ScreenDrawList()),
              (std::vector<std::string>{"front", "back", "label"}));
}

// The canvas with order 5 is created first, so a list in order of creation would come out the
// other way round.
TEST(UILayout, ScreenCanvasesDrawInSortingOrder) {
    Engine engine;
    GameObject* top = CreateGameObject("top");
    top->AddComponent<Canvas>(Canvas::Def{.sortingOrder = 5});
    Element("top-image", &top->transform(), {})->AddComponent<UIImage>();
    GameObject* base = CreateGameObject("base");
    base->AddComponent<Canvas>();
    Element("base-image", &base->transform(), {})->AddComponent<UIImage>();
    EXPECT_EQ(DrawNames(UIWorld::Get().ScreenDrawList()),
              (std::vector<std::string>{"base-image", "top-image"}));
}

// The image stands alone without an engine or a game object, as both calls work from its own
// fields and the rectangle passed in.
TEST(UILayout, AFilledImageShowsItsFillFromTheOrigin) {
    UIImage img;
    img.type = ImageType::Filled;
    img.fillAmount = 0.25f;
    const Rect full{100, 50, 200, 20};
    struct Case {
        FillMethod method;
        FillOrigin origin;
        Rect drawn;
        Rect fraction;
    };
    // A quarter of 200 is 50 wide, and from the right it starts at 100 + 200 - 50 = 250. A quarter
    // of 20 is 5 high, and from the top it starts at 50 + 20 - 5 = 65. The sprite is cut by the
    // same share, so the picture is uncovered rather than squeezed.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, {100, 50, 50, 20}, {0, 0, 0.25f, 1}},
        {FillMethod::Horizontal, FillOrigin::Right, {250, 50, 50, 20}, {0.75f, 0, 0.25f, 1}},
        {FillMethod::Vertical, FillOrigin::Bottom, {100, 50, 200, 5}, {0, 0, 1, 0.25f}},
        {FillMethod::Vertical, FillOrigin::Top, {100, 65, 200, 5}, {0, 0.75f, 1, 0.25f}},
    };
    for (const Case& c : cases) {
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        EXPECT_EQ(img.DrawnRect(full), c.drawn);
        EXPECT_EQ(img.SpriteFraction(), c.fraction);
    }
    // Unclamped, 3 would draw a bar 600 wide. Method and origin are set again because the loop
    // left them at its last row.
    img.fillAmount = 3;  // clamped
    img.fillOrigin = FillOrigin::Left;
    img.fillMethod = FillMethod::Horizontal;
    EXPECT_EQ(img.DrawnRect(full), full);
}

// The state's tint is multiplied with the image's own colour. Green starts at 0.5 so that a
// product, 0.39, differs from a plain replacement, 0.78. No frame runs in between: the list
// reflects `interactable` as it is when asked for.
TEST(UILayout, AButtonTintsItsImageByState) {
    Engine engine;
    GameObject* canvas = CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* b = Element("button", &canvas->transform(), {});
    b->AddComponent<UIImage>()->color = {1, 0.5f, 1, 1};
    auto* button = b->AddComponent<Button>();
    button->interactable = false;
    const std::vector<UIDrawItem> items = UIWorld::Get().ScreenDrawList();
    // Stops the test here if the list is empty, before items[0] is read.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].color.g, 0.5f * 0.78f);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
}

// The canvas scale of 0.05 turns the 100 x 40 label into 5 x 2 world units. Centred on (30, 8),
// its corner is at (27.5, 7), and the font size of 40 becomes 2. The checks allow a small error
// because 0.05 has no exact float value.
TEST(UILayout, AWorldSpaceCanvasPlacesItsElementsAtTheirWorldPositions) {
    Engine engine;
    GameObject* canvasObj = CreateGameObject("TextCanvas");
    canvasObj->transform().SetLocalScale({0.05f, 0.05f, 1});
    auto* canvas =
        canvasObj->AddComponent<Canvas>(Canvas::Def{.renderMode = CanvasRenderMode::WorldSpace});
    GameObject* label = Element("damage", &canvasObj->transform(), {.size = {100, 40}});
    auto* text = label->AddComponent<Text>(Text::Def{.text = "1.5K", .fontSize = 40});
    // Sets the world position; a local one would be scaled by the canvas and land at (1.5, 0.4).
    label->transform().SetPosition({30, 8, 0});  // the monster's (x, y + 3)

    const std::vector<UIDrawItem> items = UIWorld::Get().DrawList(*canvas);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].text, text);
    EXPECT_NEAR(items[0].rect.x, 30 - 2.5f, 1e-4);
    EXPECT_NEAR(items[0].rect.y, 8 - 1.0f, 1e-4);
    EXPECT_NEAR(items[0].rect.w, 5, 1e-4);
    EXPECT_NEAR(items[0].scale * text->fontSize, 2, 1e-4);  // 2 world units tall

    // It sorts among the sprites.
    const std::vector<WorldDrawItem> world = RenderWorld::Get().WorldDrawList();
    // The canvas itself is the entry in the world list; its elements come from DrawList above.
    ASSERT_EQ(world.size(), 1u);
    EXPECT_EQ(world[0].canvas, canvas);
}
