#pragma once
// WeaponDatabase: the lobby's list of sword records, one per id in order, built from the sprite
// table (Weapons) on the same object when it starts. WeaponShopManager builds its catalogue
// entries from these records, so it builds the list itself when it starts first.
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace rb {

class Weapons;

/// One sword's record.
struct Weapon {
    int ID = -1;  ///< -1: the empty record
    std::string Title;
    int Level = 0;
    eng::SpritePtr Icon;
    int DamageBase = 0;
    std::string Description;
    std::string SubDescript;

    Weapon() = default;
    Weapon(int id, std::string title, int level, eng::SpritePtr icon, int damageBase,
           std::string description, std::string subDescript);
};

class WeaponDatabase : public eng::Component {
public:
    // --- state ---
    std::vector<Weapon> database;   ///< records in id order
    Weapons* weaponList = nullptr;  ///< the sprite table on this object

    // --- lifecycle ---
    void Start() override;  ///< finds the table and builds the records (once)

    // --- operations ---
    /// Builds one record per sword of the table, in id order (does nothing when built).
    void ConstructItemDatabase();
    /// The first record of that id, or none.
    std::optional<Weapon> FetchSkillByID(int id) const;
};

}  // namespace rb
