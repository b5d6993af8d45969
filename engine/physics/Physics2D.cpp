#include "engine/physics/Physics2D.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
// Setters make the world; reads and queries do not (without a world nothing collides, and a
// query may come from another module's hook, which must not add modules while they are walked).
PhysicsWorld& World() {
    return Engine::Current().Module<PhysicsWorld>();
}
PhysicsWorld* Existing() {
    return Engine::Current().FindModule<PhysicsWorld>();
}
constexpr Vector2 kDefaultGravity{0.0f, -9.81f};
}  // namespace

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    World().IgnoreLayerCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* w = Existing();
    return w && w->GetIgnoreLayerCollision(a, b);
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    PhysicsWorld* w = Existing();
    return w ? w->LayerMask(layer) : kAllLayers;
}

Vector2 Physics2D::gravity() {
    PhysicsWorld* w = Existing();
    return w ? w->gravity() : kDefaultGravity;
}

void Physics2D::SetGravity(Vector2 g) {
    World().SetGravity(g);
}

Collider2D* Physics2D::OverlapPoint(Vector2 world, uint32_t layerMask) {
    PhysicsWorld* w = Existing();
    return w ? w->OverlapPoint(world, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 world, uint32_t layerMask) {
    PhysicsWorld* w = Existing();
    return w ? w->OverlapPointAll(world, layerMask) : std::vector<Collider2D*>{};
}

}  // namespace eng
