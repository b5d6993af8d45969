// `runblade table artifacts` and `runblade table infinite`: the designers' tables of the
// artifacts and the infinite challenge (app/RewardTables.h).
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/CommandLine.h"
#include "app/RewardTables.h"
#include "core/ArtifactLevels.h"
#include "economy/GoldManager.h"

namespace rb {
namespace {

// CLI11 writes parsed values through references to these fields, so an instance has to outlive the
// parse.
struct TableArgs {
    std::string levels;
    bool csv = false;
};

// One table command: its levels option (default `all`), its bounds and its rows.
void AddOne(CLI::App& app, RunOptions& o, const char* name, const char* help, TableArgs& args,
            const char* all, int lo, int hi, std::vector<RewardTables::Row> (*rows)(int, int),
            const RewardTables::Row& header) {
    auto* cmd = TableCommand(app)->add_subcommand(name, help);
    // Options this subcommand does not know are passed up to its parent.
    cmd->fallthrough();
    // The arguments are static, so each registration puts back the default range and clears `csv`.
    args = {.levels = all};
    AddTextOption(*cmd, "--levels", args.levels,
                  std::string("Levels A-B to list (default ") + all + ")");
    cmd->add_flag("--csv", args.csv, "Comma-separated values with a header line");
    // Runs once parsing is done, so `args` holds the final values. It checks the range and stores
    // the work in `o.command`; a bad range therefore ends as a parse error before any row is
    // computed.
    cmd->callback([&o, &args, lo, hi, rows, &header] {
        const auto range = RewardTables::ParseLevelRange(args.levels, lo, hi);
        if (!range)
            throw CLI::ValidationError(
                "--levels", "'" + args.levels + "' is not a range A-B of levels (" +
                                std::to_string(lo) + " <= A <= B <= " + std::to_string(hi) + ")");
        // Range and flag are copied into the command, while the header stays a reference and must
        // be a long-lived object.
        o.command = [range = *range, csv = args.csv, rows, &header](const RunOptions&) {
            RewardTables::Write(header, rows(range.first, range.second), csv, std::cout);
            return 0;
        };
    });
}

void AddRewardTables(CLI::App& app, RunOptions& o) {
    // One set per table, static because the callbacks refer to them after this function has
    // returned.
    static TableArgs artifacts, infinite;
    // The default range may exceed an artifact's own maximum, because ArtifactRows clips it for
    // each artifact.
    AddOne(app, o, "artifacts", "Price and shown effect of every artifact at every level",
           artifacts, "0-99", 0, ArtifactLevels::kLevelMax, RewardTables::ArtifactRows,
           RewardTables::kArtifactHeader);
    AddOne(app, o, "infinite", "The infinite challenge's reward at every level", infinite, "1-120",
           1, GoldManager::kMaxInfiniteLevel, RewardTables::InfiniteRows,
           RewardTables::kInfiniteHeader);
}

const CommandLineEntry kRewardTablesEntry{47, AddRewardTables};

}  // namespace
}  // namespace rb
