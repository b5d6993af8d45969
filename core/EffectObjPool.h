#pragma once
// EffectObjPool: the scene's holder of the shared effect pools, reached through `instance`.
#include "core/ObjectPooler.h"
#include "engine/Engine.h"

namespace rb {

class EffectObjPool : public eng::Component {
public:
    /// The live holder of this scene; null when there is none.
    static EffectObjPool* instance;

    // --- pools (scene data) ---
    ObjectPooler* eff005 = nullptr;        ///< hit spark, one of two picked at random per hit
    ObjectPooler* eff006 = nullptr;        ///< the other hit spark
    ObjectPooler* eff007 = nullptr;        ///< explosion when a monster or bomb reaches the girl
    ObjectPooler* eff008 = nullptr;        ///< flash when the girl takes an item
    ObjectPooler* effThunder = nullptr;    ///< lightning that turns a monster into gold
    ObjectPooler* effBossDeath = nullptr;  ///< the boss's death burst

    // --- lifecycle ---
    void Awake() override;      ///< becomes instance, or destroys its object when one lives
    void OnDestroy() override;  ///< clears instance when it is this one
};

}  // namespace rb
