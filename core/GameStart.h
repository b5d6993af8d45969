#pragma once
// GameStart: the start-up scene's timer. Whatever else start-up does, the lobby loads 3 s of game
// time after this component starts.
#include "engine/Engine.h"

namespace rb {

class GameStart : public eng::Component {
public:
    // --- lifecycle ---
    void Start() override;  ///< starts StartProtect

    // --- routines ---
    /// Waits 3 s of game time, then loads "Lobby".
    eng::Routine StartProtect();
};

}  // namespace rb
