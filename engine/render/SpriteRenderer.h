#pragma once
// SpriteRenderer: draws one sprite at its object's transform. The drawn size is the sprite's own
// size in world units unless overridden (bars that stretch set `SetSize`); the object's scale and
// rotation apply on top. Renderers register with RenderWorld while active and enabled, which hands
// them to the renderer in draw order (see RenderWorld.h).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

/// A sprite's quad in world space, corners counter-clockwise from the sprite's lower-left.
/// Flips swap the texture coordinates, not the corners.
struct SpriteQuad {
    Vector2 corners[4];  ///< lower-left, lower-right, upper-right, upper-left (world units)
};

class SpriteRenderer : public Component {
public:
    struct Def {
        SpritePtr sprite;
        Color color = Color::White();
        int sortingLayer = 0;
        int sortingOrder = 0;
    };

    SpriteRenderer();
    explicit SpriteRenderer(const Def& def);

    // --- appearance ---
    SpritePtr sprite;              ///< may be null: nothing is drawn
    Color color = Color::White();  ///< multiplies the sprite's pixels
    bool flipX = false;            ///< mirror the picture left-right (about the pivot)
    bool flipY = false;            ///< mirror the picture up-down (about the pivot)

    // --- drawn size ---
    /// Drawn size before the transform's scale, world units: the override, else the sprite's size,
    /// else (0, 0) without a sprite.
    Vector2 size() const;
    void SetSize(Vector2 worldUnits);  ///< stretches the sprite to this size (bars)
    void ResetSize();                  ///< back to the sprite's own size
    bool hasSizeOverride() const { return sizeOverride_.has_value(); }

    // --- sorting (see RenderWorld for the whole order) ---
    int sortingLayer = 0;  ///< layer value; higher layers draw on top
    int sortingOrder = 0;  ///< order within the layer; higher draws on top
    /// Sets the layer by a name registered with RenderWorld::RegisterSortingLayer ("Default" = 0).
    void SetSortingLayerName(const std::string& name);
    std::string sortingLayerName() const;

    // --- for the renderer ---
    /// World-space quad: pivot at the transform's position, then size, scale and rotation.
    SpriteQuad WorldQuad() const;
    /// Axis-aligned bounds of the quad, world units.
    Rect WorldBounds() const;
    /// The texture rectangle is sprite->x/y/w/h; flipX/flipY mirror it within the quad.
    uint64_t creationIndex() const { return creationIndex_; }  ///< last tie-break of the order

    // --- lifecycle ---
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Vector2> sizeOverride_;
    uint64_t creationIndex_ = 0;
};

}  // namespace eng
