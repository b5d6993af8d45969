#pragma once
// The power choice's screens: the level-up choice (three cards over a dim overlay that keeps the
// run's controls from touches, each card a button that picks its power) and the power item's
// pop-up (the power it gave, for two seconds, over the run without catching a touch). Both sit
// on their own canvas over the run's screens. BuildPowerChoiceScreen hands every part, the power
// icons and their tints to the stage manager that fills them.
#include "engine/Engine.h"

namespace rb {
class EnemyManager;
}

namespace rb::game {

/// Scene values of the power choice.
struct PowerChoiceValues {
    eng::Color flySwColor = eng::Color::Rgb(118, 206, 255);  ///< flying-sword powers
    eng::Color playerColor = eng::Color::Rgb(255, 160, 84);  ///< the girl's sword and health
    eng::Color expColor = eng::Color::Rgb(150, 236, 110);    ///< experience
    eng::Color goldColor = eng::Color::Rgb(255, 214, 64);    ///< gold
    eng::Color hpColor = eng::Color::Rgb(255, 118, 150);     ///< health recovery
    int canvasOrder = 9;                                     ///< over the run's item controls
    float cardGap = 330;           ///< between the cards' centres, reference pixels
    eng::Vector2 popupAt{0, 215};  ///< the pop-up's centre from the screen's, reference pixels
};

struct PowerChoiceScreen {
    eng::GameObject* canvas = nullptr;
    eng::GameObject* screen = nullptr;  ///< the level-up choice (hidden until a level-up)
    eng::GameObject* cards[3] = {};     ///< its three buttons, choice 1..3
    eng::GameObject* popup = nullptr;   ///< the power item's pop-up (hidden)
};

/// Builds both screens and wires them into the stage manager.
PowerChoiceScreen BuildPowerChoiceScreen(EnemyManager& stage, const PowerChoiceValues& values);

}  // namespace rb::game
