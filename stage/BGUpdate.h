#pragma once
// BGUpdate: the parallax of the run's backdrop, every physics step. Layer 0 (the nearest) stays
// where it was laid; every further layer drifts forward `drift` world units per step more than
// the one before, so it seems farther away. Every layer stands at the girl's height times its
// share (BGController's bgHeight), so the sky goes up with her on a super jump. Every
// `layEvery`-th step it has the controller lay tiles ahead of her.
#include "engine/Engine.h"

namespace rb {

class BGController;

class BGUpdate : public eng::Component {
public:
    struct Def {
        float drift = 0.05f;  ///< world units per step, per layer index
        int layEvery = 21;    ///< steps between two lays of tiles
    };

    // --- settings (scene data) ---
    Def def;
    eng::Ref<BGController> bgcon;  ///< the controller; taken from its instance when unset

    // --- state ---
    float y = 0;         ///< the girl's height at this step, world units
    int slowUpdate = 0;  ///< steps since the last lay

    // --- lifecycle ---
    void Start() override;        ///< finds the controller
    void FixedUpdate() override;  ///< lays tiles every layEvery steps, then moves every tile
};

}  // namespace rb
