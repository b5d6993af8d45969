#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIWorld.h"

namespace eng {

namespace {

bool Usable(GameObject* obj) {
    return obj && obj->activeInHierarchy() && !obj->isPendingDestroy();
}

// Whether `obj` has an active-and-enabled component implementing I.
template <class I>
bool HasHandler(GameObject& obj) {
    for (auto& c : obj.components())
        if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The active-and-enabled components of an object implementing I, listed before any is called (a
// handler may add or remove components). Held on the stack: an event allocates nothing unless an
// object has more handlers of one kind than the room here.
template <class I>
class Handlers {
public:
    explicit Handlers(GameObject& obj) {
        for (auto& c : obj.components())
            if (auto* h = dynamic_cast<I*>(c.get()); h && c->isActiveAndEnabled()) {
                if (count_ < kRoom)
                    room_[count_] = {c.get(), h};
                else
                    more_.push_back({c.get(), h});
                ++count_;
            }
    }
    size_t size() const { return count_; }
    std::pair<Component*, I*> operator[](size_t i) const {
        return i < kRoom ? room_[i] : more_[i - kRoom];
    }

private:
    static constexpr size_t kRoom = 8;
    std::array<std::pair<Component*, I*>, kRoom> room_{};
    std::vector<std::pair<Component*, I*>> more_;
    size_t count_ = 0;
};

// The nearest object from `obj` upward with a handler of I, or null.
template <class I>
GameObject* FindHandler(GameObject* obj) {
    for (Transform* t = obj ? &obj->transform() : nullptr; t; t = t->parent())
        if (HasHandler<I>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls every handler of I on `obj` (no bubbling); false when there was none.
template <class I, class F>
bool Execute(GameObject* obj, const char* hook, F&& call) {
    if (!Usable(obj)) return false;
    const Handlers<I> handlers(*obj);
    Engine& engine = Engine::Current();
    for (size_t i = 0; i < handlers.size(); ++i) {
        auto [component, handler] = handlers[i];
        if (!component->isActiveAndEnabled()) continue;  // an earlier handler switched it off
        I* h = handler;
        engine.Call(*component, hook, [&] { call(*h); });
    }
    return handlers.size() > 0;
}

// The nearest object upward with a handler of I, which then receives the event.
template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* obj, const char* hook, F&& call) {
    GameObject* target = FindHandler<I>(obj);
    if (target) Execute<I>(target, hook, std::forward<F>(call));
    return target;
}

GameObject* FindDragHandler(GameObject* obj) {
    for (Transform* t = obj ? &obj->transform() : nullptr; t; t = t->parent()) {
        GameObject& o = t->gameObject();
        if (HasHandler<IBeginDragHandler>(o) || HasHandler<IDragHandler>(o) ||
            HasHandler<IEndDragHandler>(o))
            return &o;
    }
    return nullptr;
}

// The chain from `obj` up to its root.
void Chain(GameObject* obj, std::vector<GameObject*>& out) {
    out.clear();
    for (Transform* t = obj ? &obj->transform() : nullptr; t; t = t->parent())
        out.push_back(&t->gameObject());
}

// Sorting of a world object's picture: its SpriteRenderer (own, else the first below it).
std::pair<int, int> DrawRank(GameObject& obj) {
    SpriteRenderer* r = obj.GetComponent<SpriteRenderer>();
    if (!r) r = obj.GetComponentInChildren<SpriteRenderer>();
    // Without an active renderer the object ranks as layer 0, order 0, which is still above one on
    // a negative layer.
    if (!r || !r->isActiveAndEnabled()) return {0, 0};
    return {r->sortingLayer, r->sortingOrder};
}

}  // namespace

EventSystem::EventSystem() {
    // Room for a frame's pointer events and for the hover chains of a deep UI.
    events_.reserve(32);
    oldChain_.reserve(32);
    newChain_.reserve(32);
}

EventSystem& EventSystem::Get() {
    Engine& e = Engine::Current();
    if (EventSystem* s = e.FindModule<EventSystem>()) return *s;
    RenderWorld::Get();  // makes the render and UI modules together
    return e.Module<EventSystem>();
}

bool EventSystem::IsPointerOverUI() {
    if (!Engine::HasCurrent()) return false;
    // A press that came from a key has no place on the screen, so it is over no UI.
    if (Input::pressFromKey()) return false;
    return UIWorld::Get().Raycast(Input::mousePosition()).object != nullptr;
}

GameObject* EventSystem::PickObject(Vector2 screenPoint, bool* overUI) const {
    if (overUI) *overUI = false;
    // UI hides the world: colliders are tested only when no element is under the point.
    if (GameObject* ui = UIWorld::Get().Raycast(screenPoint).object) {
        if (overUI) *overUI = true;
        return ui;
    }
    if (!worldEvents) return nullptr;
    const Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Vector2 world = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}).xy();
    // Of several colliders, the one drawn on top (sorting layer, then order); ties keep the
    // physics order, nearest the camera first.
    GameObject* best = nullptr;
    std::pair<int, int> bestRank{};
    for (Collider2D* c : Physics2D::OverlapPointAll(world)) {
        GameObject& obj = c->gameObject();
        if (!Usable(&obj)) continue;
        const auto rank = DrawRank(obj);
        // Pairs compare layer first, so (1, 0) beats (0, 50), and the strict comparison keeps the
        // earlier collider on ties. Testing `best` lets a first candidate of rank (-1, 0) win
        // although bestRank starts at (0, 0).
        if (!best || rank > bestRank) {
            best = &obj;
            bestRank = rank;
        }
    }
    return best;
}

void EventSystem::OnInput() {
    // A copy: a handler may feed the host's queue, which is another frame's business anyway.
    events_.assign(Engine::Current().input().frameEvents().begin(),
                   Engine::Current().input().frameEvents().end());
    for (const PointerEvent& e : events_) {
        if (e.fromKey) continue;  // a key tap is over no UI and presses nothing
        switch (e.type) {
            case PointerEvent::Type::Down:
                PointerDown(e.position);
                break;
            case PointerEvent::Type::Move:
                PointerMove(e.position);
                break;
            case PointerEvent::Type::Up:
                PointerUp(e.position);
                if (e.fromTouch) UpdateHover(nullptr);  // a lifted finger is over nothing
                break;
        }
    }
    const Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.x != 0 || wheel.y != 0) Scroll(wheel);
}

void EventSystem::Scroll(Vector2 notches) {
    GameObject* hit = TrackPointer(Input::mousePosition());
    data_.scrollDelta = notches;
    RefreshData();
    ExecuteHierarchy<IScrollHandler>(hit, "OnScroll",
                                     [&](IScrollHandler& h) { h.OnScroll(data_); });
    data_.scrollDelta = {};
}

void EventSystem::OnSceneUnloaded() {
    // The objects of the gesture are gone (or persistent ones keep no gesture across a load).
    data_ = {};
    // The gesture is dropped silently: no exit, up or end-drag call is sent. last_ stays, so the
    // next delta is still measured from the previous pointer position.
    enter_ = press_ = drag_ = nullptr;
    held_ = false;
}

void EventSystem::RefreshData() {
    // Called again between events, because a handler may have changed what the Refs yield.
    data_.pointerEnter = enter_.Get();
    data_.pointerPress = press_.Get();
    data_.pointerDrag = drag_.Get();
}

void EventSystem::UpdateHover(GameObject* hit) {
    GameObject* old = enter_.Get();
    if (old == hit) return;
    // Exit the old objects and enter the new ones below their common ancestor.
    // The kept lists are taken for the walk and given back after it (a handler that moves the
    // pointer again works on lists of its own).
    std::vector<GameObject*> oldChain = std::move(oldChain_), newChain = std::move(newChain_);
    Chain(old, oldChain);
    Chain(hit, newChain);
    GameObject* common = nullptr;
    for (GameObject* o : oldChain)
        if (std::find(newChain.begin(), newChain.end(), o) != newChain.end()) {
            common = o;
            break;
        }
    enter_ = hit ? hit->ref() : Ref<GameObject>();
    RefreshData();
    for (GameObject* o : oldChain) {
        if (o == common) break;
        Execute<IPointerExitHandler>(o, "OnPointerExit",
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    }
    for (GameObject* o : newChain) {
        if (o == common) break;
        Execute<IPointerEnterHandler>(o, "OnPointerEnter",
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
    }
    oldChain_ = std::move(oldChain);
    newChain_ = std::move(newChain);
}

GameObject* EventSystem::TrackPointer(Vector2 p) {
    bool overUI = false;
    GameObject* hit = PickObject(p, &overUI);
    // Must be computed before last_ is overwritten: from (100, 50) to (104, 53) the delta is (4,
    // 3).
    data_.delta = p - last_;
    data_.position = p;
    last_ = p;
    UpdateHover(hit);
    data_.overUI = overUI;
    return hit;
}

void EventSystem::PointerDown(Vector2 p) {
    GameObject* hit = TrackPointer(p);
    data_.pressPosition = p;
    data_.dragging = false;
    // Each press starts out as a possible click until a drag begins.
    data_.eligibleForClick = true;
    data_.rawPointerPress = hit;
    data_.clickTime = static_cast<float>(Engine::Current().time().realtime);
    press_ = drag_ = nullptr;
    held_ = true;

    GameObject* pressTarget = FindHandler<IPointerDownHandler>(hit);
    // An object that handles only clicks is remembered too, so the release can be matched with it;
    // the OnPointerDown call below then finds no handler on it.
    if (!pressTarget) pressTarget = FindHandler<IPointerClickHandler>(hit);
    press_ = pressTarget ? pressTarget->ref() : Ref<GameObject>();
    GameObject* dragTarget = FindDragHandler(hit);
    drag_ = dragTarget ? dragTarget->ref() : Ref<GameObject>();
    RefreshData();
    Execute<IPointerDownHandler>(pressTarget, "OnPointerDown",
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::PointerMove(Vector2 p) {
    TrackPointer(p);
    // Without a press, a move only updates the hover state.
    if (!held_) return;
    // Also the path when nothing under the press takes drags: the pointer may then wander and the
    // release can still click. A drag whose target became unusable ends here without OnEndDrag.
    if (!Usable(drag_.Get())) {
        drag_ = nullptr;
        data_.dragging = false;
        RefreshData();
        return;
    }
    // Measured straight from the press point, not along the path, and it must exceed the
    // threshold: were that 10, a move by (6, 8) has length exactly 10 and starts nothing.
    if (!data_.dragging && (p - data_.pressPosition).Length() > dragThreshold) {
        data_.dragging = true;
        data_.eligibleForClick = false;  // a drag is not a tap
        // When the drag belongs to another object, such as a list around a button, the pressed one
        // gets its OnPointerUp now and is forgotten, so the release does not send a second. If
        // both are the same object, it gets OnPointerUp at the release.
        if (press_.Get() != drag_.Get()) {
            RefreshData();
            Execute<IPointerUpHandler>(press_.Get(), "OnPointerUp",
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            press_ = nullptr;
        }
        RefreshData();
        Execute<IBeginDragHandler>(drag_.Get(), "OnBeginDrag",
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    }
    // Tested anew, so the move that begins a drag also delivers its first OnDrag, unless a handler
    // cleared the flag.
    if (data_.dragging) {
        RefreshData();
        Execute<IDragHandler>(drag_.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(data_); });
    }
}

void EventSystem::PointerUp(Vector2 p) {
    GameObject* hit = TrackPointer(p);
    RefreshData();

    GameObject* pressed = press_.Get();
    if (Usable(pressed)) {
        Execute<IPointerUpHandler>(pressed, "OnPointerUp",
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        // The search climbs from the release point, so letting go over a child of the pressed
        // object still clicks. If a child with only a down handler took the press, a clickable
        // parent differs from `pressed` and gets no click.
        if (data_.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == pressed) {
            RefreshData();
            Execute<IPointerClickHandler>(pressed, "OnPointerClick", [&](IPointerClickHandler& h) {
                h.OnPointerClick(data_);
            });
        }
    }
    if (data_.dragging) {
        RefreshData();
        // The drop goes to what lies under the pointer and comes before OnEndDrag, so the dragged
        // object can tell at its end what the drop did.
        ExecuteHierarchy<IDropHandler>(hit, "OnDrop", [&](IDropHandler& h) { h.OnDrop(data_); });
        RefreshData();
        Execute<IEndDragHandler>(drag_.Get(), "OnEndDrag",
                                 [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }
    // Cleared last, so the drop and end-drag handlers still see the gesture's data.
    held_ = false;
    press_ = drag_ = nullptr;
    data_.dragging = false;
    data_.eligibleForClick = false;
    RefreshData();
}

}  // namespace eng
