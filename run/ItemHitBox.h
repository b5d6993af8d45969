#pragma once
// ItemHitBox: the girl's item box, a trigger around her tagged "itemHitbox" (coins know her by
// it). A bomb ("enemyBoom") or an item monster ("Item") that it touches is struck with the sword
// in hand's attack, which sets off the bomb or gives the item.
#include "engine/Engine.h"

namespace rb {

class PlayerController;

class ItemHitBox : public eng::Component {
public:
    eng::Ref<PlayerController> player;  ///< the girl (set by the scene)

    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace rb
