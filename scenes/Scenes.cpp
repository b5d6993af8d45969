#include "scenes/Scenes.h"

#include "core/SceneNames.h"
#include "scenes/GameScene.h"
#include "scenes/LobbyScene.h"
#include "scenes/StartScene.h"

namespace rb {

void RegisterScenes(eng::Engine& engine) {
    // One start-up scene under two names: "Start" after a language change, "Awake" after a
    // snapshot import (the store is made anew by both).
    engine.RegisterScene(SceneNames::Start, BuildStartScene);
    engine.RegisterScene(SceneNames::Awake, BuildStartScene);
    engine.RegisterScene(SceneNames::Lobby, BuildLobbyScene);
    engine.RegisterScene(SceneNames::Game, BuildGameScene);
}

}  // namespace rb
