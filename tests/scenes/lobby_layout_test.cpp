// The lobby's layout in each language, drawn headless: every text fits inside the box it belongs
// to with a margin, a tutorial balloon stays on screen and clear of the counters, the info banner
// has a backing a message reads on, and the home buttons keep clear of the bottom menu. Set
// RB_PREVIEW_DIR to keep the screenshots.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "collection/DragAndDrop.h"
#include "collection/WeaponShopManager.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/platform/FakePlatform.h"
#include "engine/platform/Platform.h"
#include "engine/render/backend/FontLocator.h"
#include "engine/render/backend/TextCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "lobby/UIManager.h"
#include "scenes/DrawnFixture.h"
#include "scenes/SceneFixture.h"

namespace rb::test {
namespace {

using namespace eng;

// Opens the lobby in English, Korean and Japanese and measures whether boxes, balloons, captions
// and buttons keep their distances. The suite at the end hands each test a Language, whose locale
// is set on the fake platform before the scene loads and whose tag names the screenshots. The
// tests bring a screen up by taps or direct calls, step the host, then compare canvas rectangles.
// Text height is worked out by breaking the lines with a font cache the fixture owns, opened on
// first use.
struct Language {
    const char* locale;
    const char* tag;  // in the screenshots' names
};

// Rectangles are in canvas units with y growing upwards, so y is a box's bottom edge and y + h its
// top. The tests treat the canvas as 1280 by 720 and use the same coordinates for taps.
class LobbyLayout : public Drawn<SceneFixture>, public ::testing::WithParamInterface<Language> {
protected:
    // The locale has to be in place before the load, because the scene's texts pick their language
    // as it starts. tutoNum chooses the tutorial step the lobby resumes at, which decides the
    // balloon a test gets to see.
    void OpenLobbyAt(int stageMax, int tutoNum = 13) {
        static_cast<FakePlatform&>(Platform::backend()).locales = {GetParam().locale};
        WriteJson::CreatePersistent();
        const std::pair<const char*, int> saved[] = {{SaveKeys::TutoNum, tutoNum},
                                                     {SaveKeys::StageLevel, 1},
                                                     {SaveKeys::StageLevelMax, stageMax},
                                                     {SaveKeys::MapLevel, 0}};
        for (const auto& [key, value] : saved) WriteJson::instance->SetBigInt(key, BigInt(value));
        engine->LoadSceneNow("Lobby");
        host->Step();
        ASSERT_NE(UIManager::instance, nullptr);
        if (Shown(M().openingScreen)) M().OpeningScreenOff();
        host->RunSeconds(1);  // the loading cover fades
    }
    UIManager& M() { return *UIManager::instance; }
    static bool Shown(const Ref<GameObject>& o) { return o.Get() && o->activeInHierarchy(); }
    // A missing RectTransform is reported as a failure and answered with an empty rectangle, so
    // the caller can go on; a function that returns a value cannot use the ASSERT macros.
    static Rect RectOf(const GameObject& o) {
        auto* r = o.GetComponent<RectTransform>();
        EXPECT_NE(r, nullptr) << o.name;
        return r ? r->CanvasRect() : Rect{};
    }
    static Rect RectOf(const Ref<GameObject>& o) {
        EXPECT_NE(o.Get(), nullptr);
        return o.Get() ? RectOf(*o.Get()) : Rect{};
    }
    // The comparisons are strict, so boxes that merely share an edge do not overlap: with a from x
    // 0 to 10 and b starting at x 10, the test 10 < 10 fails.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    // Shrinks the outer box by the margin on each side and lets the inner one touch that limit: in
    // a width of 1280 with a margin of 8, x may run from 8 to 1272. The sides are checked one by
    // one so that a failure names the side that sticks out.
    static void ExpectInside(const Rect& inner, const Rect& outer, float margin, const char* what) {
        EXPECT_GE(inner.x, outer.x + margin) << what << ": left";
        EXPECT_LE(inner.x + inner.w, outer.x + outer.w - margin) << what << ": right";
        EXPECT_GE(inner.y, outer.y + margin) << what << ": bottom";
        EXPECT_LE(inner.y + inner.h, outer.y + outer.h - margin) << what << ": top";
    }
    /// The lines a label is drawn in fit its rectangle's height (laid out by a cache of the
    /// renderer's font, so that nothing is drawn: a drawn frame uploads the shared art pages).
    void ExpectTextFits(const Text& text, const char* what) {
        const Rect r = RectOf(text.gameObject());
        const auto lines =
            Texts().BreakLines(text.text, static_cast<int>(text.fontSize), static_cast<int>(r.w));
        // Two lines of size 24 at spacing 1 need 48, which still fits a box 47 high: the extra
        // unit absorbs rounding.
        EXPECT_LE(static_cast<float>(lines.size()) * text.fontSize * text.lineSpacing, r.h + 1)
            << what << ": \"" << text.text << "\" takes " << lines.size() << " lines";
    }
    /// A screenshot when RB_PREVIEW_DIR asks for one.
    void Shot(const char* name) { Preview((std::string(GetParam().tag) + "_" + name).c_str()); }
    // Opens the cache at the first call and keeps the result in textsOpen_, so later calls reuse
    // it; after a failed Open the next call tries again.
    TextCache& Texts() {
        if (!textsOpen_) textsOpen_ = texts_.Open(nullptr, FontLocator::Shared());
        return texts_;
    }

private:
    TextCache texts_;
    bool textsOpen_ = false;

protected:
};

// The border of the game's framed boxes (panel, panel_small), pixels from their edge.
constexpr float kFrame = 30;

TEST_P(LobbyLayout, TheShopBalloonStandsOnScreenBesideItsButtonClearOfTheCounters) {
    OpenLobbyAt(2, 8);
    UIManager& m = M();
    // The tap below must be what moves the tutorial from step 8 to 9, so the starting step is
    // pinned first.
    ASSERT_EQ(m.tutoNum, 8);
    const Rect merge = RectOf(m.mergeGuideButton);
    host->Tap({merge.x + merge.w / 2, merge.y + merge.h / 2});
    host->Step();
    // Shows that the tap reached the button; the balloon of step 9 is the one measured from here
    // on.
    ASSERT_EQ(m.tutoNum, 9);
    GameObject* balloon = m.curTutoObj.Get();
    ASSERT_NE(balloon, nullptr);
    ASSERT_TRUE(balloon->activeInHierarchy());
    Shot("balloon_shop.png");
    const Rect box = RectOf(*balloon);
    ExpectInside(box, {0, 0, 1280, 720}, 8, "the balloon");
    GameObject* gold = engine->Find("goldPlate");
    ASSERT_NE(gold, nullptr);
    EXPECT_FALSE(Overlap(box, RectOf(*gold))) << "the balloon covers the gold counter";
    // Its pointer touches the shop button.
    const Rect button = RectOf(m.weaponShopButtno);
    const Rect pointer = RectOf(*Descendant(balloon, "pointer"));
    // The target is widened by 12 on its right side only, so a pointer may stand just short of
    // that edge. A button at x 100 with width 80 accepts a pointer that starts left of 192.
    EXPECT_TRUE(Overlap(pointer, {button.x, button.y, button.w + 12, button.h}));
    ExpectTextFits(*m.guideText01.Get(), "the balloon's hint");
}

// "Press the stage button.": the balloon points at the first stage and leaves the map's name
// whole in view ("1. The Beginning of the Journey" read "e Beginning of the Journey").
TEST_P(LobbyLayout, TheFirstStagesBalloonLeavesTheMapNameInView) {
    OpenLobbyAt(1, 0);
    UIManager& m = M();
    // Set on the running manager, not in the store, so the steps in between need not be played.
    m.tutoNum = 6;  // the sword is worn: the balloon now waits on the battle button
    const Rect start = RectOf(m.gameGuideButtno);
    host->Tap({start.x + start.w / 2, start.y + start.h / 2});
    host->Step();
    ASSERT_EQ(m.tutoNum, 7);
    GameObject* balloon = m.curTutoObj.Get();
    ASSERT_TRUE(balloon && balloon->activeInHierarchy());
    ASSERT_TRUE(Shown(m.stageScreen));
    Shot("balloon_stage.png");
    const Rect box = RectOf(*balloon);
    ExpectInside(box, {0, 0, 1280, 720}, 8, "the balloon");
    GameObject* plate = Descendant(m.stageScreen.Get(), "mapPlate");
    ASSERT_NE(plate, nullptr);
    // The balloon and the map's name are on screen together, so their boxes may not share any
    // area.
    EXPECT_FALSE(Overlap(box, RectOf(*plate))) << "the balloon covers the map's name";
    const Rect light = RectOf(m.stageBarLight[0]);
    const Rect pointer = RectOf(*Descendant(balloon, "pointer"));
    // Here the tolerance of 12 goes all round the light of the first stage, which is index 0 of
    // the bar.
    EXPECT_TRUE(Overlap(pointer, {light.x - 12, light.y - 12, light.w + 24, light.h + 24}))
        << "the pointer leaves the first stage";
    ExpectTextFits(*m.guideText01.Get(), "the balloon's hint");
}

TEST_P(LobbyLayout, AFirstLaunchsBalloonEndsOnNoLoneFragment) {
    OpenLobbyAt(1, 0);
    UIManager& m = M();
    ASSERT_EQ(m.tutoNum, 0);
    const Text& hint = *m.guideText01.Get();
    ASSERT_TRUE(hint.gameObject().activeInHierarchy());
    Shot("balloon_first.png");
    ExpectTextFits(hint, "the first hint");
    // Broken with the same size and width as in ExpectTextFits, so both judge the same lines.
    const auto lines = Texts().BreakLines(hint.text, static_cast<int>(hint.fontSize),
                                          static_cast<int>(RectOf(hint.gameObject()).w));
    ASSERT_FALSE(lines.empty());
    // A text on a single line has no last line to be left alone.
    if (lines.size() > 1) {
        size_t glyphs = 0;  // code points of the last line
        // In UTF-8 the bytes after a character's first one have the form 10xxxxxx and are skipped,
        // so the six bytes of two Japanese characters count as 2.
        for (unsigned char c : lines.back()) glyphs += (c & 0xC0) != 0x80;
        // Two characters on the last line fail, three pass.
        EXPECT_GT(glyphs, 2u) << "\"" << lines.back() << "\" stands alone";
    }
    ExpectInside(RectOf(*m.curTutoObj.Get()), {0, 0, 1280, 720}, 8, "the balloon");
}

TEST_P(LobbyLayout, TheInfoBannerHasABackingAMessageReadsOn) {
    OpenLobbyAt(1);
    UIManager& m = M();
    // The message is passed in as a literal, so the same English string is measured under each
    // locale.
    m.InfoScreenTextSet("Clear stage 1-2 or higher to proceed.");
    host->Step();
    ASSERT_TRUE(Shown(m.infoScreen));
    Shot("info_banner.png");
    GameObject* backing = Descendant(m.infoScreen.Get(), "backing");
    ASSERT_NE(backing, nullptr);
    const UIImage* image = backing->GetComponent<UIImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->color.a, 1) << "nothing shows through";
    // The text's whole rectangle is compared, not just the glyphs, so a longer message within that
    // rectangle keeps the margin too.
    ExpectInside(RectOf(m.infoText->gameObject()), RectOf(*backing), 8, "the message");
    ExpectTextFits(*m.infoText.Get(), "the message");
}

TEST_P(LobbyLayout, PopupTextsKeepAMarginInsideTheirFrames) {
    OpenLobbyAt(2);
    UIManager& m = M();
    WeaponShopManager& shop = *WeaponShopManager::instance;
    // Brings up the new-grade popup directly, without having to merge or buy a sword first.
    shop.SearchNewWeapon(1);
    host->Step();
    ASSERT_NE(shop.newWeaponScreen, nullptr);
    ASSERT_TRUE(shop.newWeaponScreen->activeInHierarchy());
    Shot("new_grade.png");
    const Rect box = RectOf(*Descendant(shop.newWeaponScreen, "box"));
    for (const Text* t : {shop.newWeaponRewardText, shop.newWeaponNameText}) {
        ASSERT_NE(t, nullptr);
        // kFrame is the margin here because the box's rectangle includes its drawn border; text
        // closer than that would run onto the frame.
        ExpectInside(RectOf(t->gameObject()), box, kFrame, t->gameObject().name.c_str());
        ExpectTextFits(*t, t->gameObject().name.c_str());
    }
    // Closed before the prompts below are opened, so that they are not pictured on top of it.
    m.NewWeaponScreenOff();

    // The list holds pointers, so the manager's references are used in place rather than copied.
    // Each prompt is switched on directly, given a frame, measured and switched off again, so no
    // two of them are open together.
    for (const Ref<GameObject>* prompt : {&m.checkScreen, &m.exitScreen, &m.reviewScreen}) {
        GameObject* root = prompt->Get();
        ASSERT_NE(root, nullptr);
        root->SetActive(true);
        host->Step();
        Shot((root->name + ".png").c_str());
        const Text* title = Descendant(root, "title")->GetComponent<Text>();
        ExpectInside(RectOf(title->gameObject()), RectOf(*Descendant(root, "box")), kFrame,
                     root->name.c_str());
        ExpectTextFits(*title, root->name.c_str());
        root->SetActive(false);
    }
}

TEST_P(LobbyLayout, HomeButtonsKeepClearOfTheMenuAndCaptionsOfTheirIcons) {
    OpenLobbyAt(3);
    UIManager& m = M();
    // Copies of the buttons' rectangles as they stand at this point; both screens below are
    // compared with them.
    std::vector<Rect> menu;
    for (const Ref<GameObject>* b : {&m.lobbyMenuButton, &m.mergeMenuButton, &m.skillMenuButton,
                                     &m.questMenuButton, &m.cashMenuButton, &m.startMenuButton})
        menu.push_back(RectOf(*b));  // the open screen's enlarged button as drawn
    auto clearOfMenu = [&](GameObject& button, const char* what) {
        Rect r = RectOf(button);
        // Grown by 6 on each side: a button at (100, 50) of 200 by 80 becomes (94, 44) of 212 by
        // 92. A gap of exactly 6 still passes, because Overlap ignores shared edges.
        r = {r.x - 6, r.y - 6, r.w + 12, r.h + 12};  // a margin all round
        for (const Rect& b : menu) EXPECT_FALSE(Overlap(r, b)) << what << " touches the menu";
    };
    m.LobbyScreenOn();
    // Gives the change of screen time to settle before positions are measured.
    host->RunSeconds(1);
    Shot("home.png");
    clearOfMenu(*m.gameStartButton.Get(), "PLAY");

    m.StageScreenOn();
    host->RunSeconds(1);
    Shot("stage.png");
    GameObject* infinite = Descendant(m.stageScreen.Get(), "infiniteModeButton");
    ASSERT_NE(infinite, nullptr);
    clearOfMenu(*infinite, "the infinite challenge");
    const Text* caption = Descendant(infinite, "label")->GetComponent<Text>();
    // The caption has to stay clear of the icon beside it and also lie inside the button, which
    // the next check covers.
    EXPECT_FALSE(Overlap(RectOf(caption->gameObject()), RectOf(*Descendant(infinite, "icon"))))
        << "the caption runs into its bolt";
    ExpectInside(RectOf(caption->gameObject()), RectOf(*infinite), 6, "the caption");
    ExpectTextFits(*caption, "the infinite challenge");
}

TEST_P(LobbyLayout, BottomMenuHintsFitTheirPlatesAndTheEquippedSwordIsMarked) {
    OpenLobbyAt(3);
    UIManager& m = M();
    for (const Ref<GameObject>* b : {&m.lobbyMenuButton, &m.mergeMenuButton, &m.skillMenuButton,
                                     &m.questMenuButton, &m.cashMenuButton, &m.startMenuButton}) {
        // The pointer only hovers and does not press, so the hint appears while the screen stays
        // the same for the next button.
        host->PointerMove({RectOf(*b).x + RectOf(*b).w / 2, RectOf(*b).y + RectOf(*b).h / 2});
        host->Step();
        GameObject* hint = Descendant(b->Get(), "hint");
        ASSERT_TRUE(hint && hint->activeSelf()) << (*b)->name;
        const Text* label = Descendant(hint, "label")->GetComponent<Text>();
        ExpectInside(RectOf(label->gameObject()), RectOf(*hint), 8, (*b)->name.c_str());
        ExpectTextFits(*label, (*b)->name.c_str());
        // The plate itself needs a check too: it could hold its label well and still hang over the
        // edge of the canvas.
        ExpectInside(RectOf(*hint), {0, 0, 1280, 720}, 4, "the hint");
    }
    Shot("menu_hint.png");

    m.WeaponMergeScreenOn();
    host->RunSeconds(1);
    WeaponShopManager& shop = *WeaponShopManager::instance;
    // Puts a sword into slot 1, then makes that slot both the received and the clicked one, as a
    // selection by hand would, before EquipWeapon is called.
    shop.itemSlots[1]->InitWeapon(3);
    shop.weaponSlotRecv = 1;
    shop.clickItem = shop.itemSlots[1];
    shop.EquipWeapon();
    host->Step();
    ASSERT_TRUE(shop.itemSlots[1]->equipWeapon);
    // The flag above is the state; this is the mark the player sees, which also needs its parents
    // switched on.
    EXPECT_TRUE(shop.itemSlots[1]->equippedMark->activeInHierarchy());
    Shot("equipped.png");

    m.OptionScreenOn();
    host->Step();
    // This last part is there for the screenshot: it taps the music button and pictures the
    // result, with no check on the switched-off state.
    const Rect music = RectOf(*Descendant(m.optionScreen.Get(), "musicButton"));
    host->Tap({music.x + music.w / 2, music.y + music.h / 2});
    host->Step();
    Shot("music_off.png");
}

// Runs each test once for each language. The tag becomes the suffix of the test's name, which has
// to be unique and made of plain letters or digits, so the locale with its underscore is not used.
INSTANTIATE_TEST_SUITE_P(Languages, LobbyLayout,
                         ::testing::Values(Language{"en_US", "en"}, Language{"ko_KR", "ko"},
                                           Language{"ja_JP", "ja"}),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace rb::test
