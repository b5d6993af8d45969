/*
 * Fills one shared record per call, overwriting the last, so the caller must copy it before asking
 * for the next number.
 */
#include "economy/Skills.h"

#include "text/TranslationManager.h"

namespace rb {

void Skills::SkillsInit(int id) {
    // Numbers must come as 0, 1, 2; a repeat leaves the old record standing.
    if (id != count) return;
    ID = id;
    count = id + 1;
    TranslationManager* t = TranslationManager::instance;
    const bool inTable = id >= 0 && id < TranslationManager::kSkillSize;
    Title = t && inTable ? t->skillName[static_cast<size_t>(id)] : std::string();
    Level = 1;
    Icon = id >= 0 && id < skillCount() ? skillIcon[static_cast<size_t>(id)] : nullptr;
    damageBase = 10;
    Description = t && inTable ? t->skillDescription[static_cast<size_t>(id)] : std::string();
}

}  // namespace rb
