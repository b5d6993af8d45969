/*
 * Launches pooled swords for the girl and tracks those in the air. BulletStart first prunes
 * `bulletList`, then tests the cap, and only then takes a sword from the pool, so a refused launch
 * costs nothing. The list holds weak references, so its readers check that an object still exists
 * and is active. A manager that fails to claim `instance` launches nothing.
 */
#include "stage/BulletManager.h"

#include <algorithm>

#include "collection/Weapons.h"
#include "core/LoadinManager.h"
#include "core/ObjectPooler.h"
#include "core/SceneSingleton.h"
#include "engine/render/SpriteRenderer.h"
#include "stage/Bullet.h"
#include "stage/EnemyManager.h"

namespace rb {

using namespace eng;

BulletManager* BulletManager::instance = nullptr;

void BulletManager::Awake() {
    duplicate_ = !ClaimInstance(instance, *this);
}

void BulletManager::OnDestroy() {
    ReleaseInstance(instance, *this);
}

void BulletManager::BulletStart(Transform& unit, int slot, int bulletNum, const BigInt& damage,
                                const BigInt& criDem, int criPer, GameObject* Enemy, float,
                                int addBullet) {
    if (duplicate_ || !bulletObj) return;
    // Swords that vanished without telling (destroyed with their pool) leave the count.
    std::erase_if(bulletList, [](const Ref<GameObject>& r) {
        GameObject* o = r.Get();
        return !o || !o->activeSelf();
    });
    // With `bulletListCount` at its default of 0 this refuses every launch, so the cap must be set
    // first.
    if (static_cast<int32_t>(bulletList.size()) >= bulletListCount) return;

    GameObject* obj = bulletObj->GetPooledObject();
    if (!obj) return;
    auto* sword = obj->GetComponent<Bullet>();
    if (!sword) return;
    const Vector3 girl = unit.position();
    obj->transform().SetPosition(
        {girl.x + static_cast<float>(addBullet), girl.y + launchHeight, girl.z});
    obj->SetActive(true);

    // These fields must be filled before the sword's own BulletStart, which builds on the launch
    // damages. Durability example: artifact level 3 and 2 picks give 3 + 7 + 20 = 30 hits.
    sword->curTargetPos = Enemy ? Enemy->ref() : Ref<GameObject>();
    sword->countMax =
        Bullet::Durability(LoadinManager::instance ? LoadinManager::instance->f_Durability_Recv : 0,
                           EnemyManager::instance ? EnemyManager::instance->flyWeaponHp : 0);
    sword->atk = damage;
    sword->criAtk = criDem;
    sword->weaponSlot = slot;
    sword->criPer = criPer;
    if (weapons && sword->swordImg) sword->swordImg->sprite = weapons->IconOf(bulletNum);
    sword->BulletStart();
    bulletList.push_back(obj->ref());
}

void BulletManager::Remove(GameObject& sword) {
    std::erase_if(bulletList, [&](const Ref<GameObject>& r) { return r.Get() == &sword; });
}

std::vector<Bullet*> BulletManager::Flying() const {
    std::vector<Bullet*> out;
    ForEachFlying([&out](Bullet& b) { out.push_back(&b); });
    return out;
}

// Walks `bulletList` in place, so `each` must not launch or remove a sword; use the copy from
// Flying for that.
void BulletManager::ForEachFlying(const std::function<void(Bullet&)>& each) const {
    for (const Ref<GameObject>& r : bulletList)
        if (GameObject* o = r.Get(); o && o->activeSelf())
            if (auto* b = o->GetComponent<Bullet>()) each(*b);
}

}  // namespace rb
