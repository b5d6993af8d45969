// The run's items and events in the real game scene: the magnet and the star with their
// durations, the thunder button's cooldown, pausing, the info box, the item box and the spikes.
#include <gtest/gtest.h>

#include "core/LoadinManager.h"
#include "core/ObjectPooler.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "run/SpikeControll.h"
#include "scenes/SceneFixture.h"
#include "stage/CoinControll.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"

namespace rb::test {
namespace {

using namespace eng;

// Each test calls StartRun before it touches the pointers below, which are null until then.
// Calling it again inside a test loads the game scene once more on the same engine and reads both
// instances anew, so the loops below also call Player() again after each start.
class RunItemsScene : public SceneFixture {
protected:
    InputMgr* input = nullptr;
    EnemyManager* stage = nullptr;

    // `cloth` is the saved costume ("clothId": 0 none, k + 2 for costume k).
    void StartRun(int cloth = 0) {
        // A store that already exists is kept rather than replaced, so a second start in one test
        // reads the values the first one saved.
        WriteJson* store =
            WriteJson::instance ? WriteJson::instance : WriteJson::CreatePersistent();
        // Written before the load, so the scene already finds the costume in the save when it is
        // built.
        store->SetBigInt(SaveKeys::ClothId, cloth);
        engine->LoadSceneNow("Game");
        // QuietStage must come after the first frame, and this step is that frame.
        host->Step();
        input = InputMgr::instance;
        stage = EnemyManager::instance;
        ASSERT_NE(input, nullptr);
        ASSERT_NE(stage, nullptr);
        // A quiet stage: no waves and no stage routines, so only what a test places meets her;
        // she can be hurt (the star is what guards her here).
        QuietStage();
        // This must follow QuietStage, which makes her invincible; in the other order no monster
        // could hurt her and the bomb test would fail.
        Player().invincibility = false;
    }

    // Reads the store itself rather than a component's field, so the quest checks prove that the
    // points were really saved.
    int32_t Saved(const std::string& key) { return ToInt32(WriteJson::instance->GetBigInt(key)); }

    // A monster from `pool` placed on the girl, set off by whatever of hers it meets.
    EnemyController& PlaceOnHer(ObjectPooler* pool, bool EnemyController::*kind) {
        // The kind flag, hit points and position are all set before the object is switched on, and
        // ResetObj runs last so that it starts from the finished set-up.
        GameObject* obj = pool->GetPooledObject();
        auto* m = obj->GetComponent<EnemyController>();
        // The pointer to member picks which flag is raised, so one helper places both the magnet
        // carrier and the bomb.
        m->*kind = true;
        m->hp = m->maxHp = 1;
        const Vector3 her = Player().transform().position();
        obj->transform().SetPosition({her.x + 0.5f, her.y + 2, 0});
        obj->SetActive(true);
        m->ResetObj();
        return *m;
    }

    // Collects the active lines in child order, which puts the oldest message first and the newest
    // last. Lines that have been switched off stay children of the box, so they are filtered out
    // here.
    std::vector<Text*> InfoLines() {
        std::vector<Text*> lines;
        for (Transform* child : input->dialogueInfoScreen->transform().children())
            if (child->gameObject().activeSelf())
                lines.push_back(child->gameObject().GetComponentInChildren<Text>(true));
        return lines;
    }
};

// --- start ---

TEST_F(RunItemsScene, TheRunOpensUnderACoverThatFadesAway) {
    StartRun();
    ASSERT_NE(input->loading.Get(), nullptr);
    EXPECT_TRUE(input->loading->activeSelf());
    // The cover is still up after the frame that StartRun steps; 0.6 s more is enough for it to
    // go.
    host->RunSeconds(0.6);
    EXPECT_FALSE(input->loading->activeSelf());
}

// --- magnet ---

TEST_F(RunItemsScene, TheMagnetLastsTenSecondsAndATenthMorePerArtifactLevel) {
    // The countdown holds 100 tenths of a second plus one per level, so level 99 gives 199 tenths,
    // or 19.9 s.
    struct Case {
        int32_t level;
        double seconds;
    };
    for (const Case c : {Case{0, 10.0}, Case{99, 19.9}}) {
        StartRun();
        // The level has to be in place before MagnetEventSet, which works out the length of the
        // countdown when it is called.
        LoadinManager::instance->magnet_Item_Recv = c.level;
        input->MagnetEventSet();
        EXPECT_TRUE(input->magnetEvent);
        EXPECT_TRUE(input->magnetTimer->activeSelf());
        // The end is pinned from both sides: still on 0.1 s before the expected time and off 0.1 s
        // after it.
        host->RunSeconds(c.seconds - 0.1);
        EXPECT_TRUE(input->magnetEvent) << "level " << c.level;
        host->RunSeconds(0.2);
        EXPECT_FALSE(input->magnetEvent) << "level " << c.level;
        EXPECT_FALSE(input->magnetTimer->activeSelf());
    }
}

TEST_F(RunItemsScene, ASecondMagnetRefillsTheTimeLeft) {
    StartRun();
    input->MagnetEventSet();
    host->RunSeconds(6);
    // About 40 of the 100 tenths are left after 6 s; the second magnet sets the count back to 100
    // instead of adding to it.
    input->MagnetEventSet();
    EXPECT_EQ(input->magnetEventcount, 100);
    // This also shows that one countdown is running. Two side by side would take the count down
    // twice as fast and end the magnet after about 5 s.
    host->RunSeconds(9.8);
    EXPECT_TRUE(input->magnetEvent) << "ten full seconds from the second magnet";
    host->RunSeconds(0.4);
    EXPECT_FALSE(input->magnetEvent);
    EXPECT_EQ(Saved(SaveKeys::QuestPoint(1)), 2) << "both magnets count for the quest";

    // The countdown ended for good: a later magnet lasts its full time again.
    input->MagnetEventSet();
    // A countdown left over from the earlier magnets would use up this one's tenths too and switch
    // it off before 9.8 s.
    host->RunSeconds(9.8);
    EXPECT_TRUE(input->magnetEvent);
}

TEST_F(RunItemsScene, AMagnetItemOnHerItemBoxPullsAFarCoinToHer) {
    for (const bool magnet : {false, true}) {
        StartRun();
        PlayerController& girl = Player();
        // She stands still, so she cannot run into the coin 25 units ahead; the magnet's pull is
        // then the one difference between the two passes.
        girl.speed = 0;
        if (magnet) {
            PlaceOnHer(stage->eventMagnet, &EnemyController::magnetEventMon);
            host->Step(3);
            ASSERT_TRUE(input->magnetEvent) << "her item box set the magnet off";
            EXPECT_EQ(Saved(SaveKeys::QuestPoint(1)), 1);
        }
        GoldManager* gold = GoldManager::instance;
        // A copy taken before the coin is thrown, to compare with the live total afterwards.
        const BigInt before = gold->gold;
        GameObject* coin = gold->coin01->GetPooledObject();
        const Vector3 her = girl.transform().position();
        coin->transform().SetPosition({her.x + 25, her.y + 4, 0});
        coin->SetActive(true);
        coin->GetComponent<CoinControll>()->ThrowCoin();
        // Three seconds is well inside the magnet's ten, so the pull lasts for the whole wait.
        host->RunSeconds(3);
        if (magnet)
            EXPECT_GT(gold->gold, before) << "the coin flew to her";
        else
            EXPECT_EQ(gold->gold, before) << "without the magnet it lies where it fell";
    }
}

// --- star ---

TEST_F(RunItemsScene, TheStarMakesHerInvincibleAndDashingForFiveSeconds) {
    StartRun();
    PlayerController& girl = Player();
    // Lowered first so that the refill to heartHpMax shows; at full health the check below would
    // pass without one.
    girl.heartHp = 10;
    // The colours are copied before the star starts, because the flashing overwrites them on the
    // renderers. Both loops below match them to clothItems by index.
    const std::vector<Color> costume = [&] {
        std::vector<Color> c;
        for (SpriteRenderer* r : girl.clothItems) c.push_back(r->color);
        return c;
    }();
    // With no costume parts, the loop that checks the restored colours would compare nothing and
    // pass.
    ASSERT_FALSE(costume.empty());

    input->StarEventSet();
    EXPECT_TRUE(input->starEvent);
    EXPECT_TRUE(girl.invincibility);
    EXPECT_EQ(girl.heartHp, girl.heartHpMax);
    EXPECT_TRUE(input->magnetEvent) << "the star attracts coins";
    EXPECT_TRUE(girl.starEff->activeSelf());
    EXPECT_EQ(girl.sponUp, 8) << "bigger waves while she dashes";
    EXPECT_EQ(InfoLines().back()->text, "Invincible mode activated.");
    EXPECT_EQ(Saved(SaveKeys::QuestPoint(2)), 1);

    input->StarEventSet();  // a second star while one runs is ignored
    EXPECT_EQ(Saved(SaveKeys::QuestPoint(2)), 1);

    host->RunSeconds(0.5);
    // One part that differs from its saved colour is enough, since some parts may show their own
    // colour at the moment of the check.
    bool flashed = false;
    for (size_t i = 0; i < costume.size(); ++i)
        flashed |= !(girl.clothItems[i]->color == costume[i]);
    EXPECT_TRUE(flashed) << "the costume flashes";

    // The checks fall at 1.9 s and 2.1 s, on either side of the change to normal waves at 2 s, and
    // then at 4.9 s and 5.1 s, on either side of the star's end at 5 s.
    host->RunSeconds(1.4);
    EXPECT_EQ(girl.sponUp, 8);
    host->RunSeconds(0.2);
    EXPECT_EQ(girl.sponUp, 0) << "normal waves for the last three seconds";
    EXPECT_TRUE(girl.invincibility);

    host->RunSeconds(2.8);
    EXPECT_TRUE(input->starEvent);
    host->RunSeconds(0.2);
    EXPECT_FALSE(input->starEvent);
    EXPECT_FALSE(girl.invincibility);
    EXPECT_FALSE(input->magnetEvent);
    EXPECT_FALSE(girl.starEff->activeSelf());
    for (size_t i = 0; i < costume.size(); ++i)
        EXPECT_EQ(girl.clothItems[i]->color, costume[i]) << "her costume gets its colours back";
}

TEST_F(RunItemsScene, ABombHurtsHerOnlyWithoutTheStar) {
    for (const bool star : {false, true}) {
        StartRun();
        // Artifact 18's level is held at zero so that neither pass depends on it.
        LoadinManager::instance->prophecy_Item_Recv = 0;
        PlayerController& girl = Player();
        girl.speed = 0;
        if (star) input->StarEventSet();
        // Read after the star, which refills her health; a value taken earlier could differ
        // without any bomb.
        const int before = girl.heartHp;
        PlaceOnHer(stage->enemies.at(1), &EnemyController::mBossEventMon);
        host->Step(5);
        if (star)
            EXPECT_EQ(girl.heartHp, before);
        else
            EXPECT_LT(girl.heartHp, before);
    }
}

TEST_F(RunItemsScene, TheStarEndsARunningMagnetWithIt) {
    StartRun();
    input->MagnetEventSet();
    host->RunSeconds(1);
    input->StarEventSet();
    // The magnet began 1 s before the star, so 6.1 s of its ten have passed here and roughly 39
    // tenths remain, although the pull is already off.
    host->RunSeconds(5.1);
    EXPECT_FALSE(input->starEvent);
    EXPECT_FALSE(input->magnetEvent) << "the magnet's pull ended with the star";
    EXPECT_GT(input->magnetEventcount, 0) << "its countdown still runs";
    // This brings the magnet to 1 + 5.1 + 4 = 10.1 s, just past its own end. The pull must not
    // come back while the rest of the count runs out.
    host->RunSeconds(4);
    EXPECT_FALSE(input->magnetEvent);
    EXPECT_LE(input->magnetEventcount, 0);
}

// --- thunder button ---

TEST_F(RunItemsScene, TheThunderButtonComesOnlyWithItsCostume) {
    StartRun(0);
    host->Step();
    EXPECT_FALSE(input->skillIcon->activeSelf());
    // Costume 4 is saved as 6. The button starts on a full cooldown of 60 rather than ready to
    // use.
    StartRun(4 + 2);
    host->Step();
    EXPECT_TRUE(input->skillIcon->activeSelf());
    EXPECT_TRUE(input->skillOnImg->activeSelf());
    EXPECT_EQ(input->skillCountText->text, "60");
}

TEST_F(RunItemsScene, TheThunderButtonCoolsDownAMinuteThenStrikesEveryMonster) {
    StartRun(4 + 2);
    // Looked up after StartRun because the button belongs to the scene that was just loaded.
    GameObject* button = engine->Find("thunderButton");
    ASSERT_NE(button, nullptr);
    host->RunSeconds(30);
    EXPECT_EQ(input->skillCountText->text, "30");
    host->Tap(ScreenCentre(*button));
    EXPECT_FALSE(input->skillOn) << "a press while it cools down does nothing";

    // Together with the first 30 s this goes just past the 60 s cooldown. Had the early tap
    // restarted it, the button would still be counting.
    host->RunSeconds(30.1);
    EXPECT_TRUE(input->skillOn);
    EXPECT_EQ(input->skillCountText->text, "");
    EXPECT_FALSE(input->skillOnImg->activeSelf());

    // Two monsters far ahead of her; the thunder turns both to gold.
    const Vector3 her = Player().transform().position();
    std::vector<Ref<GameObject>> monsters;
    for (int i = 0; i < 2; ++i) {
        GameObject* obj = stage->groMonsters.at(0)->GetPooledObject();
        auto* m = obj->GetComponent<EnemyController>();
        m->nomalMon = true;
        // With 1000 hit points a light hit would leave them standing, so their vanishing within a
        // second points to the thunder.
        m->hp = m->maxHp = 1000;
        stage->EnemySet(*m, *obj, her.x + 40 + 5 * i, 6, 6, false, false);
        monsters.push_back(obj->ref());
    }
    host->Tap(ScreenCentre(*button));
    // The wait also has to stay under two seconds, or the counter would have moved on from the 59
    // expected below.
    host->RunSeconds(1);  // the bolts fall in batches over the whole stage
    for (const Ref<GameObject>& m : monsters) EXPECT_FALSE(m->activeSelf());
    EXPECT_FALSE(input->skillOn);
    EXPECT_TRUE(input->skillOnImg->activeSelf());
    EXPECT_EQ(input->skillCountText->text, "59") << "a new minute, one second of it gone";
}

// --- pausing ---

TEST_F(RunItemsScene, PauseButtonEscapeAndFocusLossStopTheGameUntilResume) {
    StartRun();
    GameObject* pauseButton = engine->Find("pauseButton");
    ASSERT_NE(pauseButton, nullptr);
    // Three ways into the same pause. The loop resumes at the end of each pass, so the next way
    // starts from a running game.
    const std::function<void()> ways[] = {
        [&] { host->Tap(ScreenCentre(*pauseButton)); },
        [&] { host->PressKey(Key::Escape); },
        [&] {
            engine->ApplicationPause(true);
            host->Step();
            engine->ApplicationPause(false);  // coming back leaves it paused
            host->Step();
        },
    };
    for (const auto& pause : ways) {
        // Gives the pass a countdown that would visibly move if time went on; calling it again on
        // a later pass refills the count.
        input->MagnetEventSet();
        pause();
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_TRUE(input->pauseScreen->activeSelf());
        const int32_t left = input->magnetEventcount;
        const Vector3 her = Player().transform().position();
        // In a running game these three seconds would take about 30 off the count and carry her
        // forward.
        host->RunSeconds(3);
        host->PressKey(Key::Space);
        EXPECT_EQ(input->magnetEventcount, left) << "the countdowns wait";
        EXPECT_EQ(Player().transform().position(), her) << "no running, no jump";

        host->Tap(ScreenCentre(*engine->Find("resumeButton")));
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(input->pauseScreen->activeSelf());
    }
    // The first press pauses and the second resumes, so the same key has to act on the current
    // state of the screen.
    host->PressKey(Key::Escape);
    host->PressKey(Key::Escape);
    EXPECT_EQ(Time::timeScale(), 1) << "Escape closes the pause screen again";
}

TEST_F(RunItemsScene, ResumeKeepsTheGamePausedWhileThePowerChoiceIsOpen) {
    StartRun();
    input->PauseScreenOn();
    // The choice screen is switched on directly, without a level-up, to set up the overlap of two
    // screens that both need the game stopped.
    stage->SelectLevelUpSkillScreen->SetActive(true);
    input->PauseScreenOff();
    EXPECT_FALSE(input->pauseScreen->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    stage->SelectLevelUpSkillScreen->SetActive(false);
    // The time scale is static state and was left at 0 by the steps above, so it is put back by
    // hand for whatever runs next.
    Time::SetTimeScale(1);
}

TEST_F(RunItemsScene, TheHomeButtonLeavesThePausedRunForTheLobby) {
    StartRun();
    input->PauseScreenOn();
    host->Step();
    host->Tap(ScreenCentre(*engine->Find("homeButton")));
    host->Step();
    EXPECT_EQ(engine->activeSceneName(), "Lobby");
    // The pause had set the time scale to 0, and the lobby would stand still if it inherited that.
    EXPECT_EQ(Time::timeScale(), 1);
}

// --- info box ---

TEST_F(RunItemsScene, ThreeQuickMessagesStackGreyUnderWhiteAndLeaveOneByOne) {
    StartRun();
    host->RunSeconds(3);  // the stage banner's messages are gone
    // The messages go out at 0, 0.4 and 0.8 s, and the lines are read at 1.2 s, while all three
    // are still up.
    for (const char* m : {"one", "two", "three"}) {
        input->DialogueInfoScreenSet(m);
        host->RunSeconds(0.4);
    }
    const Color grey = Color::Rgb(182, 182, 182);
    std::vector<Text*> lines = InfoLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->text, "one");
    EXPECT_EQ(lines[0]->color, grey);
    EXPECT_EQ(lines[1]->color, grey);
    EXPECT_EQ(lines[2]->text, "three");
    EXPECT_EQ(lines[2]->color, Color::White());
    // The stack grows upwards: the oldest line has the greatest y and the newest sits at the
    // bottom.
    EXPECT_GT(lines[0]->transform().localPosition().y, lines[2]->transform().localPosition().y);

    host->RunSeconds(1.4);  // 2.6 s after the first
    EXPECT_EQ(InfoLines().size(), 2u);
    // At 3.0 s the second message is 2.6 s old and gone, while the third, at 2.2 s, still shows. A
    // line therefore lives between 2.2 and 2.6 s, counted from its own start.
    host->RunSeconds(0.4);
    EXPECT_EQ(InfoLines().size(), 1u);
    // The box stays open as long as one line is left and closes with the last.
    EXPECT_TRUE(input->dialogueInfoScreen->activeSelf());
    host->RunSeconds(0.5);
    EXPECT_TRUE(InfoLines().empty());
    EXPECT_FALSE(input->dialogueInfoScreen->activeSelf());
}

// --- spikes ---

TEST_F(RunItemsScene, AThrownSpikeFliesLandsAsATrapAndIsGoneAfterFourSeconds) {
    StartRun();
    const Vector3 her = Player().transform().position();
    GameObject* obj = stage->enemies.at(2)->GetPooledObject();
    obj->transform().SetPosition({her.x + 30, 8, 0});
    obj->SetActive(true);
    auto* spike = obj->GetComponent<SpikeControll>();
    ASSERT_NE(spike, nullptr);
    spike->ThrowCoin();
    // The collider is a trigger in flight and turns solid on landing, which is why the wait below
    // watches this flag to find the landing.
    EXPECT_TRUE(spike->boxColl->isTrigger());
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 0.7f);
    // Read straight after the throw, before a step lets gravity change it. The throw varies, so
    // the checks give a range for each axis rather than one value.
    const Vector2 v = spike->myRig->velocity();
    EXPECT_GE(v.x, 25);
    EXPECT_LE(v.x, 37);
    EXPECT_GE(v.y, 28);
    EXPECT_LE(v.y, 34);

    ASSERT_TRUE(host->RunUntil([&] { return !spike->boxColl->isTrigger(); }, 3.5));
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 1);
    EXPECT_EQ(spike->ani->currentStateName(), SpikeControll::kLandState);
    // These four seconds are counted from the landing found above, not from the throw.
    host->RunSeconds(4);
    EXPECT_FALSE(obj->activeSelf());
}

}  // namespace
}  // namespace rb::test
