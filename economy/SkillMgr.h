#pragma once
// SkillMgr: the lobby's artifact screen. Twenty artifacts, each raised one level at a time with
// gold, unlocked in order (an artifact can be enhanced once the one before it has a level). The
// levels are saved under "SkillLevel" + number; the run reads them at each scene start, and the
// lobby applies three at once through the links below (shop discount, summon time, summon
// maximum). A saved level outside 0..max reads as the nearest end and is written back only by
// the next enhancement.
//
// Start (the scene adds the database on this object first): the detail panel hidden; one entry
// and one slot per record; the three lobby artifacts applied; the slots refreshed; artifact 0
// shown.
//
// Enhancement, for the selected artifact: at its maximum "Max enhancement level reached."; with
// the one before it at level 0 "You must first enhance {###}." naming it; else, only when the
// gold is strictly above the price, the gold is paid, the level saved, the panel refreshed, a
// lobby artifact applied and the artifact quest advanced. With too little gold nothing happens.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/BigInt.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace eng {
class Text;
class UIImage;
}  // namespace eng

namespace rb {

class SkillData;
class SkillDatabase;

class SkillMgr : public eng::Component {
public:
    static SkillMgr* instance;

    /// The artifacts the lobby itself applies.
    static constexpr int kArtifactDiscount = 12;   ///< shop prices
    static constexpr int kArtifactSummonSec = 13;  ///< seconds per summon point
    static constexpr int kArtifactSummonMax = 14;  ///< summon point maximum
    static constexpr int kQuestArtifacts = 7;      ///< the quest "Enhance artifacts"

    /// One artifact's entry (one per artifact, in number order).
    struct SkillList {
        int id = 0;  ///< not set by the game
        eng::SpritePtr skillIcon;
        std::string skillTitel;          ///< localised name
        std::string skillDescription;    ///< localised description
        float skillDescription01 = 0;    ///< effect per level as shown
        std::string skillDescription02;  ///< its unit: "%", "sec" or ""
        int levelMax = 99;               ///< 99, or 49 for artifacts 8, 13, 14 and 18
        int level = 0;                   ///< "SkillLevel" + number
        SkillData* skillData = nullptr;  ///< the artifact's slot
        bool notEnchant = false;         ///< the enhance button ignores it; never set
        std::string skillSubDescription;
        int damageBase = 0;
        eng::GameObject* thisOBJ = nullptr;
        bool CheckOn = false;
    };

    /// Scene values: where the slots go in the list panel (a grid, row by row from the top left).
    struct Def {
        int columns = 5;
        eng::Vector2 firstCell{-216, 162};  ///< centre of slot 0, pixels from the panel's centre
        eng::Vector2 cellStep{108, -108};   ///< to the next column and the next row, pixels
    };

    /// What the screen asks of the rest of the lobby. The lobby scene wires these to the info
    /// box, the sword manager and the quests; an unset link is skipped.
    struct Links {
        std::function<void(const std::string&)> info;  ///< the info box
        /// Applies lobby artifact `artifact` (12, 13 or 14) at `level`; `reprice`: the shop's
        /// prices follow at once (an enhancement) rather than at the shop's own start.
        std::function<void(int artifact, int level, bool reprice)> applyLobbyArtifact;
        std::function<void(int)> questPointSet;  ///< quest counter advances
    };

    Def def;
    Links links;

    // --- entries and slots ---
    std::vector<SkillList> List;
    std::function<eng::GameObject*(eng::Transform*)> SkillinventorySlot;  ///< slot template
    eng::Ref<eng::GameObject> SkillslotPanel;                             ///< the list panel
    std::vector<eng::GameObject*> Skillslots;                             ///< the created slots
    SkillDatabase* database = nullptr;  ///< on this object; found at start

    // --- the detail panel ---
    eng::Ref<eng::GameObject> skillTextScreen;
    eng::Ref<eng::Text> skillTitelText, skillScriptText, skillBuyGoldText;
    eng::Ref<eng::UIImage> skillTextIcon;
    int curId = 0;              ///< the selected artifact
    bool clickEnchant = false;  ///< cleared on selection and after an enhancement; not read

    // --- lifecycle ---
    void Awake() override;  ///< becomes instance (a second one removes itself)
    void Start() override;  ///< builds the entries and slots (see the top of this header)
    void OnDestroy() override;

    // --- operations ---
    /// Gold needed to raise artifact `id` from level `lv` to `lv` + 1: with m = lv + 1,
    /// 20000 (id + 1) m^3, then m times: x m, / 20 (truncating). Exact at every level.
    static BigInt BuyGoldSet(int id, int lv);
    /// The shown effect: `perLevel` x `level` in its shortest plain form (up to 7 significant
    /// digits) followed by `unit`: "3sec", "0.3%", "30".
    static std::string ShownEffect(float perLevel, int level, const std::string& unit);
    /// Shows artifact `id` in the detail panel and selects its slot.
    void SelectSkillButton(int id);
    /// The enhance button, for the selected artifact.
    void EnchantSkillUp();
    /// The same as EnchantSkillUp.
    void EnchantSkill();
    /// Refreshes every slot: picture or lock by level, "Lv n".
    void CheckSkill();

    // --- texts of the detail panel ---
    /// "lv 3 Energy Orb".
    std::string TitleLine(int id) const;
    /// The description followed by " (" + shown effect + ")".
    std::string ScriptLine(int id) const;

private:
    void BuildEntries();
    void ShowDetail(int id);
    void Info(int systemIndex, const std::string& value = {}) const;
    bool duplicate_ = false;
};

}  // namespace rb
