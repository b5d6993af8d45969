#pragma once
// The lobby "Lobby": the map's still view with the girl, and the lobby's screens under one
// canvas, handed to the UIManager, which opens the stage choice once the lobby has started.
// The ground's platforms are scenery here and switch themselves off.
namespace rb {

/// Builds "Lobby" in the current engine.
void BuildLobbyScene();

}  // namespace rb
