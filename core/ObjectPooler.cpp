#include "core/ObjectPooler.h"

#include <algorithm>
#include <cassert>

#include "engine/render/Animator.h"

namespace rb {

using namespace eng;

void ObjectPooler::Start() {
    pooledObjects.reserve(pooledObjects.size() + static_cast<size_t>(std::max(pooledAmount, 0)));
    for (int i = 0; i < pooledAmount; ++i) MakeCopy();
}

GameObject* ObjectPooler::GetPooledObject() {
    // Linear scan in creation order, so the earliest free copy is reused first. A copy under an
    // inactive parent counts as free as well.
    for (const Ref<GameObject>& ref : pooledObjects) {
        GameObject* obj = ref.Get();
        if (obj && !obj->isPendingDestroy() && !obj->activeInHierarchy()) return obj;
    }
    return MakeCopy();
}

void ObjectPooler::FillTo(int count) {
    while (static_cast<int>(pooledObjects.size()) < count)
        if (!MakeCopy()) return;
}

GameObject* ObjectPooler::MakeCopy() {
    assert(pooledObject && "ObjectPooler needs a template");
    if (!pooledObject) return nullptr;
    GameObject* copy = Instantiate(pooledObject);
    if (!copy) return nullptr;
    // Its animations find their targets now: a first play mid-run would allocate.
    for (Animator* a : copy->GetComponentsInChildren<Animator>(true)) a->Prepare();
    copy->SetActive(false);
    pooledObjects.push_back(copy->ref());
    ++copiesMade_;
    return copy;
}

}  // namespace rb
