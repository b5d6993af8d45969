#pragma once
// Where UI elements land on their canvas: the layout rules of RectTransform.h as functions, shared
// by the draw list, the ray cast and RectTransform::CanvasRect.
#include "engine/core/Math.h"

namespace eng {

class Canvas;
class GameObject;

/// An element's own space placed on its canvas: canvas point = origin + local point x scale.
struct UISpace {
    Vector2 origin;       ///< the element's pivot on the canvas (output units)
    Vector2 scale{1, 1};  ///< element units -> output units
    Rect rect;            ///< the element's rectangle in its own space (pivot at 0, 0)
};

/// The space of a root canvas: screen space spans the reference screen (pivot at its centre);
/// world space sits at the canvas's world position, scaled by its transform, sized by its
/// RectTransform (zero without one).
UISpace CanvasRootSpace(const Canvas& canvas);
/// The space of `child` laid out inside its parent's space.
UISpace ChildSpace(const UISpace& parent, const GameObject& child);
/// A rectangle of the element's own space in output units (normalised for negative scales).
Rect ToOutput(const UISpace& space, Rect local);
/// The outermost active Canvas on `obj` or above it, or null.
Canvas* RootCanvasOf(const GameObject& obj);

}  // namespace eng
