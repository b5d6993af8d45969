#pragma once
// The screens of the sword collection, one builder per file in this folder: the inventory grid,
// the summon bar, the sword menu, the new-sword screen and the sword shop list. Each builds its
// objects under the parent it is given, binds its buttons to the sword manager and fills in the
// manager's references, and returns what it made for the lobby's wiring.
#include <functional>
#include <vector>

#include "engine/Engine.h"

namespace eng {
class Text;
}

namespace rb {

class DragAndDrop;
class WeaponData;
class WeaponShopManager;
class WeaponShopScroll;

/// An operation of the sword manager as a button action (skipped once the manager is gone).
std::function<void()> CallManager(WeaponShopManager& m, void (WeaponShopManager::*op)());

// --- the inventory: slots, trash, merge button (InventoryScreen.cpp) ---
struct InventoryScreen {
    struct Def {
        int slots = 18;
        int columns = 6;
        int lockedFrom = 12;                 ///< first slot locked until ads are removed
        eng::Vector2 origin{-250, 196};      ///< centre of slot 0, pixels from the parent's centre
        eng::Vector2 pitch{124, -124};       ///< to the next cell (x) and the next row (y), pixels
        float cell = 114;                    ///< cell size, pixels
        float sword = 88;                    ///< sword picture size, pixels
        eng::Vector2 trash{520, -52};        ///< centre of the trash target
        eng::Vector2 mergeButton{520, 196};  ///< centre of the merge button
        /// The hidden reset control: an invisible square in an empty corner of the screen, where
        /// no play needs a touch (21 presses erase the save).
        eng::Vector2 resetControl{-600, 250};
        float resetControlSize = 60;
    };

    eng::GameObject* grid = nullptr;
    std::vector<eng::GameObject*> cells;  ///< in slot order
    std::vector<DragAndDrop*> slots;      ///< in slot order
    DragAndDrop* trash = nullptr;
    eng::GameObject* mergeButton = nullptr;
    eng::GameObject* mergeLock = nullptr;
    eng::GameObject* mergeEffect = nullptr;
    eng::GameObject* resetControl = nullptr;
};

/// Builds the inventory under `parent` and hands it to `manager`.
InventoryScreen BuildInventoryScreen(eng::GameObject* parent, WeaponShopManager& manager,
                                     const InventoryScreen::Def& def = {});

// --- the summon bar: points, countdown, bonus summons (SummonBar.cpp) ---
struct SummonBar {
    struct Def {
        eng::Vector2 button{-100, -172};  ///< centre of the summon button
        eng::Vector2 bar{215, -160};      ///< centre of the countdown bar
        eng::Vector2 bonus{520, 72};      ///< centre of the bonus summon button
    };

    eng::GameObject* summonButton = nullptr;  ///< the summon button (the tutorial's target)
    eng::GameObject* highlight = nullptr;     ///< summonButtonOn
    eng::GameObject* bonusButton = nullptr;   ///< BonusSummonPointButton
};
/// Builds the bar under `parent` (the group shown while the collection is open).
SummonBar BuildSummonBar(eng::GameObject* parent, WeaponShopManager& manager,
                         const SummonBar::Def& def = {});

// --- the sword menu (SwordMenu.cpp) ---
struct SwordMenu {
    eng::GameObject* screen = nullptr;       ///< weaponMenuScreen
    eng::GameObject* equipButton = nullptr;  ///< the tutorial's equip target
    eng::GameObject* removeButton = nullptr;
};
/// The menu of a tapped sword: picture, label, attack, equip / unequip and remove.
SwordMenu BuildSwordMenu(eng::GameObject* parent, WeaponShopManager& manager);

// --- the new-sword screen (NewSwordScreen.cpp) ---
/// newWeaponScreen: a new highest sword, its attack and the next grade reward; a tap closes it.
eng::GameObject* BuildNewSwordScreen(eng::GameObject* parent, WeaponShopManager& manager);

// --- the sword shop list (WeaponShopScreen.cpp) ---
/// Pixels from one shop row's centre to the next.
inline constexpr float kShopRowStep = 106;
struct WeaponShopScreen {
    eng::GameObject* screen = nullptr;  ///< WeaponShopScreen
    eng::GameObject* strip = nullptr;   ///< weaponShopTran: the rows' parent, scrolled
    WeaponShopScroll* scroll = nullptr;
    eng::GameObject* close = nullptr;
};
/// The shop list: the row template and its panel for the manager, which makes one row per sword
/// when it starts, and the scrolling strip.
WeaponShopScreen BuildWeaponShopScreen(eng::GameObject* parent, WeaponShopManager& manager);

}  // namespace rb
