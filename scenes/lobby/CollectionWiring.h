#pragma once
// The sword collection in the lobby scene: the manager's object, its screens in the lobby's
// collection frame, and the wiring of its links (texts, info box, gold, gems, sound, tutorial)
// and of the screen manager's references to the collection's screens. The lobby scene calls the
// three steps in its own order: the screens with the frame, the popups under the lobby's
// prompts, the wiring once everything exists.
#include "scenes/lobby/CollectionScreens.h"
#include "scenes/lobby/LobbyScreens.h"
#include "scenes/lobby/SwordCollection.h"

namespace rb {

class UIManager;

struct CollectionParts {
    SwordCollection collection;
    InventoryScreen inventory;
    SummonBar summon;
    WeaponShopScreen shop;
    SwordMenu menu;
    eng::GameObject* newSword = nullptr;
};

/// The manager and the screens that live in the collection frame (grid, summon bar, shop).
CollectionParts BuildCollection(eng::GameObject* canvas, const lobby::WeaponMergeFrame& frame);
/// The sword menu and the new-sword screen, drawn over the lobby's screens and menus.
void BuildCollectionPopups(eng::GameObject* canvas, CollectionParts& parts);
/// Links the collection with the lobby: the manager's links, the removal prompt's OK button,
/// the girl's hand sword, and the screen manager's references and guide buttons.
void WireCollection(CollectionParts& parts, UIManager& ui, const lobby::HomeScreen& home,
                    const lobby::BottomMenu& menu, const ui::Popup& removePrompt);

}  // namespace rb
