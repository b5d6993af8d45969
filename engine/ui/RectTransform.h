#pragma once
// RectTransform: the rectangle of a UI element, laid out in its parent's rectangle.
//
// Layout (all in canvas units: reference pixels on a screen-space canvas):
// - The anchors pick a region of the parent's rectangle (0..1 of its width and height). With
//   anchorMin == anchorMax the region is a point; otherwise it stretches with the parent.
// - The element's size is the region's size plus `sizeDelta` (so a point anchor's size is just
//   `sizeDelta`).
// - The element's pivot sits at the point of the region given by `pivot`, moved by the Transform's
//   local position (x, y): that local position is the anchored position.
// - The Transform's local scale scales the element and everything below it about its pivot.
//   Rotation is not applied: UI rectangles stay axis-aligned.
// An object under a canvas without a RectTransform lays out as a zero-size point anchored at its
// parent's centre, so plain grouping objects work.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class RectTransform : public Component {
public:
    struct Def {
        Vector2 size{100, 100};  ///< sizeDelta, canvas units
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
    };

    RectTransform() = default;
    explicit RectTransform(const Def& def);

    // --- layout values ---
    Vector2 sizeDelta{100, 100};    ///< added to the anchor region's size, canvas units
    Vector2 anchorMin{0.5f, 0.5f};  ///< lower-left of the anchor region, 0..1 of the parent
    Vector2 anchorMax{0.5f, 0.5f};  ///< upper-right of the anchor region, 0..1 of the parent
    Vector2 pivot{0.5f, 0.5f};      ///< 0..1 within the element, from its lower-left corner

    /// The Transform's local (x, y): the pivot's offset from its anchor point, canvas units.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    /// Stretches over the whole parent (anchors 0..1, no size delta, no offset).
    void StretchToParent();

    // --- results ---
    /// Size in the element's own units (before its scale), canvas units.
    Vector2 size() const;
    /// The rectangle in the element's own space: the pivot at (0, 0).
    Rect rect() const;
    /// The rectangle on its canvas: reference pixels for a screen-space canvas, world units for a
    /// world-space one. An element outside any canvas reports its own rect().
    Rect CanvasRect() const;
};

}  // namespace eng
