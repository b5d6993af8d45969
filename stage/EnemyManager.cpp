#include "stage/EnemyManager.h"

namespace rb {

using namespace eng;

EnemyManager* EnemyManager::instance = nullptr;

void EnemyManager::Awake() {
    if (instance && instance != this && !instance->gameObject().isPendingDestroy()) {
        duplicate_ = true;
        Destroy(&gameObject());
        return;
    }
    instance = this;
}

void EnemyManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void EnemyManager::SponEnemy(float x, float y, int count, bool boss) {
    if (duplicate_) return;
    sponRequests.push_back({x, y, count, boss, Time::time()});
}

}  // namespace rb
