#pragma once
// GoldBounsControll: a bonus zone's group of resting coins. Whenever the group is taken from its
// pool (activated), every coin of it shows again, so a group used before comes back whole. Once
// its last coin is collected the group goes back into its pool, so a long run reuses the groups
// instead of making new ones.
#include <vector>

#include "engine/Engine.h"

namespace rb {

class GoldBounsControll : public eng::Component {
public:
    // --- scene data ---
    std::vector<eng::Ref<eng::GameObject>> golds;  ///< the coins of the group

    // --- lifecycle ---
    void OnEnable() override;    ///< activates every coin of the group
    void LateUpdate() override;  ///< puts the group away when no coin of it is left
};

}  // namespace rb
