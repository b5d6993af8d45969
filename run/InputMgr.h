#pragma once
// InputMgr: the game scene's hub for the girl. It holds the reference through which the stage and
// the monsters reach her, turns a touch that lands on no on-screen control into a jump (the host
// turns Space and Up into such touches), holds the run's clear and failure screens, and shows short
// messages in the info box (DialogueInfoScreenSet).
//
// The magnet and star items, the thunder button and pausing come with the run's item controls;
// until then `magnetEvent` and `starEvent` stay false.
#include <string>

#include "engine/Engine.h"

namespace eng {
class Text;
}

namespace rb {

class ObjectPooler;
class PlayerController;

class InputMgr : public eng::Component {
public:
    /// The live input manager of the game scene; null when there is none.
    static InputMgr* instance;

    // --- references (set by the scene) ---
    eng::Ref<PlayerController> player;             ///< the girl
    eng::Ref<eng::GameObject> clearScreen;         ///< the stage-clear panel
    eng::Ref<eng::Text> clearRw;                   ///< its reward text
    eng::Ref<eng::GameObject> failedScreen;        ///< the failure panel
    eng::Ref<eng::GameObject> dialogueInfoScreen;  ///< the info box
    ObjectPooler* infoTextObj = nullptr;           ///< pool of message lines (each with a Text)
    eng::Ref<eng::GameObject> currentdialoqueInfoTextObj;  ///< the newest line
    float infoLineHeight = 44;  ///< distance between lines in the box, canvas units

    // --- item state ---
    bool magnetEvent = false;  ///< the magnet runs: coins fly to the girl
    bool starEvent = false;    ///< the star runs: invincible

    // --- lifecycle ---
    void Awake() override;      ///< becomes instance, or destroys its object when one lives
    void Update() override;     ///< a press this frame over no UI makes her jump
    void OnDestroy() override;  ///< clears instance when it is this one

    // --- messages ---
    /// One message line in the info box: older lines turn grey, each line goes after 2.5 s, the
    /// box hides once the newest line is gone.
    void DialogueInfoScreenSet(const std::string& tex);

private:
    eng::Routine HideInfoBoxCo();
    bool duplicate_ = false;
};

}  // namespace rb
