// The stage choice: the map's name between the map arrows, and the bar of its ten stages. Each
// stage has a lock (not reached yet), a light (the furthest reached) and the frame of its
// first-clear reward; the strip slides so the furthest stage stands over the girl, and the player
// scrolls it (drag, wheel) to reach any other.
#include <string>

#include "lobby/UIManager.h"
#include "scenes/lobby/LobbyScreens.h"

namespace rb::lobby {

using namespace eng;

namespace {
constexpr Vector2 kBarOrigin{-330, 80};   // the furthest stage's place
constexpr Vector2 kBarWindow{1280, 270};  // where the bar is seen and dragged
constexpr float kStagePitch = 215;        // pixels between stages (UIManager::Def::stageStep)
constexpr Vector2 kStageButton{150, 150};
constexpr Vector2 kLight{196, 196};
constexpr Vector2 kRewardFrame{120, 46};
constexpr float kRewardY = -104;
constexpr Vector2 kMapName{0, 236};
constexpr float kArrowX = 330;
constexpr Vector2 kInfiniteButton{420, -166};  // clear of the bottom menu's buttons
}  // namespace

StageScreen BuildStageScreen(GameObject* canvas, UIManager& m) {
    StageScreen s;
    s.screen = ui::MakeGroup(canvas, "stageScreen", {}, false);
    s.screen->GetComponent<RectTransform>()->StretchToParent();

    GameObject* plate = ui::MakePanel(s.screen, {.name = "mapPlate",
                                                 .sprite = "banner",
                                                 .rect = {.size = {600, 96}},
                                                 .position = kMapName,
                                                 .blocksTouches = false});
    s.mapName = ui::MakeLabel(
        plate,
        {.name = "mapName", .rect = {.size = {540, 80}}, .position = {0, 6}, .fontSize = 32});
    s.mapLeft = ui::MakeButton(s.screen, {.name = "mapLeft",
                                          .sprite = "arrow_left",
                                          .rect = {.size = {80, 80}},
                                          .position = {kMapName.x - kArrowX, kMapName.y}});
    s.mapRight = ui::MakeButton(s.screen, {.name = "mapRight",
                                           .sprite = "arrow_right",
                                           .rect = {.size = {80, 80}},
                                           .position = {kMapName.x + kArrowX, kMapName.y}});

    // Offset 0 puts stage 1 at the furthest stage's place, the end of the bar stage 10.
    const ui::ScrollView bar =
        ui::MakeScrollView(s.screen, {.name = "stageBar",
                                      .rect = {.size = kBarWindow},
                                      .position = {0, kBarOrigin.y},
                                      .axis = ScrollAxis::Horizontal,
                                      .length = kStagePitch * (kStagesPerMap - 1),
                                      .step = kStagePitch,
                                      .arrowKeys = false});
    s.strip = bar.content;
    s.strip->name = "stageTran";
    for (int i = 0; i < kStagesPerMap; ++i) {
        GameObject* stage = ui::MakeGroup(s.strip, "stage",
                                          {kBarOrigin.x + kStagePitch * static_cast<float>(i), 0});
        GameObject* light =
            ui::MakeIcon(stage, "stageBarLight", "slot_equipped", {}, kLight.x / 120);
        light->SetActive(false);
        ui::MadeButton b =
            ui::MakeButton(stage, {.name = "stageButton",
                                   .sprite = "button_round_blue",
                                   .rect = {.size = kStageButton},
                                   .text = std::to_string(i + 1),
                                   .fontSize = 60,
                                   .onClick = Call(m, &UIManager::GameStart, i + 1)});
        GameObject* lock = ui::MakeIcon(stage, "stageBarIcon", "lock", {48, 44}, 0.8f);
        GameObject* frame = ui::MakePanel(stage, {.name = "rewardFrame",
                                                  .sprite = "panel_dark_small",
                                                  .rect = {.size = kRewardFrame},
                                                  .position = {0, kRewardY},
                                                  .blocksTouches = false});
        ui::MakeIcon(frame, "gem", "gem", {-30, 0}, 0.55f);
        eng::Text* reward = ui::MakeLabel(frame, {.name = "stageBarSapphireText",
                                                  .rect = {.size = {60, 40}},
                                                  .position = {18, 0},
                                                  .text = "10",
                                                  .fontSize = 28});
        s.buttons.push_back(b.obj);
        s.locks.push_back(lock);
        s.lights.push_back(light);
        s.rewards.push_back(reward);
    }

    s.infiniteButton =
        ui::MakeButton(s.screen, {.name = "infiniteModeButton",
                                  .sprite = "button_purple",
                                  .rect = {.size = {300, 104}},
                                  .position = kInfiniteButton,
                                  .label = "infModeTitleText",
                                  .fontSize = 26,
                                  .icon = "thunder",
                                  .iconPosition = {-110, 0},
                                  .iconScale = 0.5f,
                                  .onClick = Call(m, &UIManager::InfiniteModeScreenOn)});
    return s;
}

}  // namespace rb::lobby
