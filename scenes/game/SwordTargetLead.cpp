/*
 * Recomputes the point after the frame's updates from speed plus dash, and leaves it in place
 * without a girl.
 */
#include "scenes/game/SwordTargetLead.h"

#include "run/PlayerController.h"

namespace rb::game {

void SwordTargetLead::LateUpdate() {
    const PlayerController* girl = player.Get();
    if (!girl) return;
    const float run = girl->speed + static_cast<float>(girl->dash);
    transform().SetLocalPosition({offset.x + run * leadSeconds, offset.y, 0});
}

}  // namespace rb::game
