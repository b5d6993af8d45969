#pragma once
// Pointer and drag handler interfaces. A component implements the ones it needs next to Component:
//   class Slot : public eng::Component, public eng::IBeginDragHandler, public eng::IDropHandler
//   {...};
// The EventSystem sends each event to the nearest object, from the one under the pointer up
// through its parents, that has an active-and-enabled component implementing that interface, and
// calls every such component of that object (see EventSystem.h for when each event is sent).
#include "engine/core/Math.h"

namespace eng {

class GameObject;

/// What a pointer event carries. Positions are reference-screen pixels (origin lower-left, y up).
struct PointerEventData {
    Vector2 position;                       ///< where the pointer is now
    Vector2 delta;                          ///< movement since the previous pointer event
    Vector2 pressPosition;                  ///< where the press began
    GameObject* pointerEnter = nullptr;     ///< the object under the pointer now (UI or world)
    GameObject* pointerPress = nullptr;     ///< the object that received the press (down/click)
    GameObject* rawPointerPress = nullptr;  ///< the object hit at the press, handler or not
    GameObject* pointerDrag = nullptr;      ///< the object that receives the drag events
    bool dragging = false;                  ///< a drag has begun
    bool eligibleForClick = false;          ///< release over pointerPress will click
    bool overUI = false;                    ///< pointerEnter is a UI element
    float clickTime = 0;                    ///< realtime of the press, seconds
    Vector2 scrollDelta;                    ///< OnScroll: wheel notches, y > 0 away (up)
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;  ///< the pointer came over the object
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;  ///< the pointer left the object
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;  ///< pressed over the object
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;  ///< released after a press on it
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;  ///< pressed and released on it
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;  ///< the held pointer moved far enough
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;  ///< each move while dragging
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;  ///< released (after the drop)
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;  ///< a drag was released over it
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;  ///< the wheel turned over the object
};

}  // namespace eng
