// The artifact, quest and infinite screens drawn in each of the three languages: every artifact's
// title and description and every quest's row fit the boxes they are drawn in, as the font lays
// them out, and the enter button shows its gem cost. With RB_PREVIEW_DIR set, a screenshot of each
// screen per language to look at (run one language per process: the art book keeps its pixels only
// until the first renderer takes them).
#include <gtest/gtest.h>

#include <string>

#include "collection/WeaponData.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "economy/SkillData.h"
#include "economy/SkillMgr.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"
#include "rewards/QuestManager.h"
#include "scenes/DrawnFixture.h"
#include "scenes/SceneFixture.h"

namespace rb::test {
namespace {

using namespace eng;

class RewardScreensDrawn : public Drawn<SceneFixture>, public ::testing::WithParamInterface<int> {
protected:
    void OpenLobby() {
        WriteJson::CreatePersistent();
        WriteJson* s = WriteJson::instance;
        s->SetBigInt(SaveKeys::FirstLog, 1);
        s->SetBigInt(SaveKeys::TransNum, GetParam());
        s->SetBigInt(SaveKeys::TutoNum, 13);
        s->SetBigInt(SaveKeys::FirstOpen, 9999);
        s->SetBigInt(SaveKeys::StageLevel, 1);
        s->SetBigInt(SaveKeys::StageLevelMax, 5);
        s->SetBigInt(SaveKeys::MapLevel, 2);
        s->SetBigInt(SaveKeys::InfiniteModeLevel, 23);
        s->SetBigInt(SaveKeys::Gold, BigInt("123456789012"));
        for (int i = 0; i < 8; ++i) s->SetBigInt(SaveKeys::SkillLevel(i), 40 + i);
        s->SetBigInt(SaveKeys::QuestPoint(0), 2999);
        s->SetBigInt(SaveKeys::QuestPoint(7), 5);
        engine->LoadSceneNow("Lobby");
        host->RunSeconds(1.2);
        ASSERT_NE(SkillMgr::instance, nullptr);
        renderer->DrawFrame();  // the font opens with the first drawn text
    }
    /// The text as the font lays it out fits its element's rectangle.
    void ExpectFits(const Text* t, const std::string& what) {
        ASSERT_NE(t, nullptr) << what;
        const Rect r = t->gameObject().GetComponent<RectTransform>()->CanvasRect();
        TextLayout layout;
        layout.pixelSize = static_cast<int>(std::lround(t->fontSize));
        layout.wrapWidth = t->wrap ? static_cast<int>(std::floor(r.w + 0.5f)) : 0;
        layout.lineSpacing = t->lineSpacing;
        const RasterText* drawn = renderer->texts().Get(t->text, layout);
        ASSERT_NE(drawn, nullptr) << what;
        EXPECT_LE(drawn->width, r.w + 1) << what << ": " << t->text;
        EXPECT_LE(drawn->height, r.h + 1) << what << ": " << t->text;
    }
    std::string Name(const char* screen) const {
        return std::string(screen) + "_" + std::to_string(GetParam()) + ".png";
    }
};

TEST_P(RewardScreensDrawn, NamesDescriptionsAndRowsFitTheirBoxes) {
    OpenLobby();
    UIManager& u = *UIManager::instance;
    u.SkillScreenOn();
    host->Step();
    SkillMgr& m = *SkillMgr::instance;
    for (int i = 0; i < 20; ++i) {
        m.SelectSkillButton(i);
        ExpectFits(m.skillTitelText.Get(), "artifact title " + std::to_string(i));
        ExpectFits(m.skillScriptText.Get(), "artifact description " + std::to_string(i));
        ExpectFits(m.skillBuyGoldText.Get(), "artifact price " + std::to_string(i));
        ExpectFits(m.List[static_cast<size_t>(i)].skillData->level, "slot level");
    }
    m.SelectSkillButton(7);
    renderer->Capture();
    Preview(Name("artifacts").c_str());

    u.QuestScreenOn();
    host->Step();
    for (int i = 0; i < 8; ++i) {
        const WeaponData* row = QuestManager::instance->List[static_cast<size_t>(i)].weaponData;
        ExpectFits(row->weaponNameText, "quest " + std::to_string(i));
    }
    renderer->Capture();
    Preview(Name("quests").c_str());

    u.StageScreenOn();
    u.InfiniteModeScreenOn();
    host->Step();
    ASSERT_TRUE(u.infiniteModeScreen->activeInHierarchy());
    ExpectFits(u.infiniteModeLevelText.Get(), "infinite level");
    ExpectFits(u.infiniteModegoldText.Get(), "infinite reward");
    // The enter button says what entering costs beside its gem, clear of its caption.
    GameObject* enter = Descendant(u.infiniteModeScreen.Get(), "infiniteEnter");
    ASSERT_NE(enter, nullptr);
    GameObject* gems = Descendant(enter, "entryGems");
    GameObject* caption = Descendant(enter, "label");
    GameObject* icon = Descendant(enter, "icon");
    ASSERT_TRUE(gems && caption && icon);
    EXPECT_EQ(gems->GetComponent<Text>()->text, std::to_string(UIManager::kInfiniteEntryGems));
    ExpectFits(gems->GetComponent<Text>(), "entry gems");
    ExpectFits(caption->GetComponent<Text>(), "enter caption");
    const auto rect = [](GameObject* o) { return o->GetComponent<RectTransform>()->CanvasRect(); };
    const Rect face = rect(enter);
    const Rect parts[] = {rect(icon), rect(gems), rect(caption)};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_GE(parts[i].x, face.x) << i;
        EXPECT_LE(parts[i].x + parts[i].w, face.x + face.w + 0.5f) << i;
        if (i > 0) {
            EXPECT_LE(parts[i - 1].x + parts[i - 1].w, parts[i].x + 0.5f) << i;
        }
    }
    renderer->Capture();
    Preview(Name("infinite").c_str());
}

std::string LanguageName(const ::testing::TestParamInfo<int>& info) {
    static const char* const kNames[] = {"English", "Korean", "Japanese"};
    return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, RewardScreensDrawn, ::testing::Values(0, 1, 2),
                         LanguageName);

}  // namespace
}  // namespace rb::test
