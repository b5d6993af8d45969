#include "app/GameApp.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <iostream>
#include <optional>

#include "app/SaveCommands.h"
#include "art/ArtBook.h"
#include "art/AtlasPacker.h"
#include "core/GameIdentity.h"
#include "core/OutputFile.h"
#include "core/SaveTransfer.h"
#include "core/WriteJson.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/WindowHost.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsWriteError.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/NoticeBoard.h"
#include "scenes/Scenes.h"
#include "text/TranslationManager.h"

namespace rb {

namespace {

constexpr const char* kFallbackScreenshot = "runblade-screenshot.png";

// Start-up always runs first so the save store exists; --scene then replaces the start-up scene
// (the store object is persistent and survives).
void LoadFirstScene(eng::Engine& engine, const RunOptions& o) {
    engine.LoadSceneNow("Start");
    if (!o.scene.empty() && o.scene != "Start") engine.LoadSceneNow(o.scene);
}

int RunHeadless(eng::Engine& engine, const RunOptions& o, double seconds, const std::string& shot) {
    eng::AudioSystem::UseSilent();  // the art's page pixels follow the screenshot (RunApp)
    if (!shot.empty()) {
        auto& renderer = engine.Module<eng::SdlRenderer>();
        if (!renderer.OpenOffscreen({.drawEachFrame = false})) {
            std::cerr << "runblade: cannot render offscreen; no screenshot will be written\n";
        }
    }
    LoadFirstScene(engine, o);
    for (const auto& step : o.atStart) step(engine);
    eng::HeadlessHost host(engine);
    host.RunUntil([&] { return engine.quitRequested; }, seconds);
    if (!shot.empty()) {
        auto* renderer = engine.FindModule<eng::SdlRenderer>();
        std::optional<std::string> png;
        if (renderer && renderer->isOpen()) png = renderer->ScreenshotPng();
        std::string why = "nothing was drawn";
        if (!png || !WriteOutputFile(shot, *png, /*replace=*/true, why)) {
            std::cerr << "runblade: could not write the screenshot " << EscapeForTerminal(shot)
                      << ": " << EscapeForTerminal(why) << "\n";
            return 1;
        }
        std::cout << "runblade: screenshot written to " << EscapeForTerminal(shot) << "\n";
    }
    return 0;
}

// A damaged store moved aside at start, and any save that fails later, are shown on screen as
// well as logged: the player must know that progress is at stake.
void TellThePlayerAboutSaves(eng::Engine& engine) {
    if (const auto& moved = eng::PlayerPrefs::lastRecovery()) {
        // The store is new, so the player's language is the one the first launch will choose.
        const std::string line = TranslationManager::TextOf("saveDamaged", moved->movedPath);
        std::cerr << "runblade: " << line << "\n";
        eng::NoticeBoard::Show(line, 12);
        eng::PlayerPrefs::ClearLastRecovery();
    } else if (!eng::PlayerPrefs::writable()) {
        const std::string line =
            "The save file cannot be written (it is read-only): progress will not be saved.";
        std::cerr << "runblade: " << line << "\n";
        eng::NoticeBoard::Show(line, 12);
    }
    engine.onHookError = [](const std::exception& e) {
        if (dynamic_cast<const eng::PrefsWriteError*>(&e))
            eng::NoticeBoard::Show(TranslationManager::TextOf("saveFailed", e.what()), 10);
    };
}

}  // namespace

int RunApp(const RunOptions& o) {
    ApplyGameIdentity();  // before anything asks for the data folder, the store or a font
    if (o.command) {
        // Sub-commands print their own results; the log only speaks up for problems there.
        spdlog::set_level(spdlog::level::warn);
        return o.command(o);
    }
    if (!o.dataDir.empty()) {
        std::error_code ec;
        if (std::filesystem::exists(o.dataDir, ec) &&
            !std::filesystem::is_directory(o.dataDir, ec)) {
            std::cerr << "runblade: --data-dir " << EscapeForTerminal(o.dataDir)
                      << " is not a folder\n";
            return 2;
        }
        if (!eng::Platform::SetDataFolder(o.dataDir)) {
            std::cerr << "runblade: cannot use the data folder " << EscapeForTerminal(o.dataDir)
                      << "\n";
            return 1;
        }
    }
    // Every file the run will write is checked before anything is played.
    if (!o.screenshot.empty()) {
        std::string why;
        if (!OutputFileTarget(o.screenshot, /*replace=*/true, why)) {
            std::cerr << "runblade: the screenshot cannot be written: " << EscapeForTerminal(why)
                      << "\n";
            return 2;
        }
    }
    for (const auto& check : o.preflight)
        if (!check()) return 2;
    // What the pages keep: nothing when nothing is drawn, else packed pictures (the window
    // uploads only the pages its scene draws, a screenshot makes them as it draws them). Set
    // before the title's art is painted, on another thread while the store and window open.
    const bool drawn = !o.headless || !o.screenshot.empty();
    art::AtlasPacker::SetPagePixels(drawn ? art::PagePixels::Packed : art::PagePixels::None);
    auto titleArt = std::async(std::launch::async, art::ArtBook::PaintTitleFirst);
    const std::string prefsPath = eng::Platform::dataFolder() + eng::PlayerPrefs::kFileName;
    try {
        if (o.openStore)
            o.openStore();
        else
            eng::PlayerPrefs::Open(prefsPath);
    } catch (const eng::PrefsInUseError&) {
        std::cerr << "runblade: the game is already running with the data folder "
                  << eng::Platform::dataFolder()
                  << "; close it first (or start with another --data-dir)\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "runblade: cannot open the save store " << prefsPath << ": " << e.what()
                  << "\n";
        return 1;
    }
    if (o.seed) eng::Random::InitState(*o.seed);

    int code = 0;
    {
        eng::Engine engine;
        TellThePlayerAboutSaves(engine);
        RegisterScenes(engine);
        if (o.headless) {
            code = RunHeadless(engine, o, o.seconds, o.screenshot);
        } else {
            eng::WindowHost window(engine);
            if (window.Open({.title = kGameTitle, .fullscreen = o.fullscreen})) {
                LoadFirstScene(engine, o);
                for (const auto& step : o.atStart) step(engine);
                window.Run();
            } else {
                window.Close();
                std::string why;
                const bool shotOk = OutputFileTarget(kFallbackScreenshot, true, why).has_value();
                if (shotOk)
                    std::cerr << "runblade: no display; running 10 s headless and writing "
                              << kFallbackScreenshot << " instead\n";
                else
                    std::cerr << "runblade: no display; running 10 s headless (no screenshot: "
                              << EscapeForTerminal(why) << ")\n";
                code = RunHeadless(engine, o, 10, shotOk ? kFallbackScreenshot : "");
            }
        }
        for (const auto& step : o.atEnd)
            if (const int result = step(engine); result != 0 && code == 0) code = result;
        // Values a full disk refused during play get their last try while the store lives.
        if (WriteJson::instance && !WriteJson::Flush())
            std::cerr << "runblade: some progress could not be saved (see the log above)\n";
    }
    // Quitting is one of the moments that must survive a power loss.
    try {
        eng::PlayerPrefs::Flush();
    } catch (const eng::PrefsWriteError& e) {
        std::cerr << "runblade: " << e.what() << "\n";
    }
    eng::PlayerPrefs::Close();
    return code;
}

}  // namespace rb
