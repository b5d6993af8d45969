// The tutorial's two balloons: each a hint text in a speech box that the UIManager moves onto the
// step's target. The box's pivot sits under its pointer, so the box stands above the target and
// the pointer touches the target's top.
#include "scenes/lobby/LobbyScreens.h"

namespace rb::lobby {

using namespace eng;

namespace {
constexpr Vector2 kBalloon{380, 88};
constexpr float kLift = 1.45f;  // the pivot this many box heights below the box's bottom
// The explaining balloon stands in the free strip between the top bar and the grid, right of the
// counters, so the swords it talks about stay in view.
constexpr Vector2 kExplainAt{130, 290 - kBalloon.y / 2 - (kLift - 1) * kBalloon.y};
// The merge picture sits in the collection's right column, between the merge button and the bin,
// clear of the grid's last column.
constexpr Vector2 kMergeImg{520, 72};
constexpr Vector2 kMergeImgSize{180, 84};
}  // namespace

TutorialBalloons BuildTutorialBalloons(GameObject* canvas, GameObject* collection) {
    TutorialBalloons t;
    auto balloon = [canvas](const char* name, Vector2 at, bool points) {
        GameObject* box =
            ui::MakePanel(canvas, {.name = name,
                                   .sprite = "panel",
                                   .rect = {.size = kBalloon, .pivot = {0.5f, -kLift + 1}},
                                   .position = at,
                                   .blocksTouches = false,
                                   .active = false});
        if (points)
            ui::MakeLabel(box, {.name = "pointer",
                                .rect = {.size = {60, 40}},
                                .position = {0, -kBalloon.y / 2 - 16},
                                .text = "\u25BC",
                                .fontSize = 40,
                                .color = eng::Color::Rgb(250, 236, 200)});
        return ui::MakeLabel(box, {.name = "guideText",
                                   .rect = {.size = {kBalloon.x - 30, kBalloon.y}},
                                   .fontSize = 28,
                                   .color = ui::kInk,
                                   .outline = false});
    };
    t.text01 = balloon("guideBalloon01", {0, 0}, true);
    t.text02 = balloon("guideBalloon02", kExplainAt, false);
    // The merge picture on the collection: a sword dragged onto its twin.
    t.mergeImg = ui::MakePanel(collection, {.name = "mergeGuideImg",
                                            .sprite = "panel_dark_small",
                                            .rect = {.size = kMergeImgSize},
                                            .position = kMergeImg,
                                            .blocksTouches = false});
    ui::MakeIcon(t.mergeImg, "from", "slot", {-55, 0}, 0.5f);
    ui::MakeIcon(t.mergeImg, "drag", "arrow_right", {0, 0}, 0.45f);
    ui::MakeIcon(t.mergeImg, "to", "slot", {55, 0}, 0.5f);
    return t;
}

}  // namespace rb::lobby
