#pragma once
// Shared set-up of the scene tests: one engine with the game's scenes registered, the headless
// host, an in-memory preference store, a fake platform with a temporary data folder and a fixed
// random seed. Helpers find the run's components and the screen point of a UI element.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bot/RunBotParts.h"
#include "core/GameIdentity.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/AdsService.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PurchaseService.h"
#include "engine/ui/RectTransform.h"
#include "lobby/UIManager.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "scenes/Scenes.h"
#include "stage/EnemyManager.h"

namespace rb::test {

class SceneFixture : public ::testing::Test {
protected:
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::HeadlessHost> host;

    void SetUp() override {
        ApplyGameIdentity();
        eng::PlayerPrefs::UseBackend(std::make_unique<eng::MemoryPrefs>());
        eng::FakePlatform& platform = eng::Platform::UseFake();
        const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "rb-scenes";
        std::filesystem::create_directories(dir);
        platform.dataFolder = dir.string() + "/";
        ASSERT_TRUE(eng::Platform::SetDataFolder(platform.dataFolder));
        eng::Random::InitState(20240601);
        engine = std::make_unique<eng::Engine>();
        host = std::make_unique<eng::HeadlessHost>(*engine);
        RegisterScenes(*engine);
    }

    void TearDown() override {
        host.reset();
        engine.reset();
        // The lobby installs the local ad and purchase services when none is: none outlives a test.
        eng::AdsService::Uninstall();
        eng::PurchaseService::Uninstall();
        eng::PlayerPrefs::Close();
        eng::Platform::Reset();
    }

    /// The game scene as the lobby's start button leaves it: the store from start-up, then "Game"
    /// built (its components awake, not yet started).
    void LoadGame() {
        WriteJson::CreatePersistent();
        engine->LoadSceneNow("Game");
    }

    /// The lobby of a player past the tutorial, with `saved` written first, built and stepped
    /// once, the opening story closed if it showed.
    void LoadLobbyPastTutorial(const std::vector<std::pair<std::string, int64_t>>& saved = {}) {
        WriteJson::CreatePersistent();
        WriteJson::instance->SetBigInt(SaveKeys::TutoNum, 13);
        for (const auto& [key, value] : saved)
            WriteJson::instance->SetBigInt(key, FromInt64(value));
        engine->LoadSceneNow("Lobby");
        host->Step();
        ASSERT_NE(UIManager::instance, nullptr);
        if (UIManager::instance->openingScreen->activeSelf())
            UIManager::instance->OpeningScreenOff();
    }

    /// The girl of the game scene.
    PlayerController& Player() {
        EXPECT_NE(InputMgr::instance, nullptr);
        PlayerController* p = InputMgr::instance ? InputMgr::instance->player.Get() : nullptr;
        EXPECT_NE(p, nullptr);
        return *p;
    }

    /// A stage without monsters, for tests of something else that run a while: the stage's
    /// routines end (no tutorial, no boss watcher), no wave is placed (requests are still
    /// recorded), the field is cleared and the girl cannot be hurt. Call after the first frame.
    void QuietStage() {
        EnemyManager* stage = EnemyManager::instance;
        ASSERT_NE(stage, nullptr);
        stage->StopAllRoutines();
        stage->stopSponEnemy = true;
        stage->AllEnemyListDead();
        Player().invincibility = true;
    }

    /// The screen point (reference pixels) at the centre of a UI element.
    static eng::Vector2 ScreenCentre(eng::GameObject& element) {
        auto* rect = element.GetComponent<eng::RectTransform>();
        EXPECT_NE(rect, nullptr);
        const eng::Rect r = rect ? rect->CanvasRect() : eng::Rect{};
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    /// The first descendant of `root` named `name`, depth first; null if there is none.
    static eng::GameObject* Descendant(eng::GameObject* root, const std::string& name) {
        return botparts::Descendant(root, name);
    }

    /// A point of the screen over no control: the middle of the sky.
    static constexpr eng::Vector2 kOpenScreen{640, 560};
};

}  // namespace rb::test
