// What the lobby's controls answer: a map arrow with no map beyond it is unavailable, the locked
// merge button says it is locked, a sound switched off keeps its note in view, and a mouse over a
// button lights it up and over a bottom menu button names its screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIWorld.h"
#include "lobby/UIManager.h"
#include "scenes/SceneFixture.h"
#include "stage/BGController.h"
#include "text/TranslationManager.h"

namespace rb::test {
namespace {

using namespace eng;

// Opens the lobby at a chosen progress, works its controls with simulated taps and pointer moves,
// and checks the answer in the objects a player would see. OpenLobbyAt comes first in each test,
// since it creates the UIManager that M() dereferences. After an input the tests step the host a
// frame before they look at the result. States are read from the objects themselves, the glow from
// the list of items the UI would draw.
class LobbyFeedback : public SceneFixture {
protected:
    // The map is saved both as the furthest one reached and as the one on show, so the lobby opens
    // on the last map reached. The store is filled before the load because the scene reads it as
    // it starts. The function returns void because the ASSERT macros leave the function they stand
    // in with a plain return.
    void OpenLobbyAt(int stageMax, int map = 0) {
        WriteJson::CreatePersistent();
        const std::pair<const char*, int> saved[] = {{SaveKeys::TutoNum, 13},
                                                     {SaveKeys::StageLevel, 1},
                                                     {SaveKeys::StageLevelMax, stageMax},
                                                     {SaveKeys::MapLevel, map},
                                                     {SaveKeys::CurrentBgNum, map}};
        for (const auto& [key, value] : saved) WriteJson::instance->SetBigInt(key, BigInt(value));
        engine->LoadSceneNow("Lobby");
        host->Step();
        ASSERT_NE(UIManager::instance, nullptr);
        // The opening screen lies over the lobby, so it is closed before a test aims a tap at
        // anything beneath it.
        if (Shown(M().openingScreen)) M().OpeningScreenOff();
        host->RunSeconds(1);
    }
    UIManager& M() { return *UIManager::instance; }
    // The empty reference is tested first, so a missing object counts as not shown instead of
    // being dereferenced. An object under a switched-off parent is not shown either.
    static bool Shown(const Ref<GameObject>& o) { return o.Get() && o->activeInHierarchy(); }
    // An empty reference counts as unavailable.
    static bool Available(const Ref<GameObject>& arrow) {
        return arrow.Get() && arrow->GetComponent<Button>()->interactable;
    }
    static Rect RectOf(const GameObject& o) {
        return o.GetComponent<RectTransform>()->CanvasRect();
    }
    /// The glow the draw list gives the image of `obj`.
    static float GlowOf(const GameObject& obj) {
        // The image is matched by the address of its object, and the first match decides. An
        // object that is not drawn gives -1, which fails both the checks for 0 and the checks for
        // more than 0, so a missing button cannot pass as an unlit one.
        for (const UIDrawItem& d : UIWorld::Get().ScreenDrawList())
            if (d.image && &d.image->gameObject() == &obj) return d.glow;
        return -1;
    }
};

TEST_F(LobbyFeedback, MapArrowsAreUnavailableWhereNoMapLiesBeyond) {
    OpenLobbyAt(3, 0);  // one map reached
    UIManager& m = M();
    EXPECT_FALSE(Available(m.mapLeft));
    EXPECT_FALSE(Available(m.mapRight));
    // Ties the flag to the picture: the tint in use must be the button's colour for the disabled
    // state.
    EXPECT_EQ(m.mapLeft->GetComponent<Button>()->CurrentTint(),
              m.mapLeft->GetComponent<Button>()->colors.disabled)
        << "drawn as unavailable";
}

TEST_F(LobbyFeedback, WithTwoMapsReachedTheArrowPointingAtTheOtherIsAvailable) {
    // Maps 0 and 1 are reached and map 1 is on show, so just the left arrow has somewhere to lead.
    OpenLobbyAt(2, 1);
    UIManager& m = M();
    ASSERT_EQ(BGController::instance->currentBgNum, 1);
    EXPECT_TRUE(Available(m.mapLeft));
    EXPECT_FALSE(Available(m.mapRight));
    host->Tap(ScreenCentre(*m.mapLeft.Get()));
    host->Step();
    ASSERT_EQ(BGController::instance->currentBgNum, 0);
    // On map 0 the two arrows have changed roles: nothing lies to the left, and map 1 is still
    // reached on the right.
    EXPECT_FALSE(Available(m.mapLeft));
    EXPECT_TRUE(Available(m.mapRight));
}

TEST_F(LobbyFeedback, TheLockedMergeButtonSaysItIsLocked) {
    OpenLobbyAt(2);
    UIManager& m = M();
    m.WeaponMergeScreenOn();
    host->RunSeconds(1);
    GameObject* merge = engine->Find("mergeButton");
    ASSERT_NE(merge, nullptr);
    // A precondition: the test is about the button while merging is still locked.
    ASSERT_LE(WeaponShopManager::instance->autoMergeOn, 0);
    host->Tap(ScreenCentre(*merge));
    host->Step();
    ASSERT_TRUE(Shown(m.infoScreen));
    // Compared with the table's entry rather than a literal, so the check holds in whichever
    // language the lobby runs.
    EXPECT_EQ(m.infoText->text, TranslationManager::TextOf("mergeLocked"));
    // If the lookup answered an unknown key with the key itself, the comparison above would pass
    // without any real text; this rules that out.
    EXPECT_NE(m.infoText->text, "mergeLocked") << "a text of the tables";
}

TEST_F(LobbyFeedback, ASoundSwitchedOffKeepsItsNoteInView) {
    OpenLobbyAt(2);
    UIManager& m = M();
    m.OptionScreenOn();
    host->Step();
    for (const char* name : {"musicButton", "effectsButton"}) {
        SCOPED_TRACE(name);
        GameObject* button = Descendant(m.optionScreen.Get(), name);
        ASSERT_NE(button, nullptr);
        host->Tap(ScreenCentre(*button));
        host->Step();
        // The mark has a different name under each of the two buttons.
        GameObject* off =
            Descendant(button, std::string(name) == "musicButton" ? "bgmSoundOff" : "soundOff");
        ASSERT_NE(off, nullptr);
        ASSERT_TRUE(off->activeInHierarchy()) << "switched off";
        GameObject* note = Descendant(button, "label");
        ASSERT_TRUE(note->activeInHierarchy());
        const Rect mark = RectOf(*off);
        const Vector2 middle = ScreenCentre(*note);
        // The mark may touch the note's edge but must leave its centre free.
        EXPECT_FALSE(mark.Contains(middle)) << "the mark covers the note";
        const Rect own = RectOf(*button);
        // On a button of 60 by 60, an area of 3600, the mark has to stay below 1200.
        EXPECT_LT(mark.w * mark.h, own.w * own.h / 3) << "a mark, not a cover";
        host->Tap(ScreenCentre(*button));  // on again
        host->Step();
        EXPECT_FALSE(off->activeInHierarchy());
    }
}

TEST_F(LobbyFeedback, AMouseOverAButtonLightsItAndNamesABottomMenuScreen) {
    OpenLobbyAt(2);
    UIManager& m = M();
    GameObject* play = m.startMenuButton.Get();
    GameObject* hint = Descendant(play, "hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->activeSelf());
    // Also proves that the button is drawn, since GlowOf would otherwise return -1.
    EXPECT_FLOAT_EQ(GlowOf(*play), 0);

    host->PointerMove(ScreenCentre(*play));
    host->Step();
    EXPECT_GT(GlowOf(*play), 0) << "lit under the pointer";
    EXPECT_TRUE(hint->activeSelf()) << "its screen named";
    EXPECT_EQ(Descendant(hint, "label")->GetComponent<Text>()->text,
              TranslationManager::TextOf("menuHintStages"));

    // Moves the pointer off the button, so that light and hint have to go out again.
    host->PointerMove(kOpenScreen);
    host->Step();
    EXPECT_FLOAT_EQ(GlowOf(*play), 0);
    EXPECT_FALSE(hint->activeSelf());

    // A finger's tap lands and lifts: neither light nor hint stays behind.
    GameObject* quests = m.questMenuButton.Get();
    host->Touch(ScreenCentre(*quests));
    host->Step();
    EXPECT_FALSE(Descendant(quests, "hint")->activeSelf());
    EXPECT_FLOAT_EQ(GlowOf(*quests), 0);
}

}  // namespace
}  // namespace rb::test
