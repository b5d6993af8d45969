// The language choice of the first launch, the stored choice of later ones, the restart into a
// new language, the captions and labels of a scene, and the "{###}" templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/SaveKeys.h"
#include "core/StoreTestSupport.h"
#include "core/WriteJson.h"
#include "engine/Engine.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/NoticeBoard.h"
#include "engine/ui/Text.h"
#include "scenes/ui/LocalizedText.h"
#include "text/TranslationManager.h"

namespace rb::test {
namespace {

using eng::GameObject;
using eng::Text;

// The length of one frame in seconds, passed to the engine by hand so that a test decides exactly
// how many frames run.
constexpr double kFrame = 1.0 / 60;

// A bare "Start" scene: the store, a label that asks for its text before the translation
// component has started (it was added first), the component with two captions, and a label.
class TranslationFixture : public ::testing::Test {
protected:
    std::unique_ptr<eng::Engine> engine;
    // Borrowed: the platform and the preferences belong to their global holders, and each SetUp
    // replaces both. A test that calls SetUp again must set its locales and stored values
    // afterwards.
    eng::FakePlatform* platform = nullptr;
    eng::MemoryPrefs* prefs = nullptr;
    LogCapture log;
    // Read by BuildScene, so it has to be set before Launch. It chooses which group of captions is
    // wired.
    bool lobby = true;
    // Counts how often the scene was built, which is how the tests tell a reload from a refused
    // one.
    int starts = 0;

    // These four point into the current scene. BuildScene assigns them again on every load, so
    // after a restart they show the new scene's labels.
    Text* early = nullptr;    // LocalizedText on an object made before the component
    Text* caption = nullptr;  // lobby caption adDiaText, or the run's guide03Text
    Text* cancel = nullptr;   // lobby caption weaponDeleteCancle
    Text* reward = nullptr;   // LocalizedText "systemText.12" with an argument

    void SetUp() override {
        auto memory = std::make_unique<eng::MemoryPrefs>();
        // Taken before the move below, which hands the object over to PlayerPrefs.
        prefs = memory.get();
        eng::PlayerPrefs::UseBackend(std::move(memory));
        platform = &eng::Platform::UseFake();
        const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "rb-texts";
        std::filesystem::create_directories(dir);
        platform->dataFolder = dir.string() + "/";
        ASSERT_TRUE(eng::Platform::SetDataFolder(platform->dataFolder));
        engine = std::make_unique<eng::Engine>();
        // This only registers the scene. Nothing is built until Launch, which leaves each test
        // room to set locales, stored values and write failures first.
        engine->RegisterScene("Start", [this] { BuildScene(); });
    }
    void TearDown() override {
        // The engine goes first, while the preferences and the platform its objects may use still
        // exist.
        engine.reset();
        eng::PlayerPrefs::Close();
        eng::Platform::Reset();
    }

    static Text* MakeText(const char* name) {
        return eng::CreateGameObject(name)->AddComponent<Text>();
    }

    void BuildScene() {
        ++starts;
        WriteJson::CreatePersistent();
        early = MakeText("early");
        early->gameObject().AddComponent<LocalizedText>()->key = "tutorialText";
        early->gameObject().GetComponent<LocalizedText>()->index = 1;
        auto* tm = eng::CreateGameObject("TranslationManager")->AddComponent<TranslationManager>();
        // The mode and the captions are set before the first frame runs, so they are in place when
        // the component starts.
        tm->lobby = lobby;
        caption = MakeText("caption");
        cancel = MakeText("cancel");
        // Only one group is wired. In a run the cancel label is connected to nothing and must stay
        // empty.
        if (lobby) {
            tm->lobbyCaptions.adDiaText = caption->ref<Text>();
            tm->lobbyCaptions.weaponDeleteCancle = cancel->ref<Text>();
        } else {
            tm->gameCaptions.guide03Text = caption->ref<Text>();
        }
        reward = MakeText("reward");
        // Entry 12 is a template, and the argument replaces its placeholder: "Received 1,500
        // gold." in English.
        LocalizedText::Bind(reward->gameObject(), "systemText", 12).argument = "1,500";
    }

    // Loading builds the objects, and the one frame after it starts them, so the texts can be read
    // as soon as this returns.
    void Launch() {
        engine->LoadSceneNow("Start");
        engine->Frame(kFrame);
    }
    // The default tells a key that was not stored apart from one stored empty.
    static std::string Saved(const char* key) { return eng::PlayerPrefs::GetString(key, "absent"); }
    // Looks the component up at each call, because a restart replaces it. A reference kept across
    // a reload would point to the old one.
    TranslationManager& tm() {
        EXPECT_NE(TranslationManager::instance, nullptr);
        return *TranslationManager::instance;
    }
};

TEST_F(TranslationFixture, TheFirstLaunchTakesTheSystemLanguageAndKeepsIt) {
    struct Case {
        std::vector<std::string> locales;
        int language;
        const char* reward;  // what the label with an argument shows
        const char* logged;  // "" when no line is expected
    };
    // The language numbers are 0 for English, 1 for Korean and 2 for Japanese. Locales come with
    // an underscore or a hyphen, and a language that is not among the three, or no locale, gives
    // English.
    const Case cases[] = {
        {{"ko_KR"}, 1, "골드를 1,500개 얻었습니다.", "SystemLanguage Korean"},
        {{"ja-JP"}, 2, "ゴールドを1,500個手に入れました。", "SystemLanguage Japanese"},
        {{"fr_FR", "ko_KR"}, 0, "Received 1,500 gold.", ""},  // the first preferred one decides
        {{"en_US"}, 0, "Received 1,500 gold.", ""},
        {{}, 0, "Received 1,500 gold.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locales.empty() ? "no locale" : c.locales.front());
        // Each case needs a first launch, so the preferences and platform of the one before are
        // thrown away. The last set is left for the framework's own TearDown.
        TearDown();
        SetUp();
        platform->locales = c.locales;
        // A capture for each case, so that a line logged by an earlier one cannot satisfy this
        // one.
        LogCapture lines;
        Launch();
        EXPECT_EQ(tm().curTrans, c.language);
        EXPECT_EQ(Saved("TransNum"), std::to_string(c.language));
        EXPECT_EQ(Saved("firstLog"), "1");
        EXPECT_EQ(reward->text, c.reward);
        // The test on the first character is true for a non-empty string: the log line is expected
        // for Korean and Japanese and must be absent for the rest.
        EXPECT_EQ(lines.Contains({"SystemLanguage"}), *c.logged != 0);
        if (*c.logged) {
            EXPECT_TRUE(lines.Contains({c.logged}));
        }
    }
}

TEST_F(TranslationFixture, LaterLaunchesKeepTheStoredLanguageWhateverTheDeviceSays) {
    // A stored firstLog is what makes this a later launch. The device is set to another language
    // on purpose, so the result shows which of the two wins.
    eng::PlayerPrefs::SetString("firstLog", "1");
    eng::PlayerPrefs::SetString("TransNum", "1");
    platform->locales = {"ja_JP"};
    Launch();
    EXPECT_EQ(tm().curTrans, 1);
    EXPECT_EQ(tm().systemText[3], "취소");
    EXPECT_EQ(Saved("TransNum"), "1");
    EXPECT_FALSE(log.Contains({"SystemLanguage"}));
}

TEST_F(TranslationFixture, AStoredLanguageThatIsNotOursPlaysInEnglishAndIsLeftAlone) {
    // One above the range, one below it, and a number too large for 64 bits, which must not break
    // the reading either.
    for (const char* stored : {"3", "-1", "99999999999999999999"}) {
        SCOPED_TRACE(stored);
        TearDown();
        SetUp();
        eng::PlayerPrefs::SetString("firstLog", "1");
        eng::PlayerPrefs::SetString("TransNum", stored);
        // A Korean device shows that the fallback is English and not the system language.
        platform->locales = {"ko_KR"};
        Launch();
        EXPECT_EQ(tm().curTrans, 0);
        EXPECT_EQ(tm().systemText[2], "OK");
        EXPECT_EQ(caption->text, "Watch ad 20 gems");
        EXPECT_EQ(Saved("TransNum"), stored);
    }
}

TEST_F(TranslationFixture, AFirstLaunchWhoseSaveFailsStillShowsEveryTextAndSaysSo) {
    platform->locales = {"ja_JP"};
    // Refused before the launch, so it is the saving of the first choice that fails. The texts
    // must then follow the language chosen in this launch, as the store cannot supply it.
    prefs->refuseWrites = true;
    Launch();
    EXPECT_NE(eng::NoticeBoard::Current().find("could not be saved"), std::string::npos)
        << "the failed save is told on screen: " << eng::NoticeBoard::Current();
    EXPECT_EQ(tm().curTrans, 2);
    EXPECT_EQ(tm().systemText[2], "確認");
    EXPECT_EQ(caption->text, "広告を見た後、ジェム20");
    EXPECT_EQ(reward->text, "ゴールドを1,500個手に入れました。");
}

TEST_F(TranslationFixture, ALabelMadeBeforeTheComponentStillShowsTheChosenLanguage) {
    platform->locales = {"ko_KR"};
    Launch();
    EXPECT_EQ(early->text, "검을 소환하세요.");
}

TEST_F(TranslationFixture, ALabelShownLaterKeepsWhatCodeWroteIntoIt) {
    platform->locales = {"ko_KR"};
    Launch();
    GameObject* hidden = eng::CreateGameObject("hiddenLabel");
    // Switched off before the components are added, so the label has its first active frame only
    // after the text below was overwritten.
    hidden->SetActive(false);
    Text* text = hidden->AddComponent<Text>();
    LocalizedText& label = LocalizedText::Bind(*hidden, "systemText", 14);
    // Binding writes the text at once, even on an inactive object. Without an argument the
    // template shows its raw placeholder.
    EXPECT_EQ(text->text, "보석을 {###}개 얻었습니다.");
    label.SetArgument("10");
    EXPECT_EQ(text->text, "보석을 10개 얻었습니다.");
    text->text = "보석 10";  // a screen's own use of the label
    hidden->SetActive(true);
    // Runs the newly active label for a frame. If it wrote its own text again here, the screen's
    // "보석 10" would be lost.
    engine->Frame(kFrame);
    EXPECT_EQ(text->text, "보석 10");
}

TEST_F(TranslationFixture, ReStartTranNumSavesTheLanguageAndEveryTextComesBackInIt) {
    platform->locales = {"en_GB"};
    Launch();
    ASSERT_EQ(caption->text, "Watch ad 20 gems");
    ASSERT_EQ(starts, 1);

    tm().ReStartTranNum(2);
    // Checked before any frame runs: the choice is stored at the call, ahead of the reload that
    // reads it.
    EXPECT_EQ(Saved("TransNum"), "2");
    engine->Frame(kFrame);  // the load happens at the end of the frame
    engine->Frame(kFrame);  // the new scene starts
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(engine->activeSceneName(), "Start");
    // The device still says English, so Japanese can only come from the stored number.
    EXPECT_EQ(tm().curTrans, 2);
    EXPECT_EQ(caption->text, "広告を見た後、ジェム20");
    EXPECT_EQ(cancel->text, "キャンセル");
    EXPECT_EQ(early->text, "剣を召喚してください。");
    EXPECT_EQ(reward->text, "ゴールドを1,500個手に入れました。");
    EXPECT_EQ(tm().weaponTitle[57], "燃える混沌");
}

TEST_F(TranslationFixture, ALanguageNumberOutsideTheThreeIsRefused) {
    platform->locales = {"ko_KR"};
    Launch();
    // The two numbers just outside 0 to 2, and one far away.
    for (int bad : {-1, 3, 100}) {
        tm().ReStartTranNum(bad);
        // Two frames are what an accepted change needs to reload the scene, so an unchanged start
        // count after them means that no load was pending.
        engine->Frame(kFrame);
        engine->Frame(kFrame);
        EXPECT_EQ(Saved("TransNum"), "1") << bad;
        EXPECT_EQ(starts, 1) << bad;
    }
}

TEST_F(TranslationFixture, TheRunsThirdGuideLineIsABlankLineThenTheBombHint) {
    // Set before Launch so that BuildScene connects the caption label to guide03Text.
    lobby = false;
    platform->locales = {"ja_JP"};
    Launch();
    EXPECT_EQ(caption->text, "\nボムタイプのモンスターは避ける方が良いです。");
    EXPECT_TRUE(cancel->text.empty()) << "a lobby caption written in the run";
}

TEST_F(TranslationFixture, TablesHoldTheirCapacitiesAndTheLastFilledEntries) {
    platform->locales = {"ko_KR"};
    Launch();
    TranslationManager& t = tm();
    // The size is the table's capacity and not its number of texts: systemText has room for 100
    // entries, with its last text at index 31.
    EXPECT_EQ(t.systemText.size(), 100u);
    EXPECT_EQ(t.systemText[31], " 추가");
    EXPECT_EQ(t.weaponTitle.size(), 99u);
    EXPECT_EQ(t.weaponTitle[0], "나무판자검");
    EXPECT_EQ(t.questDescription.size(), 8u);
    EXPECT_EQ(t.gameSkillDescription.size(), 8u);
    EXPECT_EQ(t.gameSkillDescription[7], "체력 즉시 회복");
    EXPECT_FLOAT_EQ(t.gameSkillPer[18], 0.3f);
    EXPECT_EQ(t.gameSkillPer01[7], "초");
    // An artifact without a unit keeps an empty entry, so the ones after it stay at their own
    // numbers.
    EXPECT_EQ(t.gameSkillPer01[8], "");
    EXPECT_EQ(t.mapNameText[6], "7. 잊혀진 성");
    EXPECT_EQ(t.randomMapText, "랜덤맵");
    EXPECT_EQ(t.tutorialText[12], "이곳에서 다양한 능력을 개발할 수 있습니다.");
    EXPECT_EQ(t.costumeName[9], "루시퍼");
    EXPECT_EQ(t.costumeDescription[9], "3단 점프, 체력 100% 증가, 보석 2000개");
}

TEST_F(TranslationFixture, TextsShownBeforeAnySceneFollowTheStoreElseTheSystem) {
    // The save notices may come before the first scene: no component, maybe no store yet.
    platform->locales = {"ja_JP"};
    // With nothing stored the device's language decides, and the second argument fills the
    // template.
    EXPECT_EQ(TranslationManager::TextOf("saveFailed", "disk full"),
              "進行状況を保存できませんでした：disk full");
    // Now a choice is stored, and Korean wins although the device is still Japanese.
    eng::PlayerPrefs::SetString("firstLog", "1");
    eng::PlayerPrefs::SetString("TransNum", "1");
    WriteJson::CreatePersistent();
    EXPECT_EQ(TranslationManager::TextOf("saveFailed", "disk full"),
              "진행 상황을 저장하지 못했습니다: disk full");
}

TEST(TextTemplates, EveryPlaceholderTakesTheValueWhereverItStands) {
    struct Case {
        const char* text;
        const char* value;
        const char* shown;
    };
    // Each placeholder in a text takes the same value, so "{###} / {###}" with 3 becomes "3 / 3".
    // An empty value removes the placeholder, and a text without a complete one comes back
    // unchanged.
    const Case cases[] = {
        {"{###}등급 달성시 50보석 보상", "S", "S등급 달성시 50보석 보상"},
        {"Final level {###}", "12", "Final level 12"},
        {"ゴールドを{###}個手に入れました。", "1.5A", "ゴールドを1.5A個手に入れました。"},
        {"{###} / {###}", "3", "3 / 3"},
        {"no template", "7", "no template"},
        {"{###}", "", ""},
        {"{##} {###", "x", "{##} {###"},  // not the placeholder
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslationManager::ReplacePlaceholder(c.text, c.value), c.shown);
}

TEST(TextKeys, AKeyWithoutATextShowsTheKeyAndIsLogged) {
    LogCapture log;
    EXPECT_TRUE(TranslationManager::HasText("systemText.0"));
    EXPECT_FALSE(TranslationManager::HasText("systemText.32"));  // an unused entry is not a text
    // A missing key is logged once a process: a repeated run asks for a key not yet seen.
    static int run = 0;
    const std::string key = "noSuchCaption" + std::to_string(++run);
    EXPECT_EQ(TranslationManager::TextOf(key), key);
    EXPECT_TRUE(log.Contains({key}));
    // Asked a second time, the key is still returned as the text, though it is no longer logged.
    EXPECT_EQ(TranslationManager::TextOf(key), key);
}

}  // namespace
}  // namespace rb::test
