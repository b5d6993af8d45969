#pragma once
// The run's screen: the quota bar with the stage label, the experience bar with "LV" and "EXP",
// the sword bar, the stage banner, the info box, the clear panel with its reward and the
// next-stage button, the failure panel, the tutorial hints and the red flash of an explosion.
// BuildRunHud makes them and hands each to the component that drives it.
#include "engine/Engine.h"

namespace eng {
class Text;
}

namespace rb {
class EnemyManager;
class InputMgr;
class ObjectPooler;
class PlayerController;
}  // namespace rb

namespace rb::game {

struct RunHud {
    eng::Text* goldText = nullptr;  ///< the gold counter (the gold manager's label)
    eng::GameObject* canvas = nullptr;
    eng::GameObject* swordBar = nullptr;  ///< the sword bar (icons are added to it)
    eng::GameObject* nextStageButton = nullptr;
    eng::GameObject* clearScreen = nullptr;
    eng::GameObject* failedScreen = nullptr;
    eng::GameObject* infoBox = nullptr;
};

/// Builds the screen and wires the stage manager's, the input manager's and the girl's references.
RunHud BuildRunHud(EnemyManager& stage, InputMgr& input, PlayerController& player);

/// The template of one icon of the sword bar.
eng::GameObject* MakeSwordIcon(eng::Transform* parent);

}  // namespace rb::game
