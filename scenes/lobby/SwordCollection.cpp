/*
 * Assembles the sword manager and its data on one new object: the icon and title tables are filled
 * from the art book and the sword designs, then the database and the manager are pointed at them.
 * Buttons reach the manager through CallManager, whose actions do nothing once it is destroyed.
 */
#include "scenes/lobby/SwordCollection.h"

#include "art/ArtBook.h"
#include "art/SwordArt.h"
#include "collection/WeaponDatabase.h"
#include "collection/Weapons.h"
#include "scenes/lobby/CollectionScreens.h"

namespace rb {

using namespace eng;

SwordCollection BuildSwordCollection(const WeaponShopManager::Def& def) {
    GameObject* obj = CreateGameObject("WeaponShopManager");
    auto* weapons = obj->AddComponent<Weapons>();
    const art::ArtBook& book = art::ArtBook::Get();
    const auto& designs = art::SwordDesigns();
    for (int id = 0; id < book.swordCount(); ++id) {
        weapons->weaponIcon.push_back(book.SwordIcon(id));
        // An id without a design gets an empty title, so both tables stay equally long and share
        // the sword id as index.
        weapons->weaponTitle.push_back(id < static_cast<int>(designs.size())
                                           ? designs[static_cast<size_t>(id)].name
                                           : std::string());
    }
    weapons->emptyIcon = book.Sprite("ui", "slot");
    auto* database = obj->AddComponent<WeaponDatabase>();
    database->weaponList = weapons;
    auto* manager = obj->AddComponent<WeaponShopManager>();
    manager->def = def;
    manager->weapons = weapons;
    manager->weaponDatabase = database;
    return {obj, manager};
}

std::function<void()> CallManager(WeaponShopManager& m, void (WeaponShopManager::*op)()) {
    Ref<WeaponShopManager> self = m.ref<WeaponShopManager>();
    return [self, op] {
        if (WeaponShopManager* w = self.Get()) (w->*op)();
    };
}

}  // namespace rb
