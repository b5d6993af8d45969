#pragma once
// GoldBounsControll: a bonus zone's group of resting coins. Whenever the group is taken from its
// pool (activated), every coin of it shows again, so a group used before comes back whole.
#include <vector>

#include "engine/Engine.h"

namespace rb {

class GoldBounsControll : public eng::Component {
public:
    // --- scene data ---
    std::vector<eng::Ref<eng::GameObject>> golds;  ///< the coins of the group

    // --- lifecycle ---
    void OnEnable() override;  ///< activates every coin of the group
};

}  // namespace rb
