// The new-sword screen: shown when a merge reaches a new highest sword, with its picture, label,
// attack and the grade that pays the next gem reward. A tap anywhere closes it.
#include "collection/WeaponShopManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "scenes/lobby/CollectionScreens.h"
#include "scenes/ui/Widgets.h"

namespace rb {

using namespace eng;

namespace {
// The tap-catching panel is stretched over the parent; this size is only for the framed box inside
// it, and kRewardText is derived from it.
constexpr Vector2 kBox{560, 420};
constexpr Vector2 kIconAt{0, 90};
// The width is what the box leaves after 34 and the text margin on both sides: 560 - 68 = 492,
// less twice ui::kTextMargin. It follows kBox when the box is resized.
constexpr Vector2 kRewardText{kBox.x - 2 * (34 + ui::kTextMargin), 68};
constexpr Vector2 kStars[] = {{-200, 150}, {200, 150}, {-230, -40}, {230, -40}};
}  // namespace

GameObject* BuildNewSwordScreen(GameObject* parent, WeaponShopManager& m) {
    GameObject* screen = ui::MakePanel(
        parent, {.name = "newWeaponScreen", .sprite = "", .color = ui::kDim, .stretch = true});
    const Ref<GameObject> self = screen->ref();
    // The listener keeps a Ref to the screen instead of the bare pointer, since it may be called
    // long after this function has returned.
    screen->AddComponent<Button>()->onClick.AddListener([self] { ui::SetShown(self, false); });

    // The box and the picture let touches through to the dim panel, which holds the only Button
    // here. If they blocked touches, a tap on the box itself would not close the screen.
    GameObject* box = ui::MakePanel(
        screen,
        {.name = "box", .sprite = "panel_small", .rect = {.size = kBox}, .blocksTouches = false});
    for (Vector2 at : kStars) ui::MakeIcon(box, "star", "star", at, 0.7f);
    // The glow shares kIconAt with the picture, so the two stay centred on each other when it
    // moves.
    ui::MakeIcon(box, "glow", "slot_equipped", kIconAt, 1.5f);
    GameObject* icon = ui::MakePanel(box, {.name = "newWeaponIconImg",
                                           .sprite = "",
                                           .rect = {.size = {150, 150}},
                                           .position = kIconAt,
                                           .blocksTouches = false});
    m.newWeaponIconImg = icon->GetComponent<UIImage>();
    m.newWeaponIconImg->preserveAspect = true;
    m.newWeaponNameText = ui::MakeLabel(box, {.name = "newWeaponNameText",
                                              .rect = {.size = {500, 56}},
                                              .position = {0, -20},
                                              .fontSize = 36});
    ui::MakeIcon(box, "atkIcon", "thunder", {-90, -80}, 0.35f);
    m.newWeaponAtkText = ui::MakeLabel(
        box, {.name = "newWeaponAtkText", .rect = {.size = {200, 50}}, .position = {20, -80}});
    // Two lines at most, inside the frame's border with a margin.
    m.newWeaponRewardText = ui::MakeLabel(box, {.name = "newWeaponRewardText",
                                                .rect = {.size = kRewardText},
                                                .position = {0, -146},
                                                .fontSize = 26});
    // The manager gets the root as well as the parts, and the screen is left inactive, so building
    // the lobby does not show it.
    m.newWeaponScreen = screen;
    screen->SetActive(false);
    return screen;
}

}  // namespace rb
