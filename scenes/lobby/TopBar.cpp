// The top bar: the gold and gem counts (written by the gold manager), the option button and the
// review button (shown until the player has opened the store page).
#include "lobby/UIManager.h"
#include "scenes/lobby/LobbyScreens.h"

namespace rb::lobby {

using namespace eng;

namespace {
// On the 720 px high reference screen the top edge is y 360, so an 80 px button centred at 318
// ends at 358, 2 px inside it.
constexpr float kBarY = 318;
constexpr Vector2 kCounter{250, 56};
// With plates 250 px wide, gold spans x -595 to -345 and gems -315 to -65, which leaves 30 px
// between them.
constexpr Vector2 kGold{-470, kBarY};
constexpr Vector2 kGems{-190, kBarY};
constexpr Vector2 kRoundButton{80, 80};
}  // namespace

TopBar BuildTopBar(GameObject* canvas, UIManager& m) {
    TopBar t;
    GameObject* bar = ui::MakeGroup(canvas, "topBar");
    // Builds one plate with its icon and hands back the count label, not the plate, so t.gold and
    // t.gems are the texts to write into. Both start empty.
    auto counter = [bar](const char* name, const char* icon, Vector2 at) {
        GameObject* plate = ui::MakePanel(bar, {.name = name,
                                                .sprite = "panel_dark_small",
                                                .rect = {.size = kCounter},
                                                .position = at,
                                                .blocksTouches = false});
        ui::MakeIcon(plate, "icon", icon, {-kCounter.x / 2 + 28, 0}, 0.7f);
        // The label spans x -70 to 110 on a plate that ends at 125. Right alignment keeps the last
        // digit in place while a longer number grows towards the icon.
        return ui::MakeLabel(plate, {.name = "count",
                                     .rect = {.size = {180, 50}},
                                     .position = {20, 0},
                                     .fontSize = 30,
                                     .alignment = TextAnchor::MiddleRight});
    };
    t.gold = counter("goldPlate", "coin", kGold);
    t.gems = counter("gemPlate", "gem", kGems);
    t.option = ui::MakeButton(bar, {.name = "optionButton",
                                    .sprite = "button_round_grey",
                                    .rect = {.size = kRoundButton},
                                    .position = {590, kBarY},
                                    .icon = "gear",
                                    .iconScale = 0.8f,
                                    .onClick = Call(m, &UIManager::OptionScreenOn)});
    // Spans x 450 to 530, 20 px left of the option button, so hiding it moves nothing else.
    t.review = ui::MakeButton(bar, {.name = "reviewButton",
                                    .sprite = "button_round_orange",
                                    .rect = {.size = kRoundButton},
                                    .position = {490, kBarY},
                                    .icon = "star",
                                    .iconScale = 0.8f,
                                    .onClick = Call(m, &UIManager::ReveiwScreenOn)});
    return t;
}

}  // namespace rb::lobby
