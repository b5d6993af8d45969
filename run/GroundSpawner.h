#pragma once
// GroundSpawner: the ground of a run. It lays ground tiles in a row ahead of the girl and gives
// back those she has left behind, and scatters one-way platforms above the ground the same way.
// Tiles and platforms come from pools (ObjectPooler), so a long run reuses a small set of them.
//
// Placement: a tile template's origin is the middle of its top edge, set on the ground surface;
// a platform template's origin is its middle, `platformTop` below its walking surface.
#include <vector>

#include "engine/Engine.h"

namespace rb {

class ObjectPooler;

class GroundSpawner : public eng::Component {
public:
    /// The scene's values for the settings below (world units).
    struct Def {
        float surfaceY = 3;
        float tileWidth = 16;
        float ahead = 80;
        float behind = 24;
        float platformLength = 12;
        float firstPlatform = 45;
        float platformGapMin = 14;
        float platformGapMax = 40;
        float platformYMin = 11;
        float platformYMax = 13;
        float platformTop = 0.7f;
    };

    GroundSpawner() = default;
    explicit GroundSpawner(const Def& def);

    // --- settings (scene data) ---
    eng::Ref<eng::GameObject> runner;    ///< the girl: the window of ground follows her x
    eng::Ref<ObjectPooler> groundTiles;  ///< pool of ground tiles
    eng::Ref<ObjectPooler> platforms;    ///< pool of platforms (null: no platforms)
    float surfaceY = 3;                  ///< height of the ground's top, world units
    float tileWidth = 16;                ///< width of one tile, world units
    float ahead = 80;           ///< ground and platforms exist this far ahead of her, world units
    float behind = 24;          ///< pieces that end further behind her are given back, world units
    float platformLength = 12;  ///< width of one platform, world units
    float firstPlatform = 45;   ///< distance from her start to the first platform, world units
    float platformGapMin = 14;  ///< gap between one platform's end and the next one's start
    float platformGapMax = 40;
    float platformYMin = 11;  ///< heights of the platforms' walking surfaces, world units
    float platformYMax = 13;
    float platformTop = 0.7f;  ///< a platform's walking surface above its origin, world units
    /// One solid box under the whole row (origin at its top left), put under the first tile laid
    /// whenever the row moves on; null: each tile has its own box.
    eng::Ref<eng::GameObject> groundBody;

    // --- state ---
    std::vector<eng::Ref<eng::GameObject>> liveTiles;      ///< tiles laid, left to right
    std::vector<eng::Ref<eng::GameObject>> livePlatforms;  ///< platforms placed, left to right
    float nextTileX = 0;                                   ///< left edge of the next tile to lay
    float nextPlatformX = 0;  ///< left edge of the next platform to place

    // --- lifecycle ---
    void Start() override;       ///< lays the first window of ground before the first step
    void LateUpdate() override;  ///< keeps the window around her after the frame's movement

    // --- operations ---
    /// Lays what is missing ahead of `x` and gives back what lies behind it.
    void Refresh(float x);

private:
    float RunnerX() const;
    void PlaceGroundBody();
};

}  // namespace rb
