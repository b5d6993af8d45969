// `--log-commits`: every committed write of the save store is written to stderr as it lands, so a
// test that kills the game at random moments can check the file against what was reported.
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "engine/platform/PlayerPrefs.h"

namespace rb {
namespace {

void AddCommitLog(CLI::App& app, RunOptions&) {
    app.add_flag_callback(
        "--log-commits", [] { eng::PlayerPrefs::SetCommitLog(true); },
        "Write each committed save-store write to stderr (\"PREFS: committed KEY = VALUE\")");
}

const CommandLineEntry kCommitLog{90, AddCommitLog};

}  // namespace
}  // namespace rb
