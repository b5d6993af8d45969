#pragma once
// ObjectPooler: a pool of copies of one template. A copy is free while it is inactive in the
// hierarchy; the taker places and activates it, and the copy gives itself back by deactivating
// (timed removal, an animation event, a removal trigger). The pool only grows: a request that
// finds no free copy makes a new one, and copies are never given back to memory.
#include <cstdint>
#include <vector>

#include "engine/Engine.h"

namespace rb {

class ObjectPooler : public eng::Component {
public:
    // --- settings (scene data) ---
    eng::Prefab pooledObject;  ///< the template copies are made from
    int pooledAmount = 0;      ///< copies made when the pool starts

    // --- state ---
    /// Every copy made so far, in creation order; never shrinks (a copy destroyed by someone
    /// else stays as a dead handle and is skipped).
    std::vector<eng::Ref<eng::GameObject>> pooledObjects;

    // --- lifecycle ---
    void Start() override;  ///< makes pooledAmount inactive copies

    // --- operations ---
    /// The earliest free copy, still inactive; a new inactive copy when every one is in use.
    eng::GameObject* GetPooledObject();
    /// Makes inactive copies until the pool holds `count` (for a pool whose need is known only
    /// once the scene has chosen what it shows).
    void FillTo(int count);

    /// Copies made by every pool since the program began: a watch that sees it unchanged knows
    /// that no pool grew.
    static uint64_t copiesMade() { return copiesMade_; }

private:
    static inline uint64_t copiesMade_ = 0;

    eng::GameObject* MakeCopy();
};

}  // namespace rb
