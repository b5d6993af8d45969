/*
 * Builds the pooled flying swords and hands them to their manager. BuildFlyingSwords runs at
 * setup: it lists the sword icons, gives the manager a pool on a separate holder object, and adds
 * a lead to the point the swords circle. The pool keeps MakeFlyingSword as its factory and calls
 * it for its copies. player.target must already be set by then, as ArmGirl does, or the lead is
 * left out.
 */
#include "scenes/game/FlyingSwordParts.h"

#include <algorithm>

#include "art/ArtBook.h"
#include "collection/Weapons.h"
#include "core/ObjectPooler.h"
#include "core/PhysicsLayers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/PlayerController.h"
#include "scenes/SortingLayers.h"
#include "scenes/game/SwordTargetLead.h"
#include "stage/Bullet.h"
#include "stage/BulletManager.h"

namespace rb::game {

using namespace eng;

namespace {
// The sword icons lie turned 45 degrees (blade up and right); turned back, the blade points
// along the flight.
constexpr float kIconTurn = -45;

// Scales the sprite so that its longer side equals size and its proportions stay: a 2 x 8 sprite
// at size 4 becomes 1 x 4. A null sprite still yields a renderer, left without a size, so callers
// can store the result either way.
SpriteRenderer* Picture(GameObject* root, const char* name, SpritePtr sprite, float size,
                        int order) {
    GameObject* obj = CreateGameObject(name, &root->transform());
    auto* r = obj->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingLayer = SortingLayers::kEffects;
    r->sortingOrder = order;
    if (r->sprite) {
        const Vector2 s = r->sprite->worldSize();
        const float longer = std::max(s.x, s.y);
        if (longer > 0) r->SetSize({s.x * size / longer, s.y * size / longer});
    }
    return r;
}
}  // namespace

GameObject* MakeFlyingSword(Transform* parent, const FlyingSwordValues& values) {
    const art::ArtBook& book = art::ArtBook::Get();
    GameObject* root = CreateGameObject("flyingSword", parent);
    root->layer = PhysicsLayers::kFlyingSword;
    root->AddComponent<Rigidbody2D>(Rigidbody2D::Def{.type = RigidbodyType2D::Kinematic});
    root->AddComponent<BoxCollider2D>(
        BoxCollider2D::Def{.size = values.hitSize, .isTrigger = true});

    auto* sword = root->AddComponent<Bullet>();
    sword->blurImg = Picture(root, "blur", book.Sprite("fx", "blur"), values.glowSize, 0);
    sword->shieldImg = Picture(root, "shield", book.Sprite("fx", "shield"), values.shieldSize, 1);
    sword->swordImg = Picture(root, "sword", book.SwordIcon(0), values.swordSize, 2);
    // Only the picture turns. The root keeps its own axes, so the hit box stays aligned with the
    // straightened blade.
    sword->swordImg->transform().SetLocalRotation(kIconTurn);
    sword->posA = values.posA;
    sword->posB = values.posB;
    sword->positonRan = values.positonRan;
    return root;
}

void BuildFlyingSwords(BulletManager& manager, PlayerController& player,
                       const FlyingSwordValues& values) {
    const art::ArtBook& book = art::ArtBook::Get();
    auto* weapons = manager.gameObject().AddComponent<Weapons>();
    // Pushed in id order, so an icon's index in the list is its sword id.
    for (int id = 0; id < book.swordCount(); ++id)
        weapons->weaponIcon.push_back(book.SwordIcon(id));
    manager.weapons = weapons;

    GameObject* holder = CreateGameObject("bulletObj");
    auto* pool = holder->AddComponent<ObjectPooler>();
    // The values are captured by copy because the pool keeps this factory after the function
    // returns and calls it again when it grows.
    pool->pooledObject = [values](Transform* p) { return MakeFlyingSword(p, values); };
    pool->pooledAmount = values.pool;
    manager.bulletObj = pool;

    if (GameObject* target = player.target.Get()) {
        auto* lead = target->AddComponent<SwordTargetLead>();
        lead->player = player.ref<PlayerController>();
        lead->leadSeconds = values.targetLead;
        lead->offset = values.targetOffset;
    }
}

}  // namespace rb::game
