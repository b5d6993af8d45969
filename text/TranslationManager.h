#pragma once
// TranslationManager: the game's texts in the player's language. One lives in every scene and
// starts first there; it publishes itself as `instance`, chooses the language (0 English,
// 1 Korean, 2 Japanese) and fills the tables below, which other components index directly:
//   TranslationManager::instance->systemText[12], ->weaponTitle[id], ...
// Labels that name their text by key (LocalizedText) read it through TextOf.
//
// The language is chosen once, on the first launch, from the system language (Korean 1,
// Japanese 2, anything else English), and kept under "TransNum"; "firstLog" is 1 from then on.
// ReStartTranNum changes it and restarts the game into "Start", where every component comes up
// again in the new language. A stored number other than 0, 1 or 2 plays in English.
#include <array>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace rb {

class TranslationManager : public eng::Component {
public:
    /// The live component of the current scene; null when there is none.
    static TranslationManager* instance;

    // --- table capacities (the quest and power counts are the lengths of their tables) ---
    static constexpr int kSystemTextSize = 100;
    static constexpr int kWeaponTitleSize = 99;
    static constexpr int kSkillSize = 50;
    static constexpr int kGameSkillSize = 8;  ///< number of in-run powers
    static constexpr int kQuestSize = 8;      ///< number of quests
    static constexpr int kMapNameSize = 99;
    static constexpr int kTutorialSize = 50;
    static constexpr int kCostumeSize = 33;

    /// The captions of the lobby's screens that InItTrans writes (scene data: any may be unset).
    struct LobbyCaptions {
        eng::Ref<eng::Text> openingDescriptionText, adDiaText, autoMergeText, adRemoveText,
            dia800Text, dia4000Text, dia15000Text, spin2xBonusText, spin4xBonusText, spinRwOkText,
            infModeTitleText, infModeTotalRwText, infModeEnterText, infModeTotalRwScreenOnText,
            infModeTotalRwScriptText, infModeTotalRwOkText, infModeTotalRwCancleText,
            inGameMenuText, weaponDeleteTitle, weaponDeleteOk, weaponDeleteCancle, reviewTitle,
            nextTime, gameExitTitle, gameExitButton;
    };
    /// The captions of the run's screens that InItTrans writes (scene data: any may be unset).
    struct GameCaptions {
        eng::Ref<eng::Text> rwText, nextStageText, guide01Text, guide02Text, guide03Text;
    };

    // --- scene data ---
    bool lobby = false;  ///< true in the lobby: InItTrans writes the lobby captions, else the run's
    LobbyCaptions lobbyCaptions;
    GameCaptions gameCaptions;

    // --- state ---
    int curTrans = 0;  ///< current language: 0 English, 1 Korean, 2 Japanese
    int firstLog = 0;  ///< "firstLog" as read at start: 0 until the first launch chose a language

    // --- tables, filled by InItTrans in the current language (unfilled entries stay "") ---
    std::array<std::string, kSystemTextSize> systemText;    ///< messages, by number
    std::array<std::string, kWeaponTitleSize> weaponTitle;  ///< sword names, by sword id
    std::array<std::string, kSkillSize> skillName;          ///< artifact names, by artifact id
    std::array<std::string, kSkillSize> skillDescription;   ///< artifact descriptions
    std::array<float, kSkillSize> gameSkillPer{};           ///< what one artifact level adds
    std::array<std::string, kSkillSize> gameSkillPer01;     ///< its unit ("%", "sec", or "")
    std::array<std::string, kGameSkillSize> gameSkillDescription;  ///< the in-run powers
    std::array<std::string, kQuestSize> questDescription;          ///< quest goals, by quest number
    std::array<std::string, kMapNameSize> mapNameText;         ///< map names, by background number
    std::string randomMapText;                                 ///< name of a map drawn at random
    std::array<std::string, kTutorialSize> tutorialText;       ///< hints, by tutorial step
    std::array<std::string, kCostumeSize> costumeName;         ///< costume names, by costume id
    std::array<std::string, kCostumeSize> costumeDescription;  ///< costume descriptions

    // --- lifecycle ---
    void Awake() override;      ///< publishes instance if none lives; keeps the screen on
    void Start() override;      ///< PrepareTables (the language choice, then InItTrans)
    void OnDestroy() override;  ///< clears instance when it is this one

    // --- operations ---
    /// Fills every table for curTrans and writes the captions of the scene; safe to call again.
    void InItTrans();
    /// The option screen's language choice: saves `Num` (0, 1 or 2) under "TransNum" and loads
    /// "Start". Any other number is refused with a log line and nothing changes.
    void ReStartTranNum(int Num);
    /// Loads "Start" without changing anything.
    void ReStartGame();
    /// The start-up work, once: reads or makes the language choice, then InItTrans. Readers
    /// that start before this component (an earlier object of the scene) get full tables too.
    void PrepareTables();
    bool tablesReady() const { return tablesReady_; }

    // --- texts by key ---
    /// The text under `key` (see TextCatalogue.h) in the current language. A key that has no
    /// text is logged and comes back as the key itself, so a fault shows and is never blank.
    static std::string TextOf(std::string_view key);
    /// The same with every "{###}" replaced by `value`.
    static std::string TextOf(std::string_view key, std::string_view value);
    /// System text `index` ("systemText" row `index`: "Received {###} gems." is 14).
    static std::string SystemText(int index);
    /// True when `key` names a text.
    static bool HasText(std::string_view key);
    /// `text` with every "{###}" replaced by `value`, wherever it stands.
    static std::string ReplacePlaceholder(std::string_view text, std::string_view value);

    // --- language ---
    /// The language texts are shown in: the live component's, else the stored choice, else the
    /// one a first launch would make.
    static int CurrentLanguage();
    /// The first launch's choice from the device's language: Korean 1, Japanese 2, else 0.
    static int LanguageOfSystem();
    /// A stored language number as played: 0, 1 or 2 as they are, anything else English (0).
    static int PlayableLanguage(long long stored);

private:
    void ChooseLanguage();
    void WriteCaptions();
    bool tablesReady_ = false;
};

}  // namespace rb
