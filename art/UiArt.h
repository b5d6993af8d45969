#pragma once
// UiArt: interface pieces (category "ui"), drawn at their size on the 1280 x 720 reference
// screen (pixelsPerUnit 20, so as world sprites they are 1/20 of their pixel size in units).
#include <vector>

#include "art/Sketch.h"

namespace art {

std::vector<ArtPiece> UiPieces();

}  // namespace art
