#pragma once
// EnemyManager: the stage manager of the game scene, reached through `instance`.
//
// So far it only receives the wave requests: SponEnemy records each call and places nothing.
// The spawner (pools, wave sizes, monster kinds, placement ahead of the girl) and the stage flow
// (quota, boss, clear) are not built yet; until they are, a run has no monsters.
#include <vector>

#include "engine/Engine.h"

namespace rb {

class EnemyManager : public eng::Component {
public:
    /// The live stage manager; null when there is none.
    static EnemyManager* instance;

    /// One wave request as it was asked for.
    struct SponRequest {
        float x = 0;         ///< world x of the girl's figure
        float y = 0;         ///< world y (the spawner does not use it)
        int count = 0;       ///< the caller's size term: 1, or 9 during a dash
        bool boss = false;   ///< a boss wave
        double time = 0;     ///< game time of the request, seconds
    };

    // --- state ---
    std::vector<SponRequest> sponRequests;  ///< every request of this stage, oldest first

    // --- lifecycle ---
    void Awake() override;      ///< becomes instance, or destroys its object when one lives
    void OnDestroy() override;  ///< clears instance when it is this one

    // --- operations ---
    /// A wave at x (the girl's); records the request and, for now, places nothing.
    void SponEnemy(float x, float y, int count, bool boss);

private:
    bool duplicate_ = false;
};

}  // namespace rb
