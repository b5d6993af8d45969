#pragma once
// GroundArt: per map a ground tile (the walking surface on its top edge, earth below down to
// the bottom of the view) and a one-way platform (walking surface on its top edge). Both tile
// seamlessly left to right; pivots at the top-left corner, so a tile placed at (x, 3) has its
// surface at height 3 from x to x + width. Labels "0".."6" and "0_platform".."6_platform".
#include <vector>

#include "art/Sketch.h"

namespace art {

inline constexpr float kGroundTileWidth = 16;   ///< world units
inline constexpr float kGroundTileDepth = 8;    ///< world units below the surface
inline constexpr float kPlatformWidth = 8;      ///< world units
inline constexpr float kPlatformHeight = 1.4f;  ///< world units

std::vector<ArtPiece> GroundPieces();

}  // namespace art
