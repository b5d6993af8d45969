/*
 * Gives four of the sorting values a readable name in the current RenderWorld; kGround, the
 * "Default" layer, is not named here.
 */
#include "scenes/SortingLayers.h"

#include "engine/render/RenderWorld.h"

namespace rb::SortingLayers {

void RegisterSortingLayers() {
    eng::RenderWorld& world = eng::RenderWorld::Get();
    world.RegisterSortingLayer("Backdrop", kBackdrop);
    world.RegisterSortingLayer("Shadow", kShadow);
    world.RegisterSortingLayer("Characters", kCharacters);
    world.RegisterSortingLayer("Effects", kEffects);
}

}  // namespace rb::SortingLayers
