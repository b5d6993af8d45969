#pragma once
// TouchPlayer: the girl shown in the lobby. A tap on her plays her sword flourish; the flourish's
// last event calls IdleAni, which returns her to breathing. She is a world figure: the tap reaches
// her through the collider on her object.
#include "engine/Engine.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class Animator;
}

namespace rb {

class TouchPlayer : public eng::Component, public eng::IPointerClickHandler {
public:
    // --- animation states ---
    static constexpr char kIdleState[] = "player001_Idle01";  ///< breathing, loops
    static constexpr char kTouchState[] = "player001_Att02";  ///< the flourish on a tap
    static constexpr char kIdleEvent[] = "IdleAni";           ///< the flourish's end

    // --- scene references ---
    eng::Ref<eng::Animator> ani;  ///< her animator (the rig's root)

    // --- lifecycle ---
    void Start() override;  ///< listens for the flourish's end

    // --- operations ---
    void OnPointerClick(eng::PointerEventData& e) override;  ///< plays the flourish
    void IdleAni();                                          ///< back to the idle animation
};

}  // namespace rb
