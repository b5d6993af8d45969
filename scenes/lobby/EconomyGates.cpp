// The screens of the artifacts, quests, costume shop, roulette and infinite challenge. Each opens
// through its gate; the first four are framed and titled by their menu icon until their contents
// are built into them. The infinite challenge shows its level and reward with enter and claim.
#include <string>

#include "lobby/UIManager.h"
#include "scenes/lobby/LobbyScreens.h"

namespace rb::lobby {

using namespace eng;

namespace {

// A framed screen whose ribbon carries the icon of the menu button that opens it.
ui::Screen IconScreen(GameObject* canvas, const char* name, const char* icon,
                      std::function<void()> onClose, bool modal = false) {
    // No title text is passed, since the icon added below takes its place on the ribbon. The close
    // action is a by-value parameter, so it can be moved into the screen instead of copied.
    ui::Screen s =
        ui::MakeScreen(canvas, {.name = name, .onClose = std::move(onClose), .modal = modal});
    // The ribbon is reached as the title's parent, so a title without a parent gets no icon.
    if (Transform* ribbon = s.title->transform().parent())
        ui::MakeIcon(&ribbon->gameObject(), "icon", icon, {0, 6}, 1);
    return s;
}

}  // namespace

// The button and close actions are bound with Call, so they turn into no-ops once the manager is
// gone. Skill, quest and cash share one way out, LobbyScreenOn, while the roulette and the
// infinite challenge have close operations of their own. The level and gold labels are made
// without text and returned, so whoever receives the gates has to fill them.
EconomyGates BuildEconomyGates(GameObject* canvas, UIManager& m) {
    EconomyGates g;
    g.skill = IconScreen(canvas, "skillScreen", "star", Call(m, &UIManager::LobbyScreenOn));
    g.quest = IconScreen(canvas, "questScreen", "check", Call(m, &UIManager::LobbyScreenOn));
    g.cash = IconScreen(canvas, "cashScreen", "gem", Call(m, &UIManager::LobbyScreenOn));
    g.roulette =
        IconScreen(canvas, "roulletteScreen", "star", Call(m, &UIManager::RoulletteScreenOff),
                   true);  // over the collection: the slots below wait

    g.infinite = ui::MakeScreen(canvas, {.name = "infiniteModeScreen",
                                         .title = "infModeTitleText",
                                         .panel = "panel_small",
                                         .size = {700, 460},
                                         .onClose = Call(m, &UIManager::InfiniteModeScreenOff),
                                         .modal = true});
    // The positions below are measured from the centre of this 700 by 460 box, so x runs from -350
    // to 350 and y from -230 to 230.
    GameObject* box = g.infinite.box;
    g.infiniteLevel = ui::MakeLabel(box, {.name = "infiniteModeLevelText",
                                          .rect = {.size = {600, 56}},
                                          .position = {0, 110},
                                          .fontSize = 40,
                                          .color = ui::kInk,
                                          .outline = false});
    ui::MakeLabel(box, {.name = "totalRewardCaption",
                        .rect = {.size = {600, 44}},
                        .position = {0, 40},
                        .label = "infModeTotalRwText",
                        .fontSize = 28,
                        .color = ui::kInk,
                        .outline = false});
    // The coin stands just left of the amount: the label below is 300 wide around x 20, so its
    // text starts at -130, next to the coin at -150.
    ui::MakeIcon(box, "coin", "coin", {-150, -14}, 0.7f);
    // Aligned left so that a longer amount grows away from the coin instead of over it.
    g.infiniteGold = ui::MakeLabel(box, {.name = "infiniteModegoldText",
                                         .rect = {.size = {300, 56}},
                                         .position = {20, -14},
                                         .fontSize = 40,
                                         .alignment = TextAnchor::MiddleLeft});
    // The gem carries what entering costs, so a player knows it before pressing.
    const ui::MadeButton enter =
        ui::MakeButton(box, {.name = "infiniteEnter",
                             .rect = {.size = {240, 88}},
                             .position = {-140, -150},
                             .label = "infModeEnterText",
                             .labelSize = {132, 60},
                             .labelPosition = {40, 0},
                             .icon = "gem",
                             .iconPosition = {-92, 0},
                             .iconScale = 0.5f,
                             .onClick = Call(m, &UIManager::InfiniteMode)});
    // The number is a child of the button, placed between its gem and its caption: 40 wide around
    // -56 it covers -76 to -36, while the caption, 132 wide around 40, starts at -26. Widening
    // either one closes that gap of 10. The text comes from UIManager's own constant, so a changed
    // entry cost shows here without another edit.
    ui::MakeLabel(enter.obj, {.name = "entryGems",
                              .rect = {.size = {40, 40}},
                              .position = {-56, 0},
                              .text = std::to_string(UIManager::kInfiniteEntryGems),
                              .fontSize = 28,
                              .wrap = false});
    // Mirrors the enter button: each is 240 wide around 140 to one side, which leaves 40 between
    // them. It only opens the claim popup; the reward itself is taken by that popup's OK.
    ui::MakeButton(box, {.name = "infiniteReward",
                         .sprite = "button_orange",
                         .rect = {.size = {240, 88}},
                         .position = {140, -150},
                         .label = "infModeTotalRwScreenOnText",
                         .onClick = Call(m, &UIManager::InfiniteModeRwScreen)});
    // Parented to the canvas and not to the challenge's box, so it is switched on and off apart
    // from that screen.
    g.infiniteClaim =
        ui::MakePopup(canvas, {.name = "infiniteModeRwScreen",
                               .title = "infModeTotalRwScriptText",
                               .ok = "systemText.2",
                               .cancel = "systemText.3",
                               .onOk = Call(m, &UIManager::InfiniteModeReward),
                               .onCancel = Call(m, &UIManager::InfiniteModeRWScreenOff)});
    return g;
}

}  // namespace rb::lobby
