#pragma once
// GameObject: a named, tagged, layered node with a Transform and components. Objects live in the
// engine's world; Destroy takes effect at the end of the frame.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class Engine;

class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // --- identity ---
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  ///< 0..31, see the physics collision matrix
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Ref<GameObject> ref() { return Ref<GameObject>(this, alive_); }
    bool isPersistent() const;  ///< survives scene loads (its root was marked)
    bool isPendingDestroy() const { return pendingDestroy_; }
    bool CompareTag(const std::string& t) const { return tag == t; }

    // --- activity ---
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor; kept up to date by SetActive and SetParent, so a read is
    /// one load (every component's activity is asked several times a frame).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating calls Awake (first time) and OnEnable; deactivating calls OnDisable and ends the
    /// routines of every component below, and disables bodies and colliders.
    void SetActive(bool active);

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        c->hooks_ = Component::HooksOf<T>();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Depth-first over this object and its descendants (inactive ones only when asked).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Engine& engine() const { return engine_; }

private:
    friend class Transform;
    friend class Engine;
    friend class Component;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c);
    void DetachFromRoots();
    void AttachToRoots();
    int RootIndex() const;
    void SetRootIndex(int index);
    void HierarchyActiveMayHaveChanged(bool wasActive);
    void RefreshActiveInHierarchy();  // recomputes the cached flag here and below
    void PropagateActivation(bool nowActive);

    Engine& engine_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    AliveToken alive_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // activeSelf_ of this object and all its ancestors
    bool pendingDestroy_ = false;
    bool dying_ = false;  // its destroy hooks ran; unlinked and freed at the end of the destroy
    bool persistent_ = false;  // meaningful on roots
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

// --- handles that may be empty ---
/// Shows or hides the object `obj` holds; nothing when it holds none.
inline void SetShown(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* o = obj.Get()) o->SetActive(shown);
}
/// The object `obj` holds is switched on itself (activeSelf); false when it holds none.
inline bool IsShown(const Ref<GameObject>& obj) {
    const GameObject* o = obj.Get();
    return o && o->activeSelf();
}

}  // namespace eng
