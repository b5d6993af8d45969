#pragma once
// SkillDatabase: the lobby's list of artifact records, one per artifact number in order, built
// from the sprite table (Skills) on the same object when it starts. SkillMgr builds its entries
// from these records, so it builds the list itself when it starts first.
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace rb {

class Skills;

/// One artifact's record.
struct Skill {
    int ID = -1;  ///< -1: the empty record
    std::string Title;
    int Level = 0;
    eng::SpritePtr Icon;
    int DamageBase = 0;
    std::string Description;
    std::string SubDescript;

    Skill() = default;
    Skill(int id, std::string title, int level, eng::SpritePtr icon, int damageBase,
          std::string description, std::string subDescript);
};

class SkillDatabase : public eng::Component {
public:
    // --- state ---
    std::vector<Skill> database;  ///< records in number order
    Skills* skillList = nullptr;  ///< the sprite table on this object

    // --- lifecycle ---
    void Start() override;  ///< finds the table and builds the records (once)

    // --- operations ---
    /// Builds one record per artifact of the table, in number order (does nothing when built).
    void ConstructItemDatabase();
    /// The first record with that number, or none.
    std::optional<Skill> FetchSkillByID(int id) const;
};

}  // namespace rb
