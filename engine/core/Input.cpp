/*
 * Turns the pointer, key and wheel events queued since the last frame into this frame's state,
 * which the static queries read from the current engine's Input. BeginFrame clears the one-frame
 * flags, then replays the queues in order; held state carries over between frames.
 */
#include "engine/core/Input.h"

#include "engine/Engine.h"

namespace eng {

namespace {
Input& I() {
    return Engine::Current().input();
}
// A key's number in the sets; the size for a value outside the enum (a replay's, say).
size_t Slot(Key k) {
    // A negative value wraps to a huge size_t, so one comparison rejects both ends.
    const auto n = static_cast<size_t>(k);
    return n < Input::KeySet{}.size() ? n : Input::KeySet{}.size();
}
bool Has(const Input::KeySet& keys, Key k) {
    const size_t n = Slot(k);
    return n < keys.size() && keys.test(n);
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && I().down_;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && I().up_;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && I().held_;
}
Vector2 Input::mousePosition() {
    return I().position_;
}
Vector2 Input::mouseScrollDelta() {
    return I().scrollDelta_;
}
bool Input::GetKeyDown(Key k) {
    return Has(I().keysDown_, k);
}
bool Input::GetKey(Key k) {
    return Has(I().keysHeld_, k);
}
bool Input::pressFromKey() {
    return I().fromKey_;
}

void Input::BeginFrame() {
    down_ = up_ = false;
    fromKey_ = false;
    keysDown_.reset();
    scrollDelta_ = queuedWheel_;
    queuedWheel_ = {};
    // Swapping before clearing lets the two buffers trade places and keep their capacity.
    frameEvents_.swap(queued_);
    queued_.clear();
    for (const PointerEvent& e : frameEvents_) {
        if (!e.fromKey) position_ = e.position;
        switch (e.type) {
            case PointerEvent::Type::Down:
                down_ = true;
                // A key tap sets down_ but neither starts nor ends a pointer hold.
                if (!e.fromKey) held_ = true;
                fromKey_ = e.fromKey;
                break;
            case PointerEvent::Type::Up:
                up_ = true;
                if (!e.fromKey) held_ = false;
                break;
            case PointerEvent::Type::Move:
                break;
        }
    }
    for (auto [k, isDown] : queuedKeys_) {
        const size_t key = Slot(k);
        if (key >= keysHeld_.size()) continue;  // not a key of the enum
        if (isDown) {
            // A repeated down on a held key is no new press; down then up within one frame leaves
            // keysDown_ set and keysHeld_ clear.
            if (!keysHeld_.test(key)) keysDown_.set(key);
            keysHeld_.set(key);
        } else {
            keysHeld_.reset(key);
        }
    }
    queuedKeys_.clear();
}

}  // namespace eng
