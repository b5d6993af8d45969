#pragma once
// UIWorld: the registry of canvases, the UI draw lists for the renderer and the UI ray cast used
// by the EventSystem.
#include <cstdint>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas;
class GameObject;
class Graphic;
class RectMask;
class Text;
class UIImage;

/// One UI draw, in the canvas's space: reference pixels (screen space) or world units (world
/// space). Rectangles are axis-aligned, lower-left corner plus size.
struct UIDrawItem {
    enum class Kind : uint8_t { Image, Text };
    Kind kind = Kind::Image;
    const Canvas* canvas = nullptr;
    const UIImage* image = nullptr;   ///< Kind::Image
    const Text* text = nullptr;       ///< Kind::Text
    Rect rect;                        ///< the element's rectangle (a filled image: the part shown)
    Rect spriteFraction{0, 0, 1, 1};  ///< Kind::Image: the part of the sprite shown (0..1)
    Color color;                      ///< final colour (a button's tint applied)
    float scale = 1;                  ///< canvas units -> output units (font size x scale)
    float glow = 0;                   ///< Kind::Image: share of its colour added (hovered button)
    bool clipped = false;             ///< under a RectMask: drawn only inside `clip`
    Rect clip;                        ///< the masks' common rectangle, same units as `rect`
    float angle = 0;  ///< Kind::Image with a sprite: degrees counter-clockwise about its centre

    /// The part of `rect` that shows (all of it when not clipped; may be empty).
    Rect VisibleRect() const;
};

/// The common part of two rectangles (zero size when they do not meet).
Rect Intersect(const Rect& a, const Rect& b);

/// The result of a UI ray cast.
struct UIHit {
    GameObject* object = nullptr;  ///< the topmost target under the point
    const Canvas* canvas = nullptr;
};

class UIWorld : public EngineModule {
public:
    static UIWorld& Get();  ///< the module of the current engine
    UIWorld();

    // --- canvases ---
    /// Active-and-enabled root canvases in screen space, in draw order (sortingOrder, then age).
    std::vector<Canvas*> ScreenCanvases() const;
    /// Active-and-enabled root canvases in world space (RenderWorld sorts them among sprites).
    std::vector<Canvas*> WorldCanvases() const;
    /// The two lists into `out` (cleared first), for a frame that must not allocate.
    void ScreenCanvasesInto(std::vector<Canvas*>& out) const;
    void WorldCanvasesInto(std::vector<Canvas*>& out) const;

    // --- draw lists ---
    /// Every visible image and text of one canvas, back to front (hierarchy order).
    std::vector<UIDrawItem> DrawList(const Canvas& canvas) const;
    /// DrawList of every screen-space canvas in canvas order: what is drawn over the world.
    std::vector<UIDrawItem> ScreenDrawList() const;
    /// The two lists appended to `out`; with an `out` kept from frame to frame a steady frame
    /// allocates nothing.
    void AppendDrawList(const Canvas& canvas, std::vector<UIDrawItem>& out) const;
    void AppendScreenDrawList(std::vector<UIDrawItem>& out) const;

    // --- ray cast ---
    /// The topmost UI pointer target under a reference-screen point: screen-space canvases from
    /// the top one down, then world-space canvases (through the main camera). Targets are images
    /// and texts with raycastTarget set and Buttons; under a RectMask only inside its rectangle.
    UIHit Raycast(Vector2 screenPoint) const;

    // --- registration (Canvas's and RectMask's OnEnable/OnDisable) ---
    void Add(Canvas* c);
    void Remove(Canvas* c);
    void AddMask(const RectMask* m);
    void RemoveMask(const RectMask* m);

private:
    struct Tint {
        const Graphic* graphic;
        Color tint;
        float glow;
    };
    std::vector<Canvas*> canvases_;
    std::vector<const RectMask*> masks_;  // enabled masks, on active objects
    // Buffers of the draw lists, kept from frame to frame.
    mutable std::vector<Canvas*> screenScratch_;
    mutable std::vector<Canvas*> rayScratch_;  // Raycast's canvases
    mutable std::vector<Tint> tints_;
};

}  // namespace eng
