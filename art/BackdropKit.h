#pragma once
// BackdropKit: the pieces the backdrops and ground tiles are built from: a tile canvas in world
// units, periodic ridges (seamless because their heights repeat every tile width), trees, clouds,
// rocks, stars and buildings, and the layer styles (far layers pale with thin soft outlines, near
// ones saturated with the house outline).
#include <vector>

#include "art/ArtRandom.h"
#include "art/Painter.h"
#include "art/Shape.h"
#include "art/Sketch.h"

namespace art {

/// A tile canvas: world units with y up, (0, 0) its lower-left corner, `width` x `height` units.
class TileCanvas {
public:
    TileCanvas(float width, float height, float pixelsPerUnit);

    float width() const { return width_; }
    float height() const { return height_; }
    Painter& painter() { return painter_; }

    /// Draws a shape; objects wrap around the left and right edges (the tile repeats).
    void Draw(const Shape& shape, const Style& style);
    /// Draws a shape that already spans the whole width (ridges): no wrapped copies.
    void DrawSpan(const Shape& shape, const Style& style);
    void Glow(const Shape& shape, eng::Color color, float radius);
    /// Vertical gradient over the whole tile: stops from 0 = top to 1 = bottom.
    void Gradient(const std::vector<std::pair<float, eng::Color>>& stops);
    /// The finished picture, pivot at the lower-left corner.
    Picture Finish() const;

private:
    float width_, height_, ppu_;
    Painter painter_;
};

/// One sine term of a ridge: `cycles` whole periods per tile width.
struct Wave {
    int cycles;
    float amplitude;
    float phase;
};

/// A ground line that repeats every `width` units: base + the waves (+ sharp peaks when `peaks`
/// folds the sines into ridges), closed down to y = -1. Spans a little beyond both edges.
Shape Ridge(float width, float base, const std::vector<Wave>& waves, bool peaks = false,
            int samples = 160);
/// Its height at x (the same function the polygon follows).
float RidgeHeight(float width, float base, const std::vector<Wave>& waves, bool peaks, float x);

// --- things that stand on a ground line at (x, y) ---
Shape RoundTree(eng::Vector2 foot, float height, ArtRandom& rng);  ///< canopy only
Shape Trunk(eng::Vector2 foot, float height, float width);
Shape Pine(eng::Vector2 foot, float height, float width);
Shape DeadTree(eng::Vector2 foot, float height, ArtRandom& rng);
Shape Palm(eng::Vector2 foot, float height, ArtRandom& rng);  ///< leaves only
Shape Cloud(eng::Vector2 centre, float width, ArtRandom& rng);
Shape Rock(eng::Vector2 foot, float width, float height, ArtRandom& rng);
Shape Tuft(eng::Vector2 foot, float height, int blades, ArtRandom& rng);
/// A block tower with a pointed or flat roof and battlements.
Shape Tower(eng::Vector2 foot, float width, float height, bool pointed);

// --- layer styles ---
Style FarStyle(eng::Color fill);   ///< thin soft outline, no bands
Style MidStyle(eng::Color fill);   ///< light outline, a shadow band
Style NearStyle(eng::Color fill);  ///< the house outline and bands

}  // namespace art
