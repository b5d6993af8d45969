/*
 * Keeps a scroll offset in pixels, moved by a drag, by inertia after a release or by a glide to a
 * target, and writes it to the content's local position. Update, the setters and the start of a
 * drag first adopt a position that other code has set, so their own change builds on it. Apply
 * then clamps offset and target and writes the position; a scroll request only sets the target,
 * and the next Update starts moving.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
constexpr float kStopSpeed = 20;    // pixels per second under which a released drag stops
constexpr float kArrivedAt = 0.5f;  // pixels from its target where a glide ends
}  // namespace

ScrollRect::ScrollRect(const Def& def) : axis(def.axis), step(def.step), arrowKeys(def.arrowKeys) {}

bool ScrollRect::moving() const {
    return motion_ != Motion::None;
}

// A negative length counts as zero; without that, std::clamp would get an upper bound below its
// lower one.
float ScrollRect::Clamp(float pixels) const {
    return std::clamp(pixels, 0.0f, std::max(0.0f, length));
}

float ScrollRect::Along(Vector2 v) const {
    // Pushing a vertical list up shows what lies below; pushing a bar left shows its right end.
    return axis == ScrollAxis::Vertical ? v.y : -v.x;
}

void ScrollRect::Adopt() {
    GameObject* c = content.Get();
    if (!c) return;
    const Vector3& at = c->transform().localPosition();
    const float now = axis == ScrollAxis::Vertical ? at.y : at.x;
    // Apply remembers the very float it wrote, so an exact comparison tells an outside move from
    // its own.
    if (hasWritten_ && now == written_) return;
    // A horizontal content at x = -250 stands at offset 250.
    offset_ = target_ = Clamp(axis == ScrollAxis::Vertical ? now : -now);
    velocity_ = 0;
    // An outside move ends a glide or inertia, but a drag goes on from the new place.
    if (motion_ != Motion::Drag) motion_ = Motion::None;
}

void ScrollRect::Apply() {
    offset_ = Clamp(offset_);
    target_ = Clamp(target_);
    GameObject* c = content.Get();
    if (!c) return;
    Vector3 at = c->transform().localPosition();
    if (axis == ScrollAxis::Vertical) {
        at.y = offset_;
        written_ = at.y;
    } else {
        at.x = -offset_;
        written_ = at.x;
    }
    c->transform().SetLocalPosition(at);
    hasWritten_ = true;
}

void ScrollRect::SetOffset(float pixels) {
    Adopt();
    offset_ = target_ = Clamp(pixels);
    velocity_ = 0;
    if (motion_ != Motion::Drag) motion_ = Motion::None;
    Apply();
}

void ScrollRect::ScrollTo(float pixels) {
    Adopt();
    if (motion_ == Motion::Drag) return;  // the finger holds it
    target_ = Clamp(pixels);
    velocity_ = 0;
    motion_ = target_ == offset_ ? Motion::None : Motion::Glide;
}

void ScrollRect::ScrollBy(float pixels) {
    Adopt();
    // Counting from the target lets quick steps add up: two notches of 100 from offset 0 head for
    // 200, however far the first has got.
    ScrollTo((motion_ == Motion::Glide ? target_ : offset_) + pixels);
}

void ScrollRect::Update() {
    Adopt();
    const float dt = Time::unscaledDeltaTime();

    if (arrowKeys) {
        const Key back = axis == ScrollAxis::Vertical ? Key::Up : Key::Left;
        const Key on = axis == ScrollAxis::Vertical ? Key::Down : Key::Right;
        const float dir = (Input::GetKey(on) ? 1.f : 0.f) - (Input::GetKey(back) ? 1.f : 0.f);
        if (Input::GetKeyDown(on) || Input::GetKeyDown(back)) {
            // A press moves one step at once and restarts the wait, so a short tap never reaches
            // the repeat below.
            keyHeld_ = 0;
            ScrollBy(Input::GetKeyDown(on) ? step : -step);
        } else if (dir != 0) {
            keyHeld_ += dt;
            if (keyHeld_ > keyRepeatDelay && motion_ != Motion::Drag) {
                // The target runs ahead and the glide follows it: at 900 pixels per second a frame
                // of 1/60 s adds 15 pixels.
                target_ = Clamp(target_ + dir * keyRepeatSpeed * dt);
                motion_ = Motion::Glide;
            }
        } else {
            keyHeld_ = 0;
        }
    }

    switch (motion_) {
        case Motion::Drag:
            // The speed follows the finger; a finger held still brings it down.
            if (dt > 0) velocity_ += (dragMoved_ / dt - velocity_) * std::min(1.f, dt * 20);
            dragMoved_ = 0;
            break;
        case Motion::Inertia:
            offset_ += velocity_ * dt;
            // The power of dt makes the slowdown independent of the frame rate: at 0.1, a speed of
            // 1000 is 100 after a second, in however many frames.
            velocity_ *= std::pow(decelerationRate, dt);
            if (std::abs(velocity_) < kStopSpeed || offset_ <= 0 || offset_ >= length) {
                velocity_ = 0;
                motion_ = Motion::None;
            }
            target_ = offset_;
            break;
        case Motion::Glide: {
            // The share of the remaining way covered in this frame. Over glideTime the shares add
            // up to 1 - e^-3, about 95%; a glideTime of zero arrives at once.
            const float k = glideTime > 0 ? 1 - std::exp(-3 * dt / glideTime) : 1;
            offset_ += (target_ - offset_) * k;
            // An exponential approach never quite arrives, so the last half pixel is jumped.
            if (std::abs(target_ - offset_) < kArrivedAt) {
                offset_ = target_;
                motion_ = Motion::None;
            }
            break;
        }
        case Motion::None:
            break;
    }
    Apply();
}

void ScrollRect::OnDisable() {
    // A screen closed mid-glide opens where it was left, still.
    offset_ = target_ = Clamp(offset_);
    velocity_ = dragMoved_ = keyHeld_ = 0;
    motion_ = Motion::None;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    Adopt();
    motion_ = Motion::Drag;
    velocity_ = dragMoved_ = 0;
    OnDrag(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (motion_ != Motion::Drag) return;
    const float d = Along(e.delta);
    offset_ += d;
    // Summed, as several drag events may come between two updates; Update turns the sum into a
    // speed.
    dragMoved_ += d;
    target_ = offset_;
    Apply();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    if (motion_ != Motion::Drag) return;
    // At either end there is nowhere to glide, so the release just stops.
    const bool glides = std::abs(velocity_) >= kStopSpeed && offset_ > 0 && offset_ < length;
    motion_ = glides ? Motion::Inertia : Motion::None;
    if (!glides) velocity_ = 0;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    // The wheel turned away from the player shows what lies before (up, or left).
    const float notches = e.scrollDelta.y != 0 ? -e.scrollDelta.y : e.scrollDelta.x;
    ScrollBy(notches * step);
}

}  // namespace eng
