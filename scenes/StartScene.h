#pragma once
// The start-up scene, registered as "Start" and "Awake": it makes the save store (anew, so an
// imported snapshot is restored), shows the title card, and GameStart loads "Lobby" after 3 s.
namespace rb {

/// Builds the start-up scene in the current engine.
void BuildStartScene();

}  // namespace rb
