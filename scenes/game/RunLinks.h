#pragma once
// The run's links upwards: what the girl and her hub ask of the stage (waves, flying swords,
// monsters struck, the thunder, the power choice), wired to the stage of the scene.
namespace rb {
class InputMgr;
class PlayerController;
}  // namespace rb

namespace rb::game {

/// Wires `input` and `girl` to the game scene's stage, flying swords and monsters. Each link asks
/// the stage that lives when it is called, and gives the neutral answer when there is none.
void WireRunLinks(InputMgr& input, PlayerController& girl);

}  // namespace rb::game
