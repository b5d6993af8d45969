#pragma once
// EventSystem: turns the one pointer's events of the frame into UI and world pointer events.
// It runs in the input phase (OnInput), before any Update, so handlers see this frame's press.
//
// For each pointer event of the frame (a press that came from a key is ignored: it is over no UI
// and touches nothing):
//   hit = the topmost UI target under the pointer (UIWorld::Raycast), else the world collider under
//         it (Physics2D::OverlapPoint at the main camera's world point; of several, the one whose
//         object's SpriteRenderer draws on top).
//   Move:  enter/exit as the hit changes; while held, a drag begins once the pointer is more than
//          `dragThreshold` pixels from the press (BeginDrag, then Drag), and each later move
//          sends Drag.
//   Down:  PointerDown to the nearest down handler from the hit upward (else the nearest click
//          handler becomes the pressed object); the nearest drag handler is remembered.
//   Up:    PointerUp to the pressed object; PointerClick when the release is over the object that
//          took the press and no drag began; when dragging, Drop to the nearest drop handler under
//          the pointer at release, then EndDrag to the dragged object.
//          A finger lifted leaves the object it was over (exit), as it no longer hovers.
//   Wheel: Scroll to the nearest scroll handler from the object under the pointer upward, once a
//          frame with the frame's notches.
// A drag cancels the click. A pressed or dragged object that dies or turns inactive is dropped
// from the gesture without further events.
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class GameObject;

class EventSystem : public EngineModule {
public:
    static EventSystem& Get();  ///< the module of the current engine (made on first use)
    EventSystem();

    // --- queries ---
    /// True when the pointer is over a UI pointer target now. False when this frame's press came
    /// from a key (Input::pressFromKey), which counts as a tap over no UI.
    static bool IsPointerOverUI();
    /// The object under the pointer at its last event (UI or world), or null.
    GameObject* hoveredObject() const { return enter_.Get(); }
    bool isDragging() const { return data_.dragging; }

    // --- settings ---
    float dragThreshold = 10;  ///< reference pixels the held pointer moves before a drag begins
    bool worldEvents = true;   ///< also hit world colliders (off: UI only)

    // --- the frame ---
    void OnInput() override;
    void OnSceneUnloaded() override;

    /// What is under a reference-screen point: the UI target, else the world collider's object.
    GameObject* PickObject(Vector2 screenPoint, bool* overUI = nullptr) const;

private:
    std::vector<PointerEvent> events_;  // this frame's, copied into room kept from frame to frame
    std::vector<GameObject*> oldChain_, newChain_;  // UpdateHover's, kept likewise
    /// The object under `p`; moves the pointer there (delta, hover, over-UI flag).
    GameObject* TrackPointer(Vector2 p);
    void PointerDown(Vector2 p);
    void PointerMove(Vector2 p);
    void PointerUp(Vector2 p);
    void Scroll(Vector2 notches);
    void UpdateHover(GameObject* hit);
    void RefreshData();

    PointerEventData data_;
    Ref<GameObject> enter_, press_, drag_;
    bool held_ = false;
    Vector2 last_;
};

}  // namespace eng
