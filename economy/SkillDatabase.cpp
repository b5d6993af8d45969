/*
 * Copies the sprite table's artifacts into a list of records that other code can look up by
 * number. The table holds just one record at a time, so each is filled and copied before the next.
 */
#include "economy/SkillDatabase.h"

#include <utility>

#include "economy/Skills.h"

namespace rb {

Skill::Skill(int id, std::string title, int level, eng::SpritePtr icon, int damageBase,
             std::string description, std::string subDescript)
    : ID(id),
      Title(std::move(title)),
      Level(level),
      Icon(std::move(icon)),
      DamageBase(damageBase),
      Description(std::move(description)),
      SubDescript(std::move(subDescript)) {}

void SkillDatabase::Start() {
    ConstructItemDatabase();
}

void SkillDatabase::ConstructItemDatabase() {
    // A second pass would append copies of the last artifact, because the table's counter does not
    // go back to 0.
    if (!database.empty()) return;
    if (!skillList) skillList = GetComponent<Skills>();
    if (!skillList) return;
    for (int id = 0; id < skillList->skillCount(); ++id) {
        skillList->SkillsInit(id);
        const Skills& s = *skillList;
        database.emplace_back(s.ID, s.Title, s.Level, s.Icon, s.damageBase, s.Description,
                              s.SubDescript);
    }
}

std::optional<Skill> SkillDatabase::FetchSkillByID(int id) const {
    for (const Skill& s : database)
        if (s.ID == id) return s;
    return std::nullopt;
}

}  // namespace rb
