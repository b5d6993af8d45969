// The run bot plays through the game's own input in the real scenes, and its report says what
// happened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "bot/RunBot.h"
#include "collection/DragAndDrop.h"
#include "collection/WeaponShopManager.h"
#include "core/FileText.h"
#include "core/ObjectPooler.h"
#include "core/SaveKeys.h"
#include "lobby/UIManager.h"
#include "scenes/SceneFixture.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"

namespace rb {
namespace {

class RunBotScenes : public test::SceneFixture {
protected:
    RunBot* bot = nullptr;

    void StartRun() {
        LoadGame();
        bot = RunBot::Install();
        host->Step();
    }
};

// The first stage of a fresh save sends two bombs while ordinary waves wait for the hints: a
// player who jumps at the right moments is not hurt by them.
TEST_F(RunBotScenes, TheBotJumpsOverTheTutorialsBombsUnhurt) {
    StartRun();
    PlayerController& girl = Player();
    const int full = girl.heartHp;
    ASSERT_GT(full, 0);
    bool bombSeen = false;
    int jumps = 0;
    bool wasJumping = false;
    for (int frame = 0; frame < 60 * 18; ++frame) {
        host->Step();
        for (EnemyController* e : EnemyManager::instance->enemyList) bombSeen |= e->mBossEventMon;
        if (girl.isjumping && !wasJumping) ++jumps;
        wasJumping = girl.isjumping;
    }
    EXPECT_TRUE(bombSeen) << "the tutorial placed its bombs";
    EXPECT_GE(jumps, 2) << "one jump per bomb at least";
    EXPECT_EQ(girl.heartHp, full);
    EXPECT_FALSE(girl.playerDead);
}

// At a clear the bot presses the next-stage button as a player would, and the next stage loads.
TEST_F(RunBotScenes, TheBotPressesTheNextStageButtonAfterAClear) {
    StartRun();
    QuietStage();
    EnemyManager::instance->StageClear();
    ASSERT_TRUE(host->RunUntil([] { return EnemyManager::instance->nextStageOn; }, 10))
        << "the next-stage button was pressed";
    EXPECT_TRUE(host->RunUntil(
        [] { return EnemyManager::instance && EnemyManager::instance->stageLevel == 2; }, 5));
    EXPECT_EQ(bot->report().stagesCleared, 1);
}

// At a level-up the bot presses a card as a player would: the health recovery when she is low,
// else the flying swords first. Without a sword in the run the cards are 1, 7 and 7.
TEST_F(RunBotScenes, TheBotPicksAPowerAtALevelUpHealthWhenLowAndReportsIt) {
    struct Case {
        bool low;
        int expected;
    } cases[] = {{false, 1}, {true, 7}};
    std::vector<int> picked;
    StartRun();
    for (const Case& c : cases) {
        QuietStage();
        EnemyManager& m = *EnemyManager::instance;
        PlayerController& girl = Player();
        girl.weaponList.clear();
        girl.heartHp = c.low ? girl.heartHpMax / 5 : girl.heartHpMax;
        m.enemyDeadCount = m.enemyDeadCountMax - 1;
        m.EnemyDeadCount(1);
        ASSERT_EQ(m.skillSelect01, 1);
        ASSERT_EQ(m.skillSelect02, 7);
        ASSERT_TRUE(
            host->RunUntil([&] { return !m.SelectLevelUpSkillScreen->activeInHierarchy(); }, 3))
            << "a card was pressed";
        EXPECT_EQ(m.abList[static_cast<size_t>(c.expected)], 1) << (c.low ? "low" : "healthy");
        EXPECT_EQ(engine->time().timeScale, 1.0f);
        picked.push_back(c.expected);
    }
    EXPECT_EQ(bot->report().powers, picked);
    const auto doc = nlohmann::json::parse(RunReportJson(bot->report()));
    EXPECT_EQ(doc["powers"].get<std::vector<int>>(), picked);
}

// The thunder button, once its cooldown is over, is pressed when monsters are on the stage.
TEST_F(RunBotScenes, TheBotStrikesWithTheThunderWhenItIsReady) {
    StartRun();
    QuietStage();
    InputMgr::instance->ThunderSkillSet();
    host->RunSeconds(10);
    EXPECT_FALSE(InputMgr::instance->skillOn) << "cooling down";
    ASSERT_TRUE(host->RunUntil([] { return InputMgr::instance->skillOn; }, 60));
    host->RunSeconds(2);
    EXPECT_TRUE(InputMgr::instance->skillOn) << "kept while no monster is there";

    EnemyManager& m = *EnemyManager::instance;
    m.enemyDeadCountMax = 1000;
    eng::GameObject* obj = m.groMonsters[static_cast<size_t>(m.groMonRan)]->GetPooledObject();
    auto* e = obj->GetComponent<EnemyController>();
    e->nomalMon = true;
    e->hp = 1000;
    m.EnemySet(*e, *obj, Player().transform().position().x, 0, 3, false, false);
    ASSERT_TRUE(host->RunUntil([&] { return e->dead; }, 3)) << "the thunder struck";
    EXPECT_FALSE(InputMgr::instance->skillOn);
}

// A monster watched over many frames in which the stage held the same ones is one kill when her
// sword cuts it to 0, however long it took to come.
TEST_F(RunBotScenes, AMonsterCutDownAfterFramesOfTheSameCrowdIsOneKill) {
    StartRun();
    QuietStage();
    EnemyManager& m = *EnemyManager::instance;
    m.enemyDeadCountMax = 1000;
    host->RunSeconds(1);
    const int before = bot->report().kills;
    eng::GameObject* obj = m.groMonsters[static_cast<size_t>(m.groMonRan)]->GetPooledObject();
    auto* e = obj->GetComponent<EnemyController>();
    e->nomalMon = true;
    e->hp = 1;
    m.EnemySet(*e, *obj, Player().transform().position().x + 12, 0, 3, false, false);
    host->RunSeconds(0.5);
    EXPECT_FALSE(e->dead) << "still on its way";
    ASSERT_TRUE(host->RunUntil([&] { return e->dead; }, 10)) << "her sword cut it down";
    EXPECT_LE(e->hp, 0);
    host->RunSeconds(2);
    EXPECT_EQ(bot->report().kills, before + 1);
}

TEST_F(RunBotScenes, TheReportCountsKillsAndDeathsAndIsTheDocumentedObject) {
    StartRun();
    host->RunSeconds(40);
    const RunReport& r = bot->report();
    EXPECT_GT(r.kills, 0);
    EXPECT_NEAR(r.gameSeconds, 40, 0.2);
    const auto doc = nlohmann::json::parse(RunReportJson(r));
    for (const char* key : {"map", "stage", "stages_cleared", "kills", "bosses", "gold_earned",
                            "gems_earned", "deaths", "game_seconds", "wall_seconds", "powers"})
        EXPECT_TRUE(doc.contains(key)) << key;
    EXPECT_TRUE(doc["gold_earned"].is_string()) << "gold is a big number, written as text";
    EXPECT_EQ(doc["kills"].get<int>(), r.kills);
}

// The report names where play ended as the game shows it ("2-2", maps from 1) and each power
// picked by its card's English text, beside the numbers a script already reads.
TEST(RunReport, NamesTheStageAsShownAndThePowersByTheirCards) {
    RunReport r;
    r.map = 1;
    r.stage = 2;
    r.powers = {1, 7, 0};
    const auto doc = nlohmann::json::parse(RunReportJson(r));
    EXPECT_EQ(doc["map"].get<int>(), 1);
    EXPECT_EQ(doc["stage"].get<int>(), 2);
    EXPECT_EQ(doc["stage_name"].get<std::string>(), "2-2");
    EXPECT_EQ(doc["powers"].get<std::vector<int>>(), r.powers);
    EXPECT_EQ(doc["power_names"].get<std::vector<std::string>>(),
              (std::vector<std::string>{"Adds 5 flying swords", "Instant health recovery",
                                        "Increased duration for flying sword"}));
    r.map = 0;
    r.stage = 10;
    EXPECT_EQ(nlohmann::json::parse(RunReportJson(r))["stage_name"], "1-10");
    EXPECT_EQ(PowerName(8), "unknown power") << "a number outside the table is named, not read";
}

// A fresh save: the bot closes the story and follows the balloons (two summons, a drag that
// merges, a touch, the equip button, the battle button) into the first stage with the merged
// sword in her hand.
TEST_F(RunBotScenes, OnAFreshSaveTheBotFollowsTheTutorialIntoTheFirstStage) {
    WriteJson::CreatePersistent();
    engine->LoadSceneNow("Lobby");
    bot = RunBot::Install();
    ASSERT_TRUE(host->RunUntil([this] { return engine->activeSceneName() == "Game"; }, 40))
        << "stuck at tutorial step " << (UIManager::instance ? UIManager::instance->tutoNum : -1);
    host->Step();
    EXPECT_EQ(WriteJson::instance->GetBigInt(SaveKeys::TutoNum), 7);
    EXPECT_EQ(WriteJson::instance->GetBigInt(SaveKeys::MaxWeaponNum), 1) << "the merged sword";
    EXPECT_EQ(EnemyManager::instance->stageLevel, 1);
    EXPECT_EQ(Player().maxWeapon.weaponId, 1);
}

// Left during the tutorial with swords that make no pair: it starts again at step 0, and the bot
// summons until a pair comes, merges it and goes on into the stage.
TEST_F(RunBotScenes, ATutorialRestartedOverUnpairedSwordsIsFinishedByMoreSummons) {
    WriteJson* store = WriteJson::CreatePersistent();
    for (const auto& [key, value] : {std::pair<const char*, int>{SaveKeys::FirstOpen, 9999},
                                     {SaveKeys::FirstOpen01, 1},
                                     {SaveKeys::TutoNum, 4},
                                     {SaveKeys::NewWeaponId, 20},
                                     {SaveKeys::SummonPoint, 5}})
        store->SetBigInt(key, value);
    for (int i = 0; i < 18; ++i)
        store->SetBigInt(SaveKeys::ItemSlot(i), i == 0 ? 5 : i == 1 ? 2 : 9999);
    eng::Random::InitState(3);  // the tutorial's two summons draw different swords
    engine->LoadSceneNow("Lobby");
    bot = RunBot::Install();
    ASSERT_TRUE(host->RunUntil([this] { return engine->activeSceneName() == "Game"; }, 60))
        << "stuck at tutorial step " << (UIManager::instance ? UIManager::instance->tutoNum : -1);
    EXPECT_EQ(store->GetBigInt(SaveKeys::TutoNum), 7);
}

// Back from a run with stage 3 reached: the shop part of the tutorial is shown and followed (the
// collection, the shop button, its six seconds), then the furthest stage is started.
TEST_F(RunBotScenes, BetweenRunsTheBotFollowsTheShopHintsAndStartsTheFurthestStage) {
    WriteJson* store = WriteJson::CreatePersistent();
    for (const auto& [key, value] : {std::pair<const char*, int>{SaveKeys::FirstOpen, 9999},
                                     {SaveKeys::FirstOpen01, 1},
                                     {SaveKeys::TutoNum, 7},
                                     {SaveKeys::StageLevel, 3},
                                     {SaveKeys::StageLevelMax, 3}})
        store->SetBigInt(key, value);
    engine->LoadSceneNow("Lobby");
    bot = RunBot::Install();
    ASSERT_TRUE(host->RunUntil([this] { return engine->activeSceneName() == "Game"; }, 40))
        << "stuck at tutorial step " << (UIManager::instance ? UIManager::instance->tutoNum : -1);
    host->Step();
    EXPECT_EQ(WriteJson::instance->GetBigInt(SaveKeys::TutoNum), 11);
    EXPECT_EQ(EnemyManager::instance->stageLevel, 3);
}

// A prompt over the lobby is answered with its cancel button (never the review page, never the
// exit), and play goes on.
TEST_F(RunBotScenes, PromptsOverTheLobbyAreCancelledAndPlayGoesOn) {
    for (const bool exitPrompt : {false, true}) {
        SCOPED_TRACE(exitPrompt ? "exit prompt" : "review prompt");
        WriteJson* store = WriteJson::CreatePersistent();
        for (const auto& [key, value] : {std::pair<const char*, int>{SaveKeys::FirstOpen, 9999},
                                         {SaveKeys::FirstOpen01, 1},
                                         {SaveKeys::TutoNum, 13},
                                         {SaveKeys::StageLevel, 1},
                                         {SaveKeys::StageLevelMax, 1}})
            store->SetBigInt(key, value);
        engine->LoadSceneNow("Lobby");
        host->RunSeconds(1.2);
        UIManager& ui = *UIManager::instance;
        if (exitPrompt)
            host->PressKey(eng::Key::Escape);
        else
            ui.ReveiwScreenOn();
        eng::GameObject* prompt = (exitPrompt ? ui.exitScreen : ui.reviewScreen).Get();
        ASSERT_TRUE(prompt && prompt->activeInHierarchy());
        if (!bot) bot = RunBot::Install();
        ASSERT_TRUE(host->RunUntil([this] { return engine->activeSceneName() == "Game"; }, 20));
        EXPECT_FALSE(engine->quitRequested) << "the exit was not chosen";
    }
}

// Between runs the bot spends its summon points, merges every pair it can and wears the
// strongest sword before it starts the stage.
TEST_F(RunBotScenes, BetweenRunsTheBotSummonsMergesAndWearsTheStrongest) {
    WriteJson* store = WriteJson::CreatePersistent();
    for (const auto& [key, value] : {std::pair<const char*, int>{SaveKeys::FirstOpen, 9999},
                                     {SaveKeys::FirstOpen01, 1},
                                     {SaveKeys::TutoNum, 13},
                                     {SaveKeys::StageLevel, 1},
                                     {SaveKeys::StageLevelMax, 1},
                                     {SaveKeys::NewWeaponId, 3},
                                     {SaveKeys::SummonPoint, 3},
                                     {SaveKeys::MaxWeaponNum, 1},
                                     {SaveKeys::MaxWeaponSlot, 0}})
        store->SetBigInt(key, value);
    const int held[18] = {1, 2, 2, 3, 3};
    for (int i = 0; i < 18; ++i) store->SetBigInt(SaveKeys::ItemSlot(i), i < 5 ? held[i] : 9999);
    engine->LoadSceneNow("Lobby");
    bot = RunBot::Install();
    ASSERT_TRUE(host->RunUntil([this] { return engine->activeSceneName() == "Game"; }, 60));
    EXPECT_EQ(store->GetBigInt(SaveKeys::SummonPoint), 0) << "every point spent";
    std::vector<int> ids;
    for (int i = 0; i < 18; ++i) {
        const int id = ToInt32(store->GetBigInt(SaveKeys::ItemSlot(i)));
        if (id != 9999) ids.push_back(id);
    }
    ASSERT_FALSE(ids.empty());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end())
        << "no pair left unmerged: " << testing::PrintToString(ids);
    EXPECT_GE(ids.back(), 4) << "the threes were merged";
    EXPECT_EQ(store->GetBigInt(SaveKeys::MaxWeaponNum), ids.back()) << "the strongest is worn";
}

// A visit that runs out of time just after the menu of the sword to wear opened (its old sword
// taken off to be merged): the sword is worn before the bot goes on, and the menu's cover never
// keeps it from the stages.
TEST_F(RunBotScenes, AVisitThatEndsWithTheMenuOpenOnTheStrongestWearsItAndGoesOn) {
    std::vector<std::pair<std::string, int64_t>> saved = {
        {SaveKeys::FirstOpen, 9999},    {SaveKeys::FirstOpen01, 1},     {SaveKeys::StageLevel, 1},
        {SaveKeys::StageLevelMax, 1},   {SaveKeys::NewWeaponId, 6},     {SaveKeys::SummonPoint, 0},
        {SaveKeys::MaxWeaponNum, 9999}, {SaveKeys::MaxWeaponSlot, 9999}};
    const int held[18] = {0,    6,    9999, 9999, 9999, 9999, 9999, 9999, 9999,
                          9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999};
    for (int i = 0; i < 18; ++i) saved.emplace_back(SaveKeys::ItemSlot(i), held[i]);
    LoadLobbyPastTutorial(saved);
    host->Step(30);  // the slots load a moment after the first frame
    UIManager& ui = *UIManager::instance;
    ui.WeaponMergeScreenOn();
    WeaponShopManager& shop = *WeaponShopManager::instance;
    shop.itemSlots[1]->Tap();
    ASSERT_TRUE(ui.weaponMenuScreen->activeSelf());

    RunBot::Def def;
    def.tendSeconds = 0;
    bot = RunBot::Install(def);
    ASSERT_TRUE(host->RunUntil([this] { return engine->activeSceneName() == "Game"; }, 60))
        << "the menu's cover kept the bot in the lobby";
    EXPECT_EQ(WriteJson::instance->GetBigInt(SaveKeys::MaxWeaponNum), 6);
    EXPECT_EQ(WriteJson::instance->GetBigInt(SaveKeys::MaxWeaponSlot), 1);
}

TEST(AutoplayCommandLine, AReportNeedsTheBotAndAHeadlessRun) {
    const struct {
        std::vector<const char*> args;
        int exitCode;
    } cases[] = {
        {{"runblade", "--report", "r.json"}, 2},
        {{"runblade", "--autoplay", "--report", "r.json"}, 2},
        {{"runblade", "--headless", "--report", "r.json"}, 2},
        {{"runblade", "--autoplay", "--headless", "--report", ""}, 2},
        {{"runblade", "--plot", "p.png"}, 2},
        {{"runblade", "--autoplay", "--plot", "p.png"}, 2},
        {{"runblade", "--autoplay", "--headless", "--plot", ""}, 2},
    };
    for (const auto& c : cases) {
        const ParseResult parsed = ParseCommandLine(static_cast<int>(c.args.size()), c.args.data());
        EXPECT_FALSE(parsed.options) << c.args.back();
        EXPECT_EQ(parsed.exitCode, c.exitCode);
    }
    const std::vector<const char*> good = {"runblade", "--autoplay", "--headless", "--report",
                                           "r.json"};
    const ParseResult parsed = ParseCommandLine(static_cast<int>(good.size()), good.data());
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->atStart.size(), 1u);
    EXPECT_EQ(parsed.options->atEnd.size(), 1u);
}

// A report aimed at the save store's own file is refused before the bot plays, and the store is
// left as it was; an ordinary report file is written at the end.
TEST(AutoplayRun, AReportIsNeverWrittenOverTheSaveStore) {
    namespace fs = std::filesystem;
    // A folder of its own: other test runs on the machine must not share its store.
    std::string tmpl = (fs::temp_directory_path() / "rb-bot-report-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl;
    auto run = [&](const std::string& report) {
        const std::string d = dir.string(), secs = "2";
        std::vector<const char*> args = {"runblade",  "--headless", "--autoplay",
                                         "--seconds", secs.c_str(), "--data-dir",
                                         d.c_str(),   "--report",   report.c_str()};
        const ParseResult parsed = ParseCommandLine(static_cast<int>(args.size()), args.data());
        EXPECT_TRUE(parsed.options);
        return parsed.options ? RunApp(*parsed.options) : -1;
    };
    const std::string report = (dir / "report.json").string();
    ASSERT_EQ(run(report), 0);
    const auto text = ReadFileText(report);
    ASSERT_TRUE(text);
    EXPECT_NEAR(nlohmann::json::parse(*text)["game_seconds"].get<double>(), 2, 0.1);

    const std::string store = (dir / "prefs.db").string();
    ASSERT_TRUE(fs::is_regular_file(store));
    const auto before = ReadFileText(store);
    EXPECT_EQ(run(store), 2);
    EXPECT_EQ(ReadFileText(store), before) << "the store is untouched";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace rb
