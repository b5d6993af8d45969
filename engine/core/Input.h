#pragma once
// One pointer (mouse or first touch) and the keys, as the host fed them this frame. Screen
// coordinates are pixels of the 1280 x 720 reference screen, origin bottom-left, y up.
#include <bitset>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class Key : int { Space, Up, Down, Left, Right, Escape, Enter, F11, Other };

struct PointerEvent {
    enum class Type : uint8_t { Down, Move, Up } type;
    Vector2 position;
    bool fromKey = false;    ///< a key tap (Space/Up): counts as a press over no UI
    bool fromTouch = false;  ///< a finger: it hovers over nothing once lifted
};

class Input {
public:
    Input() {  // room for a frame's events, so that feeding them allocates nothing
        queued_.reserve(16);
        frameEvents_.reserve(16);
        queuedKeys_.reserve(16);
    }

    // --- queried by the game ---
    static bool GetMouseButtonDown(int button);  ///< the pointer went down this frame
    static bool GetMouseButtonUp(int button);    ///< the pointer went up this frame
    static bool GetMouseButton(int button);      ///< the pointer is held
    static Vector2 mousePosition();
    /// Wheel turned this frame, in notches: y > 0 away from the player (up), x > 0 to the right.
    static Vector2 mouseScrollDelta();
    static bool GetKeyDown(Key k);
    static bool GetKey(Key k);
    /// True when this frame's press came from a key tap rather than the pointer.
    static bool pressFromKey();

    // --- fed by the host ---
    void QueuePointer(PointerEvent e) { queued_.push_back(e); }
    void QueueKey(Key k, bool down) { queuedKeys_.push_back({k, down}); }
    /// Wheel notches (see mouseScrollDelta); several in a frame add up.
    void QueueWheel(Vector2 notches) { queuedWheel_ = queuedWheel_ + notches; }
    /// Turns the queued events into this frame's state (start of the frame).
    void BeginFrame();
    const std::vector<PointerEvent>& frameEvents() const { return frameEvents_; }
    /// What is queued for the next frame (a replay records it, or replaces it with its own).
    std::vector<PointerEvent>& queuedPointers() { return queued_; }
    std::vector<std::pair<Key, bool>>& queuedKeys() { return queuedKeys_; }
    Vector2& queuedWheel() { return queuedWheel_; }

    bool down_ = false, up_ = false, held_ = false, fromKey_ = false;
    Vector2 position_;
    Vector2 scrollDelta_;
    /// Keys by their number: a fixed set, so a key press makes no allocation.
    using KeySet = std::bitset<static_cast<size_t>(Key::Other) + 1>;
    KeySet keysDown_, keysHeld_;

private:
    std::vector<PointerEvent> queued_, frameEvents_;
    std::vector<std::pair<Key, bool>> queuedKeys_;
    Vector2 queuedWheel_;
};

}  // namespace eng
