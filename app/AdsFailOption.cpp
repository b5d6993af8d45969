// `--ads-fail none|load|show`: the local advertising service fails its loads or its shows, for
// tests and the bot to see the game's failure paths (the scene's setting does the same).
#include <CLI/CLI.hpp>
#include <memory>

#include "app/CommandLine.h"
#include "engine/platform/LocalAds.h"
#include "scenes/RewardTables.h"

namespace rb {
namespace {

void AddAdsFail(CLI::App& app, RunOptions& o) {
    app.add_option_function<std::string>(
           "--ads-fail",
           [&o](const std::string& word) {
               eng::LocalAds::Failure failure = eng::LocalAds::Failure::None;
               eng::ParseAdsFailure(word, failure);
               // A lobby built already keeps its service (its card presents it); one built later
               // finds this one installed.
               o.atStart.push_back([failure](eng::Engine&) {
                   if (eng::AdsService::HasCurrent())
                       if (auto* local =
                               dynamic_cast<eng::LocalAds*>(&eng::AdsService::Current())) {
                           local->SetFailure(failure);
                           return;
                       }
                   const RewardTables::AdsSettings& s = RewardTables::Ads();
                   eng::AdsService::Install(std::make_unique<eng::LocalAds>(
                       eng::LocalAds::Def{.seconds = s.adSeconds, .failure = failure}));
               });
           },
           "Make the local ads fail: none, load or show")
        ->check(CLI::IsMember({"none", "load", "show"}))
        ->option_text("MODE");
}

const CommandLineEntry kAdsFail{12, AddAdsFail};

}  // namespace
}  // namespace rb
