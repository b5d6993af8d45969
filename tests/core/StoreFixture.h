#pragma once
// Shared set-up of the save-store tests: a fresh data folder in a temp dir with the real SQLite
// preference store in it, a fake platform, one engine, and a capture of the log lines.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/WriteJson.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

namespace rb::test {

/// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    /// True when some line contains every one of `parts`.
    bool Contains(std::initializer_list<std::string> parts) const {
        for (const std::string& line : sink_->last_formatted()) {
            bool all = true;
            for (const std::string& p : parts) all = all && line.find(p) != std::string::npos;
            if (all) return true;
        }
        return false;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

class StoreFixture : public ::testing::Test {
protected:
    std::string dir;  // the data folder, ending with '/'
    std::unique_ptr<eng::Engine> engine;
    eng::FakePlatform* platform = nullptr;
    LogCapture log;

    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rb-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl + "/";
        platform = &eng::Platform::UseFake();
        ASSERT_TRUE(eng::Platform::SetDataFolder(dir));
        eng::PlayerPrefs::Open(PrefsPath());
        engine = std::make_unique<eng::Engine>();
    }
    void TearDown() override {
        engine.reset();
        eng::PlayerPrefs::Close();
        eng::Platform::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::string PrefsPath() const { return dir + eng::PlayerPrefs::kFileName; }
    std::string SnapshotPath() const { return dir + "SaveData.json"; }

    /// A store created the way a start-up scene creates it (Awake runs at once).
    WriteJson* CreateStore() {
        return eng::CreateGameObject("WriteJson")->AddComponent<WriteJson>();
    }

    /// Closes the game (engine and preference file) and starts it again: a new day.
    void Restart() {
        engine.reset();
        eng::PlayerPrefs::Close();
        eng::PlayerPrefs::Open(PrefsPath());
        engine = std::make_unique<eng::Engine>();
    }

    void RunSeconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) engine->Frame(1.0 / 60);
    }
};

}  // namespace rb::test
