#pragma once
// Sketch: a recorded list of shapes in world units (y up) that becomes a sprite picture at any
// density. The girl's parts, the swords and the effects are drawn as sketches: the canvas size and
// the pivot follow from the shapes' bounds, and a sword's one description gives both its upright
// hand sprite and its turned inventory icon.
#include <functional>
#include <string>
#include <vector>

#include "art/Painter.h"
#include "art/Shape.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace art {

/// A picture to paint, by label (the painting runs later, perhaps on another thread).
struct ArtPiece {
    std::string label;
    std::function<struct Picture()> paint;
};

/// A painted picture ready for the atlas: pixels, pivot (0..1 from the lower-left corner) and its
/// scale in texture pixels per world unit.
struct Picture {
    eng::Image image;
    eng::Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 40;
    eng::SliceBorder border;  ///< set for a frame drawn nine-sliced at any size
};

/// A picture turned by `degrees` about its centre and scaled into a size x size square, so that
/// `span` picture units (0: the picture's own diagonal extent) fill the square. Used for icons:
/// resampling a painted picture is much cheaper than painting its shapes again.
Picture TurnPicture(const Picture& source, int size, float degrees, float span,
                    float pixelsPerUnit);

class Sketch {
public:
    // --- recording ---
    void Draw(const Shape& shape, const Style& style);
    void Glow(const Shape& shape, eng::Color color, float radius);
    /// Any other painting step (gradients, images); `extent` is the area it covers.
    void Custom(const Bounds& extent, std::function<void(Painter&)> paint);
    bool empty() const { return steps_.empty(); }

    // --- queries ---
    /// Bounds of everything recorded, world units (outlines not included).
    Bounds bounds() const { return bounds_; }
    /// Widest outline recorded, reference screen pixels.
    float maxLine() const { return maxLine_; }

    // --- output ---
    /// Replays every step into the painter with its current transform.
    void Replay(Painter& painter) const;
    /// Upright picture at `pixelsPerUnit`, with `pivot` (a world point) as the sprite's pivot.
    /// `extra` widens the bounds (world units) and `line` the outline margin (screen pixels), so
    /// that several pictures can share one canvas size and pivot.
    Picture Rasterize(float pixelsPerUnit, eng::Vector2 pivot, const Bounds& extra = {},
                      float line = 0) const;
    /// A size x size picture with the sketch turned by `degrees` and scaled to fit, centred.
    /// `span`: world units the square's width stands for (0: just fit this sketch), so that a
    /// set of icons can share one scale.
    Picture RasterizeFitted(int size, float degrees, float pixelsPerUnit, float span = 0) const;

private:
    struct Step {
        Shape shape;
        Style style;
        eng::Color glow{0, 0, 0, 0};
        float glowRadius = 0;
        std::function<void(Painter&)> custom;
    };
    std::vector<Step> steps_;
    Bounds bounds_;
    float maxLine_ = 0;
};

}  // namespace art
