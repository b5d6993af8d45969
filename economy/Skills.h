#pragma once
// Skills: the artifact sprite table of the lobby, one picture per artifact number. Its length is
// the number of artifacts. It also hands out the records of the artifact database one number at
// a time (SkillsInit), with the name and description in the player's language.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace rb {

class Skills : public eng::Component {
public:
    // --- table (scene data) ---
    std::vector<eng::SpritePtr> skillIcon;  ///< picture per artifact, index = artifact number
    int skillCount() const { return static_cast<int>(skillIcon.size()); }

    // --- the record last filled ---
    int count = 0;  ///< the number SkillsInit expects next
    int ID = 0;
    std::string Title;
    int Level = 0;
    eng::SpritePtr Icon;
    int damageBase = 0;
    std::string Description;
    std::string SubDescript;

    /// Fills the record for `id` when it is the number expected next (then expects id + 1):
    /// name and description from the translation tables, level 1, damage base 10. Any other
    /// `id` changes nothing.
    void SkillsInit(int id);
};

}  // namespace rb
