#pragma once
// Templates ("prefabs") of the run's ground, shared by the lobby's scenery and the game scene:
// a ground tile and a one-way platform, each with its art, solid box and landing surface.
#include "engine/Engine.h"

namespace rb {

/// Shape of the ground pieces. Heights in world units.
struct GroundPieceDef {
    int map = 0;          ///< which map's ground art
    float tileDepth = 8;  ///< a ground tile's solid box reaches this far below its top
    /// Each tile its own solid box; off where one box spans the whole row (MakeGroundBody).
    bool tileBoxes = true;
    float platformThickness = 1.2f;  ///< a platform's solid slab
    int platformPieces = 1;          ///< platform art pieces laid side by side in one platform
    float landingHalf =
        0.1f;  ///< a platform's landing surface reaches this far above and below its top
    float fallingGap = 1.2f;  ///< the "falling" edge starts this far past a platform's right end
    float fallingWidth = 1.0f;
    float fallingBelow = 1.5f;  ///< the edge reaches from this far below the top ...
    float fallingAbove = 0.3f;  ///< ... to this far above it
};

/// Width of one ground tile, world units (the art's tile width).
float GroundTileWidth();
/// One solid box under a row of `tiles` ground tiles, its origin at the row's top left corner:
/// the physics world then keeps one shape for the ground, not one per tile.
eng::GameObject* MakeGroundBody(int tiles, const GroundPieceDef& def);
/// Width of one platform made of `def.platformPieces` pieces, world units.
float PlatformWidth(const GroundPieceDef& def);

/// A ground tile tagged "Ground": origin on the middle of its top edge, a solid box below it.
eng::GameObject* MakeGroundTile(eng::Transform* parent, const GroundPieceDef& def);

/// Static ground tiles covering [fromX, toX] with their surface at `surfaceY` (scenery).
void LayGroundRow(float fromX, float toX, float surfaceY, const GroundPieceDef& def);

/// A one-way platform (JumpPass) tagged "jumpGround". Its origin is the middle of the slab, half
/// the thickness below the walking surface (so the girl standing on it is above it); children:
/// the landing surface and the "falling" edge past its right end.
eng::GameObject* MakePlatform(eng::Transform* parent, const GroundPieceDef& def);

}  // namespace rb
