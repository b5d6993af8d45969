#pragma once
// SkillData: one slot of the artifact screen's grid: the artifact's picture (shown from level 1),
// the lock (level 0), the "Lv n" label, the selection frame and the marker of an artifact not
// yet looked at. Its button shows the artifact in the detail panel.
#include "engine/Engine.h"

namespace eng {
class Button;
class Text;
class UIImage;
}  // namespace eng

namespace rb {

class SkillData : public eng::Component {
public:
    // --- the slot (scene data: the slot template's parts) ---
    int id = 0;                               ///< artifact number
    eng::GameObject* iconObj = nullptr;       ///< the picture, shown from level 1
    eng::UIImage* icon = nullptr;             ///< its image
    eng::Text* level = nullptr;               ///< "Lv " + level
    eng::Button* thisButton = nullptr;        ///< calls CheckOnSkill
    eng::GameObject* lockOnOff = nullptr;     ///< shown at level 0
    eng::GameObject* selectOnOff = nullptr;   ///< the selection frame
    eng::GameObject* enchantOnOff = nullptr;  ///< hidden once the artifact is selected
    eng::GameObject* checkOnOff = nullptr;    ///< not used by the screen
    bool CheckOn = false;                     ///< not used by the screen
    eng::Vector2 offset;                      ///< not used by the screen

    // --- operations ---
    /// The slot's button: the artifact screen shows this artifact.
    void CheckOnSkill();
};

}  // namespace rb
