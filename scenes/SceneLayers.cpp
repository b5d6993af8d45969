/*
 * Sets the layer matrix pair by pair; the landing and feet layers get an explicit false for each
 * other, which restores that pair if it was ignored.
 */
#include "scenes/SceneLayers.h"

#include "engine/physics/Physics2D.h"

namespace rb::Layers {

void ConfigureCollisionMatrix() {
    using eng::Physics2D;
    for (int layer = 0; layer < Physics2D::kLayerCount; ++layer) {
        Physics2D::IgnoreLayerCollision(kLanding, layer, layer != kPlayerFeet);
        Physics2D::IgnoreLayerCollision(kPlayerFeet, layer, layer != kLanding);
    }
    Physics2D::IgnoreLayerCollision(kCoin, kPlayer, true);
    Physics2D::IgnoreLayerCollision(kCoin, kCoin, true);
}

}  // namespace rb::Layers
