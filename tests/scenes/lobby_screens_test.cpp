// The lobby built headless: the screen manager's references, the buttons of every screen, the
// progress gates, the stage bar and runs, the tutorial, the info box's timing, the review and
// exit prompts, the badges, the infinite challenge and the girl's tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "engine/platform/FakePlatform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "lobby/TouchPlayer.h"
#include "lobby/UIManager.h"
#include "scenes/SceneFixture.h"
#include "sound/SoundM.h"
#include "stage/BGController.h"

namespace rb::test {
namespace {

using namespace eng;

// Tests open a lobby through OpenLobby or OpenLobbyAt, drive it with taps or direct UIManager
// calls, then read back active flags, texts and saved values. M() goes through the current
// singleton, so a test that opens the lobby more than once fetches it again after each load
// instead of keeping the earlier reference.
class LobbyScreens : public SceneFixture {
protected:
    /// Builds the lobby over a store holding `saved` and runs its first frame.
    void OpenLobby(const std::vector<std::pair<const char*, int>>& saved = {}) {
        // The store must exist before the loop writes through its static instance, and the values
        // must be in it before the scene loads, because the tests expect the lobby to come up
        // already matching them. Pairs are written in order, so a repeated key ends with its last
        // value.
        WriteJson::CreatePersistent();
        for (const auto& [key, value] : saved) WriteJson::instance->SetBigInt(key, BigInt(value));
        engine->LoadSceneNow("Lobby");
        host->Step();
        // A fatal assertion returns from this helper only, not from the calling test, and it
        // compiles only in a function returning void. That is why the helpers that use one return
        // nothing.
        ASSERT_NE(UIManager::instance, nullptr);
        // A first launch opens the story over the lobby; the player closes it first.
        if (Shown(UIManager::instance->openingScreen)) UIManager::instance->OpeningScreenOff();
    }
    /// A player past the tutorial with `stageMax` stages reached on map `map`.
    void OpenLobbyAt(int stageMax, int map = 0,
                     std::vector<std::pair<const char*, int>> more = {}) {
        // These defaults go in after the caller's own pairs and OpenLobby writes in order, so a
        // TutoNum, StageLevel, StageLevelMax or MapLevel passed in `more` would be overwritten. A
        // test that needs another tutorial step calls OpenLobby directly.
        more.push_back({SaveKeys::TutoNum, 13});
        more.push_back({SaveKeys::StageLevel, 1});
        more.push_back({SaveKeys::StageLevelMax, stageMax});
        more.push_back({SaveKeys::MapLevel, map});
        OpenLobby(more);
    }
    // Dereferences the singleton without a check, so it may be called only once OpenLobby has
    // loaded the scene.
    UIManager& M() { return *UIManager::instance; }

    // Reads the object's own flag and ignores its parents, so a child of a closed screen can still
    // count as shown. An empty reference counts as not shown, so a false result alone does not
    // prove that the object exists.
    static bool Shown(const Ref<GameObject>& o) { return o.Get() && o->activeSelf(); }
    // Presses a point on the screen instead of calling a handler, so the test covers the button's
    // wiring too. Unlike Shown, it demands that the parents are active as well, and a null from a
    // failed Child lookup ends here as a test failure.
    void TapObject(GameObject* o) {
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->activeInHierarchy()) << o->name << " is not on screen";
        host->Tap(ScreenCentre(*o));
    }
    void Tap(const Ref<GameObject>& o) { TapObject(o.Get()); }
    /// The first descendant of `root` named `name`, active or not.
    static GameObject* Child(const Ref<GameObject>& root, const std::string& name) {
        // The search goes depth first: a child's own name is compared, then its whole subtree,
        // before the next sibling. With names used on several screens, such as "closeButton", the
        // chosen root decides which one is found. An empty root or no match gives null.
        if (!root.Get()) return nullptr;
        for (Transform* t : root->transform().children()) {
            if (t->gameObject().name == name) return &t->gameObject();
            if (GameObject* g = Child(t->gameObject().ref(), name)) return g;
        }
        return nullptr;
    }
    // The placeholder turns a missing text component into a readable mismatch in the comparison
    // instead of a null dereference.
    std::string Info() { return M().infoText.Get() ? M().infoText->text : "<none>"; }
    float MenuScale(const Ref<GameObject>& b) { return b->transform().localScale().x; }
    // Narrows the stored big number to a signed integer, which is enough for the small steps,
    // counts and flags these tests compare.
    int64_t Saved(const char* key) { return WriteJson::instance->GetBigInt(key).get_si(); }
};

// Other tests dereference these fields directly, and Shown treats an unset one as hidden, so a
// lost reference could pass there unnoticed. This test names the field that is missing.
TEST_F(LobbyScreens, EveryReferenceOfTheScreenManagerIsSet) {
    OpenLobby();
    UIManager& m = M();
    // This has to be read before any more time runs: OpenLobby has stepped a single frame, and the
    // cover is expected to be gone one second later.
    EXPECT_TRUE(Shown(m.loading)) << "the cover hides the lobby's first moment";
    host->RunSeconds(1);
    EXPECT_FALSE(Shown(m.loading));
    // The table holds pointers to the manager's own fields next to their names, so a failure in
    // the loop below prints which field is empty.
    const std::pair<const char*, const Ref<GameObject>*> objects[] = {
        {"lobbyScreen", &m.lobbyScreen},
        {"gameStartButton", &m.gameStartButton},
        {"WeaponMergeScreen", &m.WeaponMergeScreen},
        {"WeaponSummonButton", &m.WeaponSummonButton},
        {"skillScreen", &m.skillScreen},
        {"questScreen", &m.questScreen},
        {"cashScreen", &m.cashScreen},
        {"stageScreen", &m.stageScreen},
        {"roulletteScreen", &m.roulletteScreen},
        {"optionScreen", &m.optionScreen},
        {"languageScreen", &m.languageScreen},
        {"reviewScreen", &m.reviewScreen},
        {"reviewButton", &m.reviewButton},
        {"exitScreen", &m.exitScreen},
        {"openingScreen", &m.openingScreen},
        {"checkScreen", &m.checkScreen},
        {"infoScreen", &m.infoScreen},
        {"dialogueInfoScreen", &m.dialogueInfoScreen},
        {"menuScreen", &m.menuScreen},
        {"loading", &m.loading},
        {"infiniteModeScreen", &m.infiniteModeScreen},
        {"infiniteModeRwScreen", &m.infiniteModeRwScreen},
        {"WeaponMergeOnTran", &m.WeaponMergeOnTran},
        {"WeaponMergeOffTran", &m.WeaponMergeOffTran},
        {"WeaponMergePlayer", &m.WeaponMergePlayer},
        {"playerObj", &m.playerObj},
        {"stageTran", &m.stageTran},
        {"lobbyMenuButton", &m.lobbyMenuButton},
        {"mergeMenuButton", &m.mergeMenuButton},
        {"skillMenuButton", &m.skillMenuButton},
        {"questMenuButton", &m.questMenuButton},
        {"cashMenuButton", &m.cashMenuButton},
        {"startMenuButton", &m.startMenuButton},
        {"weaponshopNew", &m.weaponshopNew},
        {"weaponMergeNew", &m.weaponMergeNew},
        {"skillNew", &m.skillNew},
        {"questNew", &m.questNew},
        {"cashNew", &m.cashNew},
        {"roulletteNew", &m.roulletteNew},
        {"mergeGuideButton", &m.mergeGuideButton},
        {"gameGuideButtno", &m.gameGuideButtno},
        {"weaponShopButtno", &m.weaponShopButtno},
        {"skillGuideButton", &m.skillGuideButton},
        {"mergeGuideImg", &m.mergeGuideImg},
        {"WeaponShopScreen", &m.WeaponShopScreen},
        {"weaponShopTran", &m.weaponShopTran},
        {"weaponMenuScreen", &m.weaponMenuScreen},
        {"newWeaponScreen", &m.newWeaponScreen},
        {"summonGuideButton", &m.summonGuideButton},
        {"wearGuideButtno", &m.wearGuideButtno},
        {"curTutoObj", &m.curTutoObj},
    };
    for (const auto& [name, ref] : objects) EXPECT_NE(ref->Get(), nullptr) << name;
    EXPECT_NE(m.infoText.Get(), nullptr);
    EXPECT_NE(m.guideText01.Get(), nullptr);
    EXPECT_NE(m.guideText02.Get(), nullptr);
    EXPECT_NE(m.infiniteModeLevelText.Get(), nullptr);
    EXPECT_NE(m.infiniteModegoldText.Get(), nullptr);
    EXPECT_NE(m.infoTextObj.Get(), nullptr);
    // The sizes are fatal checks because the loop below indexes the three lists up to 9 and would
    // read past the end of a shorter one.
    ASSERT_EQ(m.stageBarIcon.size(), 10u);
    ASSERT_EQ(m.stageBarLight.size(), 10u);
    ASSERT_EQ(m.stageBarSapphireText.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_NE(m.stageBarIcon[i].Get(), nullptr);
        EXPECT_NE(m.stageBarLight[i].Get(), nullptr);
        EXPECT_NE(m.stageBarSapphireText[i].Get(), nullptr);
    }
}

// Stage 6 on the first map is enough for every gated screen in the table: the quests need 1-3, the
// skills 1-5 and the cash shop 1-6. With a lower stage some taps would bring up the info box
// instead of a screen.
TEST_F(LobbyScreens, TheBottomMenuOpensItsScreensAndEnlargesTheOpenOnesButton) {
    OpenLobbyAt(6);
    UIManager& m = M();
    EXPECT_TRUE(Shown(m.stageScreen)) << "the lobby starts on the stage choice";
    EXPECT_FLOAT_EQ(MenuScale(m.lobbyMenuButton), 1.3f);
    EXPECT_FLOAT_EQ(MenuScale(m.startMenuButton), 1.3f);

    // Pointers to members let a row name fields of the manager without holding one. `opens` is an
    // object that shows only that the right place came up: WeaponSummonButton stands for the
    // collection and gameStartButton for home.
    struct Case {
        Ref<GameObject> UIManager::*button;
        Ref<GameObject> UIManager::*opens;
        std::vector<Ref<GameObject> UIManager::*> enlarged;
    };
    // The rows run in this order on one lobby, so each tap starts from the screen that the row
    // before left open. The last two rows enlarge the same pair of buttons and differ in the
    // screen they open.
    const Case cases[] = {
        {&UIManager::mergeMenuButton,
         &UIManager::WeaponSummonButton,
         {&UIManager::mergeMenuButton}},
        {&UIManager::skillMenuButton, &UIManager::skillScreen, {&UIManager::skillMenuButton}},
        {&UIManager::questMenuButton, &UIManager::questScreen, {&UIManager::questMenuButton}},
        {&UIManager::cashMenuButton, &UIManager::cashScreen, {&UIManager::cashMenuButton}},
        {&UIManager::lobbyMenuButton,
         &UIManager::gameStartButton,
         {&UIManager::lobbyMenuButton, &UIManager::startMenuButton}},
        {&UIManager::startMenuButton,
         &UIManager::stageScreen,
         {&UIManager::lobbyMenuButton, &UIManager::startMenuButton}},
    };
    const std::vector<Ref<GameObject> UIManager::*> menu = {
        &UIManager::lobbyMenuButton, &UIManager::mergeMenuButton, &UIManager::skillMenuButton,
        &UIManager::questMenuButton, &UIManager::cashMenuButton,  &UIManager::startMenuButton};
    for (const Case& c : cases) {
        Tap(m.*c.button);
        const std::string name = (m.*c.button)->name;
        EXPECT_TRUE(Shown(m.*c.opens)) << name;
        // The whole menu is checked after each tap, not just the pressed button, so one enlarged
        // by an earlier row must have shrunk back to 1.
        for (auto b : menu) {
            const bool big = std::find(c.enlarged.begin(), c.enlarged.end(), b) != c.enlarged.end();
            EXPECT_FLOAT_EQ(MenuScale(m.*b), big ? 1.3f : 1.f) << name << " / " << (m.*b)->name;
        }
        // Only one of the big screens is open at a time.
        int open = 0;
        // A bool adds as 0 or 1, so `open` counts the visible screens. Home is none of these five,
        // which is why its row expects 0 and the others expect 1.
        for (auto s : {&UIManager::skillScreen, &UIManager::questScreen, &UIManager::cashScreen,
                       &UIManager::stageScreen, &UIManager::WeaponSummonButton})
            open += Shown(m.*s);
        EXPECT_EQ(open, c.opens == &UIManager::gameStartButton ? 0 : 1) << name;
    }
}

// Map indexes start at 0, so this player is on the second map with six stages reached. That gives
// the arrows an earlier map to go back to and leaves stage 10, at index 9, locked on the current
// one.
TEST_F(LobbyScreens, HomesPlayButtonTheMapArrowsAndTheCloseButtonsDoWhatTheySay) {
    OpenLobbyAt(6, 1);
    UIManager& m = M();
    ASSERT_NE(BGController::instance, nullptr);
    EXPECT_EQ(BGController::instance->currentBgNum, 1);
    TapObject(Child(m.stageScreen, "mapLeft"));
    EXPECT_EQ(BGController::instance->currentBgNum, 0);
    // The map being looked at is written to the store as well as held by BGController.
    EXPECT_EQ(Saved(SaveKeys::CurrentBgNum), 0);
    EXPECT_FALSE(Shown(m.stageBarIcon[9])) << "an earlier map has no locks";
    TapObject(Child(m.stageScreen, "mapRight"));
    EXPECT_EQ(BGController::instance->currentBgNum, 1);
    EXPECT_TRUE(Shown(m.stageBarIcon[9]));

    // The lobby opens on the stage choice, so the test goes home first; otherwise the play button
    // would not be there to tap.
    Tap(m.lobbyMenuButton);
    Tap(m.gameStartButton);
    EXPECT_TRUE(Shown(m.stageScreen)) << "home's play button opens the stage choice";
    EXPECT_FALSE(Shown(m.gameStartButton));

    // The screens opened from the menu close back to home.
    for (auto screen : {&UIManager::skillScreen, &UIManager::questScreen, &UIManager::cashScreen}) {
        const std::string name = (m.*screen)->name;
        Tap(screen == &UIManager::skillScreen   ? m.skillMenuButton
            : screen == &UIManager::questScreen ? m.questMenuButton
                                                : m.cashMenuButton);
        ASSERT_TRUE(Shown(m.*screen)) << name;
        // Several screens have a child named "closeButton", so the lookup starts at the screen
        // under test.
        TapObject(Child(m.*screen, "closeButton"));
        EXPECT_FALSE(Shown(m.*screen)) << name;
        EXPECT_TRUE(Shown(m.gameStartButton)) << name;
    }
}

TEST_F(LobbyScreens, HomeAndTheCollectionSlideBetweenTheirPlacesWithTheGirl) {
    OpenLobbyAt(2);  // the sword shop is open from stage 2
    UIManager& m = M();
    // The two places are marker objects in the scene. Home and the collection trade them: one
    // stands at `on` while the other waits at `off`, so both heights are checked before and after
    // the tap.
    const Vector3 on = m.WeaponMergeOnTran->transform().localPosition();
    const Vector3 off = m.WeaponMergeOffTran->transform().localPosition();
    EXPECT_EQ(m.lobbyScreen->transform().localPosition().y, on.y);
    EXPECT_EQ(m.WeaponMergeScreen->transform().localPosition().y, off.y);
    // Read before the tap, because her later position is judged only relative to this one.
    const float homeX = m.playerObj->transform().localPosition().x;

    Tap(m.mergeMenuButton);
    EXPECT_EQ(m.lobbyScreen->transform().localPosition().y, off.y);
    EXPECT_EQ(m.WeaponMergeScreen->transform().localPosition().y, on.y);
    EXPECT_LT(m.playerObj->transform().localPosition().x, homeX) << "she stands beside the grid";
    EXPECT_TRUE(Shown(m.menuScreen));

    // The merge button again only closes the shop over the collection, without leaving it.
    Tap(m.weaponShopButtno);
    ASSERT_TRUE(Shown(m.WeaponShopScreen));
    Tap(m.mergeMenuButton);
    EXPECT_FALSE(Shown(m.WeaponShopScreen));
    EXPECT_TRUE(Shown(m.WeaponSummonButton));
}

// The position in the message is counted from 1 for both map and stage, while the saved map starts
// at 0, so map 0 with stage 5 reads "1-5". The row with stage 1 on map 1 shows that a later map
// satisfies the skill gate whatever its stage. The infinite challenge instead asks for stage 5 of
// the player's own map, hence "2-5" on map 1.
TEST_F(LobbyScreens, GatedScreensAnswerWithThePositionToReach) {
    struct Case {
        int stageMax, map;
        void (UIManager::*open)();
        Ref<GameObject> UIManager::*screen;
        const char* position;  // "" when it opens
    };
    const Case cases[] = {
        {1, 0, &UIManager::WeaponShopScreenOn, &UIManager::WeaponShopScreen, "1-2"},
        {2, 0, &UIManager::QuestScreenOn, &UIManager::questScreen, "1-3"},
        {3, 0, &UIManager::QuestScreenOn, &UIManager::questScreen, ""},
        {4, 0, &UIManager::SkillScreenOn, &UIManager::skillScreen, "1-5"},
        {1, 1, &UIManager::SkillScreenOn, &UIManager::skillScreen, ""},
        {5, 0, &UIManager::CashScreenOn, &UIManager::cashScreen, "1-6"},
        {5, 0, &UIManager::InfiniteModeScreenOn, &UIManager::infiniteModeScreen, ""},
        {4, 1, &UIManager::InfiniteModeScreenOn, &UIManager::infiniteModeScreen, "2-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage max " << c.stageMax << ", map " << c.map);
        OpenLobbyAt(c.stageMax, c.map);
        // Taken inside the loop because each row loads a new lobby.
        UIManager& m = M();
        (m.*c.open)();
        const bool opens = std::string(c.position).empty();
        EXPECT_EQ(Shown(m.*c.screen), opens);
        if (!opens) {
            EXPECT_TRUE(Shown(m.infoScreen));
            EXPECT_EQ(Info(), std::string("Clear stage ") + c.position + " or higher to proceed.");
        }
    }
}

// With three stages reached, indexes 0 and 1 are cleared, index 2 is the lit stage still to be
// won, and indexes 3 to 9 are locked. The reward frame therefore shows from index 2 on, one
// earlier than the locks.
TEST_F(LobbyScreens, StageButtonsStartReachedStagesAndLocksShowTheRest) {
    OpenLobbyAt(3);
    UIManager& m = M();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Shown(m.stageBarIcon[i]), i >= 3) << i;
        EXPECT_EQ(Shown(m.stageBarLight[i]), i == 2) << i;
        // The reward's text sits inside a frame, and it is the parent frame that is switched on
        // and off, so the text's own flag would say nothing here.
        GameObject* frame = &m.stageBarSapphireText[i]->transform().parent()->gameObject();
        EXPECT_EQ(frame->activeSelf(), i >= 2) << "first-clear reward still to earn: " << i;
        EXPECT_EQ(m.stageBarSapphireText[i]->text, "10");
    }
    // The bar moves left by 215 for each stage before the furthest one. Stage 3 has two before it,
    // which gives -430.
    EXPECT_FLOAT_EQ(m.stageTran->transform().localPosition().x, 2 * -215.f);

    // Stage 4 is not reached: only the sound, the lobby stays.
    m.GameStart(4);
    // A frame must run before the scene name means anything; without it the check would pass even
    // if a change to the game had been requested.
    host->Step();
    EXPECT_EQ(engine->activeSceneName(), "Lobby");

    // Set to 1 first so that the 0 at the end proves an ordinary stage start clears the infinite
    // flag, and not merely that it was never set.
    WriteJson::instance->SetBigInt(SaveKeys::InfiniteModeOn, BigInt(1));
    m.GameStart(3);
    host->Step();
    EXPECT_EQ(engine->activeSceneName(), "Game");
    EXPECT_EQ(Saved(SaveKeys::StageLevel), 3);
    EXPECT_EQ(Saved(SaveKeys::InfiniteModeOn), 0);
}

TEST_F(LobbyScreens, TheStageBarScrollsByDragAndWheelSoStageOneIsInReachAfterClears) {
    OpenLobbyAt(3);
    UIManager& m = M();
    ASSERT_TRUE(Shown(m.stageScreen));
    // Takes a stage number from 1, finds its lock icon at index stage - 1, climbs to the cell they
    // share and searches down for that cell's button.
    auto buttonOf = [&](int stage) {
        return Child(m.stageBarIcon[static_cast<size_t>(stage - 1)]
                         ->transform()
                         .parent()
                         ->gameObject()
                         .ref(),
                     "stageButton");
    };
    GameObject* first = buttonOf(1);
    ASSERT_NE(first, nullptr);
    EXPECT_LT(ScreenCentre(*first).x, 0) << "the furthest stage stands over the girl";

    // A drag to the right brings stage 1 back; the drag presses no stage.
    const Vector2 third = ScreenCentre(*buttonOf(3));
    // 430 is two steps of 215, the same amount the bar is shifted left when stage 3 is the
    // furthest. The second that follows gives the bar time to settle before positions are read.
    host->Drag(third, third + Vector2{430, 0}, 12);
    host->RunSeconds(1);
    EXPECT_EQ(engine->activeSceneName(), "Lobby");
    const Vector2 at = ScreenCentre(*first);
    EXPECT_GT(at.x, 60) << "stage 1 is on screen";
    EXPECT_LT(at.x, 1220);

    // The wheel steps one stage at a time, and never past stage 1 at the start.
    const float before = m.stageTran->transform().localPosition().x;
    // One notch down moves on by one stage, but never past the tenth, whose offset is -9 * 215 =
    // -1935. From a bar resting at 0 the expected place is max(-215, -1935) = -215.
    host->Wheel(at, {0, -1});
    host->RunSeconds(0.6f);
    EXPECT_NEAR(m.stageTran->transform().localPosition().x, std::max(before - 215.f, -9 * 215.f),
                0.5f);
    // Twenty notches are more than the ten stages on the bar, so this must run into the start and
    // stop at exactly 0.
    host->Wheel(at, {0, 20});
    host->RunSeconds(1);
    EXPECT_FLOAT_EQ(m.stageTran->transform().localPosition().x, 0);

    // Pressing stage 1 here shows that a button still works after the bar has been dragged and
    // wheeled.
    TapObject(first);
    host->Step();
    EXPECT_EQ(engine->activeSceneName(), "Game");
    EXPECT_EQ(Saved(SaveKeys::StageLevel), 1);
}

// The player has reached only stage 2 of the second map, yet the first map counts as finished: no
// locks, no lit stage, no rewards left and the bar at its start.
TEST_F(LobbyScreens, AnEarlierMapShowsNoLocksAndStartsAnyStage) {
    OpenLobbyAt(2, 1);
    UIManager& m = M();
    ASSERT_NE(BGController::instance, nullptr);
    BGController::instance->LobbyBgSet(0);  // the arrow to map 1
    ASSERT_EQ(BGController::instance->currentBgNum, 0);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(Shown(m.stageBarIcon[i]));
        EXPECT_FALSE(Shown(m.stageBarLight[i]));
        EXPECT_FALSE(m.stageBarSapphireText[i]->transform().parent()->gameObject().activeSelf());
    }
    EXPECT_FLOAT_EQ(m.stageTran->transform().localPosition().x, 0);
    // Stage 10 is beyond the saved maximum of 2 and still starts, because that limit belongs to
    // the furthest map and not to the one shown.
    m.GameStart(10);
    host->Step();
    EXPECT_EQ(engine->activeSceneName(), "Game");
    EXPECT_EQ(Saved(SaveKeys::StageLevel), 10);
}

// Walks the first part of the tutorial in order, from step 0 to step 7. Menu steps are real taps;
// summoning, merging, touching and equipping are reported straight to TutoComplete. The same
// balloon object is checked at each stop, so the helpers read its rectangle anew on every call.
TEST_F(LobbyScreens, AFirstLaunchShowsTheTutorialOnTheMergeButtonAndHoldsTheStageScreen) {
    OpenLobby();
    UIManager& m = M();
    EXPECT_EQ(m.tutoNum, 0);
    EXPECT_TRUE(Shown(m.stageScreen));
    ASSERT_TRUE(Shown(m.curTutoObj));
    EXPECT_EQ(m.guideText01->text, "Touch here.");
    // The balloon points at its target: its pointer (the pivot) touches the target's top, and the
    // box above leaves the target uncovered; a balloon below touches the bottom and hangs under it.
    auto expectBalloonOn = [&](GameObject* target, const char* what, bool below = false) {
        ASSERT_NE(target, nullptr) << what;
        auto* balloon = m.curTutoObj->GetComponent<RectTransform>();
        const Rect b = balloon->CanvasRect();
        // The pivot is a fraction of the box, so x = 100, w = 200 and a pivot of 0.25 give 150. It
        // may lie outside the box: a balloon above its target has its pointer at or under its own
        // lower edge, a fraction of 0 or less, and one below has 1 or more. Canvas y grows upward.
        const Vector2 pivot{b.x + b.w * balloon->pivot.x, b.y + b.h * balloon->pivot.y};
        const Rect t = target->GetComponent<RectTransform>()->CanvasRect();
        EXPECT_NEAR(pivot.x, t.x + t.w / 2, 1) << what;
        if (below) {
            EXPECT_LT(pivot.y, t.y + t.h / 2)
                << what << ": the pointer is on the target's lower half";
            EXPECT_GE(pivot.y, t.y) << what;
            EXPECT_LE(b.y + b.h, t.y) << what << ": the box hangs below the target";
            return;
        }
        EXPECT_GT(pivot.y, t.y + t.h / 2) << what << ": the pointer is on the target's upper half";
        EXPECT_LE(pivot.y, t.y + t.h) << what;
        EXPECT_GE(b.y, t.y + t.h) << what << ": the box stands above the target";
    };
    // A balloon beside its target touches the target's right half and stands right of it.
    auto expectBalloonRightOf = [&](GameObject* target, const char* what) {
        ASSERT_NE(target, nullptr) << what;
        auto* balloon = m.curTutoObj->GetComponent<RectTransform>();
        const Rect b = balloon->CanvasRect();
        // The same sum as above, but here the pointer sticks out to the left, so the pivot's x
        // fraction is 0 or less.
        const Vector2 pivot{b.x + b.w * balloon->pivot.x, b.y + b.h * balloon->pivot.y};
        const Rect t = target->GetComponent<RectTransform>()->CanvasRect();
        EXPECT_NEAR(pivot.y, t.y + t.h / 2, 1) << what;
        EXPECT_GT(pivot.x, t.x + t.w / 2) << what << ": the pointer is on the target's right half";
        EXPECT_LE(pivot.x, t.x + t.w) << what;
        EXPECT_GE(b.x, pivot.x) << what << ": the box stands right of the target";
    };
    expectBalloonOn(m.mergeMenuButton.Get(), "the merge button");
    host->RunSeconds(0.5);
    // OpenLobby has already closed a story that was open after the first frame, so this tap
    // happens only if the screen is showing now. It must be gone before the merge button below is
    // tapped.
    if (Shown(m.openingScreen)) Tap(m.openingScreen);  // the story of a first launch
    ASSERT_FALSE(Shown(m.openingScreen));

    Tap(m.mergeMenuButton);
    EXPECT_EQ(m.tutoNum, 1);
    EXPECT_EQ(Saved(SaveKeys::TutoNum), 1);
    EXPECT_TRUE(Shown(m.WeaponSummonButton));
    EXPECT_EQ(m.guideText01->text, "Summon a sword.");
    expectBalloonOn(m.summonGuideButton.Get(), "the summon button");
    // The button that opens the stage choice is pressed at step 1 and must have no effect; the
    // same tap works later, at step 6.
    Tap(m.startMenuButton);
    EXPECT_FALSE(Shown(m.stageScreen)) << "steps 1 to 5 keep the player on the collection";

    // Two summons, then the merge and the touch of the merged sword.
    m.TutoComplete(2);
    // Summoning counts twice: the step goes from 1 to 3 over two reports, and the one after that
    // leaves it at 3.
    m.TutoComplete(2);
    m.TutoComplete(2);
    EXPECT_EQ(m.tutoNum, 3) << "a third summon counts no more";
    EXPECT_TRUE(Shown(m.mergeGuideImg));
    // The merge guide picture belongs to step 3 and has to go as soon as the merge is reported.
    m.TutoComplete(4);
    EXPECT_FALSE(Shown(m.mergeGuideImg));
    m.TutoComplete(6);
    EXPECT_EQ(m.tutoNum, 4) << "a step out of order is ignored";

    // Touched, equipped, then the battle button leads to the stage choice and its first stage.
    m.TutoComplete(5);
    // The equip button is at the foot of the sword's panel: the balloon points up at it, so the
    // sword's picture and figures above stay in view.
    expectBalloonOn(m.wearGuideButtno.Get(), "the equip button", true);
    m.TutoComplete(6);
    expectBalloonOn(m.gameGuideButtno.Get(), "the battle button");
    // This tap both completes step 6 and opens the stage choice that was refused earlier.
    Tap(m.startMenuButton);
    EXPECT_EQ(m.tutoNum, 7);
    EXPECT_TRUE(Shown(m.stageScreen));
    EXPECT_EQ(m.guideText01->text, "Press the stage button.");
    expectBalloonRightOf(m.stageBarLight[0].Get(), "the first stage");
}

// The step after a start depends on the saved step together with the furthest stage. Saved 9 with
// stage 2 goes back to 8 and shows its balloon, but with stage 1 it stays at 9 and shows none.
// Saved 11 waits in the same way until stage 5.
TEST_F(LobbyScreens, TheTutorialRestartsOrResumesByTheSavedStep) {
    struct Case {
        int saved, stageMax;
        int step;          // tutoNum after the start
        bool balloon;      // a balloon shows
        const char* hint;  // its text
    };
    const Case cases[] = {
        {4, 1, 0, true, "Touch here."},   // left during the first part: from the start
        {99, 1, 0, true, "Touch here."},  // a damaged step: from the start
        {-3, 1, 0, true, "Touch here."},
        {9, 2, 8, true, "Touch here."},  // the shop part again
        {9, 1, 9, false, ""},            // not there yet
        {11, 4, 11, false, ""},
        {11, 5, 11, true, "The artifact shop is unlocked."},
        {13, 9, 13, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "saved " << c.saved << ", stage max " << c.stageMax);
        // Uses OpenLobby directly, since OpenLobbyAt would write tutorial step 13 over the saved
        // one.
        OpenLobby({{SaveKeys::TutoNum, c.saved},
                   {SaveKeys::StageLevel, 1},
                   {SaveKeys::StageLevelMax, c.stageMax}});
        UIManager& m = M();
        EXPECT_EQ(m.tutoNum, c.step);
        // The count of summons is not resumed, so a restarted first part asks for both again.
        EXPECT_EQ(m.tutoSummon, 0);
        EXPECT_EQ(Shown(m.curTutoObj), c.balloon);
        // The text is compared only when a balloon shows; a hidden one may still hold any text.
        if (c.balloon) {
            EXPECT_EQ(m.guideText01->text, c.hint);
        }
    }
}

// Stage 2 is enough for the shop part, steps 8 to 10, but not for step 11, which needs stage 5.
// That is why no balloon follows when step 10 runs out.
TEST_F(LobbyScreens, StepTenEndsOnItsOwnAfterSixSeconds) {
    OpenLobby({{SaveKeys::TutoNum, 8}, {SaveKeys::StageLevel, 1}, {SaveKeys::StageLevelMax, 2}});
    UIManager& m = M();
    m.TutoComplete(9);
    m.TutoComplete(10);
    EXPECT_EQ(m.guideText02->text, "You can purchase swords here.");
    // The two waits bracket the limit: still step 10 at 5.8 s, and step 11 by 6.2 s.
    host->RunSeconds(5.8);
    EXPECT_EQ(m.tutoNum, 10);
    host->RunSeconds(0.4);
    EXPECT_EQ(m.tutoNum, 11);
    EXPECT_FALSE(Shown(m.curTutoObj)) << "step 11 waits for a later lobby";
}

// A message keeps the box open for two seconds, and a second one adds two more to that time
// instead of restarting it. With messages at 0 and 0.5 s the box closes at 4 s, not at 2.5 s: it
// is open at 3.8 s and gone at 4.2 s.
TEST_F(LobbyScreens, ASecondMessageReplacesTheTextAndKeepsTheBoxTwoSecondsLonger) {
    OpenLobbyAt(1);
    UIManager& m = M();
    m.InfoScreenTextSet("first");
    host->RunSeconds(0.5);
    m.InfoScreenTextSet("second");
    EXPECT_EQ(Info(), "second");
    host->RunSeconds(3.3);  // 3.8 s after the first
    EXPECT_TRUE(Shown(m.infoScreen));
    host->RunSeconds(0.4);  // 4.2 s
    EXPECT_FALSE(Shown(m.infoScreen));
    // The flag must drop together with the box; the message sent next then gets a plain two
    // seconds of its own, checked at 1.9 s and 2.1 s.
    EXPECT_FALSE(m.infoing);

    m.InfoScreenTextSet("alone");
    host->RunSeconds(1.9);
    EXPECT_TRUE(Shown(m.infoScreen));
    host->RunSeconds(0.2);
    EXPECT_FALSE(Shown(m.infoScreen));
}

TEST_F(LobbyScreens, OptionLanguageReviewAndExitButtonsDoWhatTheySay) {
    OpenLobbyAt(1);
    UIManager& m = M();
    // The button is looked up by name across the scene, while the buttons inside the screens are
    // found under their own screen.
    TapObject(engine->Find("optionButton"));
    ASSERT_TRUE(Shown(m.optionScreen));
    // Music and effects switch off and on again, each marked with its cross and saved.
    ASSERT_NE(SoundM::instance, nullptr);
    // The saved value 1 means switched off, so the first round turns both sounds off and shows the
    // crosses, and the second brings back 0 and hides them.
    for (int round : {1, 0}) {
        TapObject(Child(m.optionScreen, "musicButton"));
        TapObject(Child(m.optionScreen, "effectsButton"));
        EXPECT_EQ(Saved(SaveKeys::BgmSoundOnOffNum), round);
        EXPECT_EQ(Saved(SaveKeys::SoundOnOffNum), round);
        EXPECT_EQ(Shown(SoundM::instance->bgmSoundOff), round == 1);
        EXPECT_EQ(Shown(SoundM::instance->soundOff), round == 1);
    }
    TapObject(Child(m.optionScreen, "languageButton"));
    ASSERT_TRUE(Shown(m.languageScreen));
    TapObject(Child(m.languageScreen, "closeButton"));
    EXPECT_FALSE(Shown(m.languageScreen));
    TapObject(Child(m.optionScreen, "closeButton"));
    EXPECT_FALSE(Shown(m.optionScreen));

    // The review prompt: its button, "next time", then the store page.
    ASSERT_TRUE(Shown(m.reviewButton));
    Tap(m.reviewButton);
    ASSERT_TRUE(Shown(m.reviewScreen));
    EXPECT_FALSE(Shown(m.reviewButton));
    TapObject(Child(m.reviewScreen, "cancelButton"));
    EXPECT_FALSE(Shown(m.reviewScreen));
    EXPECT_TRUE(Shown(m.reviewButton));
    Tap(m.reviewButton);
    // Set before the OK button is tapped, so that the address handed to the platform has a known
    // value to compare with.
    m.def.storeUrl = "https://store.example/runblade";  // where the game is published
    TapObject(Child(m.reviewScreen, "okButton"));
    EXPECT_FALSE(Shown(m.reviewScreen));
    // The cast is unchecked and relies on the fixture running on the fake platform, which records
    // opened addresses instead of opening them.
    auto& platform = static_cast<FakePlatform&>(Platform::backend());
    ASSERT_EQ(platform.openedUrls.size(), 1u);
    EXPECT_EQ(platform.openedUrls[0], m.def.storeUrl);
    // This value marks the review as done; a lobby opened with it saved shows neither the prompt
    // nor its button.
    EXPECT_EQ(Saved(SaveKeys::ReviewCount), 10);

    // The back key asks before quitting.
    host->PressKey(Key::Escape);
    ASSERT_TRUE(Shown(m.exitScreen));
    TapObject(Child(m.exitScreen, "cancelButton"));
    EXPECT_FALSE(Shown(m.exitScreen));
    // Cancelling must leave the quit request unset, so the prompt is opened a second time to test
    // its OK button.
    EXPECT_FALSE(engine->quitRequested);
    host->PressKey(Key::Escape);
    TapObject(Child(m.exitScreen, "okButton"));
    EXPECT_TRUE(engine->quitRequested);
}

TEST_F(LobbyScreens, ALanguageChoiceSavesItAndRestartsTheGame) {
    OpenLobbyAt(1);
    UIManager& m = M();
    m.OptionScreenOn();
    m.languageScreenOn();
    std::vector<GameObject*> choices;
    // The choices are direct children of the "box" object, gathered in their order there. That
    // order matters, because the saved language is the choice's index: the third one stores 2.
    for (Transform* t : Child(m.languageScreen, "box")->transform().children())
        if (t->gameObject().name == "languageChoice") choices.push_back(&t->gameObject());
    ASSERT_EQ(choices.size(), 3u);
    TapObject(choices[2]);
    host->Step();
    EXPECT_EQ(Saved(SaveKeys::TransNum), 2);
    EXPECT_EQ(engine->activeSceneName(), "Start");
}

// The visit that raises the counter from 99 to 100 does not ask yet; the prompt needs a lobby that
// starts with 100 already saved, and showing it puts the counter back to 0. The first-clear flag
// is used up even by a visit that shows nothing.
TEST_F(LobbyScreens, TheReviewPromptComesOnTheVisitAfterAFirstClearOnceAHundredVisitsPassed) {
    OpenLobbyAt(1, 0, {{SaveKeys::ReviewCount01, 99}, {SaveKeys::StageClearCheck, 1}});
    EXPECT_EQ(Saved(SaveKeys::ReviewCount01), 100);
    EXPECT_FALSE(Shown(M().reviewScreen));
    EXPECT_EQ(Saved(SaveKeys::StageClearCheck), 0);

    OpenLobbyAt(1, 0, {{SaveKeys::ReviewCount01, 100}, {SaveKeys::StageClearCheck, 1}});
    EXPECT_TRUE(Shown(M().reviewScreen));
    EXPECT_EQ(Saved(SaveKeys::ReviewCount01), 0);

    // Once the store page was opened the prompt and its button stay away.
    OpenLobbyAt(1, 0,
                {{SaveKeys::ReviewCount01, 100},
                 {SaveKeys::StageClearCheck, 1},
                 {SaveKeys::ReviewCount, 10}});
    EXPECT_FALSE(Shown(M().reviewScreen));
    EXPECT_FALSE(Shown(M().reviewButton));
}

TEST_F(LobbyScreens, TheRouletteBadgeNeedsTenGems) {
    // Nine and ten are the two sides of the limit. The limit applies to the badge only: the
    // roulette screen opens with 9 gems as well.
    for (int gems : {9, 10}) {
        OpenLobbyAt(1, 0, {{SaveKeys::Sapphire, gems}});
        EXPECT_EQ(Shown(M().roulletteNew), gems >= 10) << gems;
        M().RoulletteScreenOn();
        EXPECT_TRUE(Shown(M().roulletteScreen));
        TapObject(Child(M().roulletteScreen, "closeButton"));
        EXPECT_FALSE(Shown(M().roulletteScreen));
        EXPECT_TRUE(Shown(M().WeaponSummonButton))
            << "closing the roulette returns to the collection";
    }
}

TEST_F(LobbyScreens, TheInfiniteChallengeClaimPaysTheLevelsRewardAndStartsOverAtOne) {
    OpenLobbyAt(5, 0, {{SaveKeys::InfiniteModeLevel, 5}, {SaveKeys::Sapphire, 10}});
    UIManager& m = M();
    ASSERT_NE(GoldManager::instance, nullptr);
    // A copy taken before the claim, so the payment is checked as a difference and the starting
    // gold does not matter.
    const BigInt before = GoldManager::instance->gold;
    EXPECT_EQ(m.infiniteModeLevelText->text, "Final level 5");
    EXPECT_EQ(m.infiniteModegoldText->text, "432");
    TapObject(Child(m.stageScreen, "infiniteModeButton"));
    ASSERT_TRUE(Shown(m.infiniteModeScreen));
    TapObject(Child(m.infiniteModeScreen, "infiniteReward"));
    ASSERT_TRUE(Shown(m.infiniteModeRwScreen));
    TapObject(Child(m.infiniteModeRwScreen, "okButton"));
    EXPECT_EQ(GoldManager::instance->gold, before + 432);
    EXPECT_EQ(Saved(SaveKeys::InfiniteModeLevel), 1);
    EXPECT_EQ(m.infiniteModeLevelText->text, "Final level 1");
    EXPECT_EQ(m.infiniteModegoldText->text, "48");
    // The claim sends two messages. The one about the reset is there at once, and the one about
    // the gold has replaced it 0.6 s later, so the order of these checks matters.
    EXPECT_EQ(Info(), "Infinite mode stage has been reset.");
    host->RunSeconds(0.6);
    EXPECT_EQ(Info(), "Received 432 gold.");

    // A second claim at level 1 is refused; entering costs the 10 gems and starts the run.
    m.InfiniteModeScreenOn();
    // The claim above put the level back to 1, so the reward screen now stays closed and the info
    // box gives the reason.
    m.InfiniteModeRwScreen();
    EXPECT_FALSE(Shown(m.infiniteModeRwScreen));
    EXPECT_EQ(Info(), "Clear stage 5 or higher to proceed.");
    // Entering takes the whole 10 gems saved at the start, which leaves 0. The claim before it
    // cost none.
    TapObject(Child(m.infiniteModeScreen, "infiniteEnter"));
    EXPECT_EQ(Saved(SaveKeys::Sapphire), 0);
    EXPECT_EQ(Saved(SaveKeys::InfiniteModeOn), 1);
    EXPECT_EQ(engine->activeSceneName(), "Game");
}

TEST_F(LobbyScreens, EnteringTheInfiniteChallengeWithoutTenGemsChangesNothing) {
    OpenLobbyAt(5, 0, {{SaveKeys::Sapphire, 9}});
    // One gem short of the price. The challenge screen itself opens, since stage 5 is reached; the
    // refusal comes on entering.
    M().InfiniteModeScreenOn();
    M().InfiniteMode();
    host->Step();
    EXPECT_EQ(Info(), "Not enough gems.");
    EXPECT_EQ(Saved(SaveKeys::Sapphire), 9);
    EXPECT_EQ(engine->activeSceneName(), "Lobby");
}

// The test goes home first, because the lobby opens on the stage choice, and lets one frame run
// before it reads the idle state.
TEST_F(LobbyScreens, ATapOnTheGirlPlaysHerFlourishThenSheBreathesAgain) {
    OpenLobbyAt(1);
    UIManager& m = M();
    Tap(m.lobbyMenuButton);
    auto* touch = m.playerObj->GetComponent<TouchPlayer>();
    ASSERT_NE(touch, nullptr);
    Animator* ani = touch->ani.Get();
    ASSERT_NE(ani, nullptr);
    host->Step();
    EXPECT_EQ(ani->currentStateName(), TouchPlayer::kIdleState);

    // Her middle on the screen, where the camera sees her.
    const Vector3 feet = m.playerObj->transform().localPosition();
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    // She stands in the game world and not on the canvas, so her place on the screen comes from
    // the camera. Her position is at her feet; adding 4 to y moves the tap up to her middle.
    const Vector3 at = cam->WorldToScreenPoint({feet.x, feet.y + 4, 0});
    host->Tap({at.x, at.y});
    EXPECT_EQ(ani->currentStateName(), TouchPlayer::kTouchState);
    // Three seconds are enough for the flourish to end, and she must return to idle without
    // another tap.
    host->RunSeconds(3);
    EXPECT_EQ(ani->currentStateName(), TouchPlayer::kIdleState);
}

}  // namespace
}  // namespace rb::test

namespace rb::test {
namespace {

// Unnamed namespaces in one source file are the same namespace, so the fixture above is visible
// here. Each line has its own lifetime, started when it is sent, and the box stays until the last
// line has gone.
TEST_F(LobbyScreens, DialogueLinesStackTheNewestWhiteAndTheBoxClosesAfterTheLast) {
    OpenLobbyAt(1);
    UIManager& m = M();
    m.DialogueInfoScreenSet("one");
    host->RunSeconds(0.5);
    m.DialogueInfoScreenSet("two");
    ASSERT_TRUE(Shown(m.dialogueInfoScreen));
    std::vector<Text*> lines;
    // Lines not in use are inactive children, so only active ones are gathered. The pointers are
    // kept, because the first line is checked again after it has been switched off.
    for (Transform* t : m.dialogueInfoScreen->transform().children())
        if (t->gameObject().activeSelf()) lines.push_back(t->gameObject().GetComponent<Text>());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->text, "one");
    EXPECT_EQ(lines[1]->text, "two");
    EXPECT_LT(lines[0]->color.r, 0.75f) << "the older line turns grey";
    EXPECT_EQ(lines[1]->color.r, 1.f);
    // The newest line stands at the bottom and older ones are above it, with y growing upward.
    EXPECT_GT(lines[0]->transform().localPosition().y, lines[1]->transform().localPosition().y);

    host->RunSeconds(1.2);  // 1.7 s after the first: it has gone, the box stays for the second
    EXPECT_FALSE(lines[0]->gameObject().activeSelf());
    EXPECT_TRUE(Shown(m.dialogueInfoScreen));
    host->RunSeconds(0.4);  // 1.6 s after the second
    EXPECT_FALSE(Shown(m.dialogueInfoScreen));
}

}  // namespace
}  // namespace rb::test
