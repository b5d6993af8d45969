#pragma once
// GroundArt: per map a ground tile (the walking surface near its top edge, earth below down to
// the bottom of the view) and a one-way platform (a floating ledge). Grass blades and snow may
// rise a little above the surface line. Pivots sit at the left end of the surface line, so a tile
// placed at (x, 3) walks at height 3 from x to x + width; ground tiles repeat seamlessly left to
// right, platforms stand alone with rounded ends. Labels "0".."6" and "0_platform".."6_platform".
#include <vector>

#include "art/Sketch.h"

namespace art {

inline constexpr float kGroundTileWidth = 16;   ///< world units
inline constexpr float kGroundTileDepth = 8;    ///< world units below the surface
inline constexpr float kPlatformWidth = 8;      ///< world units
inline constexpr float kPlatformHeight = 1.4f;  ///< world units

std::vector<ArtPiece> GroundPieces();

}  // namespace art
