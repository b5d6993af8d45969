// The game's scenes and the changes between them: start-up to the lobby, the lobby's start button,
// the platforms of the lobby, and the singletons of the game scene.
#include <gtest/gtest.h>

#include <vector>

#include "core/WriteJson.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "run/JumpPass.h"
#include "scenes/SceneFixture.h"
#include "stage/EnemyManager.h"

namespace rb::test {
namespace {

using namespace eng;

// Checks which scene is active and which objects survive as the game moves between Start, Awake,
// Lobby and Game. Tests load a scene, step the host and compare the singletons before and after,
// using a Ref where an object may be destroyed, since it then reads null. AllPlatforms searches
// inactive children too, so the lobby test can find the platforms switched off and the game test
// can count those that stay on.
std::vector<JumpPass*> AllPlatforms(Engine& engine) {
    std::vector<JumpPass*> out;
    for (GameObject* root : engine.roots())
        for (JumpPass* p : root->GetComponentsInChildren<JumpPass>(true)) out.push_back(p);
    return out;
}

TEST_F(SceneFixture, StartUpMakesThePersistentStoreAndLoadsTheLobbyAfterThreeSeconds) {
    engine->LoadSceneNow("Start");
    WriteJson* store = WriteJson::instance;
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->gameObject().isPersistent());
    Ref<WriteJson> storeRef = store->ref<WriteJson>();

    // The title card is built from the art painted first; the rest is painted meanwhile, and the
    // lobby, which waits for it when it is late, shows no picture missing.
    auto unpictured = [&] {
        int missing = 0, drawn = 0;
        for (GameObject* root : engine->roots())
            for (SpriteRenderer* r : root->GetComponentsInChildren<SpriteRenderer>()) {
                ++drawn;
                missing += r->sprite == nullptr;
            }
        EXPECT_GT(drawn, 20) << engine->activeSceneName();
        return missing;
    };
    EXPECT_EQ(unpictured(), 0) << "the title card";

    host->RunSeconds(2.9);
    EXPECT_EQ(engine->activeSceneName(), "Start");
    host->RunSeconds(0.2);
    EXPECT_EQ(engine->activeSceneName(), "Lobby");
    EXPECT_EQ(storeRef.Get(), WriteJson::instance) << "the store carries over into the lobby";
    EXPECT_EQ(unpictured(), 0) << "the lobby";
    int pictures = 0;  // the lobby's screens are drawn from the interface pieces
    for (GameObject* root : engine->roots())
        for (UIImage* image : root->GetComponentsInChildren<UIImage>(true))
            pictures += image->sprite != nullptr;
    EXPECT_GT(pictures, 30);
}

TEST_F(SceneFixture, LoadingAwakeMakesTheStoreAnew) {
    engine->LoadSceneNow("Start");
    Ref<WriteJson> first = WriteJson::instance->ref<WriteJson>();
    host->Step();
    // LoadScene only asks for the change, unlike LoadSceneNow, so frames must pass before the
    // result can be checked.
    engine->LoadScene("Awake");
    host->Step(2);  // the load, then the end of the frame in which the old store is retired
    ASSERT_NE(WriteJson::instance, nullptr);
    EXPECT_EQ(first.Get(), nullptr) << "the old store is gone";
    int stores = 0;
    // Each comparison adds 0 or 1. A total of 2 would mean the old store stayed beside the new
    // one.
    for (GameObject* root : engine->roots()) stores += root->GetComponent<WriteJson>() != nullptr;
    EXPECT_EQ(stores, 1);

    host->RunSeconds(3.1);
    EXPECT_EQ(engine->activeSceneName(), "Lobby");
}

TEST_F(SceneFixture, PlatformsAreInactiveInTheLobby) {
    WriteJson::CreatePersistent();
    engine->LoadSceneNow("Lobby");
    host->Step();
    const std::vector<JumpPass*> platforms = AllPlatforms(*engine);
    ASSERT_FALSE(platforms.empty());
    for (JumpPass* p : platforms) EXPECT_FALSE(p->gameObject().activeInHierarchy());
}

TEST_F(SceneFixture, TheFirstStageButtonOfTheLobbyLoadsTheGame) {
    WriteJson::CreatePersistent();
    engine->LoadSceneNow("Lobby");
    host->Step();
    GameObject* button = engine->Find("stageButton");
    ASSERT_NE(button, nullptr);

    // Tapped first, while the lobby is still up, so that the load below can only come from the
    // button.
    host->Tap(kOpenScreen);
    EXPECT_EQ(engine->activeSceneName(), "Lobby") << "a tap beside the button does nothing";

    host->Tap(ScreenCentre(*button));
    EXPECT_EQ(engine->activeSceneName(), "Game");
    ASSERT_NE(InputMgr::instance, nullptr);
    EXPECT_NE(InputMgr::instance->player.Get(), nullptr);
    host->Step();
    int placed = 0;
    for (JumpPass* p : AllPlatforms(*engine)) placed += p->gameObject().activeInHierarchy();
    EXPECT_GT(placed, 0) << "in the game the platforms stay on";
}

TEST_F(SceneFixture, ASecondManagerInTheGameSceneRemovesItself) {
    LoadGame();
    host->Step();
    InputMgr* input = InputMgr::instance;
    EnemyManager* stage = EnemyManager::instance;
    ASSERT_NE(input, nullptr);
    ASSERT_NE(stage, nullptr);

    GameObject* extraInput = CreateGameObject("extraInput");
    extraInput->AddComponent<InputMgr>();
    GameObject* extraStage = CreateGameObject("extraStage");
    extraStage->AddComponent<EnemyManager>();
    // Taken before the step, because the raw pointers must not be used once the objects are
    // destroyed.
    Ref<GameObject> a = extraInput->ref(), b = extraStage->ref();
    host->Step();
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_EQ(b.Get(), nullptr);
    // The first manager must keep its place: a newcomer that took over the instance pointer before
    // removing itself would fail here.
    EXPECT_EQ(InputMgr::instance, input);
    EXPECT_EQ(EnemyManager::instance, stage);

    // Leaving the scene clears them.
    engine->LoadScene("Lobby");
    host->Step();
    // A pointer left over from the old scene would make the next game scene's manager take itself
    // for the second one.
    EXPECT_EQ(InputMgr::instance, nullptr);
    EXPECT_EQ(EnemyManager::instance, nullptr);
}

}  // namespace
}  // namespace rb::test
