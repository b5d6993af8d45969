/*
 * Keeps one live stage manager and records each wave request with its game time; a duplicate
 * manager ignores requests.
 */
#include "stage/EnemyManager.h"

#include "core/SceneSingleton.h"

namespace rb {

using namespace eng;

EnemyManager* EnemyManager::instance = nullptr;

void EnemyManager::Awake() {
    duplicate_ = !ClaimInstance(instance, *this);
}

void EnemyManager::OnDestroy() {
    ReleaseInstance(instance, *this);
}

void EnemyManager::SponEnemy(float x, float y, int count, bool boss) {
    if (duplicate_) return;
    sponRequests.push_back({x, y, count, boss, Time::time()});
}

}  // namespace rb
