#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILayout.h"

namespace eng {

RectTransform::RectTransform(const RectTransform::Def& def)
    : sizeDelta(def.size), anchorMin(def.anchorMin), anchorMax(def.anchorMax), pivot(def.pivot) {}

Vector2 RectTransform::anchoredPosition() const {
    return transform().localPosition().xy();
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Transform& t = transform();
    t.SetLocalPosition({p.x, p.y, t.localPosition().z});
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

Vector2 RectTransform::size() const {
    // The region depends on the parent's size, so lay out from the canvas down.
    const Rect r = rect();
    return {r.w, r.h};
}

namespace {
// The space of `t` laid out from the root canvas `canvas` down, walking up by recursion so that
// asking allocates nothing.
UISpace SpaceBelow(const Canvas& canvas, const Transform& t) {
    const Transform* parent = t.parent();
    const UISpace above = parent && &parent->gameObject() != &canvas.gameObject()
                              ? SpaceBelow(canvas, *parent)
                              : CanvasRootSpace(canvas);
    return ChildSpace(above, t.gameObject());
}

// The element's space laid out from its root canvas down; false outside any canvas or on the
// canvas itself.
bool SpaceOnCanvas(const GameObject& obj, UISpace& out) {
    Canvas* canvas = RootCanvasOf(obj);
    if (!canvas || &canvas->gameObject() == &obj) return false;
    out = SpaceBelow(*canvas, obj.transform());
    return true;
}
}  // namespace

Rect RectTransform::rect() const {
    UISpace space;
    if (SpaceOnCanvas(gameObject(), space)) return space.rect;
    // Size 100 x 40 with pivot (0.5, 0) gives {-50, 0, 100, 40}, which keeps the pivot at (0, 0).
    return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
}

Rect RectTransform::CanvasRect() const {
    UISpace space;
    if (SpaceOnCanvas(gameObject(), space)) return ToOutput(space, space.rect);
    if (Canvas* c = RootCanvasOf(gameObject()); c && &c->gameObject() == &gameObject()) {
        const UISpace root = CanvasRootSpace(*c);
        return ToOutput(root, root.rect);
    }
    return rect();
}

}  // namespace eng
