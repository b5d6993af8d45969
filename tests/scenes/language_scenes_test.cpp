// The game's scenes in the player's language: each scene starts its translation component
// before anything that reads the tables, every label names a text that exists, and the language
// chosen in the lobby comes back, in every text, after the restart through "Start".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/WriteJson.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/UIManager.h"
#include "scenes/ui/LocalizedText.h"
#include "tests/scenes/SceneFixture.h"
#include "text/TextCatalogue.h"
#include "text/TranslationManager.h"

namespace rb::test {
namespace {

using namespace eng;

class LanguageScenes : public SceneFixture {
protected:
    eng::FakePlatform& Fake() { return static_cast<eng::FakePlatform&>(eng::Platform::backend()); }

    TranslationManager& Texts() {
        EXPECT_NE(TranslationManager::instance, nullptr);
        return *TranslationManager::instance;
    }

    // The scene as the game enters it: the store from start-up, then the scene built and started.
    void Enter(const char* scene) {
        if (!WriteJson::instance) WriteJson::CreatePersistent();
        engine->LoadSceneNow(scene);
        host->Step();
    }
};

TEST_F(LanguageScenes, EachSceneStartsItsTextsFirstAndEveryLabelNamesAText) {
    Fake().locales = {"ja_JP"};
    for (const char* scene : {"Start", "Lobby", "Game"}) {
        SCOPED_TRACE(scene);
        Enter(scene);
        ASSERT_NE(TranslationManager::instance, nullptr);
        EXPECT_EQ(Texts().curTrans, 2);
        EXPECT_EQ(Texts().lobby, std::string(scene) == "Lobby");

        // Of the scene's own components, none comes before the translation component (objects
        // that outlive scene loads, the save store among them, were made earlier).
        for (Component* c : engine->components()) {
            if (!c || c->gameObject().isPendingDestroy() || c->gameObject().isPersistent())
                continue;
            if (c == TranslationManager::instance) break;
            EXPECT_NE(dynamic_cast<WriteJson*>(c), nullptr)
                << c->TypeName() << " starts before the texts";
        }

        int labels = 0;
        for (Component* c : engine->components()) {
            auto* label = dynamic_cast<LocalizedText*>(c);
            if (!label || label->gameObject().isPendingDestroy()) continue;
            ++labels;
            EXPECT_TRUE(TranslationManager::HasText(label->FullKey()))
                << label->gameObject().name << ": " << label->FullKey();
            const Text* text = label->GetComponent<Text>();
            ASSERT_NE(text, nullptr) << label->gameObject().name;
            EXPECT_FALSE(text->text.empty()) << label->gameObject().name;
        }
        if (std::string(scene) != "Game") {
            EXPECT_GT(labels, 0) << "the title is a label";
        }
    }
}

TEST_F(LanguageScenes, TheLanguageChosenInTheLobbyComesBackInEveryLabelAfterTheRestart) {
    Fake().locales = {"ko_KR"};
    engine->LoadSceneNow("Start");
    host->RunSeconds(3.2);
    ASSERT_EQ(engine->activeSceneName(), "Lobby");
    EXPECT_EQ(Texts().curTrans, 1);
    EXPECT_EQ(Texts().systemText[4], "장착");

    // The option screen's language list: the third choice is Japanese.
    ASSERT_NE(UIManager::instance, nullptr);
    UIManager::instance->OpeningScreenOff();  // the story of a first launch covers the lobby
    UIManager::instance->languageScreenOn();
    host->Step();
    std::vector<Button*> choices;
    for (GameObject* root : engine->roots())
        for (Button* b : root->GetComponentsInChildren<Button>())
            if (b->gameObject().name == "languageChoice") choices.push_back(b);
    ASSERT_EQ(choices.size(), 3u);
    host->Tap(ScreenCentre(choices[2]->gameObject()));
    host->Step(3);
    EXPECT_EQ(WriteJson::instance->GetBigInt("TransNum"), 2);
    EXPECT_EQ(engine->activeSceneName(), "Start");
    EXPECT_EQ(Texts().curTrans, 2);

    host->RunSeconds(3.2);
    ASSERT_EQ(engine->activeSceneName(), "Lobby");
    EXPECT_EQ(Texts().systemText[4], "装備");
    EXPECT_EQ(Texts().weaponTitle[41], "天翎剣");
    // Every label of the lobby, shown or not yet shown, is in Japanese.
    int labels = 0;
    for (GameObject* root : engine->roots())
        for (LocalizedText* label : root->GetComponentsInChildren<LocalizedText>(true)) {
            const texts::KeyedText* t = texts::FindText(label->FullKey());
            ASSERT_NE(t, nullptr) << label->FullKey();
            std::string expected = t->text[texts::kJapanese];
            if (label->argument)
                expected = TranslationManager::ReplacePlaceholder(expected, *label->argument);
            const Text* shown = label->GetComponent<Text>();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->text, expected) << label->FullKey();
            ++labels;
        }
    EXPECT_GT(labels, 5);

    // ReStartGame restarts without touching the choice.
    Texts().ReStartGame();
    host->Step(2);
    EXPECT_EQ(engine->activeSceneName(), "Start");
    EXPECT_EQ(Texts().curTrans, 2);
}

}  // namespace
}  // namespace rb::test
