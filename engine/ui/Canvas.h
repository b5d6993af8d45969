#pragma once
// Canvas: the root of a tree of UI elements. A screen-space canvas covers the 1280 x 720 reference
// screen (the host letterboxes it into the window) and draws over the world, canvases in increasing
// sortingOrder. A world-space canvas (floating damage numbers) sits in the world at its transform:
// its elements are laid out in its own units, scaled by its transform, and it sorts among the
// sprites by its sorting layer and order. Elements draw in hierarchy order: a parent before its
// children, earlier siblings before later ones (later siblings on top).
// A Canvas below another canvas is part of the outer one's tree.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class CanvasRenderMode : uint8_t {
    ScreenSpace,  ///< over the whole reference screen, in reference pixels
    WorldSpace,   ///< in the world; one canvas unit = one world unit x the transform's scale
};

class Canvas : public Component {
public:
    struct Def {
        CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
        int sortingOrder = 0;
        int sortingLayer = 0;
    };

    Canvas();
    explicit Canvas(const Def& def);

    // --- settings ---
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    int sortingOrder = 0;  ///< screen space: canvases draw in increasing order; world: as sprites
    int sortingLayer = 0;  ///< world space only: the sorting layer value among sprites
    static constexpr float referenceWidth = 1280;  ///< pixels
    static constexpr float referenceHeight = 720;  ///< pixels
    bool isRootCanvas() const;                     ///< no Canvas above it
    uint64_t creationIndex() const { return creationIndex_; }

    // --- lifecycle ---
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t creationIndex_;
};

}  // namespace eng
