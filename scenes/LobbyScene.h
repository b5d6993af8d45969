#pragma once
// The lobby "Lobby". Until the lobby's own screens exist it shows the title over the ground with
// one button that starts a run: it saves nothing new and loads "Game", as the stage button will.
// The ground's platforms are scenery here and switch themselves off.
namespace rb {

/// Builds "Lobby" in the current engine.
void BuildLobbyScene();

}  // namespace rb
