#pragma once
// The run's item controls and its start cover: the pause button and the pause panel (resume, back
// to the lobby), the costume's thunder button with its cooldown number and cover, the running
// magnet's and star's badges, and on the girl the star's effect and the costume parts that flash
// during it. BuildItemControls makes them and hands each to the input manager or the girl.
#include <vector>

#include "art/GirlRig.h"
#include "engine/Engine.h"

namespace rb {
class InputMgr;
class PlayerController;
}  // namespace rb

namespace rb::game {

/// Scene values of the item controls.
struct ItemControlValues {
    /// The star's flash colours, multiplied into the costume (bright, so she stays readable).
    std::vector<eng::Color> starFlash{
        eng::Color::Rgb(255, 150, 150), eng::Color::Rgb(255, 240, 130),
        eng::Color::Rgb(150, 255, 170), eng::Color::Rgb(150, 210, 255),
        eng::Color::Rgb(230, 160, 255), eng::Color::Rgb(255, 255, 255),
    };
    float starEffSize = 9;  ///< the star effect around her, world units
    eng::Color coverColour = eng::Color::Rgb(20, 14, 30);  ///< the cover as the run starts
    float coverFade = 0.5f;                                ///< its fade, seconds
};

struct ItemControls {
    eng::GameObject* canvas = nullptr;
    eng::GameObject* pauseButton = nullptr;
    eng::GameObject* pauseScreen = nullptr;
    eng::GameObject* resumeButton = nullptr;
    eng::GameObject* homeButton = nullptr;
    eng::GameObject* thunderButton = nullptr;
};

/// Builds the controls and wires `input` and `player` (the girl's `rig` gives the costume parts).
ItemControls BuildItemControls(InputMgr& input, PlayerController& player,
                               const art::GirlRigObjects& rig, const ItemControlValues& values);

}  // namespace rb::game
