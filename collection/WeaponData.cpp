/*
 * Passes a row's id to the sword manager; without a manager the press does nothing.
 */
#include "collection/WeaponData.h"

#include "collection/WeaponShopManager.h"

namespace rb {

void WeaponData::BuyWeapon() {
    if (WeaponShopManager::instance) WeaponShopManager::instance->WeaponShopBuyButton(id);
}

}  // namespace rb
