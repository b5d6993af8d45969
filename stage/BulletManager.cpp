#include "stage/BulletManager.h"

#include "core/SceneSingleton.h"

namespace rb {

BulletManager* BulletManager::instance = nullptr;

void BulletManager::Awake() {
    duplicate_ = !ClaimInstance(instance, *this);
}

void BulletManager::OnDestroy() {
    ReleaseInstance(instance, *this);
}

void BulletManager::BulletStart(eng::Transform& unit, int slot, int bulletNum, const BigInt& damage,
                                const BigInt& criDem, int criPer, eng::GameObject* Enemy,
                                float speed, int addBullet) {
    if (duplicate_) return;
    if (static_cast<int32_t>(bulletList.size()) >= bulletListCount) return;
    launchRequests.push_back({slot, bulletNum, damage, criDem, criPer, addBullet});
}

}  // namespace rb
