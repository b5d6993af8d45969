#pragma once
// The sword inventory of the collection screen: the grid of slots (18 by default, the last six
// locked until ads are removed), the trash target beside it, the merge button with its lock and
// the merge effect. It fills the sword manager's inventory references.
#include <vector>

#include "engine/Engine.h"

namespace rb {

class DragAndDrop;
class WeaponShopManager;

struct InventoryScreenDef {
    int slots = 18;
    int columns = 6;
    int lockedFrom = 12;  ///< first slot locked until ads are removed
    eng::Vector2 origin{-330,
                        150};       ///< centre of slot 0, reference pixels from the parent's centre
    eng::Vector2 pitch{132, -132};  ///< from one cell's centre to the next (x) and the next row (y)
    float cell = 120;               ///< cell size, pixels
    float sword = 92;               ///< sword picture size, pixels
    eng::Vector2 trash{470, -114};  ///< centre of the trash target
    eng::Vector2 mergeButton{470, 150};  ///< centre of the merge button
};

struct InventoryScreen {
    eng::GameObject* grid = nullptr;
    std::vector<eng::GameObject*> cells;  ///< in slot order
    std::vector<DragAndDrop*> slots;      ///< in slot order
    DragAndDrop* trash = nullptr;
    eng::GameObject* mergeButton = nullptr;
    eng::GameObject* mergeLock = nullptr;
    eng::GameObject* mergeEffect = nullptr;
};

/// Builds the inventory under `parent` and hands it to `manager`.
InventoryScreen BuildInventoryScreen(eng::GameObject* parent, WeaponShopManager& manager,
                                     const InventoryScreenDef& def = {});

}  // namespace rb
