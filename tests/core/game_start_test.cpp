#include <gtest/gtest.h>

#include "core/GameStart.h"
#include "engine/Engine.h"

namespace rb {
namespace {

constexpr double kFrame = 1.0 / 60;

TEST(GameStart, LoadsTheLobbyAfterThreeSecondsOfGameTime) {
    eng::Engine engine;
    engine.RegisterScene("Start", [] { eng::CreateGameObject("boot")->AddComponent<GameStart>(); });
    engine.RegisterScene("Lobby", [] { eng::CreateGameObject("lobbyMarker"); });
    engine.LoadSceneNow("Start");

    // A paused start-up stands still: the wait is on game time.
    engine.time().timeScale = 0;
    for (int i = 0; i < 300; ++i) engine.Frame(kFrame);
    EXPECT_EQ(engine.activeSceneName(), "Start");
    engine.time().timeScale = 1;

    for (int i = 0; i < 177; ++i) engine.Frame(kFrame);  // 2.95 s of game time
    EXPECT_EQ(engine.activeSceneName(), "Start");
    for (int i = 0; i < 6; ++i) engine.Frame(kFrame);  // 3.05 s
    EXPECT_EQ(engine.activeSceneName(), "Lobby");
    EXPECT_NE(engine.Find("lobbyMarker"), nullptr);
    EXPECT_EQ(engine.Find("boot"), nullptr);
}

}  // namespace
}  // namespace rb
