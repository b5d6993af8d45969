/*
 * Computes where elements land by handing a space (origin, scale, rectangle) down the tree. The
 * root canvas gives the first space, each child's is derived from its parent's, and a rectangle
 * becomes output units only at the end. Rotation plays no part in the sums.
 */
#include "engine/ui/UILayout.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

UISpace CanvasRootSpace(const Canvas& canvas) {
    UISpace s;
    if (canvas.renderMode == CanvasRenderMode::ScreenSpace) {
        // With the origin at the centre and the rectangle starting at minus half the size, output
        // runs from 0 to the reference size.
        s.origin = {Canvas::referenceWidth / 2, Canvas::referenceHeight / 2};
        s.rect = {-Canvas::referenceWidth / 2, -Canvas::referenceHeight / 2, Canvas::referenceWidth,
                  Canvas::referenceHeight};
        return s;
    }
    const Transform& t = canvas.transform();
    s.origin = t.position().xy();
    const Vector3 ls = t.lossyScale();
    s.scale = {ls.x, ls.y};
    // On a root canvas rect() answers from sizeDelta and pivot alone, so it does not call back
    // into this function.
    if (const auto* rt = canvas.GetComponent<RectTransform>()) s.rect = rt->rect();
    return s;
}

UISpace ChildSpace(const UISpace& parent, const GameObject& child) {
    // Without a RectTransform: a zero-size point anchored at the parent's centre.
    RectTransform::Def d{.size = {0, 0}};
    if (const RectTransform* r = child.GetComponent<RectTransform>())
        d = {.size = r->sizeDelta,
             .anchorMin = r->anchorMin,
             .anchorMax = r->anchorMax,
             .pivot = r->pivot};
    const RectTransform::Def* rt = &d;
    const Rect& pr = parent.rect;
    const Vector2 regionMin{pr.x + rt->anchorMin.x * pr.w, pr.y + rt->anchorMin.y * pr.h};
    const Vector2 regionMax{pr.x + rt->anchorMax.x * pr.w, pr.y + rt->anchorMax.y * pr.h};
    // In a parent 200 wide, anchors 0 and 1 with a sizeDelta of -20 give a width of 180.
    const Vector2 size = (regionMax - regionMin) + rt->size;
    const Vector3& lp = child.transform().localPosition();
    const Vector2 pivotInParent{regionMin.x + (regionMax.x - regionMin.x) * rt->pivot.x + lp.x,
                                regionMin.y + (regionMax.y - regionMin.y) * rt->pivot.y + lp.y};
    const Vector3& ls = child.transform().localScale();
    UISpace s;
    // The offset is in the parent's units, so the parent's scale applies; the child's own scale
    // affects only what lies inside it.
    s.origin = {parent.origin.x + pivotInParent.x * parent.scale.x,
                parent.origin.y + pivotInParent.y * parent.scale.y};
    s.scale = {parent.scale.x * ls.x, parent.scale.y * ls.y};
    s.rect = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
    return s;
}

Rect ToOutput(const UISpace& space, Rect local) {
    float x0 = space.origin.x + local.x * space.scale.x;
    float x1 = space.origin.x + (local.x + local.w) * space.scale.x;
    float y0 = space.origin.y + local.y * space.scale.y;
    float y1 = space.origin.y + (local.y + local.h) * space.scale.y;
    // A negative scale mirrors the edges; swapping them keeps width and height from going
    // negative.
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

Canvas* RootCanvasOf(const GameObject& obj) {
    Canvas* found = nullptr;
    // The walk goes on past the first canvas found, so the outermost enabled one wins.
    for (const Transform* t = &obj.transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) found = c;
    return found;
}

}  // namespace eng
