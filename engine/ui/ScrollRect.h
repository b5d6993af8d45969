#pragma once
// ScrollRect: scrolls a content object inside its element (the window of a list) by dragging, by
// the wheel and, when asked, by the arrow keys. The scroll offset runs from 0 (the start: a
// vertical list's top, a horizontal bar's left end) to `length`; the content sits at offset 0 at
// its own place (position 0 along the axis) and moves by the offset: up for a vertical list, left
// for a horizontal one. A drag moves the content with the pointer and, released while moving,
// glides on and slows down; a wheel notch or a key press glides one `step` further. Put a
// RectMask on the same element to cut the content to the window.
//
// The content's position along the axis is the state: code that sets it (to show a row) is
// followed from the next frame on.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class GameObject;

enum class ScrollAxis : uint8_t { Vertical, Horizontal };

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    struct Def {
        ScrollAxis axis = ScrollAxis::Vertical;
        float step = 100;        ///< pixels a wheel notch or an arrow key press moves
        bool arrowKeys = false;  ///< Up/Down (vertical) or Left/Right (horizontal) scroll it
    };

    ScrollRect() = default;
    explicit ScrollRect(const Def& def);

    // --- settings ---
    Ref<GameObject> content;  ///< the object moved (the rows' parent)
    ScrollAxis axis = ScrollAxis::Vertical;
    float length = 0;  ///< how far the content travels, pixels (the list's length minus the window)
    float step = 100;  ///< pixels per wheel notch or key press
    bool arrowKeys = false;
    float glideTime = 0.1f;         ///< seconds a step's glide takes to get most of the way
    float decelerationRate = 0.1f;  ///< share of a released drag's speed left after a second
    float keyRepeatDelay = 0.35f;   ///< seconds a held key waits before it scrolls on
    float keyRepeatSpeed = 900;     ///< pixels per second of a held key

    // --- state ---
    float offset() const { return offset_; }  ///< pixels from the start
    bool moving() const;                      ///< gliding or held by a drag

    // --- operations ---
    void SetOffset(float pixels);  ///< jumps there (clamped) and stops any glide
    void ScrollTo(float pixels);   ///< glides there (clamped)
    void ScrollBy(float pixels);   ///< glides `pixels` further than where it was heading

    // --- lifecycle ---
    void Update() override;  ///< keys, the glide and the content's position
    void OnDisable() override;

    // --- gestures ---
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

private:
    enum class Motion : uint8_t { None, Drag, Inertia, Glide };
    /// Follows a position set from outside since the last write.
    void Adopt();
    /// Clamps and writes the content's position.
    void Apply();
    float Clamp(float pixels) const;
    float Along(Vector2 v) const;  ///< a pointer movement as a change of offset

    float offset_ = 0;
    float target_ = 0;    // where a glide heads
    float velocity_ = 0;  // pixels per second of a drag or its inertia
    float dragMoved_ = 0;
    float keyHeld_ = 0;  // seconds the arrow key has been held
    float written_ = 0;  // the content's axis position as last written
    bool hasWritten_ = false;
    Motion motion_ = Motion::None;
};

}  // namespace eng
