/*
 * Builds the run's buttons, badges, pause panel and start cover on one screen canvas, and the star
 * effect on the girl. Control flows from the buttons to InputMgr, whose methods do the thunder
 * skill and the pausing; the home button instead loads the lobby itself. In the other direction
 * InputMgr and PlayerController receive handles to the objects they show, hide or update. Creation
 * order on the canvas matters, because later panels lie over earlier ones.
 */
#include "scenes/game/ItemControls.h"

#include <memory>

#include "core/SceneNames.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "scenes/SceneParts.h"
#include "scenes/game/MonsterTemplates.h"
#include "scenes/ui/Widgets.h"

namespace rb::game {

using namespace eng;

namespace {

// Layout on the 1280 x 720 reference screen (pixels; anchored positions).
constexpr Vector2 kPause{-64, -124};    // from the top-right corner, under the gold counter
constexpr Vector2 kTimers{-170, -124};  // the item badges, left of the pause button
// The star's badge sits this far left of the magnet's, at x = -170 - 92 = -262. Both places are
// fixed, so one badge running alone does not move.
constexpr float kTimerGap = 92;
constexpr Vector2 kThunder{-236, 96};  // from the lower-right corner, left of the speed button
constexpr int kCanvasOrder = 8;        // over the run's screen, under the power choice (9)

// Fades from opaque to clear over the first 95% of the time and switches the object off at the
// end. With 0.5 seconds, the alpha reaches 0 at 0.475 and the object goes inactive at 0.5. The
// clip does not loop, so the cover does not come back.
AnimationClipPtr CoverClip(float seconds) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "loadingFade";
    clip->length = seconds;
    clip->loop = false;
    clip->tracks.push_back(AnimationTrack{.path = "",
                                          .alpha = {{0, 1}, {seconds * 0.95f, 0}},
                                          .active = {{0, true}, {seconds, false}}});
    return clip;
}

// Makes an icon in a group anchored to the top-right corner, so at holds negative offsets. It
// starts hidden, and the returned group is what callers hand to InputMgr to show while the item
// runs.
GameObject* Badge(GameObject* parent, const char* name, const char* sprite, Vector2 at) {
    GameObject* g = ui::MakeGroup(parent, {.name = name, .anchor = {1, 1}, .position = at});
    ui::MakeIcon(g, "icon", sprite, {0, 0});
    g->SetActive(false);
    return g;
}

}  // namespace

// Meant to run once per scene, since a call builds a new canvas and a new star effect and points
// input and player at them. The returned struct holds plain pointers to the objects for the
// caller's use, while input and player get Ref handles.
ItemControls BuildItemControls(InputMgr& input, PlayerController& player,
                               const art::GirlRigObjects& rig, const ItemControlValues& values) {
    ItemControls c;
    c.canvas = SceneParts::MakeScreenCanvas("ItemCanvas", kCanvasOrder);
    // The button handlers outlive this call, so they capture this handle by value and check it on
    // a press. If the input manager is gone by then, the press does nothing.
    const Ref<InputMgr> in = input.ref<InputMgr>();

    // The thunder button: the bolt, its cover while it cools down, the seconds left.
    GameObject* thunder =
        ui::MakeGroup(c.canvas, {.name = "skillIcon", .anchor = {1, 0}, .position = kThunder});
    ui::MakeButton(thunder, {.name = "thunderButton",
                             .sprite = "thunder",
                             .rect = {.size = {120, 120}},
                             .onClick = [in] {
                                 if (InputMgr* m = in.Get()) m->ThunderSkill();
                             }});
    // The cover is made after the button and the number after the cover, so the number stays
    // readable on top of both during the cooldown.
    GameObject* cover = ui::MakeIcon(thunder, "skillOnImg", "thunder_cover", {0, 0});
    Text* count = ui::MakeLabel(
        thunder, {.name = "skillCountText", .rect = {.size = {120, 60}}, .fontSize = 44});
    input.skillIcon = thunder->ref();
    input.skillOnImg = cover->ref();
    input.skillCountText = count->ref<Text>();
    c.thunderButton = thunder;

    // The running items.
    input.magnetTimer = Badge(c.canvas, "magnetTimer", "hud_magnet", kTimers)->ref();
    input.starTimer =
        Badge(c.canvas, "starTimer", "hud_star", {kTimers.x - kTimerGap, kTimers.y})->ref();

    // Pausing: the button, then the panel over a dim overlay that swallows every touch.
    GameObject* pause =
        ui::MakeGroup(c.canvas, {.name = "pause", .anchor = {1, 1}, .position = kPause});
    c.pauseButton = ui::MakeButton(pause, {.name = "pauseButton",
                                           .sprite = "pause",
                                           .rect = {.size = {88, 88}},
                                           .onClick =
                                               [in] {
                                                   if (InputMgr* m = in.Get()) m->PauseScreenOn();
                                               }})
                        .obj;
    // Starts inactive and is made after the pause button and the badges, so once shown it lies
    // over them and the button underneath cannot be pressed a second time.
    GameObject* screen = ui::MakePanel(
        c.canvas,
        {.name = "pauseScreen", .sprite = "", .color = ui::kDim, .stretch = true, .active = false});
    ui::MakePanel(
        screen, {.name = "pausePanel", .sprite = "panel_dark_small", .rect = {.size = {460, 200}}});
    // Resume and home sit at x = -80 and 80. Being 112 wide, they leave a gap of 48 between them
    // and fit inside the panel's width of 460.
    c.resumeButton = ui::MakeButton(screen, {.name = "resumeButton",
                                             .sprite = "button_round_green",
                                             .rect = {.size = {112, 112}},
                                             .position = {-80, 0},
                                             .icon = "icon_play",
                                             .onClick =
                                                 [in] {
                                                     if (InputMgr* m = in.Get())
                                                         m->PauseScreenOff();
                                                 }})
                         .obj;
    // This handler needs nothing from the input manager, so it captures nothing and works on its
    // own.
    c.homeButton = ui::MakeButton(screen, {.name = "homeButton",
                                           .sprite = "button_round_orange",
                                           .rect = {.size = {112, 112}},
                                           .position = {80, 0},
                                           .icon = "icon_home",
                                           .onClick =
                                               [] {
                                                   // Leaving mid-run: the lobby runs at full speed.
                                                   Time::SetTimeScale(1);
                                                   SceneManager::LoadScene(SceneNames::Lobby);
                                               }})
                       .obj;
    input.pauseScreen = screen->ref();
    c.pauseScreen = screen;

    // On the girl: the star's effect, and the costume parts that flash with it.
    GameObject* star =
        MakeEffect(&player.transform(), {.frames = {{"fx", "shield"}, {"fx", "spark"}},
                                         .size = values.starEffSize,
                                         .life = 0,
                                         .tint = {1, 0.95f, 0.55f, 0.85f}});
    // MakeEffect names its objects "effect", so this one is renamed to be told apart from the
    // death effect, which also hangs under the girl.
    star->name = "starEff";
    star->transform().SetLocalPosition({0, 3, 0});
    // With a life of 0 the effect pulses without end and does not remove itself, so whoever shows
    // it must also hide it.
    star->SetActive(false);
    player.starEff = star->ref();
    // Emptied first so that the list holds this rig's renderers alone. Null parts and parts
    // without a SpriteRenderer are left out, so the flash can walk the list without checking for
    // them.
    player.clothItems.clear();
    for (SpriteResolver* part : rig.cloth)
        if (part)
            if (auto* r = part->GetComponent<SpriteRenderer>()) player.clothItems.push_back(r);
    player.color32s = values.starFlash;

    // The cover over the scene's first moments, fading out on its own; last, so it lies on top.
    GameObject* startCover = ui::MakePanel(c.canvas, {.name = "loading",
                                                      .sprite = "",
                                                      .color = values.coverColour,
                                                      .stretch = true,
                                                      .blocksTouches = false,
                                                      .active = false});
    // The panel is built inactive and passed to input as loading, so it covers the scene from the
    // moment it is activated. It does not block touches, so the controls below it respond during
    // the fade.
    startCover->AddComponent<Animator>()->AddClip(CoverClip(values.coverFade));
    input.loading = startCover->ref();
    return c;
}

}  // namespace rb::game
