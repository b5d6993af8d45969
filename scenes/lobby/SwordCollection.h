#pragma once
// The lobby's sword manager object: the sprite table (Weapons, one icon and scene title per sword
// of the art book), the sword database and WeaponShopManager on one object, in that order, so the
// database starts before the manager builds its catalogue. The screens of the collection
// (InventoryScreen, SummonBar, SwordMenu, NewSwordScreen, WeaponShopScreen) fill in the manager's
// references; the lobby scene wires its links to gold, texts, sound and the screen manager.
#include "collection/WeaponShopManager.h"
#include "engine/Engine.h"

namespace rb {

struct SwordCollection {
    eng::GameObject* object = nullptr;
    WeaponShopManager* manager = nullptr;
};

/// Makes the manager's object (a scene root) with the game's 58 swords.
SwordCollection BuildSwordCollection(const WeaponShopManager::Def& def = {});

}  // namespace rb
