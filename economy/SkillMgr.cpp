/*
 * Runs the artifact screen from one list, List, whose index is the artifact number, with curId
 * marking the selected entry. Start turns the database records and the saved levels into entries
 * and slots, then refreshes the slots and selects the first. A slot's click arrives at
 * SelectSkillButton, which fills the detail panel; the enhance button acts on curId, pays through
 * the gold manager, saves the new level and redraws. Levels live in the entries after loading, so
 * the price, the texts and the locks are all worked out from there.
 */
#include "economy/SkillMgr.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "core/ArtifactLevels.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "core/SceneSingleton.h"
#include "economy/GoldManager.h"
#include "economy/SkillData.h"
#include "economy/SkillDatabase.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

SkillMgr* SkillMgr::instance = nullptr;

namespace {
constexpr int kMaxLevelText = 20;      // "Max enhancement level reached."
constexpr int kEnhanceFirstText = 19;  // "You must first enhance {###}."

// For the slot's parts, plain pointers that may be unset; the overload below takes the panel's
// handles.
void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
void Show(const Ref<GameObject>& o, bool shown) {
    SetShown(o, shown);
}
template <class Array>
std::string Entry(const Array& table, int i) {
    return i >= 0 && static_cast<size_t>(i) < table.size() ? table[static_cast<size_t>(i)]
                                                           : std::string();
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// lifecycle

void SkillMgr::Awake() {
    duplicate_ = !ClaimInstance(instance, *this);
}

void SkillMgr::OnDestroy() {
    ReleaseInstance(instance, *this);
}

void SkillMgr::Start() {
    // A second copy must not build slots or apply the lobby artifacts again.
    if (duplicate_) return;
    Show(skillTextScreen, false);
    if (!database) database = GetComponent<SkillDatabase>();
    if (database) database->ConstructItemDatabase();
    // The entries must exist before the two calls below: with an empty List the selection returns
    // early and the detail panel stays hidden.
    BuildEntries();
    CheckSkill();
    SelectSkillButton(0);
}

void SkillMgr::BuildEntries() {
    const TranslationManager* t = TranslationManager::instance;
    List.clear();
    Skillslots.clear();
    const size_t count = database ? database->database.size() : 0;
    List.reserve(count);
    for (size_t k = 0; k < count; ++k) {
        const Skill& record = database->database[k];
        const int i = static_cast<int>(k);
        SkillList e;
        e.skillTitel = record.Title;
        e.skillDescription = record.Description;
        // Without a translation, or past the end of its tables, the effect stays 0 with no unit.
        if (t && i < TranslationManager::kSkillSize) {
            e.skillDescription01 = t->gameSkillPer[k];
            e.skillDescription02 = t->gameSkillPer01[k];
        }
        e.skillIcon = record.Icon;
        if (SkillinventorySlot) {
            Transform* panel = SkillslotPanel.Get() ? &SkillslotPanel->transform() : nullptr;
            if (GameObject* slot = SkillinventorySlot(panel)) {
                slot->transform().SetLocalScale({1, 1, 1});
                // Fills row by row: with 5 columns, slot 7 gets column 2, row 1, which the default
                // Def places at (0, 54). The max keeps a column count of 0 from dividing by zero.
                const int col = i % std::max(1, def.columns), row = i / std::max(1, def.columns);
                slot->transform().SetLocalPosition(
                    {def.firstCell.x + def.cellStep.x * static_cast<float>(col),
                     def.firstCell.y + def.cellStep.y * static_cast<float>(row), 0});
                Skillslots.push_back(slot);
                e.skillData = slot->GetComponent<SkillData>();
                if (e.skillData) {
                    e.skillData->id = i;
                    if (e.skillData->icon) e.skillData->icon->sprite = record.Icon;
                }
            }
        }
        // A level outside 0..max (a damaged save) reads as the nearest end of the range.
        e.levelMax = ArtifactLevels::LevelMax(i);
        // The level comes from the save, not from the record, whose level is only the table's
        // starting value.
        e.level = ArtifactLevels::Clamp(i, Saved::Big(SaveKeys::SkillLevel(i)));
        if (links.applyLobbyArtifact &&
            (i == kArtifactDiscount || i == kArtifactSummonSec || i == kArtifactSummonMax))
            links.applyLobbyArtifact(i, e.level, false);
        List.push_back(std::move(e));
    }
}

// ---------------------------------------------------------------------------------------------
// cost and texts

BigInt SkillMgr::BuyGoldSet(int id, int lv) {
    // For artifact 0, level 0 gives m = 1 and 20000 x 1 / 20 = 1000. Level 2 gives m = 3: 540000,
    // then 81000, 12150 and 1822, the last cut from 1822.5. Multiplying before dividing, and
    // cutting at every pass, is part of the price; a single division at the end could give another
    // number.
    const long m = static_cast<long>(lv) + 1;
    BigInt x = BigInt(20000) * (static_cast<long>(id) + 1);
    x *= m;
    x *= m;
    x *= m;
    for (long k = 0; k < m; ++k) {
        x *= m;
        x /= 20;  // truncating, as mpz_class division is
    }
    return x;
}

std::string SkillMgr::ShownEffect(float perLevel, int level, const std::string& unit) {
    const float v = perLevel * static_cast<float>(level);
    // Seven digits hide single-precision noise: 0.1 x 3 shows as 0.3, not 0.300000012.
    std::string digits = fmt::format("{:.7g}", v);
    if (digits.find_first_of("eE") != std::string::npos) {
        // Beyond 7 digits before the point: the plain form, no exponent.
        digits = fmt::format("{:.0f}", v);
    }
    return digits + unit;
}

std::string SkillMgr::TitleLine(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= List.size()) return {};
    const SkillList& e = List[static_cast<size_t>(id)];
    return TranslationManager::TextOf("artifactNamePrefix") + std::to_string(e.level) + " " +
           e.skillTitel;
}

std::string SkillMgr::ScriptLine(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= List.size()) return {};
    const SkillList& e = List[static_cast<size_t>(id)];
    return e.skillDescription + " (" +
           ShownEffect(e.skillDescription01, e.level, e.skillDescription02) + ")";
}

void SkillMgr::Info(int systemIndex, const std::string& value) const {
    const TranslationManager* t = TranslationManager::instance;
    std::string text = t ? Entry(t->systemText, systemIndex) : std::string();
    // An empty value leaves the text as it is, placeholder included.
    if (!value.empty()) text = TranslationManager::ReplacePlaceholder(text, value);
    if (links.info)
        links.info(text);
    else
        spdlog::info("LOBBY: {}", text);
}

// ---------------------------------------------------------------------------------------------
// the screen

void SkillMgr::ShowDetail(int id) {
    // No range check here: callers must have checked `id` against List.
    const SkillList& e = List[static_cast<size_t>(id)];
    if (UIImage* icon = skillTextIcon.Get()) icon->sprite = e.skillIcon;
    SetText(skillTitelText, TitleLine(id));
    SetText(skillScriptText, ScriptLine(id));
    SetText(skillBuyGoldText, GoldManager::GetGoldText(BuyGoldSet(id, e.level)));
}

void SkillMgr::SelectSkillButton(int id) {
    if (id < 0 || static_cast<size_t>(id) >= List.size()) return;
    SkillList& e = List[static_cast<size_t>(id)];
    // Selecting counts as having looked at the artifact, so Start already clears the marker of
    // artifact 0.
    if (e.skillData) Show(e.skillData->enchantOnOff, false);
    Show(skillTextScreen, true);
    clickEnchant = false;
    // The old frame goes off before the new one comes on, so choosing the same artifact again
    // leaves its frame shown.
    if (curId >= 0 && static_cast<size_t>(curId) < List.size())
        if (SkillData* previous = List[static_cast<size_t>(curId)].skillData)
            Show(previous->selectOnOff, false);
    ShowDetail(id);
    curId = id;
    if (e.skillData) Show(e.skillData->selectOnOff, true);
}

void SkillMgr::EnchantSkill() {
    EnchantSkillUp();
}

void SkillMgr::EnchantSkillUp() {
    const int c = curId;
    if (c < 0 || static_cast<size_t>(c) >= List.size()) return;
    SkillList& e = List[static_cast<size_t>(c)];
    // The order of the tests decides which message appears: the maximum comes before the unlock
    // rule, and gold is looked at last. Artifact 0 has none before it, so it is open from the
    // start.
    if (e.notEnchant) {
        // nothing but the refresh below
    } else if (e.level >= e.levelMax) {
        Info(kMaxLevelText);
    } else if (c > 0 && List[static_cast<size_t>(c) - 1].level == 0) {
        const TranslationManager* t = TranslationManager::instance;
        Info(kEnhanceFirstText, t ? Entry(t->skillName, c - 1) : std::string());
    } else if (GoldManager* gold = GoldManager::instance) {
        // Taken before the level rises, as the price is for the step from the current level.
        // Artifact 0 at level 1 costs 1600, and holding exactly 1600 buys nothing.
        const BigInt cost = BuyGoldSet(c, e.level);
        if (gold->gold > cost) {
            gold->SubGold(cost);
            ++e.level;
            Saved::Set(SaveKeys::SkillLevel(c), e.level);
            // Runs after the increase, so the panel shows the new level and the price of the next
            // step.
            ShowDetail(c);
            if (links.applyLobbyArtifact &&
                (c == kArtifactDiscount || c == kArtifactSummonSec || c == kArtifactSummonMax))
                links.applyLobbyArtifact(c, e.level, true);
            clickEnchant = false;
            if (links.questPointSet) links.questPointSet(kQuestArtifacts);
        }
    }
    // Going from level 0 to 1 swaps this slot's lock for its picture.
    CheckSkill();
}

void SkillMgr::CheckSkill() {
    const std::string prefix = TranslationManager::TextOf("artifactLevelPrefix");
    for (const SkillList& e : List) {
        SkillData* slot = e.skillData;
        // Entries can lack a slot when there is no template or it carries no SkillData.
        if (!slot) continue;
        Show(slot->iconObj, e.level >= 1);
        Show(slot->lockOnOff, e.level < 1);
        if (slot->level) slot->level->text = prefix + std::to_string(e.level);
    }
}

}  // namespace rb
