#pragma once
// ArtifactArt: the twenty artifact pictures of the artifact screen (category "ui", reference
// pixels at 20 per unit, pivots centred).
//   "artifact_0" .. "artifact_19"  96: by artifact number, each its own object in its own colours
//                                  (flame, crossed dark blades, embers, gloves, hammer, thorns,
//                                  dice, hourglass, anvil, earring, key, coin, ring, orb, a blue
//                                  soul fruit, a red life fruit, feather, spirit, necklace, card),
//                                  drawn to read apart at slot size with the house outline.
#include <vector>

#include "art/Sketch.h"

namespace art {

inline constexpr int kArtifactPictureCount = 20;
inline constexpr int kArtifactPictureSize = 96;  ///< reference pixels

std::vector<ArtPiece> ArtifactPieces();

}  // namespace art
