/*
 * Passes a slot's click on to the artifact screen, if any.
 */
#include "economy/SkillData.h"

#include "economy/SkillMgr.h"

namespace rb {

void SkillData::CheckOnSkill() {
    if (SkillMgr::instance) SkillMgr::instance->SelectSkillButton(id);
}

}  // namespace rb
