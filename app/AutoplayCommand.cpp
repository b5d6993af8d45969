// `--autoplay [--report FILE]`: the run bot plays the game (headless, or in the window for
// watching); at the end of a headless run the report of what it saw is written to FILE.
// Headless, the game runs much faster than the wall clock, so the summon points' clock follows
// the game time played instead: 1,800 s of autoplay refill the points as 1,800 s of play would.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "bot/RunBot.h"
#include "collection/SummonClock.h"
#include "core/OutputFile.h"

namespace rb {
namespace {

struct AutoplayArgs {
    bool autoplay = false;
    std::string report;
};

// Where the report goes; refused (with the reason printed) like an export target, except that
// an earlier report may be replaced.
std::optional<std::string> ReportTarget(const std::string& file) {
    std::string why;
    std::optional<std::string> target = OutputFileTarget(file, /*replace=*/true, why);
    if (!target) std::cerr << "runblade: the report cannot be written: " << why << "\n";
    return target;
}

void AddAutoplay(CLI::App& app, RunOptions& o) {
    static AutoplayArgs args;
    args = {};
    auto* autoplay = app.add_flag("--autoplay", args.autoplay,
                                  "Let the run bot play (headless, or in the window to watch)");
    AddTextOption(app, "--report", args.report,
                  "Write the bot's JSON report to FILE at the end of the run")
        ->option_text("FILE")
        ->needs(autoplay)
        ->needs("--headless");
    autoplay->each([&o](const std::string&) {
        // (--headless is declared first, so its flag is set when this runs.)
        const bool headless = o.headless;
        // Shared by the start and the end of the run; the bot is made once the store is open.
        auto bot = std::make_shared<RunBot*>(nullptr);
        // A report that could never be written is refused before the bot plays for nothing.
        o.preflight.push_back([] { return args.report.empty() || ReportTarget(args.report); });
        o.atStart.push_back([bot, headless](eng::Engine& engine) {
            *bot = RunBot::Install();
            if (headless) {
                const int64_t start = SummonClock::Now();
                SummonClock::SetOverride([start, &engine] {
                    return start + static_cast<int64_t>(engine.time().realtime);
                });
            }
        });
        o.atEnd.push_back([bot](eng::Engine&) {
            SummonClock::SetOverride({});
            if (args.report.empty() || !*bot) return 0;
            std::string why;
            if (!WriteOutputFile(args.report, RunReportJson((*bot)->report()), /*replace=*/true,
                                 why)) {
                std::cerr << "runblade: could not write the report " << args.report << ": " << why
                          << "\n";
                return 1;
            }
            std::cout << "runblade: report written to " << args.report << "\n";
            return 0;
        });
    });
}

const CommandLineEntry kAutoplay{20, AddAutoplay};

}  // namespace
}  // namespace rb
