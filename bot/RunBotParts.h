#pragma once
// Small helpers the run bot's files share: what a player can see and press.
#include <string>

#include "collection/DragAndDrop.h"
#include "collection/WeaponShopManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace rb::botparts {

/// On screen: active in the hierarchy and not being destroyed.
inline bool Shown(const eng::GameObject* obj) {
    return obj && obj->activeInHierarchy() && !obj->isPendingDestroy();
}

/// What FindObjectOfType<T> finds, kept in `seen` while it stays on an active object, so that a
/// look every frame does not walk every component of the scene.
template <class T>
T* FindKept(eng::Ref<T>& seen) {
    if (T* t = seen.Get(); t && Shown(&t->gameObject())) return t;
    T* t = eng::FindObjectOfType<T>();
    seen = t ? t->template ref<T>() : eng::Ref<T>();
    return t;
}

/// The button of `obj` when a click would reach it: shown, enabled and interactable.
inline eng::Button* PressableButton(eng::GameObject* obj) {
    if (!Shown(obj)) return nullptr;
    eng::Button* b = obj->GetComponent<eng::Button>();
    return b && b->enabled() && b->interactable ? b : nullptr;
}

/// The first descendant of `root` called `name`.
inline eng::GameObject* Descendant(eng::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (eng::Transform* t : root->transform().children()) {
        if (t->gameObject().name == name) return &t->gameObject();
        if (eng::GameObject* g = Descendant(&t->gameObject(), name)) return g;
    }
    return nullptr;
}

/// The rectangle of a UI element on its canvas; false when `obj` is none.
inline bool RectOf(eng::GameObject* obj, eng::Rect& r) {
    auto* rect = obj ? obj->GetComponent<eng::RectTransform>() : nullptr;
    if (!rect) return false;
    r = rect->CanvasRect();
    return true;
}

/// A storage slot a finger can use: unlocked and on screen.
inline bool Usable(const DragAndDrop* s) {
    return s && !s->addSlot && Shown(&s->gameObject());
}

/// An unlocked empty slot, where a summoned or bought sword would go.
inline bool FreeSlot(const WeaponShopManager& shop) {
    for (const DragAndDrop* s : shop.itemSlots)
        if (Usable(s) && !s->holdsSword()) return true;
    return false;
}

}  // namespace rb::botparts
