#pragma once
// The game scene "Game": one run. The builder holds the run's scene values (speeds, jump, gauge,
// camera, ground layout) and wires the girl, the ground, the managers and the run's screen.
namespace rb {

/// Builds "Game" in the current engine (registered by RegisterScenes).
void BuildGameScene();

}  // namespace rb
