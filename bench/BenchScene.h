#pragma once
// Shared set-up of the benchmarks that run the game's own scenes: one engine with the game's
// scenes registered, the headless host, an in-memory preference store, a fake platform whose data
// folder is a temporary one, silent audio, warnings-only logs and a fixed random seed. Torn down
// in the reverse order, so that one benchmark program can build it again and again.
#include <spdlog/spdlog.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/WriteJson.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/FakePlatform.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "scenes/Scenes.h"

namespace rb::bench {

class BenchScene {
public:
    // --- the pieces ---
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::HeadlessHost> host;

    // --- life ---
    /// `folder`: name of the data folder under the system's temporary one (one per program);
    /// `seed`: the random state of the run.
    explicit BenchScene(const std::string& folder, uint64_t seed = 7) {
        spdlog::set_level(spdlog::level::warn);
        eng::AudioSystem::UseSilent();
        eng::PlayerPrefs::UseBackend(std::make_unique<eng::MemoryPrefs>());
        eng::FakePlatform& platform = eng::Platform::UseFake();
        const auto dir = std::filesystem::temp_directory_path() / folder;
        std::filesystem::create_directories(dir);
        platform.dataFolder = dir.string() + "/";
        eng::Platform::SetDataFolder(platform.dataFolder);
        eng::Random::InitState(seed);
        engine = std::make_unique<eng::Engine>();
        host = std::make_unique<eng::HeadlessHost>(*engine);
        RegisterScenes(*engine);
    }
    ~BenchScene() {
        host.reset();
        engine.reset();
        eng::PlayerPrefs::Close();
        eng::Platform::Reset();
    }
    BenchScene(const BenchScene&) = delete;
    BenchScene& operator=(const BenchScene&) = delete;

    // --- set-up ---
    /// The save store as the game's start-up opens it (a fresh save unless keys are set on it).
    static WriteJson& Store() { return *WriteJson::CreatePersistent(); }
    /// Builds `scene` over the store and runs its first frame.
    void Load(const std::string& scene) {
        engine->LoadSceneNow(scene);
        host->Step();
    }
};

}  // namespace rb::bench
