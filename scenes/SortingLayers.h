#pragma once
// Sorting layers of the game's world sprites, back to front.
#include <string>

namespace rb::SortingLayers {

inline constexpr int kBackdrop = -20;   ///< the backdrop's layers
inline constexpr int kGround = 0;       ///< ground tiles and platforms ("Default")
inline constexpr int kShadow = 5;       ///< shadows on the ground
inline constexpr int kCharacters = 10;  ///< the girl and the monsters
inline constexpr int kEffects = 20;     ///< effects over everything in the world

/// Names the layers with the current engine's RenderWorld (for logs and tools).
void RegisterSortingLayers();

}  // namespace rb::SortingLayers
