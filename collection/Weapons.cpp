/*
 * Looks up sword icons within the table's bounds and fills one shared record, accepting ids only
 * in rising order from count.
 */
#include "collection/Weapons.h"

namespace rb {

eng::SpritePtr Weapons::IconOf(int id) const {
    if (id < 0 || id >= swordCount()) return nullptr;
    return weaponIcon[static_cast<size_t>(id)];
}

void Weapons::WeaponsInit(int id) {
    if (id != count) return;
    ID = id;
    count = id + 1;
    Title = id < static_cast<int>(weaponTitle.size()) ? weaponTitle[static_cast<size_t>(id)] : "";
    Level = 0;
    Icon = IconOf(id);
    damageBase = 10;
}

}  // namespace rb
