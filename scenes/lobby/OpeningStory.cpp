// The opening story, shown over the lobby at the first launch; a tap anywhere closes it.
#include "engine/ui/Canvas.h"
#include "lobby/UIManager.h"
#include "scenes/lobby/LobbyScreens.h"

namespace rb::lobby {

using namespace eng;

GameObject* BuildOpeningStory(GameObject* canvas, UIManager& m) {
    // The whole cover is the close button, so any tap ends the story.
    ui::MadeButton cover =
        ui::MakeButton(canvas, {.name = "openingScreen",
                                .sprite = "",
                                .rect = {.size = {Canvas::referenceWidth, Canvas::referenceHeight}},
                                .onClick = Call(m, &UIManager::OpeningScreenOff),
                                .active = false});
    ui::MakePanel(cover.obj, {.name = "shade",
                              .sprite = "",
                              .color = Color::Rgb(14, 10, 24, 235),
                              .stretch = true,
                              .blocksTouches = false});
    ui::MakeLabel(cover.obj, {.name = "openingDescriptionText",
                              .rect = {.size = {980, 520}},
                              .position = {0, 20},
                              .label = "openingDescriptionText",
                              .fontSize = 32});
    ui::MakeIcon(cover.obj, "next", "arrow_right", {560, -300}, 0.8f);
    return cover.obj;
}

}  // namespace rb::lobby
