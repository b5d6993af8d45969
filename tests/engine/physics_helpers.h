#pragma once
// Small scene pieces shared by the physics tests: an engine stepped one fixed step per frame, boxes
// with or without bodies, and a component that records trigger enters.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace eng;

/// Records the tag of every collider that a trigger contact reported to this object.
struct TriggerLog : Component {
    std::vector<std::string> tags;
    void OnTriggerEnter2D(Collider2D& other) override { tags.push_back(other.tag()); }
    int Count(const std::string& tag) const {
        int n = 0;
        for (const auto& t : tags) n += t == tag;
        return n;
    }
};

struct BoxSpec {
    std::string name = "box";
    std::string tag = "Untagged";
    Vector2 position{};
    Vector2 size{1, 1};
    bool trigger = false;
    int layer = 0;
    bool withBody = false;
    Rigidbody2D::Def body{};
};

/// Makes an object with a box collider (and a body when asked) and a TriggerLog.
inline GameObject* MakeBox(const BoxSpec& s, Transform* parent = nullptr) {
    GameObject* obj = CreateGameObject(s.name, parent);
    obj->tag = s.tag;
    obj->layer = s.layer;
    obj->transform().SetPosition({s.position.x, s.position.y, 0});
    if (s.withBody) obj->AddComponent<Rigidbody2D>(s.body);
    obj->AddComponent<BoxCollider2D>(BoxCollider2D::Def{.size = s.size, .isTrigger = s.trigger});
    obj->AddComponent<TriggerLog>();
    return obj;
}

inline TriggerLog& Log(GameObject* obj) {
    return *obj->GetComponent<TriggerLog>();
}
inline Rigidbody2D& Body(GameObject* obj) {
    return *obj->GetComponent<Rigidbody2D>();
}
inline BoxCollider2D& Box(GameObject* obj) {
    return *obj->GetComponent<BoxCollider2D>();
}

inline Rigidbody2D::Def Kinematic(Vector2 velocity = {}) {
    return {.type = RigidbodyType2D::Kinematic, .velocity = velocity};
}

/// An engine that runs exactly one fixed step (0.02 s) per frame.
struct PhysicsFixture {
    Engine engine;
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(0.02);
    }
};

}  // namespace physics_test
