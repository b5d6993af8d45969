// The run's screen as it is drawn, in English, Korean and Japanese: the next-stage caption keeps
// clear of its arrow, the stage intro shows its position once and above the first hint, the gold
// number sits beside its coin, the sword bar keeps to its strip however many swords fly, the
// failure panel holds its tip and the clear's message is not hidden by its panel. RB_PREVIEW_DIR
// keeps a screenshot of each for looking at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/HudArt.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/render/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "run/WeaponEquip.h"
#include "stage/EnemyManager.h"
#include "tests/scenes/DrawnFixture.h"
#include "tests/scenes/SceneFixture.h"
#include "text/TextTables.h"
#include "text/TranslationManager.h"

namespace rb::test {
namespace {

using namespace eng;

struct Language {
    int number;
    const char* code;
};
constexpr Language kLanguages[] = {
    {texts::kEnglish, "en"}, {texts::kKorean, "ko"}, {texts::kJapanese, "ja"}};

class RunHudLayout : public Drawn<SceneFixture> {
protected:
    /// A fresh run of map 0 stage `stage` in `language`, once the loading cover has gone.
    EnemyManager& Start(int language, int stage = 1) {
        WriteJson::CreatePersistent();
        WriteJson::instance->SetBigInt(SaveKeys::FirstLog, 1);
        WriteJson::instance->SetBigInt(SaveKeys::TransNum, language);
        WriteJson::instance->SetBigInt(SaveKeys::StageLevel, stage);
        WriteJson::instance->SetBigInt(SaveKeys::StageLevelMax, stage);
        engine->LoadSceneNow("Game");
        host->RunSeconds(1.5);
        EXPECT_NE(EnemyManager::instance, nullptr);
        return *EnemyManager::instance;
    }

    static Rect RectOf(const GameObject& obj) {
        const auto* rect = obj.GetComponent<RectTransform>();
        EXPECT_NE(rect, nullptr) << obj.name;
        return rect ? rect->CanvasRect() : Rect{};
    }
    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    /// Pixels that `shown` changes outside `box` (the whole screen less the box).
    int ChangedOutside(const Image& before, const Image& after, const Rect& box) const {
        const int all = ChangedPixels(before, after, {0, 0}, {1280, 720}, 60);
        return all -
               ChangedPixels(before, after, {box.x, box.y}, {box.x + box.w, box.y + box.h}, 60);
    }
    void Keep(const std::string& what, const Language& l) {
        renderer->Capture();
        Preview((what + "-" + l.code + ".png").c_str());
    }
};

TEST_F(RunHudLayout, TheNextStageCaptionKeepsClearOfItsArrowInEveryLanguage) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.code);
        EnemyManager& m = Start(l.number);
        QuietStage();
        GameObject& button = *m.nextStageButton.Get();
        button.SetActive(true);
        GameObject* caption =
            button.transform().children().front()->gameObject().name == std::string("nextStageText")
                ? &button.transform().children().front()->gameObject()
                : nullptr;
        ASSERT_NE(caption, nullptr);
        ASSERT_FALSE(caption->GetComponent<Text>()->text.empty());
        const Rect face = RectOf(button), label = RectOf(*caption);
        EXPECT_TRUE(Inside(label, face));

        // Whatever the caption draws stays inside its own box, left of the arrow.
        caption->SetActive(false);
        const Image bare = renderer->Capture();
        caption->SetActive(true);
        const Image drawn = renderer->Capture();
        EXPECT_GT(ChangedPixels(bare, drawn, {label.x, label.y},
                                {label.x + label.w, label.y + label.h}, 60),
                  100)
            << "the caption is drawn";
        EXPECT_EQ(ChangedOutside(bare, drawn, label), 0) << "the caption runs out of its box";
        const float arrowLeft = face.x + face.w - art::kNextArrowRight - art::kNextArrowWidth;
        EXPECT_LE(label.x + label.w, arrowLeft);
        Keep("next-stage", l);
    }
}

TEST_F(RunHudLayout, TheStageIntroShowsItsPositionOnceAndClearOfTheFirstHint) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.code);
        EnemyManager& m = Start(l.number);
        ASSERT_TRUE(m.stageText01->gameObject().activeInHierarchy());
        ASSERT_TRUE(m.tapToJump->activeInHierarchy());
        int shown = 0;
        for (const auto* t : {&m.stageText01, &m.stageText02, &m.stageText03})
            if (t->Get() && (*t)->gameObject().activeInHierarchy() && (*t)->text == "1-1") ++shown;
        EXPECT_EQ(shown, 1);
        EXPECT_FALSE(Overlap(RectOf(m.stageText01->gameObject()), RectOf(*m.tapToJump.Get())));
        Keep("stage-intro", l);
    }
}

// A first clear says "Received 10 gems." while its panel is up: the message is drawn over the
// panel's stars as fully as over the open sky, in every language.
TEST_F(RunHudLayout, TheClearsMessageIsDrawnOverItsPanel) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.code);
        EnemyManager& m = Start(l.number);
        QuietStage();
        m.StageClear();
        InputMgr& input = *InputMgr::instance;
        ASSERT_TRUE(host->RunUntil([&] { return input.clearScreen->activeInHierarchy(); }, 5));
        GameObject* line = input.currentdialoqueInfoTextObj.Get();
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->GetComponentInChildren<Text>()->text,
                  TranslationManager::ReplacePlaceholder(TranslationManager::SystemText(14), "10"));
        const Rect r = RectOf(*line);
        const auto drawnBy = [&](GameObject& what) {
            what.SetActive(false);
            const Image bare = renderer->Capture();
            what.SetActive(true);
            const Image drawn = renderer->Capture();
            return ChangedPixels(bare, drawn, {r.x, r.y}, {r.x + r.w, r.y + r.h}, 60);
        };
        const int overPanel = drawnBy(*line);
        input.clearScreen->SetActive(false);
        const int overSky = drawnBy(*line);
        input.clearScreen->SetActive(true);
        EXPECT_GT(overSky, 100) << "the message is drawn";
        EXPECT_GT(overPanel * 10, overSky * 8) << "the panel hides the message";
        Keep("clear-message", l);
    }
}

TEST_F(RunHudLayout, TheGoldNumberStartsRightOfItsCoin) {
    EnemyManager& m = Start(texts::kEnglish);
    (void)m;
    GameObject* gold = engine->Find("goldText");
    ASSERT_NE(gold, nullptr);
    GameObject* coin = nullptr;
    for (Transform* t : gold->transform().parent()->children())
        if (t->gameObject().name == "coin") coin = &t->gameObject();
    ASSERT_NE(coin, nullptr);
    gold->GetComponent<Text>()->text = "888.88AA";
    const Rect number = RectOf(*gold), mark = RectOf(*coin);
    EXPECT_FALSE(Overlap(number, mark));
    EXPECT_GE(number.x - (mark.x + mark.w), 8) << "a margin between the coin and the number";
    EXPECT_LE(number.x + number.w, 1280);

    // None of the number's glyphs lands on the coin.
    gold->SetActive(false);
    const Image bare = renderer->Capture();
    gold->SetActive(true);
    const Image drawn = renderer->Capture();
    EXPECT_EQ(ChangedPixels(bare, drawn, {mark.x, mark.y}, {mark.x + mark.w, mark.y + mark.h}, 60),
              0);
    Keep("gold", kLanguages[0]);
}

TEST_F(RunHudLayout, TheSwordBarKeepsToItsStripAtEveryCount) {
    Start(texts::kEnglish, 2);
    QuietStage();
    PlayerController& p = Player();
    GameObject* bar = p.swordIconPanel.Get();
    ASSERT_NE(bar, nullptr);
    // The strip: along the ground under her feet, above the experience bar, left of the
    // next-stage button.
    const Rect strip{0, 40, RectOf(*EnemyManager::instance->nextStageButton.Get()).x, 100};
    ASSERT_GT(strip.w, 7 * 56.f) << "room for seven icons at full size";
    std::vector<WeaponEquip> swords;
    for (int count = 1; count <= 35; ++count) {
        WeaponEquip sword{.weaponId = count % 12};
        p.SwIconAdd(sword);
        ASSERT_NE(sword.swIcon.Get(), nullptr);
        swords.push_back(sword);
        host->Step();
        int shown = 0;
        for (Transform* t : bar->transform().children()) {
            if (!t->gameObject().activeSelf()) continue;
            ++shown;
            const Rect icon = RectOf(t->gameObject());
            EXPECT_TRUE(Inside(icon, strip))
                << count << " icons: one at " << icon.x << ", " << icon.y;
        }
        EXPECT_GE(shown, count);
    }
    // In order, left to right.
    EXPECT_LT(RectOf(swords.front().swIcon->gameObject()).x,
              RectOf(swords.back().swIcon->gameObject()).x);
    Keep("sword-bar", kLanguages[0]);
}

TEST_F(RunHudLayout, TheFailurePanelHoldsItsTipInEveryLanguage) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.code);
        Start(l.number, 2);
        QuietStage();
        Player().StartRoutine(Player().PlayerDeadWaitCo());
        host->Step();
        InputMgr& input = *InputMgr::instance;
        ASSERT_TRUE(input.failedScreen->activeInHierarchy());
        ASSERT_NE(input.failedTip.Get(), nullptr);
        GameObject& tip = input.failedTip->gameObject();
        EXPECT_FALSE(input.failedTip->text.empty()) << "a normal run's death shows a tip";
        const Rect panel = RectOf(*input.failedScreen.Get());
        EXPECT_TRUE(Inside(RectOf(tip), panel));

        // Either tip (system texts 26 and 27, the longer wraps) is drawn inside the panel, and
        // nothing of it over the sky.
        for (int tipText : {26, 27}) {
            input.failedTip->text = TranslationManager::SystemText(tipText);
            tip.SetActive(false);
            const Image bare = renderer->Capture();
            tip.SetActive(true);
            const Image drawn = renderer->Capture();
            EXPECT_GT(ChangedPixels(bare, drawn, {panel.x, panel.y},
                                    {panel.x + panel.w, panel.y + panel.h}, 60),
                      100);
            EXPECT_EQ(ChangedOutside(bare, drawn, panel), 0) << "tip " << tipText;
        }
        Keep("failure", l);
    }
}

}  // namespace
}  // namespace rb::test
