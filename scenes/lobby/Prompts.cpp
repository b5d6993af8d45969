// The small confirmation boxes of the lobby: the review prompt, the exit prompt of the back key
// and the removal confirmation of the sword collection.
#include "engine/ui/Button.h"
#include "lobby/UIManager.h"
#include "scenes/lobby/LobbyScreens.h"

namespace rb::lobby {

using namespace eng;

ui::Popup BuildReviewPrompt(GameObject* canvas, UIManager& m) {
    return ui::MakePopup(canvas, {.name = "reviewScreen",
                                  .title = "reviewTitle",
                                  .ok = "systemText.2",
                                  .cancel = "nextTime",
                                  .onOk = Call(m, &UIManager::ReviewGo),
                                  .onCancel = Call(m, &UIManager::ReeviewScreenOff)});
}

ui::Popup BuildExitPrompt(GameObject* canvas, UIManager& m) {
    ui::Popup p = ui::MakePopup(canvas, {.name = "exitScreen",
                                         .title = "gameExitTitle",
                                         .ok = "gameExitButton",
                                         .cancel = "systemText.3",
                                         .onOk = Call(m, &UIManager::ExitOn)});
    // Cancel only closes the prompt.
    Ref<GameObject> root = p.root->ref();
    p.cancel.button->onClick.AddListener([root] {
        if (GameObject* r = root.Get()) r->SetActive(false);
    });
    return p;
}

ui::Popup BuildRemovePrompt(GameObject* canvas, UIManager& m) {
    return ui::MakePopup(canvas, {.name = "checkScreen",
                                  .title = "weaponDeleteTitle",
                                  .ok = "weaponDeleteOk",
                                  .cancel = "weaponDeleteCancle",
                                  .onCancel = Call(m, &UIManager::CheckScreenOff)});
}

}  // namespace rb::lobby
