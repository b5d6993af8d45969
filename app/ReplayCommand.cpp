// `--record FILE` writes a replay of the run (headless or in the window, the bot's or a player's);
// `--replay FILE` plays one back, headless or in the window, and says whether the game ended
// where the recording did (exit 0), went elsewhere (1), or could not be played at all (2: another
// version of the program, a damaged or cut-short file).
//
// Both make the summon points' clock follow play time from the recording's origin, so the refill
// is part of the recording rather than of the day it was played. A replay never touches a data
// folder: it plays on a store in memory filled with the recording's starting entries.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "bot/RunBot.h"
#include "collection/SummonClock.h"
#include "collection/WeaponRules.h"
#include "core/OutputFile.h"
#include "core/ReplayTaps.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/PlayerPrefs.h"

namespace rb {

const char* VersionText();

namespace {

bool IsBot(const eng::GameObject& o) {
    return o.name == RunBot::kObjectName;
}

void StoreFrom(const ReplayHeader& header) {
    eng::PlayerPrefs::UseBackend(std::make_unique<eng::MemoryPrefs>());
    std::vector<eng::PrefsTextEntry> texts;
    std::vector<eng::PrefsIntEntry> integers;
    for (const auto& [key, value] : header.entries) {
        if (const auto* text = std::get_if<std::string>(&value))
            texts.emplace_back(key, *text);
        else
            integers.emplace_back(key, std::get<int32_t>(value));
    }
    eng::PlayerPrefs::ReplaceTextEntries(texts, integers);
}

// (The game's own options are declared before these, so their values are read when these run.)
void AddRecord(CLI::App& app, RunOptions& o) {
    static std::string given;
    given.clear();
    auto* record =
        AddTextOption(app, "--record", given, "Write a replay of this run to FILE (see --replay)");
    record->option_text("FILE");
    record->each([&o](const std::string& file) {
        auto recorder = std::make_shared<ReplayRecorder>();
        auto target = std::make_shared<std::string>();
        const std::optional<uint64_t> seed = o.seed;
        const std::string scene = o.scene;
        const bool headless = o.headless;
        // A replay that could never be written is refused before anything is played.
        o.preflight.push_back([file] {
            std::string why;
            if (OutputFileTarget(file, true, why)) return true;
            std::cerr << "runblade: the replay cannot be recorded: " << why << "\n";
            return false;
        });
        o.atStart.push_back([=](eng::Engine& engine) {
            std::string why;
            const std::optional<std::string> path = OutputFileTarget(file, true, why);
            ReplayHeader header;
            header.version = VersionText();
            header.seed = seed;
            header.scene = scene;
            header.entries = eng::PlayerPrefs::Entries();
            // Headless play runs ahead of the wall clock: it starts where the store left off.
            header.clockOrigin =
                headless ? SummonClock::PlayTimeOrigin(
                               WeaponRules::SecondsFromStore(Saved::Big(SaveKeys::TimeStampLocal)))
                         : SummonClock::Now();
            if (!path || !recorder->Start(engine, *path + ".part", header, IsBot, why)) {
                std::cerr << "runblade: the replay cannot be recorded: " << why << "\n";
                engine.quitRequested = true;
                return;
            }
            *target = *path;
            SummonClock::FollowPlayTime(header.clockOrigin);
        });
        o.atEnd.push_back([recorder, target, file](eng::Engine& engine) {
            SummonClock::StopFollowingPlayTime();
            if (target->empty()) return 2;
            const std::string part = *target + ".part";
            std::error_code ec;
            if (!recorder->Finish(engine) || (std::filesystem::rename(part, *target, ec), ec)) {
                std::filesystem::remove(part, ec);
                std::cerr << "runblade: could not write the replay " << file << "\n";
                return 1;
            }
            std::cout << "runblade: replay of " << recorder->frames() << " frames written to "
                      << file << "\n";
            return 0;
        });
    });
}

void AddReplay(CLI::App& app, RunOptions& o) {
    static std::string given;
    given.clear();
    auto* replay = AddTextOption(app, "--replay", given,
                                 "Play the replay FILE back (headless or in the window) and check "
                                 "that it ends where the recording did");
    replay->option_text("FILE");
    replay->excludes("--record")->excludes("--seed")->excludes("--scene");
    if (CLI::Option* autoplay = app.get_option_no_throw("--autoplay")) replay->excludes(autoplay);
    replay->each([&o](const std::string& file) {
        std::string why;
        std::optional<Replay> read = ReadReplay(file, VersionText(), why);
        if (!read) throw CLI::ValidationError(why);
        const size_t frames = read->steps.size();
        o.seed = read->header.seed;
        o.scene = read->header.scene;
        o.seconds = static_cast<double>(frames + 2) / 30.0;  // headless frames outnumber them
        auto header = std::make_shared<ReplayHeader>(read->header);
        auto player = std::make_shared<ReplayPlayer>(std::move(*read), IsBot);
        o.openStore = [header] { StoreFrom(*header); };
        o.atStart.push_back([player, header](eng::Engine& engine) {
            SummonClock::FollowPlayTime(header->clockOrigin);
            player->Start(engine);
        });
        o.atEnd.push_back([player, frames](eng::Engine& engine) {
            player->Stop(engine);
            SummonClock::StopFollowingPlayTime();
            if (!player->divergence().empty()) {
                std::cerr << "runblade: the replay went its own way: " << player->divergence()
                          << "\n";
                return 1;
            }
            if (!player->finished()) {
                std::cerr << "runblade: the replay stopped after " << player->played() << " of "
                          << frames << " frames\n";
                return 1;
            }
            std::cout << "runblade: replay matched: " << frames
                      << " frames, the same world and saved values\n";
            return 0;
        });
    });
}

const CommandLineEntry kRecord{25, AddRecord};
const CommandLineEntry kReplay{26, AddReplay};

}  // namespace
}  // namespace rb
