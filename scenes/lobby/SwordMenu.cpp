// The sword menu: a tapped sword's picture, label and attack, with the equip (or unequip) button
// and the remove button, which asks for the lobby's removal confirmation.
#include "collection/WeaponShopManager.h"
#include "engine/ui/UIImage.h"
#include "scenes/lobby/CollectionScreens.h"
#include "scenes/ui/Widgets.h"

namespace rb {

using namespace eng;

namespace {
constexpr Vector2 kBox{560, 340};
constexpr Vector2 kButton{210, 84};
constexpr Vector2 kWell{150, 150};
// The well spans x -225 to -75, which leaves the right part of the box to the name and the attack.
constexpr Vector2 kWellAt{-150, 40};
}  // namespace

// Gives the manager the picture, the texts and the root, and returns the root with the equip and
// remove buttons for the caller. Name, attack and equip caption are made without text, so they
// must be written before the menu is shown.
SwordMenu BuildSwordMenu(GameObject* parent, WeaponShopManager& m) {
    SwordMenu out;
    // A dim cover over the whole screen catches the touches around the box.
    out.screen = ui::MakePanel(
        parent, {.name = "weaponMenuScreen", .sprite = "", .color = ui::kDim, .stretch = true});
    // Unlike the new-sword screen, the cover has no click action and the box keeps its touches, so
    // a tap beside the buttons does not close the menu.
    GameObject* box =
        ui::MakePanel(out.screen, {.name = "box", .sprite = "panel_small", .rect = {.size = kBox}});

    GameObject* well = ui::MakePanel(
        box, {.name = "well", .sprite = "slot", .rect = {.size = kWell}, .position = kWellAt});
    // At 120 pixels the picture keeps a margin of 15 on each side of the well.
    GameObject* icon = ui::MakePanel(well, {.name = "weaponIconImg",
                                            .sprite = "",
                                            .rect = {.size = {120, 120}},
                                            .blocksTouches = false});
    m.weaponIconImg = icon->GetComponent<UIImage>();
    m.weaponIconImg->preserveAspect = true;
    m.weaponNameText = ui::MakeLabel(box, {.name = "weaponNameText",
                                           .rect = {.size = {300, 60}},
                                           .position = {110, 80},
                                           .fontSize = 32,
                                           .alignment = TextAnchor::MiddleLeft});
    ui::MakeIcon(box, "atkIcon", "thunder", {-15, 10}, 0.4f);
    // Ends at x = 260 like the name above, but starts at 20 instead of -40 to make room for the
    // attack icon at -15.
    m.weaponAtkText = ui::MakeLabel(box, {.name = "weaponAtkText",
                                          .rect = {.size = {240, 50}},
                                          .position = {140, 10},
                                          .alignment = TextAnchor::MiddleLeft});

    // One action serves both captions, so telling equip from unequip is left to EquipWeapon.
    const ui::MadeButton equip =
        ui::MakeButton(box, {.name = "equipButton",
                             .rect = {.size = kButton},
                             .position = {-120, -105},
                             .onClick = CallManager(m, &WeaponShopManager::EquipWeapon)});
    out.equipButton = equip.obj;
    // "Equip" or "Unequip": the manager writes it as the menu opens.
    m.weaponEquipText = ui::MakeLabel(
        equip.obj, {.name = "weaponEquipText", .rect = {.size = kButton}, .fontSize = 30});
    // The caption key is also the OK caption of BuildRemovePrompt, so a change to that text shows
    // in both places.
    out.removeButton =
        ui::MakeButton(box, {.name = "removeButton",
                             .sprite = "button_red",
                             .rect = {.size = kButton},
                             .position = {120, -105},
                             .label = "weaponDeleteOk",
                             .fontSize = 30,
                             .onClick = CallManager(m, &WeaponShopManager::DeleteItem)})
            .obj;
    // The close action captures a checked handle and only hides the screen. The objects stay, so
    // the manager's references to them serve the next opening too.
    Ref<GameObject> screen = out.screen->ref();
    ui::MakeButton(box, {.name = "close",
                         .sprite = "close",
                         .rect = {.size = {72, 72}},
                         .position = {250, 140},
                         .onClick = [screen] { ui::SetShown(screen, false); }});
    // The manager needs the root to open the menu, which starts hidden.
    m.weaponMenuScreen = out.screen;
    out.screen->SetActive(false);
    return out;
}

}  // namespace rb
