// The shop, the wheel and the ad card drawn by the software renderer: the wheel's pieces turn
// with it, and each screen is kept for looking at (RB_PREVIEW_DIR) in the three languages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "economy/CashMgr.h"
#include "engine/platform/LocalAds.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"
#include "rewards/Rewarded.h"
#include "rewards/Roulette.h"
#include "rewards/RouletteManager.h"
#include "scenes/DrawnFixture.h"
#include "scenes/SceneFixture.h"
#include "text/TranslationManager.h"

namespace rb::test {
namespace {

using namespace eng;

// Walks the lobby's shop, wardrobe, wheel and ad screens once per language and checks them two
// ways: text laid out by the renderer is measured against its element's rectangle, and two
// captured frames are compared pixel by pixel. Every pass begins with OpenLobby, which writes the
// save and only then loads the scene. The tests then call the managers directly instead of
// tapping, and look the singletons up again after each load. Sizes and positions are compared in
// canvas units with a little slack for rounding.
class ShopScreensDrawn : public Drawn<SceneFixture> {
protected:
    void OpenLobby(int language) {
        WriteJson::CreatePersistent();
        WriteJson::instance->SetBigInt(SaveKeys::TutoNum, 13);
        WriteJson::instance->SetBigInt(SaveKeys::FirstLog, 1);
        WriteJson::instance->SetBigInt(SaveKeys::TransNum, language);
        WriteJson::instance->SetBigInt(SaveKeys::Sapphire, 1000);
        WriteJson::instance->SetBigInt(SaveKeys::StageLevel, 1);
        // Ownership is cleared for each costume so that what one language's pass bought or marked
        // as owned does not carry into the next.
        for (int k = 0; k < CashMgr::kCostumes; ++k)
            WriteJson::instance->SetBigInt(SaveKeys::BuyCostumeSet(k), 0);
        WriteJson::instance->SetBigInt(SaveKeys::StageLevelMax, 10);  // past the shop's gate
        engine->LoadSceneNow("Lobby");
        host->Step();
        // The opening screen may or may not be up after the first frame, so it is closed only when
        // active.
        if (UIManager::instance->openingScreen->activeSelf())
            UIManager::instance->OpeningScreenOff();
        host->RunSeconds(1.5);
    }
    // The index follows the language number saved under TransNum, so only 0 to 2 is valid:
    // Name("shop", 1) gives "shop_ko.png".
    static std::string Name(const char* what, int language) {
        static const char* kLang[] = {"en", "ko", "ja"};
        return std::string(what) + "_" + kLang[language] + ".png";
    }
};

// Owned, every costume's tag and both offers say "Sold out." on one line inside their buttons,
// in every language.
TEST_F(ShopScreensDrawn, EverySoldOutLabelFitsItsButton) {
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(language);
        OpenLobby(language);
        UIManager::instance->CashScreenOn();
        CashMgr& m = *CashMgr::instance;
        // These calls bring each costume, the ad offer and the merge offer to their sold state
        // without going through a purchase, so the labels do not depend on prices or on the gems
        // in the save.
        for (int k = 0; k < CashMgr::kCostumes; ++k) m.AllClothTextSet(k);
        m.AdRemove();
        m.MergeButton();
        m.costumePanel->SetActive(false);
        host->Step();
        renderer->DrawFrame();  // the font opens with the first drawn text
        // Each label is paired with the button that must contain it. The costume texts and buttons
        // are matched by index, so both lists must keep the same order and the button list must
        // not be shorter.
        std::vector<std::pair<Ref<Text>, Ref<Button>>> labels = {
            {m.adRemoveScript, m.adRemoveButton}, {m.mergeButtonText, m.mergeButton}};
        for (size_t k = 0; k < m.buyCostumeSetText.size(); ++k)
            labels.emplace_back(m.buyCostumeSetText[k], m.buyCostumeSetButton[k]);
        for (const auto& [label, button] : labels) {
            const Text* t = label.Get();
            ASSERT_NE(t, nullptr);
            ASSERT_NE(button.Get(), nullptr);
            // The expected words come from the text table in the current language, so one check
            // serves all three.
            EXPECT_EQ(t->text, TranslationManager::SystemText(28));
            const Rect r = t->gameObject().GetComponent<RectTransform>()->CanvasRect();
            const Rect face = button->gameObject().GetComponent<RectTransform>()->CanvasRect();
            TextLayout layout;
            layout.pixelSize = static_cast<int>(std::lround(t->fontSize));
            // The layout must copy the element's own settings, or a different text would be
            // measured. A width of 120.4 wraps at 120 and one of 120.5 at 121; 0 stands for no
            // wrapping.
            layout.wrapWidth = t->wrap ? static_cast<int>(std::floor(r.w + 0.5f)) : 0;
            layout.lineSpacing = t->lineSpacing;
            const RasterText* drawn = renderer->texts().Get(t->text, layout);
            ASSERT_NE(drawn, nullptr);
            // A wrapping label that is too long shows up as extra height, because it spills onto
            // another line; one that does not wrap shows up as extra width. One pixel of slack
            // absorbs rounding.
            EXPECT_LE(drawn->height, r.h + 1) << t->text << " takes more than its box";
            EXPECT_LE(drawn->width, r.w + 1) << t->text;
            EXPECT_GE(r.x, face.x);
            EXPECT_LE(r.x + r.w, face.x + face.w + 0.5f);
            EXPECT_GE(r.y, face.y);
            EXPECT_LE(r.y + r.h, face.y + face.h + 0.5f);
            for (Transform* child : button->transform().children()) {
                // Only buttons with a child named "icon" get this check. An icon at x 10 and 30
                // wide needs its label to start at 40 or further right.
                if (child->gameObject().name != std::string("icon")) continue;
                const Rect icon = child->gameObject().GetComponent<RectTransform>()->CanvasRect();
                EXPECT_LE(icon.x + icon.w, r.x) << t->text << " over its gem";
            }
        }
        renderer->Capture();
        Preview(Name("sold_out", language).c_str());
    }
}

TEST_F(ShopScreensDrawn, TheWheelsPiecesTurnWithItAndEveryScreenDraws) {
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(language);
        OpenLobby(language);
        UIManager::instance->CashScreenOn();
        host->RunSeconds(1);
        renderer->Capture();
        Preview(Name("shop", language).c_str());
        // Costume 3 goes through the real purchase, paid from the 1000 gems OpenLobby saved; the
        // wardrobe loop below relies on it being owned in each language.
        CashMgr::instance->BuyCostumeSet03();
        EXPECT_TRUE(CashMgr::instance->Owns(3));
        // Every costume worn once in English; costume 3 in the other languages.
        for (int k = language == 0 ? 0 : 3; k < (language == 0 ? CashMgr::kCostumes : 4); ++k) {
            if (!CashMgr::instance->Owns(k)) CashMgr::instance->AllClothTextSet(k);
            // Getcloth takes no argument and acts on the costume picked by CostumeTouch, so the
            // two must stay in this order.
            CashMgr::instance->CostumeTouch(k);
            CashMgr::instance->Getcloth();  // worn, shown in the detail panel
            host->Step();
            renderer->Capture();
            Preview(Name(("wardrobe" + std::to_string(k)).c_str(), language).c_str());
        }
        CashMgr::instance->costumePanel->SetActive(false);

        UIManager::instance->RoulletteScreenOn();
        host->RunSeconds(0.5);
        // The wheel at rest is the reference frame, so it must be captured before the spin button
        // is pressed.
        const Image still = renderer->Capture();
        RouletteManager::instance->buttonSpin->Press();
        host->RunSeconds(1.0);
        const Image spinning = renderer->Capture();
        Preview(Name("wheel", language).c_str());
        // The region is 420 by 420, or 176400 pixels, so more than about a ninth of it must
        // change; a pointer or button changing alone should not reach that.
        EXPECT_GT(ChangedPixels(still, spinning, {260, 140}, {680, 560}, 60), 20000)
            << "the wheel did not turn on screen";
        // With the second already run, the wheel has had five seconds since the press before its
        // reward is collected.
        host->RunSeconds(4);
        RouletteManager::instance->GetReward();

        Rewarded* ads = FindObjectOfType<Rewarded>();
        ASSERT_NE(ads, nullptr);
        ads->ADButton(1);
        host->RunSeconds(1.2);
        // The cast to a reference throws if the current ad service is not LocalAds, so the test
        // fails here rather than comparing screens without a card.
        ASSERT_TRUE(dynamic_cast<LocalAds&>(AdsService::Current()).showing());
        const Image card = renderer->Capture();
        Preview(Name("adcard", language).c_str());
        // The card is compared with the spinning wheel's frame over 1240 by 680, or 843200 pixels;
        // nearly a quarter of them must differ.
        EXPECT_GT(ChangedPixels(spinning, card, {20, 20}, {1260, 700}, 60), 200000)
            << "the ad card does not cover the screen";
    }
}

}  // namespace
}  // namespace rb::test
