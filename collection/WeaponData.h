#pragma once
// WeaponData: one row of the sword shop's list (the quest list reuses it for its rows): the
// sword's picture, number, name, attack, price and purchase level, the lock over a sword the shop
// does not sell yet, and the buy button.
#include "engine/Engine.h"

namespace eng {
class UIImage;
class Text;
class Button;
}  // namespace eng

namespace rb {

class WeaponData : public eng::Component {
public:
    // --- the row (scene data: the row template's parts) ---
    int id = 0;     ///< sword id (a quest row: the quest number)
    int level = 0;  ///< not used by the game
    eng::UIImage* icon = nullptr;
    eng::Text* weaponATK = nullptr;
    eng::Text* weaponATKText = nullptr;
    eng::Text* weaponBuyGold = nullptr;   ///< the price
    eng::Text* levelText = nullptr;       ///< the purchase level
    eng::Button* thisButton = nullptr;    ///< the buy button
    eng::Text* weaponNameText = nullptr;  ///< "3. Stone Sword"
    eng::Text* numText = nullptr;         ///< the grade, id + 1
    eng::GameObject* lockImg = nullptr;   ///< shown while the shop does not sell the sword

    // --- operations ---
    /// The buy button: asks the lobby's sword manager to sell sword `id`.
    void BuyWeapon();
};

}  // namespace rb
