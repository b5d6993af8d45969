#pragma once
// EnemyManager: the stage manager of the game scene, reached through `instance`. It runs one stage
// from its start to its clear, and places the monsters.
//
// Stage flow (StageFlow.cpp): the start sequence reads map, stage or infinite level from the save
// store, derives hit points, coin value, quota and spawn chances (StageNumbers.h), shows the banner
// and starts the stage's routines. Kills lower the quota and fill the experience bar; a full bar
// opens the power choice; at ten left the boss is summoned; its death starts the clear, which saves
// the progress, pays the first-clear gems and offers the next stage.
//   playing -> boss summoned -> clearing (spawning stopped, girl invincible, field cleared)
//   -> next-stage button -> next stage (button, or by itself in an infinite run) or lobby.
//
// Spawning (EnemySpawn.cpp): waves just off the right edge of the view, ahead of the girl: ordinary
// monsters, bombs with warning signs, item monsters, jump pads, the boss and its watcher, the
// three power items at the start and the tutorial's bombs.
//
// Powers (PowerChoice.cpp): a level-up pauses the run (time scale 0) on a choice of three powers
// drawn from those taken fewer than five times; a power item gives one at once. The thunder turns
// the monsters on the stage into gold in batches.
//
// The run bot and tests read the state below directly; `nextStageButton` is a real button.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/BigInt.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "stage/BGMonList.h"

namespace eng {
class Camera;
class Text;
class UIImage;
}  // namespace eng

namespace rb {

class EnemyController;
class ObjectPooler;
class PlayerController;

/// Gives a pooled object that nothing else puts away back to its pool `seconds` later (jump pads,
/// bonus-zone coin rows: nothing of the stage touches them once she has passed).
void GiveBackLater(eng::GameObject& obj, float seconds);

class EnemyManager : public eng::Component {
public:
    /// The live stage manager; null when there is none.
    static EnemyManager* instance;

    /// Scene values of a stage.
    struct Def {
        int32_t enemyPowerUpTime = 20;     ///< seconds per spawn level (positive)
        int32_t sponCount = 1;             ///< starting spawn level, 0 or 1..6
        int32_t infiniteStarPer = 34;      ///< star chance of an infinite run
        std::vector<BGMonList> bgMonList;  ///< monster kinds of each map
    };
    Def def;

    // --- mode and position ---
    bool infiniteMode = false;      ///< an infinite-challenge run
    int32_t mapLevel = 0;           ///< map of this run, from 0
    int32_t stageLevel = 1;         ///< stage of this run, 1..10
    int32_t infiniteModeLevel = 1;  ///< infinite-challenge level of this run

    // --- stage scaling ---
    BigInt enemyHp = 10;    ///< hit points of an ordinary monster
    BigInt enemyGold = 10;  ///< gold of one coin
    BigInt bossHpInf = 0;   ///< "bossHpInf" as the stage started: caps monsters of an infinite run

    // --- quota ---
    int32_t maxEnemyDead = 0;  ///< the stage's quota
    int32_t enemyDead = 0;     ///< monsters still to defeat
    bool bossSponOn = false;   ///< the boss was summoned

    // --- experience and in-run level ---
    int32_t enemyDeadCount = 0;      ///< experience in the current level
    int32_t enemyDeadCountMax = 20;  ///< experience of the next level (+10 per level)
    int32_t playerLv = 0;            ///< levels gained (shown + 1)
    int32_t expUp = 0;               ///< extra experience per counted kill (a power)

    // --- quest counters (mirrors of "questPoint" 0 and 3) ---
    int32_t enemyDeadCountQuest = 0;
    int32_t clearCountQuest = 0;

    // --- spawn escalation ---
    int32_t sponCount = 1;  ///< spawn level 1..6
    int32_t time = 0;       ///< seconds to the next spawn level

    // --- clear sequence ---
    bool clearOn = false;        ///< the clear began (once)
    bool clearRwOn = false;      ///< a first clear: progress advanced and gems paid
    bool nextStageOn = false;    ///< the next-stage button was pressed
    bool stopSponEnemy = false;  ///< ordinary spawning is suspended (tutorial, clear)
    bool bossTime = false;       ///< the boss wave has spawned
    int32_t clearGems = 10;      ///< gems of a first clear

    // --- in-run powers (PowerChoice.cpp) ---
    // Powers: 0 flying-sword duration, 1 five more flying swords, 2 flying-sword damage, 3 hand
    // sword damage, 4 max health, 5 experience, 6 gold, 7 health restored. Each is offered until
    // it has been taken five times in the run.
    std::vector<int32_t> abList;  ///< picks per power, by power number (8 at the stage start)
    int32_t flyWeaponHp = 0, flyWeaponAdd = 0, flyWeaponDem = 0, playerWeaponDem = 0,
            playerHpUp = 0, goldUp = 0;  ///< picks of powers 0, 1, 2, 3, 4 and 6 (5 is expUp)
    int32_t levelUpsOffered = 0;         ///< level-up choices opened in this run
    int32_t skillSelect01 = 0, skillSelect02 = 0, skillSelect03 = 0;  ///< the powers offered

    // --- power choice screen and pop-up (scene data) ---
    std::vector<eng::SpritePtr> abSprList;  ///< the icon of each power, by power number
    eng::Color flySwColor, playerColor, expColor, goldColor, hpColor;  ///< icon tints by group
    eng::Ref<eng::Text> skillSelect01Text, skillSelect02Text, skillSelect03Text;
    eng::Ref<eng::UIImage> skillIcon01, skillIcon02, skillIcon03;
    std::array<eng::Ref<eng::GameObject>, 3> skillSelectButtons;  ///< the choices' buttons, 1..3
    eng::Ref<eng::Text> levelUpTitle;                             ///< the screen's caption ("LV n")
    eng::Ref<eng::GameObject> skillSelectItem;                    ///< the power item's pop-up
    eng::Ref<eng::Text> skillSelectItemText;
    eng::Ref<eng::UIImage> skillIconItem;

    // --- screen (scene data) ---
    eng::Ref<eng::Text> stagelabel;                             ///< "STAGE n" beside the quota bar
    eng::Ref<eng::Text> stageText01, stageText02, stageText03;  ///< the stage banner's texts
    eng::Ref<eng::Text> enemyKillText;                          ///< "EXP a/b"
    eng::Ref<eng::Text> playerLvText;                           ///< "LV n"
    eng::Ref<eng::GameObject> enemyBar;  ///< the experience fill, scaled in x
    eng::Ref<eng::UIImage> enemyBarImg;  ///< its image (tinted near a level-up)
    eng::Ref<eng::GameObject> expBar;    ///< the experience display (hidden in infinite runs)
    eng::Ref<eng::GameObject> stageLimitSecBar;  ///< the quota fill, scaled in x
    eng::Ref<eng::Text> stageLimitSecText;       ///< monsters left
    eng::Ref<eng::Text> stageCountText;          ///< the quota caption
    eng::Ref<eng::GameObject> nextStageButton;
    eng::Ref<eng::GameObject> tapToJump, doubleJump, enemyBoomScreen;  ///< tutorial hints
    eng::Ref<eng::GameObject> SelectLevelUpSkillScreen;  ///< the power choice's screen
    eng::Ref<eng::GameObject> oneWarningEffScreen;       ///< red flash of an explosion

    // --- pools (scene data) ---
    std::vector<ObjectPooler*> flyMonsters;  ///< ordinary flying monsters, one pool per kind
    std::vector<ObjectPooler*> groMonsters;  ///< ordinary walking monsters
    std::vector<ObjectPooler*> enemies;      ///< 0 flying bomb, 1 walking bomb, 2 spike
    ObjectPooler* eventGoldBox = nullptr;
    ObjectPooler* eventStm = nullptr;
    ObjectPooler* eventPower = nullptr;
    ObjectPooler* eventSuperJump = nullptr;
    ObjectPooler* eventMagnet = nullptr;
    ObjectPooler* eventStar = nullptr;
    ObjectPooler* eventSword = nullptr;
    ObjectPooler* eventAbillty = nullptr;
    ObjectPooler* jumpGround01 = nullptr;  ///< jump pads
    ObjectPooler* warningIcon = nullptr;   ///< warning signs of bombs
    ObjectPooler* demageObj01 = nullptr;   ///< damage numbers
    std::vector<ObjectPooler*> bonusCoin;  ///< bonus-zone coin groups
    eng::Prefab bossDeadEff;               ///< the boss's death effect

    /// One wave request as it was asked for (kept for the run's reports and tests).
    struct SponRequest {
        float x = 0;        ///< world x of the girl's figure
        float y = 0;        ///< world y (unused by the spawner)
        int count = 0;      ///< the caller's size term: 1, or 9 during a dash
        bool boss = false;  ///< a boss wave
        double time = 0;    ///< game time of the request, seconds
    };
    std::vector<SponRequest> sponRequests;  ///< every wave request of this stage, oldest first

    // --- spawning state ---
    int32_t flyMonRan = 0, groMonRan = 0;  ///< pool indices of the kinds in use
    int32_t goldBoxPer = 0, magPer = 0, flyBoomPer = 0, groundBoomPer = 0, powerPer = 0,
            spikePer = 0;
    int32_t bonusPer = 0, starPer = 0;
    std::vector<EnemyController*> enemyList;  ///< monsters on the stage
    eng::Ref<eng::GameObject> bossObj;        ///< the last boss placed
    bool jumpGround = false;                  ///< a jump pad was placed less than 3 s ago
    int32_t bossesPlaced = 0;                 ///< boss waves placed in this stage

    // --- references ---
    eng::Ref<PlayerController> player;  ///< the girl (from the input manager at start)
    eng::Camera* mainCamera = nullptr;

    // --- lifecycle ---
    void Awake() override;      ///< becomes instance, or destroys its object when one lives
    void Start() override;      ///< the start sequence
    void OnDestroy() override;  ///< clears instance when it is this one

    // --- stage flow ---
    /// A kill report: `dead` is its experience (1 ordinary, 2 thunder, 0 does not count).
    void EnemyDeadCount(int dead);
    /// One monster less of the quota; summons the boss at ten left.
    void StageEnemyCount();
    void EnemyDeadCountUI();  ///< redraws level and experience
    void StageLimitBarUI();   ///< redraws the quota bar
    /// Starts the clear sequence (StageClearCount).
    void StageClear();
    /// The next-stage button: saves the next position and reloads the game scene.
    void NextStageSet();
    /// Every monster on the stage leaves at once.
    void AllEnemyListDead();
    /// Her death: the first stage's hints go, and do not come back over the failure screen.
    void TutorialHintsOff();

    // --- power choice (PowerChoice.cpp) ---
    /// Offers powers: `screen` true for a level-up (three choices, the run paused through the
    /// time scale), false for a power item (one power, applied at once and shown for 2 s).
    /// Nothing happens while the girl is dead or the stage is clearing.
    void SelectSkillSet(bool screen);
    /// The player's pick of choice 1, 2 or 3 (any other number takes power 0): one more pick of
    /// that power, its effect, then the screen closes.
    void SelectSkillButton(int skillNum);
    /// The icon tint of power `num`; transparent black outside 0..7.
    eng::Color SkillColorSet(int num) const;
    /// Closes the level-up screen: the click sound, the screen hidden, the run resumed (unless
    /// the pause screen is up).
    void ReStartGame();
    /// Opens the level-up choice (a button of the scene).
    void StopGameSelectScreenOn();
    /// Starts the thunder (the costume's thunder button).
    void PowerSet();
    /// The thunder: every monster on the stage as the walk began turns into gold, the first four
    /// at once, then three more every 0.04 s of game time; a boss stays.
    eng::Routine PowerSetco();
    /// Hides the power item's pop-up after 2 s of game time.
    eng::Routine SkillItemCo();

    // --- spawning ---
    /// One wave at x (the girl's); `count` the caller's size term; `boss` a boss wave.
    void SponEnemy(float x, float y, int count, bool boss);
    /// Places one prepared monster and registers it.
    void EnemySet(EnemyController& enemyController, eng::GameObject& enemy, float x, float y,
                  float flyY, bool boss, bool flyUnit);
    /// The monster kinds of `map` for the current spawn level (the run's own map stays
    /// `mapLevel`: an infinite run may take the kinds of the backdrop it drew).
    void MonsterSet(int map);
    /// The map whose monster kinds play.
    int32_t monsterKindsMap() const { return kindsMap_; }
    void SponItem();   ///< one in-run power item ahead of the girl
    void EnemyBoom();  ///< one walking bomb ahead of the girl (tutorial)

    // --- routines ---
    eng::Routine TapGuideCo();       ///< the first stage's hints and bombs
    eng::Routine StageLimitCount();  ///< the spawn level rises every enemyPowerUpTime seconds
    eng::Routine StageTextCo();      ///< the stage banner: its texts, then BannerCo
    eng::Routine BannerCo();         ///< shows the banner for 3 s, then hides it
    eng::Routine StageClearCount();  ///< the clear sequence
    eng::Routine NextStageSetCo();   ///< reloads the game scene 1 s after the button
    eng::Routine ItemSponCo();       ///< three power items at the start
    eng::Routine BossSearchCo();     ///< brings back a boss that was left behind
    eng::Routine JumpGroundCo();     ///< clears `jumpGround` after 3 s

private:
    void StartSequence();
    void ChooseKindsForLevel(int level);
    int32_t FlyKind(size_t index) const;
    int32_t GroKind(size_t index) const;
    const BGMonList* MapKinds(int map) const;
    void PrepareMonster(EnemyController& e, bool fly, float gravity);
    eng::GameObject* Take(ObjectPooler* pool, EnemyController*& out);
    void ShowMessage(const std::string& text);
    int32_t GemsInMemory() const;
    bool PlayerDead() const;
    int32_t DrawChoice(std::vector<int32_t>& candidates, bool first, bool fromItem) const;
    void PrepareChoiceTexts();
    void ShowChoice(int32_t power, const eng::Ref<eng::Text>& text,
                    const eng::Ref<eng::UIImage>& icon) const;
    void TakePower(int32_t power);
    bool LevelUpOpen() const;
    // Kept from the stage start so that a level-up in a run frame allocates nothing.
    std::vector<int32_t> powerCandidates_;
    std::vector<std::string> powerTexts_;     ///< each power's card text, by power number
    std::vector<EnemyController*> deadWalk_;  ///< AllEnemyListDead's copy of the monsters
    eng::RoutineHandle skillItemCo_;
    eng::RoutineHandle tapGuideCo_;
    eng::RoutineHandle bannerCo_;
    void ShowBanner();  // (again) for its 3 s, a showing still running ended first
    float PlayerX() const;
    bool duplicate_ = false;
    bool bossWatcherOn_ = false;
    mutable int32_t mapKindsFallback_ = -1;
    int32_t kindsMap_ = 0;  // the map whose monster kinds play (MonsterSet)  // entry of bgMonList
                            // drawn for a map beyond its end
};

}  // namespace rb
