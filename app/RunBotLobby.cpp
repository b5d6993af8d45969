// The run bot in the lobby: what a player presses between runs.
#include "app/RunBot.h"
#include "app/RunBotParts.h"
#include "lobby/UIManager.h"

namespace rb {

using namespace eng;
using botparts::PressableButton;
using botparts::Shown;

// The lobby: the furthest unlocked stage of the map on display, else the way to the stage screen.
void RunBot::PlayLobby() {
    UIManager& ui = *UIManager::instance;
    GameObject* best = nullptr;
    for (size_t i = 0; i < ui.stageBarIcon.size(); ++i) {
        GameObject* lock = ui.stageBarIcon[i].Get();
        if (!lock || Shown(lock)) continue;  // locked (or gone)
        GameObject* stage =
            lock->transform().parent() ? &lock->transform().parent()->gameObject() : nullptr;
        if (!stage) continue;
        for (Transform* child : stage->transform().children())
            if (PressableButton(&child->gameObject())) best = &child->gameObject();
    }
    if (best) {
        PressWhenReady(best);
        return;
    }
    PressWhenReady(ui.gameStartButton.Get());
}

}  // namespace rb
