// The summon bar of the collection: the summon button with the points ("3/5") and its glow while
// points are left, the countdown to the next point with its bar, and the bonus summon button
// with the points won on the roulette.
#include "collection/WeaponShopManager.h"
#include "scenes/lobby/CollectionScreens.h"
#include "scenes/ui/Widgets.h"

namespace rb {

using namespace eng;

namespace {
// Creates the summon controls under one parent, at the three places given by the definition, and
// connects them both ways with the manager. Clicks travel from the two buttons to SummonWeapon and
// SubSummonPoint, while the labels, the bar's fill and the objects to switch on and off are stored
// in the manager's fields for it to update. The glow and the bonus button are also returned to the
// caller, so both sides hold the same objects. No points or seconds are worked out here.
constexpr Vector2 kButton{280, 88};
// Larger than the button by 32 by 30, which leaves a rim of 16 at the sides and 15 above and
// below.
constexpr Vector2 kGlow{312, 118};
constexpr Vector2 kBarFrame{300, 40};
// Smaller than the frame by 14 both ways, so a full bar keeps a border of 7 all round.
constexpr Vector2 kBarFill{286, 26};
constexpr Vector2 kRound{112, 112};
constexpr Vector2 kBadge{48, 48};
}  // namespace

// Call it once for each manager: a second call would point the manager at the new controls and
// leave the earlier ones in the parent, no longer updated.
SummonBar BuildSummonBar(GameObject* parent, WeaponShopManager& m, const SummonBar::Def& def) {
    SummonBar out;
    // Made before the button at the same position, so the button covers its middle and only the
    // rim shows. It lets touches through, so the rim does not act as part of the button.
    out.highlight = ui::MakePanel(parent, {.name = "summonButtonOn",
                                           .sprite = "slot_equipped",
                                           .rect = {.size = kGlow},
                                           .position = def.button,
                                           .blocksTouches = false});
    const ui::MadeButton summon =
        ui::MakeButton(parent, {.name = "summonButton",
                                .rect = {.size = kButton},
                                .position = def.button,
                                .icon = "summon",
                                .iconPosition = {-80, 0},
                                .iconScale = 0.9f,
                                .onClick = CallManager(m, &WeaponShopManager::SummonWeapon)});
    out.summonButton = summon.obj;
    m.summonPointText = ui::MakeLabel(summon.obj, {.name = "summonPointText",
                                                   .rect = {.size = {170, 60}},
                                                   .position = {30, 2},
                                                   .fontSize = 40});

    // The fill is a child of this frame. Its left end sits at -286 / 2 = -143, which is 7 inside
    // the frame's left edge at -150.
    GameObject* frame = ui::MakePanel(parent, {.name = "summonSecFrame",
                                               .sprite = "bar_frame",
                                               .rect = {.size = kBarFrame},
                                               .position = def.bar,
                                               .blocksTouches = false});
    // The fill shrinks towards its left end: its pivot is there.
    m.SummonSecBar = ui::MakePanel(frame, {.name = "SummonSecBar",
                                           .sprite = "bar_fill_blue",
                                           .rect = {.size = kBarFill, .pivot = {0, 0.5f}},
                                           .position = {-kBarFill.x / 2, 0},
                                           .blocksTouches = false});
    // A child of the parent, not of the fill, so shrinking the bar does not squeeze the text. Its
    // position therefore has to start from `def.bar`.
    m.summonSecText = ui::MakeLabel(parent, {.name = "summonSecText",
                                             .rect = {.size = {160, 40}},
                                             .position = {def.bar.x, def.bar.y - 36},
                                             .fontSize = 28});
    m.summonButtonOn = out.highlight;

    const ui::MadeButton bonus =
        ui::MakeButton(parent, {.name = "BonusSummonPointButton",
                                .sprite = "button_round_blue",
                                .rect = {.size = kRound},
                                .position = def.bonus,
                                .icon = "summon",
                                .iconPosition = {0, 4},
                                .iconScale = 0.8f,
                                .onClick = CallManager(m, &WeaponShopManager::SubSummonPoint)});
    // Centred 40 right and 40 up on a button that reaches 56 from its centre, so it spans 16 to 64
    // and sticks out by 8 at the corner. Touches on it pass through to the button.
    GameObject* badge = ui::MakePanel(bonus.obj, {.name = "badge",
                                                  .sprite = "badge",
                                                  .rect = {.size = kBadge},
                                                  .position = {40, 40},
                                                  .blocksTouches = false});
    m.bounsSummonPointText = ui::MakeLabel(badge, {.name = "bounsSummonPointText",
                                                   .rect = {.size = kBadge},
                                                   .position = {0, 2},
                                                   .fontSize = 26});
    out.bonusButton = bonus.obj;
    m.BonusSummonPointButton = bonus.obj;
    // Starts hidden, badge and number included, and stays so until a holder of the reference
    // switches it on.
    bonus.obj->SetActive(false);
    return out;
}

}  // namespace rb
