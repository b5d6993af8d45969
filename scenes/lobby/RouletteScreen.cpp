// The roulette: the wheel on the left (the turning rim, one coloured piece per prize with its
// picture and amount, the dividing lines, the hub and the pointer at the top), the spin button
// and the pre-spin double ad on the right; the reward screen with "Just receive" and the second
// double ad; a clear cover that blocks touches while the wheel turns.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "rewards/Rewarded.h"
#include "rewards/Roulette.h"
#include "rewards/RouletteManager.h"
#include "scenes/RewardTables.h"
#include "scenes/SceneParts.h"
#include "scenes/lobby/ShopScreens.h"

namespace rb::lobby {

using namespace eng;

namespace {
constexpr Vector2 kWheelAt{-170, -20};
constexpr float kButtonsX = 250;

// Makes a wheel or reward picture that takes no touches, so it never catches a tap meant for a
// control.
GameObject* Image(GameObject* parent, const char* name, const char* sprite, Vector2 size,
                  Color color = Color::White()) {
    return ui::MakePanel(parent, {.name = name,
                                  .sprite = sprite,
                                  .rect = {.size = size},
                                  .color = color,
                                  .blocksTouches = false});
}
}  // namespace

// Builds the widgets under two parents: the wheel and its buttons go in the roulette screen's box,
// the reward screen and the touch cover straight on the canvas. The wheel, the manager and the ads
// component must already exist, as their fields are filled here and the callbacks hold references
// to them.
void BuildRouletteScreen(GameObject* box, GameObject* canvas, Roulette& wheel, RouletteManager& m,
                         Rewarded& ads) {
    // Every part of the wheel hangs under this group, so moving kWheelAt moves them together and
    // their own positions count from the wheel's centre.
    GameObject* centre = ui::MakeGroup(box, "roulette", kWheelAt);
    GameObject* rim = Image(centre, "spinningRoulette", "roulette_rim", {440, 440});
    // Pieces and dividing lines get groups beside the rim, not under it. Turning the rim's
    // transform alone would therefore not carry them, and the wheel is handed all three
    // references.
    GameObject* pieces = ui::MakeGroup(centre, "pieceParent");
    GameObject* lines = ui::MakeGroup(centre, "lineParent");
    Image(centre, "hub", "roulette_hub", {80, 80});
    GameObject* pointer = Image(centre, "pointer", "roulette_pointer", {64, 96});
    // The rim is 440 across, so its edge is 220 from the centre. At 230 the middle of the pointer
    // sits 10 beyond that edge, and its 96 height runs from 182 to 278, overlapping the rim.
    pointer->transform().SetLocalPosition({0, 230, 0});

    wheel.spinningRoulette = rim->ref();
    wheel.pieceParent = pieces->ref();
    wheel.lineParent = lines->ref();
    wheel.spinDuration = RewardTables::kSpinDuration;
    wheel.spinningCurve = RewardTables::SpinCurve;
    // The wheel calls this with the parent for one piece. Sector, picture and label all become
    // direct children of that parent, with no position set here, and the returned view lets the
    // caller fill them in. A null parent is passed on as a null object.
    wheel.pieceTemplate = [](Transform* parent) {
        GameObject* p = parent ? &parent->gameObject() : nullptr;
        RoulettePiece view;
        view.sector = Image(p, "piece", "roulette_piece", {190, 190});
        // No sprite is given here; the pictures travel separately, in roulettePieceData. Keeping
        // the aspect stops one that is not square from being stretched to 56 by 56.
        view.imgIcon = Image(p, "icon", "", {56, 56})->GetComponent<UIImage>();
        view.imgIcon->preserveAspect = true;
        view.textDescription = ui::MakeLabel(p, {.name = "label",
                                                 .rect = {.size = {110, 40}},
                                                 .fontSize = 24,
                                                 .color = ui::kInk,
                                                 .outline = false});
        return view;
    };
    wheel.lineTemplate = [](Transform* parent) {
        return Image(parent ? &parent->gameObject() : nullptr, "line", "roulette_line", {10, 186});
    };
    // Rows are appended in table order and the list is not cleared first, so building twice on the
    // same wheel would double its prizes.
    for (const RewardTables::PieceRow& row : RewardTables::RoulettePieces())
        wheel.roulettePieceData.push_back({.icon = SceneParts::UiSprite(row.icon),
                                           .reward = row.reward,
                                           .chance = row.chance,
                                           .color = row.color});

    Ref<Rewarded> adsRef = ads.ref<Rewarded>();
    // Makes a click handler bound to one ad number: 1 for the button before the spin, 2 for the
    // one on the reward screen. The handler does nothing once the Rewarded component is gone.
    auto adButton = [adsRef](int num) {
        return [adsRef, num] {
            if (Rewarded* r = adsRef.Get()) r->ADButton(num);
        };
    };
    ui::MadeButton spin = ui::MakeButton(box, {.name = "buttonSpin",
                                               .rect = {.size = {240, 96}},
                                               .position = {kButtonsX, -40},
                                               .text = "10",
                                               .icon = "gem",
                                               .iconPosition = {-70, 0},
                                               .iconScale = 0.6f});
    // The button is built without a click handler; the manager receives a reference to it.
    m.buttonSpin = spin.button->ref<Button>();
    ui::MakeLabel(box, {.name = "spin2xBonusText",
                        .rect = {.size = {300, 110}},
                        .position = {kButtonsX, 170},
                        .label = "spin2xBonusText",
                        .fontSize = 22,
                        .color = ui::kInk,
                        .outline = false});
    ui::MadeButton ad2x = ui::MakeButton(box, {.name = "ad2xbtn",
                                               .sprite = "button_purple",
                                               .rect = {.size = {240, 80}},
                                               .position = {kButtonsX, 80},
                                               .text = "x2",
                                               .onClick = adButton(1)});
    m.ad2xbtn = ad2x.button->ref<Button>();
    // The roulette manager and the ads component refer to the same button, so a change made by one
    // is seen by the other. The same holds for adbtn02 below.
    ads.adbtn01 = m.ad2xbtn;
    ads.adLimitText01 = ui::MakeLabel(ad2x.obj, {.name = "adLimitText01",
                                                 .rect = {.size = {80, 36}},
                                                 .position = {84, -24},
                                                 .fontSize = 20})
                            ->ref<Text>();
    // Starts hidden. Its offset of 170 and 190 puts it about 255 from the wheel's centre, up and
    // to the right, just outside the rim's radius of 220.
    GameObject* doubled = ui::MakeLabel(centre, {.name = "doubleEff",
                                                 .rect = {.size = {120, 60}},
                                                 .position = {170, 190},
                                                 .text = "x2",
                                                 .fontSize = 48,
                                                 .color = Color::Rgb(255, 210, 58),
                                                 .active = false})
                              ->gameObject()
                              .ref()
                              .Get();
    m.doubleEff = doubled->ref();

    // The reward screen.
    ui::Popup rw = ui::MakePopup(
        canvas,
        {.name = "rouletteRwScreen", .size = {560, 420}, .title = "rwText", .ok = "spinRwOkText"});
    m.rouletteRwScreen = rw.root->ref();
    // The title and the OK button are moved from the places the popup gave them to make room for
    // the prize and the second button. Both are tested first, so a popup without one of them is
    // still usable.
    if (rw.title) rw.title->transform().SetLocalPosition({0, 170, 0});
    GameObject* icon = Image(rw.box, "rwIcon", "", {120, 120});
    icon->transform().SetLocalPosition({-80, 70, 0});
    icon->GetComponent<UIImage>()->preserveAspect = true;
    m.rwIcon = icon->GetComponent<UIImage>()->ref<UIImage>();
    m.rwText =
        ui::MakeLabel(
            rw.box,
            {.name = "rwText", .rect = {.size = {240, 70}}, .position = {90, 70}, .fontSize = 44})
            ->ref<Text>();
    Ref<RouletteManager> mRef = m.ref<RouletteManager>();
    // Receiving the prize goes through the manager's GetReward. The reference is looked up at each
    // press, so a press after the manager is gone has no effect.
    if (rw.ok.button) {
        rw.ok.button->onClick.AddListener([mRef] {
            if (RouletteManager* r = mRef.Get()) r->GetReward();
        });
        rw.ok.obj->transform().SetLocalPosition({-130, -130, 0});
    }
    // Mirrors the OK button at -130. With a width of 240 it spans 10 to 250, which keeps it inside
    // the box's half width of 280.
    ui::MadeButton ad4x = ui::MakeButton(rw.box, {.name = "ad4xbtn",
                                                  .sprite = "button_purple",
                                                  .rect = {.size = {240, 88}},
                                                  .position = {130, -130},
                                                  .text = "x2",
                                                  .onClick = adButton(2)});
    m.ad4xbtn = ad4x.button->ref<Button>();
    ads.adbtn02 = m.ad4xbtn;
    ads.adLimitText02 = ui::MakeLabel(ad4x.obj, {.name = "adLimitText02",
                                                 .rect = {.size = {80, 36}},
                                                 .position = {84, -26},
                                                 .fontSize = 20})
                            ->ref<Text>();
    ui::MakeLabel(rw.box, {.name = "spin4xBonusText",
                           .rect = {.size = {500, 60}},
                           .position = {0, -40},
                           .label = "spin4xBonusText",
                           .fontSize = 22,
                           .color = ui::kInk,
                           .outline = false});

    // It is parented to the canvas and stretched, so it covers more than the roulette's box. It
    // must start inactive, or the lobby would be blocked from the start. It is made after the
    // reward screen, so it is the later child of the canvas.
    GameObject* cover = ui::MakePanel(canvas, {.name = "touchEnable",
                                               .sprite = "",
                                               .color = Color::Clear(),
                                               .stretch = true,
                                               .active = false});
    m.touchEnable = cover->ref();
    m.roulette = wheel.ref<Roulette>();
}

}  // namespace rb::lobby
