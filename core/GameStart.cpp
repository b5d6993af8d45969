/*
 * Start launches a coroutine that waits out the fixed delay and then asks SceneManager for the
 * lobby scene.
 */
#include "core/GameStart.h"

#include "core/SceneNames.h"

namespace rb {

using namespace eng;

namespace {
constexpr double kStartDelaySeconds = 3.0;
}  // namespace

void GameStart::Start() {
    StartRoutine(StartProtect());
}

Routine GameStart::StartProtect() {
    co_await WaitForSeconds(kStartDelaySeconds);
    SceneManager::LoadScene(SceneNames::Lobby);
}

}  // namespace rb
