#pragma once
// Cuts a nine-sliced sprite into the pieces a renderer draws: the corners at their own size (times
// the output scale), the edges stretched along their length, the middle both ways. Piece edges fall
// on whole output pixels so neighbouring pieces never leave a seam or overlap.
#include <array>

#include "engine/render/Sprite.h"

namespace eng {

struct NineSlicePiece {
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;  ///< texture pixels, y from the top
    float x = 0, y = 0, w = 0, h = 0;            ///< output pixels, y down
};

struct NineSliceCut {
    std::array<NineSlicePiece, 9> pieces;
    int count = 0;  ///< pieces of zero size are left out
};

/// `sprite` drawn into the output rectangle (x, y, w, h), with `scaleX` / `scaleY` output pixels
/// per sprite pixel at the corners. Corners that do not fit side by side shrink, alike both ways.
NineSliceCut CutNineSlice(const Sprite& sprite, float x, float y, float w, float h, float scaleX,
                          float scaleY);

}  // namespace eng
