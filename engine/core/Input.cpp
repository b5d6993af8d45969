#include "engine/core/Input.h"

#include "engine/Engine.h"

namespace eng {

namespace {
Input& I() {
    return Engine::Current().input();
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
    return I().keysDown_.count(k) != 0;
}
bool Input::GetKey(Key k) {
    return I().keysHeld_.count(k) != 0;
}
bool Input::pressFromKey() {
    return I().fromKey_;
}

void Input::BeginFrame() {
    down_ = up_ = false;
    fromKey_ = false;
    keysDown_.clear();
    scrollDelta_ = queuedWheel_;
    queuedWheel_ = {};
    frameEvents_.swap(queued_);
    queued_.clear();
    for (const PointerEvent& e : frameEvents_) {
        if (!e.fromKey) position_ = e.position;
        switch (e.type) {
            case PointerEvent::Type::Down:
                down_ = true;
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
        if (isDown) {
            if (!keysHeld_.count(k)) keysDown_.insert(k);
            keysHeld_.insert(k);
        } else {
            keysHeld_.erase(k);
        }
    }
    queuedKeys_.clear();
}

}  // namespace eng
