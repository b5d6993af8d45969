/*
 * Gives each new group its creation index, the last sorting tie-break.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/RenderWorld.h"

namespace eng {

SortingGroup::SortingGroup() : creationIndex_(RenderWorld::NextCreationIndex()) {}

}  // namespace eng
