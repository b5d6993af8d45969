#pragma once
// The game's scenes, registered under their names: "Start" and "Awake" (start-up), "Lobby" and
// "Game". The application calls RegisterScenes once, then loads "Start".
#include "engine/Engine.h"

namespace rb {

/// Registers the builders of every scene of the game with `engine`.
void RegisterScenes(eng::Engine& engine);

}  // namespace rb
