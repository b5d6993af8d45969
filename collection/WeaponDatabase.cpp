/*
 * Builds the list of sword records by having the Weapons table load one sword at a time and
 * copying its fields out. Start and WeaponShopManager both ask for the build, and whichever comes
 * first does the work.
 */
#include "collection/WeaponDatabase.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "collection/Weapons.h"

namespace rb {

Weapon::Weapon(int id, std::string title, int level, eng::SpritePtr icon, int damageBase,
               std::string description, std::string subDescript)
    : ID(id),
      Title(std::move(title)),
      Level(level),
      Icon(std::move(icon)),
      DamageBase(damageBase),
      Description(std::move(description)),
      SubDescript(std::move(subDescript)) {}

void WeaponDatabase::Start() {
    ConstructItemDatabase();
}

void WeaponDatabase::ConstructItemDatabase() {
    // A failed table lookup leaves the list empty, so a later call can try again.
    if (!database.empty()) return;
    if (!weaponList) weaponList = GetComponent<Weapons>();
    if (!weaponList) {
        spdlog::error("COLLECTION: no sword table beside the sword database");
        return;
    }
    const int n = weaponList->swordCount();
    database.reserve(static_cast<size_t>(n));
    for (int id = 0; id < n; ++id) {
        // The table holds one current sword, so its fields must be copied before the next id is
        // loaded.
        weaponList->WeaponsInit(id);
        const Weapons& w = *weaponList;
        database.emplace_back(w.ID, w.Title, w.Level, w.Icon, w.damageBase, w.Description,
                              w.SubDescript);
    }
}

std::optional<Weapon> WeaponDatabase::FetchSkillByID(int id) const {
    for (const Weapon& w : database)
        if (w.ID == id) return w;
    return std::nullopt;
}

}  // namespace rb
