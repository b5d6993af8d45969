// `--autoplay [--report FILE] [--plot FILE.png]`: the run bot plays the game (headless, or in the
// window for watching); at the end of a headless run the report of what it saw is written to FILE,
// and its progress over game time is drawn to FILE.png.
// Headless, the game runs much faster than the wall clock, so the summon points' clock follows
// the game time played instead: 1,800 s of autoplay refill the points as 1,800 s of play would.
// It starts from the store's last stamp (a fixed moment for a fresh folder), never from the wall
// clock: the first lobby's refill phase would otherwise depend on the second the run began.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/ProgressPlot.h"
#include "bot/ResourceWatch.h"
#include "bot/RunBot.h"
#include "collection/SummonClock.h"
#include "collection/WeaponRules.h"
#include "core/OutputFile.h"
#include "core/SaveKeys.h"
#include "core/SavedValue.h"

namespace rb {
namespace {

struct AutoplayArgs {
    bool autoplay = false;
    std::string report;
    std::string plot;
};

// Where the report goes; refused (with the reason printed) like an export target, except that
// an earlier report may be replaced.
std::optional<std::string> ReportTarget(const std::string& file, const char* what = "report") {
    std::string why;
    std::optional<std::string> target = OutputFileTarget(file, /*replace=*/true, why);
    if (!target) std::cerr << "runblade: the " << what << " cannot be written: " << why << "\n";
    return target;
}

// Draws the bot's progress to `file`; the exit code's share.
int WritePlot(const std::string& file, const RunReport& r) {
    std::string why;
    const std::string title =
        r.gameSeconds > 180
            ? fmt::format("Autoplay: {} stages cleared, {} deaths, {:.0f} minutes of game time",
                          r.stagesCleared, r.deaths, r.gameSeconds / 60)
            : fmt::format("Autoplay: {} stages cleared, {} deaths, {:.0f} s of game time",
                          r.stagesCleared, r.deaths, r.gameSeconds);
    const std::optional<std::string> png = ProgressPlotPng(r.progress, title, why);
    if (!png || !WriteOutputFile(file, *png, /*replace=*/true, why)) {
        std::cerr << "runblade: could not write the plot " << file << ": " << why << "\n";
        return 1;
    }
    std::cout << "runblade: plot written to " << file << "\n";
    return 0;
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
    AddTextOption(app, "--plot", args.plot, "Draw the bot's progress over game time to FILE.png")
        ->option_text("FILE")
        ->needs(autoplay)
        ->needs("--headless");
    autoplay->each([&o](const std::string&) {
        // (--headless is declared first, so its flag is set when this runs.)
        const bool headless = o.headless;
        // Shared by the start and the end of the run; the bot is made once the store is open.
        auto bot = std::make_shared<RunBot*>(nullptr);
        auto watch = std::make_shared<ResourceWatch*>(nullptr);
        // A report that could never be written is refused before the bot plays for nothing.
        o.preflight.push_back([] {
            return (args.report.empty() || ReportTarget(args.report)) &&
                   (args.plot.empty() || ReportTarget(args.plot, "plot"));
        });
        o.atStart.push_back([bot, watch, headless](eng::Engine& engine) {
            *bot = RunBot::Install();
            // On the bot's object, so that a recording's world leaves it out with the bot.
            *watch = ResourceWatch::Install((*bot)->gameObject());
            if (headless) {
                SummonClock::FollowPlayTime(SummonClock::PlayTimeOrigin(
                    WeaponRules::SecondsFromStore(Saved::Big(SaveKeys::TimeStampLocal))));
            }
        });
        o.atEnd.push_back([bot, watch](eng::Engine&) {
            SummonClock::StopFollowingPlayTime();
            if (!*bot) return 0;
            const RunReport& report = (*bot)->Finish();
            const int plotted = args.plot.empty() ? 0 : WritePlot(args.plot, report);
            if (args.report.empty()) return plotted;
            std::string why;
            auto doc = nlohmann::ordered_json::parse(RunReportJson(report));
            if (*watch) (*watch)->AddTo(doc);
            if (!WriteOutputFile(args.report, doc.dump(2) + "\n", /*replace=*/true, why)) {
                std::cerr << "runblade: could not write the report " << args.report << ": " << why
                          << "\n";
                return 1;
            }
            std::cout << "runblade: report written to " << args.report << "\n";
            return plotted;
        });
    });
}

const CommandLineEntry kAutoplay{20, AddAutoplay};

}  // namespace
}  // namespace rb
