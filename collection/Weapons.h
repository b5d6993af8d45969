#pragma once
// Weapons: the sword sprite table of a scene, one sprite and one scene-data title per sword id.
// Its length is the number of swords, which bounds every id (the merge limit included). It also
// hands out the records of the sword database one id at a time (WeaponsInit).
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace rb {

class Weapons : public eng::Component {
public:
    // --- table (scene data) ---
    std::vector<eng::SpritePtr> weaponIcon;  ///< sprite per sword, index = id
    std::vector<std::string> weaponTitle;    ///< scene-data title per sword (screens show the
                                             ///< translated names instead)
    eng::SpritePtr emptyIcon;                ///< picture of an empty place
    /// Number of swords: the length of the sprite table.
    int swordCount() const { return static_cast<int>(weaponIcon.size()); }
    /// Sprite of sword `id`, null outside the table.
    eng::SpritePtr IconOf(int id) const;

    // --- the record last filled ---
    int count = 0;  ///< the id WeaponsInit expects next
    int ID = 0;
    std::string Title;
    int Level = 0;
    eng::SpritePtr Icon;
    int damageBase = 0;
    std::string Description;
    std::string SubDescript;

    /// Fills the record for `id` when it is the id expected next (then expects id + 1); any
    /// other id changes nothing.
    void WeaponsInit(int id);
};

}  // namespace rb
