// The lobby's map choice: the backdrop of the map on display behind the stage bar, the two arrows
// stepping between the maps reached so far, and the choice saved as the map to play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/PrefsWriteError.h"
#include "engine/ui/NoticeBoard.h"
#include "lobby/UIManager.h"
#include "scenes/BackdropParts.h"
#include "scenes/SceneFixture.h"
#include "scenes/SceneParts.h"
#include "scenes/ui/Widgets.h"
#include "stage/BGController.h"
#include "text/TranslationManager.h"

namespace rb::test {
namespace {

using namespace eng;

// Fixture with a small scene of its own, holding just the backdrop, its controller and a map name
// label, over preferences kept in memory. Open saves the furthest map and loads the scene; Shown
// then reads the result from the lit tiles, not from the controller's fields.
class BackdropLobby : public SceneFixture {
protected:
    // Not owned here: the backend was moved into PlayerPrefs, and this pointer only lets a test
    // switch refuseWrites on and off.
    MemoryPrefs* prefs = nullptr;
    BackdropParts::LobbyBackdrop parts;
    Text* mapName = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        prefs =
            static_cast<MemoryPrefs*>(&PlayerPrefs::UseBackend(std::make_unique<MemoryPrefs>()));
        // The builder runs when the scene is loaded, not here, so parts and mapName are empty
        // until then and are filled afresh by each load.
        engine->RegisterScene("BackdropLobby", [this] {
            parts = BackdropParts::BuildLobbyBackdrop();
            GameObject* canvas = SceneParts::MakeScreenCanvas("canvas");
            mapName = ui::MakeLabel(canvas, {.name = "mapName",
                                             .rect = {.size = {540, 80}},
                                             .position = {0, 236},
                                             .fontSize = eng::Text::Def{}.fontSize,
                                             .outline = false});
            parts.controller->mapNameText = mapName->ref<Text>();
        });
    }

    BGController& Open(int furthestMap) {
        // The furthest map must be in the store before the scene loads, because the controller
        // picks its opening backdrop from it at the start.
        WriteJson::CreatePersistent()->SetBigInt(SaveKeys::MapLevel, BigInt(furthestMap));
        engine->LoadSceneNow("BackdropLobby");
        host->Step();
        EXPECT_EQ(BGController::instance, parts.controller);
        return *parts.controller;
    }

    // Reads the store's copy in memory, which can be ahead of PlayerPrefs while writes are
    // refused.
    static int Saved(const char* key) { return ToInt32(WriteJson::instance->GetBigInt(key)); }

    // The backdrop the panel shows: every layer's tile of one backdrop, and nothing else lit.
    int Shown() {
        std::vector<std::string> names;
        for (Transform* t : parts.panel->transform().children())
            if (t->gameObject().activeSelf()) names.push_back(t->gameObject().name);
        // The first backdrop's layer count stands for all of them, so a backdrop with a different
        // number of layers would fail here.
        const size_t layers = parts.controller->bgDataList.at(0).backgrounds.size();
        EXPECT_EQ(names.size(), layers) << "one tile per layer under the panel";
        // Leaves before names[0] is touched; -1 matches no map, so the caller's comparison fails
        // too.
        if (names.empty()) return -1;
        // stoi stops at the first character that is not a digit: "bg2_0" becomes "2_0" and yields
        // 2.
        const int backdrop = std::stoi(names[0].substr(2));  // "bg<backdrop>_<layer>"
        for (const std::string& n : names) EXPECT_EQ(std::stoi(n.substr(2)), backdrop) << n;
        return backdrop;
    }

    static std::string Name(int map) {
        return TranslationManager::TextOf("mapNameText." + std::to_string(map));
    }
};

TEST_F(BackdropLobby, TheArrowsStepBetweenTheMapsReachedAndSaveTheChoice) {
    BGController& bg = Open(2);
    EXPECT_EQ(Shown(), 2) << "the lobby opens on the furthest map";
    EXPECT_EQ(bg.currentBgNum, 2);
    EXPECT_EQ(Saved(SaveKeys::CurrentBgNum), 2);
    EXPECT_EQ(mapName->text, Name(2));
    EXPECT_NE(Name(2), Name(1));

    struct Press {
        int a;
        int map;
    };
    // 0 and -1 both mean "previous"; past either end nothing moves.
    const Press presses[] = {{0, 1}, {-1, 0}, {0, 0}, {1, 1}, {1, 2}, {1, 2}, {7, 1}};
    // The presses build on each other, so their order matters: from map 2 they lead to 1, 0, 0, 1,
    // 2, 2 and 1. The final 7 steps back as 0 and -1 do; only 1 steps forward.
    for (const Press& p : presses) {
        bg.LobbyBgSet(p.a);
        host->Step();
        EXPECT_EQ(Shown(), p.map) << "after LobbyBgSet(" << p.a << ")";
        EXPECT_EQ(bg.bgNum, p.map);
        EXPECT_EQ(bg.currentBgNum, p.map);
        EXPECT_EQ(Saved(SaveKeys::CurrentBgNum), p.map);
        EXPECT_EQ(mapName->text, Name(p.map));
        EXPECT_EQ(bg.mapLevel, 2) << "the furthest map never changes";
    }
}

TEST_F(BackdropLobby, MapsBeyondTheDefinedBackdropsShowARandomOneWithTheirNumber) {
    // The seven defined backdrops are maps 0 to 6, so map 8 has none of its own and two steps back
    // are needed to reach a defined one.
    BGController& bg = Open(8);
    const int defined = static_cast<int>(bg.bgDataList.size());
    ASSERT_EQ(defined, 7);
    const int first = Shown();
    EXPECT_GE(first, 0);
    EXPECT_LT(first, defined);
    EXPECT_EQ(Saved(SaveKeys::RanBgNum), first) << "the run plays the backdrop the lobby drew";
    // The label counts from one, so map 8 reads "9. ".
    EXPECT_EQ(mapName->text, "9. " + TranslationManager::TextOf("randomMapText"));

    // Map 7 is still past the defined ones, so this step draws again. The new draw may equal the
    // old, which is why the test compares the saved number with the tiles and not with the first
    // draw.
    bg.LobbyBgSet(0);
    host->Step();
    EXPECT_EQ(Saved(SaveKeys::CurrentBgNum), 7);
    EXPECT_EQ(Saved(SaveKeys::RanBgNum), Shown()) << "a fresh draw for map 8, saved";
    EXPECT_EQ(mapName->text, "8. " + TranslationManager::TextOf("randomMapText"));

    // Kept to show that the step to map 6 leaves the last draw in the store, although that map
    // does not use it.
    const int drawn = Saved(SaveKeys::RanBgNum);
    bg.LobbyBgSet(0);
    host->Step();
    EXPECT_EQ(Shown(), 6);
    EXPECT_EQ(mapName->text, Name(6));
    EXPECT_EQ(Saved(SaveKeys::RanBgNum), drawn) << "a defined map draws nothing";
}

// A full disk does not stop the arrows: the map changes, the player is told, and the choice is
// written at the next flush once the disk takes it again.
TEST_F(BackdropLobby, ARefusedSaveStillChangesTheMapAndIsWrittenAtTheNextFlush) {
    BGController& bg = Open(3);
    // Set only after Open, so the scene's own saves go through and the refusal hits just the
    // arrow's.
    prefs->refuseWrites = true;
    EXPECT_NO_THROW(bg.LobbyBgSet(0));
    host->Step();
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(bg.currentBgNum, 2);
    EXPECT_EQ(mapName->text, Name(2));
    EXPECT_EQ(Saved(SaveKeys::CurrentBgNum), 2) << "read back from memory";
    EXPECT_NE(eng::NoticeBoard::Current().find("could not be saved"), std::string::npos)
        << eng::NoticeBoard::Current();
    prefs->refuseWrites = false;
    // Accepting writes again is not enough by itself: the preferences keep the old value until
    // Flush writes out what was held back.
    EXPECT_NE(eng::PlayerPrefs::GetString(SaveKeys::CurrentBgNum), "2");
    WriteJson::Flush();
    EXPECT_EQ(eng::PlayerPrefs::GetString(SaveKeys::CurrentBgNum), "2");
}

TEST_F(BackdropLobby, ALobbyOpenedOnAStoreThatRefusesWritesStillShowsItsMap) {
    // The furthest map is saved before writes are refused, so the scene has a 4 to open on and
    // only its own save at the start fails.
    WriteJson::CreatePersistent()->SetBigInt(SaveKeys::MapLevel, BigInt(4));
    prefs->refuseWrites = true;
    engine->LoadSceneNow("BackdropLobby");  // the start's save fails; the engine reports it
    host->Step();
    prefs->refuseWrites = false;
    EXPECT_EQ(Shown(), 4);
    EXPECT_EQ(mapName->text, Name(4));
}

TEST_F(BackdropLobby, TheLobbysArrowsChangeTheMapAndTheStageBarFollows) {
    // The save stands at stage 4 of map 1, the furthest one, which gives two maps to step between
    // and locks on the later stages.
    WriteJson* store = WriteJson::CreatePersistent();
    store->SetBigInt(SaveKeys::MapLevel, BigInt(1));
    store->SetBigInt(SaveKeys::StageLevel, BigInt(4));
    store->SetBigInt(SaveKeys::StageLevelMax, BigInt(4));
    store->SetBigInt(SaveKeys::TutoNum, BigInt(13));  // the tutorial is over
    engine->LoadSceneNow("Lobby");
    host->Step();
    ASSERT_NE(BGController::instance, nullptr);
    ASSERT_NE(UIManager::instance, nullptr);
    UIManager::instance->OpeningScreenOff();  // a first launch opens the story over the lobby
    host->RunSeconds(1);                      // the loading cover fades out
    BGController& bg = *BGController::instance;
    UIManager& ui = *UIManager::instance;
    ui.OpeningScreenOff();  // the story of a first launch covers the lobby
    GameObject* left = engine->Find("mapLeft");
    GameObject* right = engine->Find("mapRight");
    GameObject* name = engine->Find("mapName");
    ASSERT_TRUE(left && right && name) << "the stage screen is open at the lobby's start";
    ASSERT_EQ(ui.stageBarIcon.size(), 10u);
    // Counts the lock icons that are lit; an empty reference counts as none. It reads the scene
    // anew at each call, so it can be used again after every tap.
    auto locks = [&] {
        int shown = 0;
        for (const Ref<GameObject>& lock : ui.stageBarIcon) shown += lock && lock->activeSelf();
        return shown;
    };
    EXPECT_EQ(bg.currentBgNum, 1);
    EXPECT_EQ(name->GetComponent<Text>()->text, Name(1));
    // Stage 4 of ten is reached, which leaves 10 - 4 = 6 locks.
    EXPECT_EQ(locks(), 6) << "stages 5 to 10 of the furthest map are locked";

    host->Tap(ScreenCentre(*left));
    EXPECT_EQ(bg.currentBgNum, 0);
    EXPECT_EQ(Saved(SaveKeys::CurrentBgNum), 0);
    EXPECT_EQ(name->GetComponent<Text>()->text, Name(0));
    EXPECT_EQ(locks(), 0) << "an earlier map has every stage open";

    host->Tap(ScreenCentre(*left));
    EXPECT_EQ(bg.currentBgNum, 0) << "there is no map before the first";
    // The first tap goes from map 0 back to 1 and the second has nowhere to go, so one pair checks
    // both the step and the upper end.
    host->Tap(ScreenCentre(*right));
    host->Tap(ScreenCentre(*right));
    EXPECT_EQ(bg.currentBgNum, 1) << "nor one past the furthest reached";
    EXPECT_EQ(Saved(SaveKeys::CurrentBgNum), 1);
    // Back on the furthest map the locks return, so the bar follows the map on display and is not
    // unlocked for good by a visit to an earlier one.
    EXPECT_EQ(locks(), 6);
}

}  // namespace
}  // namespace rb::test
