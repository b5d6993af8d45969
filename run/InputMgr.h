#pragma once
// InputMgr: the game scene's hub for the girl. It holds the reference through which the stage and
// the monsters reach her, and turns a touch that lands on no on-screen control into a jump (the
// host turns Space and Up into such touches). Items, pausing and the run's screens join it later.
#include "engine/Engine.h"

namespace rb {

class PlayerController;

class InputMgr : public eng::Component {
public:
    /// The live input manager of the game scene; null when there is none.
    static InputMgr* instance;

    // --- references (set by the scene) ---
    eng::Ref<PlayerController> player;  ///< the girl

    // --- lifecycle ---
    void Awake() override;      ///< becomes instance, or destroys its object when one lives
    void Update() override;     ///< a press this frame over no UI makes her jump
    void OnDestroy() override;  ///< clears instance when it is this one

private:
    bool duplicate_ = false;
};

}  // namespace rb
