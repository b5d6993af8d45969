// EnemyManager: a stage from its start to its clear.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "core/Saturating.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "core/SceneNames.h"
#include "core/SceneSingleton.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"
#include "stage/StageNumbers.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

// Runs one stage of play, normal or infinite. StartSequence reads the saved position, derives hit
// points, coin value, quota and spawn chances from it, then starts the timed routines. Kills enter
// through EnemyDeadCount, which lowers the remaining quota and, in a normal run, fills the
// experience bar; near the end of the quota the player controller is told once to bring on the
// boss phase. StageClear saves progress, and either NextStageSet or a timeout picks the next
// scene. The flags bossSponOn, clearOn and nextStageOn make their steps run once, and clearRwOn
// tells NextStageSet that the position has already advanced.
EnemyManager* EnemyManager::instance = nullptr;

namespace {
constexpr int kPowerCount = 8;  // powers of the power choice
constexpr int kQuestKills = 0, kQuestClears = 3;
constexpr int kGemsText = 14, kNextStageText = 24;
constexpr int kLastStage = 10;
constexpr size_t kSponRequestsReserved = 1024;  // a long stage asks for a few hundred waves
constexpr size_t kEnemiesReserved = 512;        // the pools hold a few hundred monsters
constexpr double kBannerSeconds = 3.0;          // how long the stage banner shows
constexpr int kMaxSpawnLevel = 6;
// Kills needed per level grow in a straight line: 20 for the first level-up, then 30, then 40.
constexpr int kExpStart = 20, kExpStep = 10;
constexpr Color kExpNearlyFull{0, 1, 0.827451f, 1};
constexpr Color kExpHalfway{0.827451f, 1, 0.5607843f, 1};

void ShowTextObject(const Ref<Text>& t, bool shown) {
    if (Text* text = t.Get()) text->gameObject().SetActive(shown);
}
}  // namespace

// =============================================================================================
// Lifecycle

void EnemyManager::Awake() {
    duplicate_ = !ClaimInstance(instance, *this);
}

void EnemyManager::OnDestroy() {
    ReleaseInstance(instance, *this);
}

void EnemyManager::Start() {
    // A duplicate sets up nothing, so it starts no second set of routines and never touches the
    // saved counters.
    if (duplicate_) return;
    StartSequence();
}

void EnemyManager::StartSequence() {
    using namespace StageNumbers;
    infiniteMode = Saved::Int(SaveKeys::InfiniteModeOn) >= 1;
    if (infiniteMode) SetShown(expBar, false);

    Time::SetTargetFrameRate(60);
    abList.assign(kPowerCount, 0);
    PrepareChoiceTexts();
    sponRequests.reserve(kSponRequestsReserved);  // a stage's waves, recorded without growing
    enemyList.reserve(kEnemiesReserved);  // the monsters on the stage at once, and a walk's copy
    deadWalk_.reserve(kEnemiesReserved);
    mainCamera = Camera::main();
    if (InputMgr* input = InputMgr::instance) player = input->player;

    stageLevel = Saved::Int(SaveKeys::StageLevel);
    mapLevel = Saved::Int(SaveKeys::CurrentBgNum);
    enemyDeadCountQuest = Saved::Int(SaveKeys::QuestPoint(kQuestKills));
    clearCountQuest = Saved::Int(SaveKeys::QuestPoint(kQuestClears));
    if (infiniteMode) {
        // Level 37 plays map 3, stage 7. An absent or zero level plays map 0, stage 1, and counts
        // as level 1 from here on.
        const int32_t m = Saved::Int(SaveKeys::InfiniteModeLevel);
        const StagePosition at = InfinitePosition(m);
        mapLevel = at.map;
        stageLevel = at.stage;
        infiniteModeLevel = std::max(m, 1);
    }
    // A position saved as 0 or negative plays as map 0, stage 1.
    const StagePosition at = StagePosition{mapLevel, stageLevel}.Sanitised();
    mapLevel = at.map;
    stageLevel = at.stage;
    // The clamp keeps the starting spawn level within 1 to 6, the same ceiling StageLimitCount
    // respects when it raises it.
    sponCount = std::clamp(def.sponCount, 1, kMaxSpawnLevel);
    bossHpInf = Saved::Big(SaveKeys::BossHpInf);

    enemyHp = EnemyHp(at);
    SetText(stagelabel, TranslationManager::TextOf("stagePrefix") + std::to_string(stageLevel));
    enemyDeadCountMax = kExpStart;
    EnemyDeadCountUI();
    // Coin value comes from the hit points before an infinite run doubles them below, so the
    // doubling makes monsters tougher without making coins richer. Moving this line down would
    // change the gold.
    enemyGold = EnemyGold(enemyHp);
    Time::SetTimeScale(1);

    maxEnemyDead = Quota(at, infiniteMode);
    if (infiniteMode) enemyHp *= 2;
    MonsterSet(mapLevel);
    // Despite its name, enemyDead counts down: it holds the monsters still to defeat, from the
    // full quota to 0.
    enemyDead = maxEnemyDead;

    const SpawnChances c = StartChances(at, infiniteMode);
    goldBoxPer = c.goldBoxPer;
    magPer = c.magPer;
    flyBoomPer = c.flyBoomPer;
    groundBoomPer = c.groundBoomPer;
    powerPer = c.powerPer;
    spikePer = c.spikePer;
    bonusPer = kNever;
    starPer = infiniteMode ? def.infiniteStarPer : 34;

    // The bar divides enemyDead by maxEnemyDead, so both must be set before this call.
    StageLimitBarUI();
    if (!infiniteMode) tapGuideCo_ = StartRoutine(TapGuideCo());
    StartRoutine(StageLimitCount());
    StartRoutine(StageTextCo());
    StartRoutine(ItemSponCo());
    spdlog::info("STAGE: {} map {} stage {}: hit points {}, quota {}",
                 infiniteMode ? "infinite" : "normal", mapLevel, stageLevel, enemyHp.get_str(),
                 maxEnemyDead);
}

// =============================================================================================
// Kills, experience and quota

void EnemyManager::EnemyDeadCount(int dead) {
    // One call stands for one monster in the quota, whatever the value of dead; the value itself
    // only weighs in the experience, together with expUp.
    if (dead == 0) return;
    StageEnemyCount();
    if (infiniteMode) return;
    SaturatingIncrement(enemyDeadCountQuest);
    Saved::Set(SaveKeys::QuestPoint(kQuestKills), enemyDeadCountQuest);
    // Experience is capped at the bar's end and the surplus is dropped: at 19 of 20, a kill worth
    // 3 gives 20, not 22, and the next level starts from 0 of 30.
    enemyDeadCount = std::min(enemyDeadCount + dead + expUp, enemyDeadCountMax);
    if (enemyDeadCount >= enemyDeadCountMax) {
        SaturatingIncrement(playerLv);
        enemyDeadCount = 0;
        enemyDeadCountMax += kExpStep;
        // A player who died in the meantime still gains the level, but no choice is opened for
        // them.
        if (!PlayerDead()) SelectSkillSet(true);
    }
    EnemyDeadCountUI();
}

void EnemyManager::StageEnemyCount() {
    if (enemyDead == 0) return;
    enemyDead = std::max(enemyDead - 1, 0);
    StageLimitBarUI();
    // Map 0, stage 1 has a quota of 110, so this is reached after 100 kills; an infinite run with
    // its 30 gets here after 20. Later kills still lower enemyDead, and bossSponOn keeps them from
    // summoning again.
    if (enemyDead <= StageNumbers::kBossAtLeft && !bossSponOn) {
        bossSponOn = true;
        ShowTextObject(stageCountText, false);
        ShowTextObject(stageLimitSecText, false);
        if (PlayerController* girl = player.Get()) girl->SponEnemeySet(true);
    }
}

void EnemyManager::EnemyDeadCountUI() {
    SetText(playerLvText, TranslationManager::TextOf("levelPrefix") + std::to_string(playerLv + 1));
    SetText(enemyKillText, TranslationManager::TextOf("expPrefix") +
                               std::to_string(enemyDeadCount) + "/" +
                               std::to_string(enemyDeadCountMax));
    // The fraction is used as the bar's horizontal scale, so it stays between 0 and 1; a maximum
    // of 0 gives an empty bar instead of a division by zero.
    const float f = enemyDeadCountMax > 0
                        ? static_cast<float>(enemyDeadCount) / static_cast<float>(enemyDeadCountMax)
                        : 0.0f;
    if (GameObject* bar = enemyBar.Get()) bar->transform().SetLocalScale({f, 1, 1});
    // The image is looked up on the first update that finds the bar and kept afterwards, which
    // spares a component search on each kill.
    if (!enemyBarImg)
        if (GameObject* bar = enemyBar.Get())
            if (auto* img = bar->GetComponent<UIImage>()) enemyBarImg = img->ref<UIImage>();
    // Both limits are exclusive: with a maximum of 20, 14 kills stay white, 15 turn the bar to the
    // first colour and 18 to the second.
    if (UIImage* img = enemyBarImg.Get())
        img->color = f > 0.87f ? kExpNearlyFull : f > 0.7f ? kExpHalfway : Color::White();
}

void EnemyManager::StageLimitBarUI() {
    const float f =
        maxEnemyDead > 0 ? static_cast<float>(enemyDead) / static_cast<float>(maxEnemyDead) : 0.0f;
    if (GameObject* bar = stageLimitSecBar.Get()) bar->transform().SetLocalScale({f, 1, 1});
    SetText(stageLimitSecText, std::to_string(enemyDead));
}

// =============================================================================================
// Timed routines of the stage

Routine EnemyManager::StageLimitCount() {
    // Each time enemyPowerUpTime seconds have been counted off, the spawn level rises by one up to
    // 6 and the countdown restarts. At the ceiling the kinds are still chosen anew each round. A
    // time of 0 or less ends the routine at once, and the level never rises here.
    time = def.enemyPowerUpTime;
    StageLimitBarUI();
    while (time > 0) {
        co_await WaitForSeconds(1.0);
        --time;
        if (time == 0) {
            sponCount = std::min(sponCount + 1, kMaxSpawnLevel);
            time = def.enemyPowerUpTime;
            ChooseKindsForLevel(sponCount);
        }
    }
}

Routine EnemyManager::StageTextCo() {
    // Maps count from 0 but are shown from 1, so map 0, stage 5 reads "1-5". An infinite run shows
    // just its level.
    const std::string banner =
        infiniteMode ? std::to_string(infiniteModeLevel)
                     : std::to_string(mapLevel + 1) + "-" + std::to_string(stageLevel);
    for (const Ref<Text>* t : {&stageText01, &stageText02, &stageText03}) SetText(*t, banner);
    ShowBanner();
    co_await WaitForRoutine(bannerCo_);
}

void EnemyManager::ShowBanner() {
    // The earlier banner routine must stop first, or its pending timer would hide the new banner
    // too soon.
    StopRoutine(bannerCo_);
    bannerCo_ = StartRoutine(BannerCo());
}

// The banner hides itself after its time, at the start as at a first clear, where it would
// otherwise stay over the clear panel.
Routine EnemyManager::BannerCo() {
    if (Text* t = stageText01.Get()) t->gameObject().SetActive(true);
    co_await WaitForSeconds(kBannerSeconds);
    // The reference is resolved again because the text may have gone during the wait.
    if (Text* t = stageText01.Get()) t->gameObject().SetActive(false);
}

Routine EnemyManager::TapGuideCo() {
    // The guide is only for the first stage while no later map has been reached. Run to its end it
    // takes 18 seconds, with stopSponEnemy set throughout.
    if (Saved::Int(SaveKeys::MapLevel) != 0 || stageLevel > 1) co_return;
    stopSponEnemy = true;
    SetShown(tapToJump, true);
    co_await WaitForSeconds(5.0);
    SetShown(tapToJump, false);
    SetShown(doubleJump, false);
    co_await WaitForSeconds(1.0);
    SetShown(tapToJump, false);
    SetShown(doubleJump, true);
    co_await WaitForSeconds(5.0);
    SetShown(tapToJump, false);
    SetShown(doubleJump, false);
    EnemyBoom();
    co_await WaitForSeconds(2.0);
    EnemyBoom();
    SetShown(enemyBoomScreen, true);
    co_await WaitForSeconds(5.0);
    SetShown(enemyBoomScreen, false);
    stopSponEnemy = false;
}

void EnemyManager::TutorialHintsOff() {
    // The routine is stopped before the hints are hidden; otherwise its next step could show one
    // of them again.
    StopRoutine(tapGuideCo_);
    for (const Ref<GameObject>* hint : {&tapToJump, &doubleJump, &enemyBoomScreen})
        SetShown(*hint, false);
}

// =============================================================================================
// The clear and the next stage

void EnemyManager::StageClear() {
    StartRoutine(StageClearCount());
}

void EnemyManager::AllEnemyListDead() {
    // Dead() takes each monster out of the list, so the walk runs over a copy in kept room.
    deadWalk_.assign(enemyList.begin(), enemyList.end());
    for (EnemyController* e : deadWalk_) e->Dead();
    // Clearing drops the pointers to the dead monsters but keeps the capacity reserved in
    // StartSequence.
    deadWalk_.clear();
}

Routine EnemyManager::StageClearCount() {
    if (clearOn) co_return;
    // The flag is set before the check for a dead player, so a clear that arrives after death is
    // used up and cannot be repeated.
    clearOn = true;
    if (PlayerDead()) co_return;
    stopSponEnemy = true;
    if (PlayerController* girl = player.Get()) girl->invincibility = true;
    AllEnemyListDead();
    SaturatingIncrement(clearCountQuest);
    Saved::Set(SaveKeys::QuestPoint(kQuestClears), clearCountQuest);

    if (infiniteMode) {
        // The boss's stored hit points belong to the level just cleared; the next StartSequence
        // reads 0 instead.
        Saved::Set(SaveKeys::BossHpInf, 0);
        SaturatingIncrement(infiniteModeLevel);
        Saved::Set(SaveKeys::InfiniteModeLevel, infiniteModeLevel);
    } else if (mapLevel == Saved::Int(SaveKeys::MapLevel)) {
        if (stageLevel >= kLastStage) {
            clearRwOn = true;
            stageLevel = 1;
            ++mapLevel;
            Saved::Set(SaveKeys::StageLevel, 1);
            Saved::Set(SaveKeys::StageLevelMax, 1);
            Saved::Set(SaveKeys::MapLevel, mapLevel);
        } else if (std::max(Saved::Int(SaveKeys::StageLevelMax), 1) == stageLevel) {
            // (an absent furthest stage is stage 1, as the lobby writes it on a fresh save)
            ++stageLevel;
            clearRwOn = true;
            Saved::Set(SaveKeys::StageLevel, stageLevel);
            Saved::Set(SaveKeys::StageLevelMax, stageLevel);
        }
    }

    InputMgr* input = InputMgr::instance;
    if (clearRwOn) {
        co_await WaitForSeconds(1.0);
        Saved::Set(SaveKeys::StageClearCheck, 1);
        const std::string gems = std::to_string(clearGems);
        ShowMessage(TranslationManager::ReplacePlaceholder(
            TranslationManager::SystemText(kGemsText), gems));
        // The sum is made in BigInt, so a balance near 2147483647 does not overflow when the
        // reward is added.
        Saved::Set(SaveKeys::Sapphire, BigInt(GemsInMemory()) + clearGems);
        WriteJson::Flush();  // the cleared stage and its gems survive a power loss
        // The banner still names the stage just cleared, because StageTextCo wrote its text before
        // stageLevel moved on.
        ShowBanner();
        if (input) {
            SetShown(input->clearScreen, true);
            SetText(input->clearRw, gems);
        }
    } else {
        ShowMessage(TranslationManager::TextOf("clearText"));
    }
    co_await WaitForSeconds(2.0);
    SetShown(nextStageButton, true);
    co_await WaitForSeconds(3.0);
    // The button has had three seconds to be pressed. If NextStageSet has run, its own routine
    // loads the game and this one must not load the lobby over it; if not, an infinite run carries
    // on by itself.
    if (!nextStageOn) {
        if (infiniteMode)
            NextStageSet();
        else
            SceneManager::LoadScene(SceneNames::Lobby);
    }
}

void EnemyManager::NextStageSet() {
    if (nextStageOn) return;  // one press is enough
    nextStageOn = true;
    SetShown(nextStageButton, false);
    ShowMessage(TranslationManager::SystemText(kNextStageText));
    // After a first clear StageClearCount has already moved the position, and a second step here
    // would skip a stage. On a replay the step happens here: stage 10 goes on to stage 1 of the
    // next map.
    if (!clearRwOn) {
        ++stageLevel;
        if (stageLevel > kLastStage) {
            stageLevel = 1;
            ++mapLevel;
        }
    }
    // StartSequence reads these two keys when the game scene loads again; in an infinite run it
    // takes the position from the infinite level instead.
    Saved::Set(SaveKeys::StageLevel, stageLevel);
    Saved::Set(SaveKeys::CurrentBgNum, mapLevel);
    StartRoutine(NextStageSetCo());
}

Routine EnemyManager::NextStageSetCo() {
    co_await WaitForSeconds(1.0);
    SceneManager::LoadScene(SceneNames::Game);
}

// =============================================================================================
// Helpers

void EnemyManager::ShowMessage(const std::string& text) {
    if (InputMgr* input = InputMgr::instance) input->DialogueInfoScreenSet(text);
}

int32_t EnemyManager::GemsInMemory() const {
    return Saved::Int(SaveKeys::Sapphire);
}

bool EnemyManager::PlayerDead() const {
    const PlayerController* girl = player.Get();
    // With no player the answer is false, so a missing player does not hold back a clear or a
    // level-up.
    return girl && girl->playerDead;
}

float EnemyManager::PlayerX() const {
    const PlayerController* girl = player.Get();
    if (!girl) return 0;
    // The figure's own position is preferred; the controller's serves only when there is no
    // figure, and 0 when there is no player.
    if (GameObject* fig = girl->playerObj.Get()) return fig->transform().position().x;
    return girl->transform().position().x;
}

}  // namespace rb
