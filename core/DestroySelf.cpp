/*
 * Each path ends in SetActive(false), not in destruction, so a pooled copy stays in memory and
 * counts as free for ObjectPooler's next request.
 */
#include "core/DestroySelf.h"

namespace rb {

using namespace eng;

void DestroySelf::DestroyThisObj() {
    gameObject().SetActive(false);
}

void DestroySelf::TargetDestroyObj() {
    if (GameObject* target = targetObj.Get()) target->SetActive(false);
}

void DestroySelf::DestroyWaitSec(float waitSec) {
    StartRoutine(DeactivateAfter(waitSec));
}

Routine DestroySelf::DeactivateAfter(float waitSec) {
    co_await WaitForSeconds(waitSec);
    gameObject().SetActive(false);
}

}  // namespace rb
