#pragma once
// UIManager: the screen manager of the lobby. It opens and closes the lobby's screens and keeps
// the bottom menu in step (the open screen's button drawn at 1.3 times its size), refuses the
// screens the player has not earned yet, draws the stage bar of the map on display and starts
// runs, drives the first-launch tutorial, shows short messages in the info box, and owns the
// review prompt, the option and language screens and the exit prompt of the back key.
//
// The scene builds every object and sets the references below before the first frame; showing a
// screen means activating its object. Which screens open how is one table (kOpenRules in the
// source): each ...ScreenOn() is a one-liner over it.
//
// Lobby start (Start): loading cover; progress read ("stageLevel" 0 becomes 1, with
// "stageLevelMax" saved as 1); review counters; the infinite challenge's texts; menu sizes; all
// screens closed; the tutorial; the stage bar; the stage screen.
//
// The operations are split by concern: UIManager.cpp (start, opening rules, toggles, badges),
// UIManagerStages.cpp (stage bar, runs), UIManagerTutorial.cpp, UIManagerMessages.cpp (info box,
// dialogue line, review, exit), UIManagerInfinite.cpp (the infinite challenge).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace eng {
class Text;
}

namespace rb {

class ObjectPooler;

class UIManager : public eng::Component {
public:
    static UIManager* instance;  ///< the lobby's manager; null outside the lobby

    /// Scene values.
    struct Def {
        /// The game's store page, opened by the review prompt; set where the game is published.
        /// Empty (no store page yet): the prompt just closes.
        std::string storeUrl;
        float menuEnlarged = 1.3f;    ///< scale of the open screen's menu button
        float infoSeconds = 2;        ///< a message's time in the info box, s
        float tutoTimerSeconds = 6;   ///< steps 10 and 12 end on their own after this, s
        float dialogueLife = 1.5f;    ///< a dialogue line's time on screen, s
        float dialogueLineStep = 44;  ///< older dialogue lines stack this far above, pixels
        float stageStep = -215;       ///< stage bar strip x per reached stage, pixels
        float shopRowStep = 326;      ///< shop strip y per sword id beyond 8, pixels
        int shopRowOffset = 8;        ///< the shop strip rests at this id
    };
    Def def;

    // --- screens ---
    eng::Ref<eng::GameObject> lobbyScreen;         ///< home: the girl and gameStartButton
    eng::Ref<eng::GameObject> gameStartButton;     ///< shown exactly while home is open
    eng::Ref<eng::GameObject> WeaponMergeScreen;   ///< the sword collection
    eng::Ref<eng::GameObject> WeaponSummonButton;  ///< shown exactly while the collection is open
    eng::Ref<eng::GameObject> WeaponShopScreen;    ///< sword shop (over the collection)
    eng::Ref<eng::GameObject> skillScreen;         ///< artifacts
    eng::Ref<eng::GameObject> questScreen;
    eng::Ref<eng::GameObject> cashScreen;   ///< costume shop and offers
    eng::Ref<eng::GameObject> stageScreen;  ///< stage choice
    eng::Ref<eng::GameObject> roulletteScreen;
    eng::Ref<eng::GameObject> optionScreen;
    eng::Ref<eng::GameObject> languageScreen;
    eng::Ref<eng::GameObject> reviewScreen;
    eng::Ref<eng::GameObject> reviewButton;
    eng::Ref<eng::GameObject> exitScreen;
    eng::Ref<eng::GameObject> openingScreen;     ///< the story at the first launch
    eng::Ref<eng::GameObject> weaponMenuScreen;  ///< details of a touched sword
    eng::Ref<eng::GameObject> newWeaponScreen;   ///< a new sword was obtained
    eng::Ref<eng::GameObject> checkScreen;       ///< removal confirmation
    eng::Ref<eng::GameObject> infoScreen;        ///< the info box
    eng::Ref<eng::Text> infoText;
    eng::Ref<eng::GameObject> dialogueInfoScreen;  ///< stacking one-line messages
    eng::Ref<eng::GameObject> menuScreen;          ///< the bottom menu
    eng::Ref<eng::GameObject> loading;             ///< cover while the lobby starts

    // --- infinite challenge ---
    eng::Ref<eng::GameObject> infiniteModeScreen;
    eng::Ref<eng::GameObject> infiniteModeRwScreen;  ///< the claim confirmation
    eng::Ref<eng::Text> infiniteModeLevelText;       ///< "Final level {###}"
    eng::Ref<eng::Text> infiniteModegoldText;        ///< the reward of the level
    std::string infiniteModeRwString;                ///< display text of the reward for infLevel
    int32_t infLevel = 1;                            ///< mirror of "infiniteModeLevel", >= 1

    // --- places ---
    eng::Ref<eng::GameObject>
        WeaponMergeOnTran;  ///< where the visible one of home/collection stands
    eng::Ref<eng::GameObject> WeaponMergeOffTran;  ///< where the other waits, off screen
    eng::Ref<eng::GameObject> WeaponMergePlayer;   ///< the girl's stand on the collection screen
    eng::Ref<eng::GameObject> playerObj;           ///< the girl's lobby figure (a world object)
    eng::Ref<eng::GameObject> stageTran;           ///< the stage bar's strip
    eng::Ref<eng::GameObject> mapLeft, mapRight;   ///< the map arrows; unavailable at either end
    eng::Ref<eng::GameObject> weaponShopTran;      ///< the shop list's strip

    // --- bottom menu and badges ---
    eng::Ref<eng::GameObject> lobbyMenuButton, mergeMenuButton, skillMenuButton, questMenuButton,
        cashMenuButton, startMenuButton;
    eng::Ref<eng::GameObject> weaponshopNew, weaponMergeNew, skillNew, questNew, cashNew,
        roulletteNew;

    // --- progress mirrors (read at lobby start) ---
    int32_t mapLevel = 0;       ///< current map, from 0
    int32_t stageLevel = 0;     ///< stage of the next run
    int32_t stageLevelMax = 0;  ///< highest stage reached on the current map, 1..10
    int32_t reviewCount = 0;    ///< 10 once the store page was opened
    int32_t reviewCount01 = 0;  ///< lobby starts counted towards the prompt

    // --- stage bar (one entry per stage of a map) ---
    std::vector<eng::Ref<eng::GameObject>> stageBarIcon;    ///< locks
    std::vector<eng::Ref<eng::GameObject>> stageBarLight;   ///< highlights
    std::vector<eng::Ref<eng::Text>> stageBarSapphireText;  ///< reward labels; parent = frame

    // --- tutorial ---
    int32_t tutoNum = 0;     ///< current step, 0..13 (saved as "tutoNum")
    int32_t tutoSummon = 0;  ///< summons counted in this lobby visit
    eng::Ref<eng::GameObject> mergeGuideButton, summonGuideButton, wearGuideButtno, gameGuideButtno,
        weaponShopButtno, skillGuideButton;
    eng::Ref<eng::Text> guideText01, guideText02;  ///< hints; each text's parent is its balloon
    eng::Ref<eng::GameObject> curTutoObj;          ///< the balloon shown now
    eng::Ref<eng::GameObject> mergeGuideImg;       ///< the merge picture of the first part

    // --- info box and dialogue line ---
    bool infoing = false;                ///< a message is up
    bool second = false;                 ///< another arrived meanwhile: keep the box 2 s longer
    eng::Ref<ObjectPooler> infoTextObj;  ///< pool of dialogue line texts
    eng::Ref<eng::GameObject> currentdialoqueInfoTextObj;  ///< the newest line

    // --- lifecycle ---
    void Awake() override;       ///< publishes the instance (a second one removes itself)
    void Start() override;       ///< the lobby start, in the order above
    void Update() override;      ///< the back key opens the exit prompt
    void LateUpdate() override;  ///< keeps the girl on her holder's place
    void OnDestroy() override;

    // --- screen openers (bound to buttons) ---
    void LobbyScreenOn();
    void StageScreenOn();
    void WeaponMergeScreenOn();
    void BackToLobby();
    void WeaponShopScreenOn();
    void SkillScreenOn();
    void QuestScreenOn();
    void CashScreenOn();
    void RoulletteScreenOn();
    void RoulletteScreenOff();
    void AllClose();  ///< every screen closed, home and collection at the off place

    // --- plain toggles (no sound) ---
    void OptionScreenOn();
    void OptionScreenOff();
    void languageScreenOn();
    void languageScreenOff();
    void CheckScreen(int unused);
    void CheckScreenOff();
    void OpeningScreenOff();
    void WeaponMenuScreenOff();
    void NewWeaponScreenOff();

    // --- review and exit ---
    void ReveiwScreenOn();
    void ReeviewScreenOff();
    void ReviewGo();  ///< opens the store page; the prompt never shows again
    void ExitOn();    ///< quits the application

    // --- badges ---
    void RoulletNewOn();     ///< roulette badge: shown exactly with 10 gems or more
    void WeaponShopNewOn();  ///< shop badge: the next buyable sword costs less than the gold

    // --- stages ---
    void StageBarSet();         ///< locks and lights of the map on display, then StagePageSet
    void StagePageSet();        ///< the strip's place and the reward frames
    void GameStart(int stage);  ///< saves the stage and loads "Game" when it may start
    void MapUp();               ///< mapLevel + 1, saved

    // --- infinite challenge ---
    static constexpr int kInfiniteEntryGems = 10;  ///< what entering a run costs
    void InfiniteModeSetUp();                      ///< level and reward texts (lobby start)
    void InfiniteModeScreenOn();
    void InfiniteModeScreenOff();
    void InfiniteMode();          ///< enter: 10 gems, then an infinite run
    void InfiniteModeRwScreen();  ///< ask for the reward (level 5 and up)
    void InfiniteModeRWScreenOff();
    void InfiniteModeReward();  ///< claim: gold paid, level back to 1

    // --- tutorial ---
    void TutoComplete(int a);  ///< step `a` done (2: a summon)
    void TutoSet();            ///< shows the current step's balloon

    // --- messages ---
    /// Shows `t` in the info box for 2 s; a message arriving meanwhile replaces the text and keeps
    /// the box up 2 s longer.
    void InfoScreenTextSet(const std::string& t);
    /// Adds a line to the stacking dialogue box (older lines turn grey).
    void DialogueInfoScreenSet(const std::string& tex);

    // --- opening rules ---
    /// The lobby's screens that open through the rules table.
    enum class Screen : uint8_t {
        Lobby,
        Stage,
        WeaponMerge,
        WeaponShop,
        Skill,
        Quest,
        Cash,
        Roullette,
        Infinite
    };
    /// The map and stage a gate asks for: opens when stageLevelMax >= stage or mapLevel >= map.
    struct Gate {
        int stage = 0;
        int map = 0;
        const char* position = "";  ///< as the player reads it ("1-2")
    };
    /// Opens `s` by its rule; false when refused or already open.
    bool Open(Screen s);
    /// True when the gate lets the player through now.
    bool GateOpen(const Gate& g) const;

private:
    void StartUp();
    void ReadProgress();
    void ReviewStart();
    void TutoStart();
    void AddGuideAction(const eng::Ref<eng::GameObject>& button, int step);
    void SetMenuSizes(uint8_t enlargedMask);
    void PlaceAt(const eng::Ref<eng::GameObject>& obj, const eng::Ref<eng::GameObject>& place);
    void HoldGirl(const eng::Ref<eng::GameObject>& holder);
    void PlayMenuAnimation(const eng::Ref<eng::GameObject>& badge);
    void Refuse(const Gate& g);
    void ScreenSound();
    int DisplayedMap() const;
    std::string System(int k) const;
    std::string Tutorial(int k) const;
    int64_t Gems() const;
    std::string InfiniteGoldText(int level);
    void ExtraOnOpen(Screen s);
    eng::Routine InfoRoutine();
    eng::Routine TutoTimer(int next);
    eng::Routine DialogueHide();
    eng::Routine InfiniteRewardRoutine();

    eng::Ref<eng::GameObject> girlHolder_;  // where the girl stands (home or the collection)
};

}  // namespace rb
