/*
 * Keeps the registered canvases and masks and turns them into draw items and pointer hits. Both go
 * through one recursive walk that lays out active children from their parent's space, narrows the
 * clip at masks and visits a parent before its children, so the object drawn last is the one the
 * pointer meets first. Canvases are filtered and sorted on demand: drawing takes them forwards,
 * the ray cast backwards. Const methods also write to the member scratch lists, so calls on the
 * same world must not overlap.
 */
#include "engine/ui/UIWorld.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILayout.h"

namespace eng {

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Where the masks above an object let it show, output units.
struct Clip {
    // Tells "no mask above" from a clip that has shrunk to nothing.
    bool on = false;
    Rect rect;
};

using MaskList = std::vector<const RectMask*>;

bool HasMask(const GameObject& obj, const MaskList& masks) {
    for (const RectMask* m : masks)
        if (&m->gameObject() == &obj) return true;
    return false;
}

// Visits every active object of a canvas tree in draw order with its laid-out space and the clip
// of the masks (of `masks`) on it and above it.
template <class F>
void Walk(const GameObject& obj, const UISpace& space, Clip clip, const MaskList& masks,
          F&& visit) {
    // The clip is a copy, so a mask narrows its own object and subtree but leaves its siblings
    // alone.
    if (!masks.empty() && HasMask(obj, masks)) {
        const Rect own = ToOutput(space, space.rect);
        // Nested masks can only shrink the clip, never widen it again.
        clip.rect = clip.on ? Intersect(clip.rect, own) : own;
        clip.on = true;
    }
    visit(obj, space, clip);
    for (const Transform* child : obj.transform().children()) {
        const GameObject& c = child->gameObject();
        // Testing the object's own flag is enough, since an inactive parent already ends the walk
        // for all below it.
        if (!c.activeSelf() || c.isPendingDestroy()) continue;
        Walk(c, ChildSpace(space, c), clip, masks, visit);
    }
}

// Every enabled Button of the active part of a tree, with the graphic it tints.
template <class F>
void ForEachButton(const GameObject& obj, F&& visit) {
    for (auto& c : obj.components())
        if (auto* b = dynamic_cast<const Button*>(c.get()); b && b->enabled()) visit(*b);
    for (const Transform* child : obj.transform().children()) {
        const GameObject& g = child->gameObject();
        if (g.activeSelf() && !g.isPendingDestroy()) ForEachButton(g, visit);
    }
}

// The creation index settles equal sorting orders. std::sort does not keep the order of equal
// elements, so without it such canvases could change places.
bool CanvasBefore(const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->creationIndex() < b->creationIndex();
}

// The layer comes first: a canvas on a lower layer stays behind one on a higher layer whatever
// their sorting orders.
bool WorldCanvasBefore(const Canvas* a, const Canvas* b) {
    if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
    return CanvasBefore(a, b);
}

// Topmost pointer target of one canvas under a point in its output units.
GameObject* RaycastCanvas(const Canvas& canvas, Vector2 p, const MaskList& masks) {
    GameObject* hit = nullptr;
    Walk(canvas.gameObject(), CanvasRootSpace(canvas), {}, masks,
         [&](const GameObject& obj, const UISpace& space, const Clip& clip) {
             // Children are still walked, but they inherit this clip or a smaller one, so the
             // point stays outside for them too.
             if (clip.on && !clip.rect.Contains(p)) return;
             bool target = false;
             for (auto& c : obj.components()) {
                 if (!c->enabled()) continue;
                 if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget)
                     target = true;
                 // An enabled button is a target by itself, even when no graphic on its object
                 // takes the pointer.
                 if (dynamic_cast<const Button*>(c.get())) target = true;
             }
             // Overwrites an earlier hit, as later objects are drawn on top. The test uses the
             // whole laid-out rectangle, so a half-filled image is still hit on its empty half.
             if (target && ToOutput(space, space.rect).Contains(p))
                 hit = const_cast<GameObject*>(&obj);
         });
    return hit;
}

}  // namespace

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet get size zero: spans 0 to 10 and 20 to 30 give a start of 20 and
    // an end of 10, which is clamped to width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Rect UIDrawItem::VisibleRect() const {
    return clipped ? Intersect(rect, clip) : rect;
}

UIWorld::UIWorld() {
    // Room for the canvases of a scene, so that enabling one and listing them allocate nothing.
    constexpr size_t kCanvasRoom = 64;
    canvases_.reserve(kCanvasRoom);
    screenScratch_.reserve(kCanvasRoom);
    rayScratch_.reserve(kCanvasRoom);
}

UIWorld& UIWorld::Get() {
    Engine& e = Engine::Current();
    // The lookup comes first so that the usual call creates nothing.
    if (UIWorld* w = e.FindModule<UIWorld>()) return *w;
    RenderWorld::Get();  // makes the render and UI modules together
    return e.Module<UIWorld>();
}

std::vector<Canvas*> UIWorld::ScreenCanvases() const {
    std::vector<Canvas*> out;
    ScreenCanvasesInto(out);
    return out;
}

std::vector<Canvas*> UIWorld::WorldCanvases() const {
    std::vector<Canvas*> out;
    WorldCanvasesInto(out);
    return out;
}

void UIWorld::ScreenCanvasesInto(std::vector<Canvas*>& out) const {
    // Clearing keeps the vector's capacity, which is what lets the scratch lists be refilled
    // without allocating.
    out.clear();
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->renderMode == CanvasRenderMode::ScreenSpace &&
            c->isRootCanvas())
            out.push_back(c);
    std::sort(out.begin(), out.end(), CanvasBefore);
}

void UIWorld::WorldCanvasesInto(std::vector<Canvas*>& out) const {
    out.clear();
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->renderMode == CanvasRenderMode::WorldSpace &&
            c->isRootCanvas())
            out.push_back(c);
    std::sort(out.begin(), out.end(), WorldCanvasBefore);
}

std::vector<UIDrawItem> UIWorld::DrawList(const Canvas& canvas) const {
    std::vector<UIDrawItem> out;
    AppendDrawList(canvas, out);
    return out;
}

void UIWorld::AppendDrawList(const Canvas& canvas, std::vector<UIDrawItem>& out) const {
    if (!canvas.isActiveAndEnabled()) return;

    // Button tints first: a button may tint a graphic on another object.
    tints_.clear();
    // A button further down the tree may tint a graphic visited before it, so the tints are
    // complete before the walk makes its first item.
    ForEachButton(canvas.gameObject(), [&](const Button& b) {
        if (const Graphic* g = b.targetGraphic())
            tints_.push_back({g, b.CurrentTint(), b.CurrentGlow()});
    });
    auto tinted = [&](const Graphic& g) {
        Color c = g.color;
        // Buttons sharing a graphic multiply their tints: factors of 0.5 and 0.8 leave 0.4 of the
        // colour.
        for (const Tint& t : tints_)
            if (t.graphic == &g) c = Multiply(c, t.tint);
        return c;
    };
    auto glowOf = [&](const Graphic& g) {
        float glow = 0;
        for (const Tint& t : tints_)
            if (t.graphic == &g) glow = std::max(glow, t.glow);
        return glow;
    };

    Walk(canvas.gameObject(), CanvasRootSpace(canvas), {}, masks_,
         [&](const GameObject& obj, const UISpace& space, const Clip& clip) {
             if (clip.on && (clip.rect.w <= 0 || clip.rect.h <= 0)) return;  // masked out whole
             const Rect rect = ToOutput(space, space.rect);
             // A mirrored element has a negative scale, but the size handed to the renderer must
             // stay positive.
             const float scale = std::abs(space.scale.y);
             for (auto& c : obj.components()) {
                 if (!c->enabled()) continue;
                 if (auto* img = dynamic_cast<const UIImage*>(c.get())) {
                     UIDrawItem item;
                     item.kind = UIDrawItem::Kind::Image;
                     item.canvas = &canvas;
                     item.image = img;
                     // The fill and aspect cuts come before the clip, so the visible rectangle
                     // below is what remains of the part really drawn.
                     item.rect = img->DrawnRect(rect);
                     item.spriteFraction = img->SpriteFraction();
                     item.color = tinted(*img);
                     item.glow = glowOf(*img);
                     item.scale = scale;
                     item.angle = obj.transform().rotation();
                     item.clipped = clip.on;
                     item.clip = clip.rect;
                     const Rect shown = item.VisibleRect();
                     // Drops what would show nothing: a transparent image, one filled to 0 or one
                     // wholly outside its masks.
                     if (item.color.a > 0 && shown.w > 0 && shown.h > 0) out.push_back(item);
                 } else if (auto* txt = dynamic_cast<const Text*>(c.get())) {
                     UIDrawItem item;
                     item.kind = UIDrawItem::Kind::Text;
                     item.canvas = &canvas;
                     item.text = txt;
                     item.rect = rect;
                     item.color = tinted(*txt);
                     item.scale = scale;
                     item.clipped = clip.on;
                     item.clip = clip.rect;
                     // Only transparent or empty texts are dropped. The rectangle is not tested,
                     // so a label on an element of zero size still gets its item.
                     if (item.color.a > 0 && !txt->text.empty()) out.push_back(item);
                 }
             }
         });
}

std::vector<UIDrawItem> UIWorld::ScreenDrawList() const {
    std::vector<UIDrawItem> out;
    AppendScreenDrawList(out);
    return out;
}

void UIWorld::AppendScreenDrawList(std::vector<UIDrawItem>& out) const {
    ScreenCanvasesInto(screenScratch_);
    // Appending in sorted order puts the items of a higher canvas later in the list, and so on
    // top.
    for (Canvas* c : screenScratch_) AppendDrawList(*c, out);
}

UIHit UIWorld::Raycast(Vector2 screenPoint) const {
    // The canvases are listed into kept room: a press or a hover test allocates nothing.
    std::vector<Canvas*>& screen = rayScratch_;
    ScreenCanvasesInto(screen);
    // Walks from the topmost canvas down and stops at the first hit, so a target on a higher
    // canvas blocks those below it.
    for (auto it = screen.rbegin(); it != screen.rend(); ++it)
        if (GameObject* hit = RaycastCanvas(**it, screenPoint, masks_)) return {hit, *it};
    // The same vector as `screen`, refilled: the screen canvases must be done with before this
    // point.
    std::vector<Canvas*>& world = rayScratch_;
    WorldCanvasesInto(world);
    // Screen canvases have all missed by now. Without a main camera the point cannot be placed in
    // the world, so world canvases are not hit.
    if (!world.empty())
        if (const Camera* cam = Camera::main()) {
            // The output units of a world canvas are world units, so the pointer is converted once
            // for all of them.
            const Vector2 wp = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}).xy();
            for (auto it = world.rbegin(); it != world.rend(); ++it)
                if (GameObject* hit = RaycastCanvas(**it, wp, masks_)) return {hit, *it};
        }
    return {};
}

void UIWorld::Add(Canvas* c) {
    // Adding a canvas twice would list it twice and draw it twice.
    if (std::find(canvases_.begin(), canvases_.end(), c) != canvases_.end()) return;
    canvases_.push_back(c);
    // The lists of canvases made each frame hold every canvas: they grow here, not in a frame.
    screenScratch_.reserve(canvases_.capacity());
    rayScratch_.reserve(canvases_.capacity());
}

void UIWorld::Remove(Canvas* c) {
    // The lists hold plain pointers that drawing and ray casts follow, so a canvas must be removed
    // before it is destroyed. Removing one that is not listed does nothing.
    std::erase(canvases_, c);
}

void UIWorld::AddMask(const RectMask* m) {
    // The order of masks does not matter, as the walk only asks whether an object carries one.
    if (std::find(masks_.begin(), masks_.end(), m) == masks_.end()) masks_.push_back(m);
}

void UIWorld::RemoveMask(const RectMask* m) {
    std::erase(masks_, m);
}
}  // namespace eng
