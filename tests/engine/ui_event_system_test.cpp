// The EventSystem: UI before world, clicks, drag and drop, IsPointerOverUI.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

using namespace eng;

namespace {

// Records every pointer and drag event it receives, with the object's name.
struct Probe : Component,
               IPointerDownHandler,
               IPointerUpHandler,
               IPointerClickHandler,
               IBeginDragHandler,
               IDragHandler,
               IEndDragHandler,
               IDropHandler {
    // Not owned. Several probes in one test share a vector, so a single list shows the order of
    // events across objects.
    std::vector<std::string>* log;
    explicit Probe(std::vector<std::string>* l) : log(l) {}
    // An entry is the object's name, a dot and the event, such as "from.Down". A Drop also tells
    // what was dropped: "to.Drop<from" means that "to" received "from".
    void Say(const char* what, const PointerEventData& e) {
        std::string s = gameObject().name + "." + what;
        // The std::string makes this a comparison of text; == on two char pointers would compare
        // addresses. A Drop with no dragged object is logged without the "<" part.
        if (std::string(what) == "Drop" && e.pointerDrag) s += "<" + e.pointerDrag->name;
        log->push_back(s);
    }
    void OnPointerDown(PointerEventData& e) override { Say("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Say("Up", e); }
    void OnPointerClick(PointerEventData& e) override { Say("Click", e); }
    void OnBeginDrag(PointerEventData& e) override { Say("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override { Say("Drag", e); }
    void OnEndDrag(PointerEventData& e) override { Say("EndDrag", e); }
    void OnDrop(PointerEventData& e) override { Say("Drop", e); }
};

// GoogleTest builds a new fixture for each test, so each one starts with its own engine and an
// empty log. The helpers take points on a 1280 x 720 reference screen with y going up.
struct EventFixture : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;
    GameObject* canvas = nullptr;

    void SetUp() override {
        GameObject* cam = CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        // Puts the z = 0 plane 10 units in front of the camera, the depth that WorldBox hands to
        // ScreenToWorldPoint.
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        canvas = CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // A 100 x 100 UI element centred at the reference-screen point `at`.
    GameObject* Panel(const std::string& name, Vector2 at) {
        GameObject* o = CreateGameObject(name, &canvas->transform());
        o->AddComponent<RectTransform>(RectTransform::Def{.size = {100, 100}});
        // Local positions count from the canvas centre at (640, 360), so the point (400, 300)
        // becomes (-240, -60).
        o->transform().SetLocalPosition({at.x - 640, at.y - 360, 0});
        return o;
    }
    // A 4 x 4 world box under the reference-screen point `at` (camera at the origin).
    GameObject* WorldBox(const std::string& name, Vector2 at) {
        GameObject* o = CreateGameObject(name);
        o->transform().SetLocalPosition(Camera::main()->ScreenToWorldPoint({at.x, at.y, 10}));
        o->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {4, 4}});
        return o;
    }
    // Runs one frame for each event, so the event has been handled when the call returns and a
    // test can check the log or the drag state between two events.
    void Pointer(PointerEvent::Type type, Vector2 p, bool fromKey = false) {
        engine.input().QueuePointer({type, p, fromKey});
        engine.Frame(1.0 / 60);
    }
    // Press and release come in two separate frames at the same point, with no move between them
    // that could begin a drag.
    void Tap(Vector2 p) {
        Pointer(PointerEvent::Type::Down, p);
        Pointer(PointerEvent::Type::Up, p);
    }
};

}  // namespace

// The button covers x 350 to 450 and y 250 to 350, so the tap at (410, 290) is on it. The second
// tap at the same point reaches the slot, which shows that the first was over both objects and
// that the button alone kept it away.
TEST_F(EventFixture, AButtonOverAWorldObjectTakesTheClickAndTheWorldObjectGetsNothing) {
    GameObject* slot = WorldBox("slot", {400, 300});
    slot->AddComponent<Probe>(&log);
    GameObject* b = Panel("button", {400, 300});
    b->AddComponent<UIImage>();
    auto* button = b->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Adding 10 rather than 1 tells the two listeners apart: a sum of 11 means that each ran
    // exactly once.
    button->onClick.AddListener([&] { clicks += 10; });

    Tap({410, 290});
    EXPECT_EQ(clicks, 11);
    EXPECT_TRUE(log.empty());

    // Without the button in the way, the world object is clicked.
    b->SetActive(false);
    Tap({410, 290});
    EXPECT_EQ(log, (std::vector<std::string>{"slot.Down", "slot.Up", "slot.Click"}));
    EXPECT_EQ(clicks, 11);
}

// No UIImage is added to this element, so the block must not depend on the test giving the button
// a picture.
TEST_F(EventFixture, AButtonThatIsNotInteractableDoesNotClickButStillBlocksTheWorld) {
    GameObject* slot = WorldBox("slot", {400, 300});
    slot->AddComponent<Probe>(&log);
    GameObject* b = Panel("button", {400, 300});
    auto* button = b->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->interactable = false;
    Tap({400, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(log.empty());
}

// "a" ends at y 250 and the release at y 400 is over "b". The pressed object still gets its Up,
// wherever the release happens, but no Click follows. "b" has no probe and so logs nothing.
TEST_F(EventFixture, AClickNeedsTheReleaseOverThePressedObject) {
    Panel("a", {200, 200})->AddComponent<UIImage>()->gameObject().AddComponent<Probe>(&log);
    Panel("b", {205, 400})->AddComponent<UIImage>();
    Pointer(PointerEvent::Type::Down, {200, 200});
    Pointer(PointerEvent::Type::Up, {205, 400});  // no move events: no drag began either
    EXPECT_EQ(log, (std::vector<std::string>{"a.Down", "a.Up"}));
}

TEST_F(EventFixture, DragAndDropBetweenTwoUIElementsDeliversBeginDragDropAndEnd) {
    GameObject* from = Panel("from", {200, 200});
    from->AddComponent<UIImage>();
    from->AddComponent<Probe>(&log);
    GameObject* to = Panel("to", {600, 200});
    to->AddComponent<UIImage>();
    to->AddComponent<Probe>(&log);

    Pointer(PointerEvent::Type::Down, {200, 200});
    Pointer(PointerEvent::Type::Move, {205, 200});  // within the threshold: no drag yet
    EXPECT_EQ(log, (std::vector<std::string>{"from.Down"}));
    Pointer(PointerEvent::Type::Move, {300, 200});
    EXPECT_TRUE(EventSystem::Get().isDragging());
    Pointer(PointerEvent::Type::Move, {600, 210});
    Pointer(PointerEvent::Type::Up, {600, 210});
    // The move that crosses the threshold gives both BeginDrag and a first Drag, so the two long
    // moves make two Drags. On release the order is Up to the pressed object, Drop to the target,
    // then EndDrag, so a drop handler runs before the source cleans up.
    EXPECT_EQ(log,
              (std::vector<std::string>{"from.Down", "from.BeginDrag", "from.Drag", "from.Drag",
                                        "from.Up", "to.Drop<from", "from.EndDrag"}));
    EXPECT_FALSE(EventSystem::Get().isDragging());
}

// The move to (206, 204) is about 7.2 px long, still a click. In the second half the pointer goes
// 40 px away and returns without leaving the slot; the release is over the pressed object, yet the
// drag that began rules out the Click, and the slot receives itself as a Drop.
TEST_F(EventFixture, AMoveWithinTheThresholdStillClicksButADragBackToTheStartDoesNot) {
    GameObject* slot = Panel("slot", {200, 200});
    slot->AddComponent<UIImage>();
    slot->AddComponent<Probe>(&log);
    Pointer(PointerEvent::Type::Down, {200, 200});
    Pointer(PointerEvent::Type::Move, {206, 204});
    Pointer(PointerEvent::Type::Up, {206, 204});
    EXPECT_EQ(log, (std::vector<std::string>{"slot.Down", "slot.Up", "slot.Click"}));

    log.clear();
    Pointer(PointerEvent::Type::Down, {200, 200});
    Pointer(PointerEvent::Type::Move, {240, 200});
    Pointer(PointerEvent::Type::Move, {200, 200});
    Pointer(PointerEvent::Type::Up, {200, 200});
    EXPECT_EQ(log,
              (std::vector<std::string>{"slot.Down", "slot.BeginDrag", "slot.Drag", "slot.Drag",
                                        "slot.Up", "slot.Drop<slot", "slot.EndDrag"}));
}

TEST_F(EventFixture, ADropBubblesToTheNearestParentWithAHandlerAndReleasingOverNothingOnlyEnds) {
    GameObject* from = Panel("from", {200, 200});
    from->AddComponent<UIImage>();
    from->AddComponent<Probe>(&log);
    GameObject* cell = Panel("cell", {600, 200});
    cell->AddComponent<Probe>(&log);
    // The icon lies on top at the release point but has no drop handler, so the Drop has to climb
    // to its parent, the cell.
    GameObject* icon = CreateGameObject("icon", &cell->transform());
    icon->AddComponent<RectTransform>(RectTransform::Def{.size = {50, 50}});
    icon->AddComponent<UIImage>();

    Pointer(PointerEvent::Type::Down, {200, 200});
    Pointer(PointerEvent::Type::Move, {600, 200});
    Pointer(PointerEvent::Type::Up, {600, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"from.Down", "from.BeginDrag", "from.Drag", "from.Up",
                                             "cell.Drop<from", "from.EndDrag"}));

    log.clear();
    // The source is pressed at its old place again: a drag only sends events, and moving the
    // object is left to its handlers.
    Pointer(PointerEvent::Type::Down, {200, 200});
    Pointer(PointerEvent::Type::Move, {1000, 600});
    Pointer(PointerEvent::Type::Up, {1000, 600});
    EXPECT_EQ(log, (std::vector<std::string>{"from.Down", "from.BeginDrag", "from.Drag", "from.Up",
                                             "from.EndDrag"}));
}

TEST_F(EventFixture, DragAndDropReachWorldObjectsUnderThePointer) {
    GameObject* drag = WorldBox("dragSlot", {200, 200});
    drag->AddComponent<Probe>(&log);
    GameObject* drop = WorldBox("dropSlot", {600, 200});
    drop->AddComponent<Probe>(&log);
    Pointer(PointerEvent::Type::Down, {200, 200});
    Pointer(PointerEvent::Type::Move, {600, 200});
    // Up and EndDrag still reach the dragged object with its collider off, as they go to the
    // object that was pressed and not to what a new hit test finds.
    drag->GetComponent<BoxCollider2D>()->SetEnabled(false);  // as the lobby does while dragging
    Pointer(PointerEvent::Type::Up, {600, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"dragSlot.Down", "dragSlot.BeginDrag", "dragSlot.Drag",
                                             "dragSlot.Up", "dropSlot.Drop<dragSlot",
                                             "dragSlot.EndDrag"}));
}

TEST_F(EventFixture, IsPointerOverUIAnswersForRaycastTargetsOnlyAndNeverForAKeyTap) {
    GameObject* panel = Panel("panel", {300, 300});
    auto* img = panel->AddComponent<UIImage>();
    GameObject* label = Panel("label", {900, 300});
    auto* text = label->AddComponent<Text>(Text::Def{.text = "Gold"});

    struct Case {
        Vector2 at;
        bool fromKey;
        bool over;
    };
    // All three rows use the mouse; the key tap is checked on its own below, after the pointer has
    // come to rest on the image.
    const Case cases[] = {
        {{300, 300}, false, true},   // on the image
        {{900, 300}, false, false},  // a text is no target unless it opts in
        {{640, 600}, false, false},  // nothing there
    };
    for (const Case& c : cases) {
        Pointer(PointerEvent::Type::Down, c.at, c.fromKey);
        EXPECT_EQ(EventSystem::IsPointerOverUI(), c.over) << c.at.x;
        // Releases the press so that the next row begins with a fresh Down.
        Pointer(PointerEvent::Type::Up, c.at, c.fromKey);
    }

    // A key tap while the mouse rests over the image: over no UI.
    Pointer(PointerEvent::Type::Move, {300, 300});
    engine.input().QueuePointer({PointerEvent::Type::Down, {0, 0}, true});
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(Input::pressFromKey());
    EXPECT_FALSE(EventSystem::IsPointerOverUI());

    // Both flags are changed on live objects and count from the next event on: the label starts to
    // answer as UI and the image stops.
    text->raycastTarget = true;
    Pointer(PointerEvent::Type::Down, {900, 300});
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    img->raycastTarget = false;
    Pointer(PointerEvent::Type::Move, {300, 300});
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

// Update asks about the press of its own frame, so the pointer must have been tested against the
// UI before Update runs. An answer left from the frame before would let the tap on "pause" count
// as a jump.
TEST_F(EventFixture, HandlersSeeThisFramesPressBeforeUpdate) {
    struct JumpTest : Component {
        int jumps = 0;
        void Update() override {
            // True only in the frame of the press, so a Tap, which takes two frames, adds one jump
            // at most.
            if (Input::GetMouseButtonDown(0) && !EventSystem::IsPointerOverUI()) ++jumps;
        }
    };
    auto* game = CreateGameObject("input")->AddComponent<JumpTest>();
    Panel("pause", {100, 650})->AddComponent<UIImage>();
    Tap({100, 650});
    EXPECT_EQ(game->jumps, 0);
    Tap({640, 300});
    EXPECT_EQ(game->jumps, 1);
    // A key press also reads as mouse button 0 going down and is never over UI, so it adds the
    // second jump.
    engine.input().QueuePointer({PointerEvent::Type::Down, {0, 0}, true});  // Space
    engine.Frame(1.0 / 60);
    EXPECT_EQ(game->jumps, 2);
}
