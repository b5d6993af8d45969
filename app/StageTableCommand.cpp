// `runblade table stages [--maps A-B] [--csv]`: the designers' table of stages, computed by the
// game's own stage numbers (stage/StageTable.h).
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/CommandLine.h"
#include "stage/StageTable.h"

namespace rb {
namespace {

struct TableArgs {
    std::string maps = "0-7";
    bool csv = false;
};

void AddTableCommand(CLI::App& app, RunOptions& o) {
    auto* stages = TableCommand(app)->add_subcommand(
        "stages", "Hit points, coin value, quota and boss of every stage");
    stages->fallthrough();
    // The options are bound to these fields, so they must outlive this function; the assignment
    // below brings back "0-7" and plain output for each new parser.
    static TableArgs args;
    args = {};
    AddTextOption(*stages, "--maps", args.maps, "Maps A-B to list (default 0-7)");
    stages->add_flag("--csv", args.csv, "Comma-separated values with a header line");
    stages->callback([&o] {
        // The range is checked while parsing, so a bad one ends as a usage error and `o.command`
        // is not set.
        const auto range = StageTable::ParseMapRange(args.maps);
        if (!range)
            throw CLI::ValidationError(
                "--maps", "'" + args.maps + "' is not a range A-B of maps (0 <= A <= B <= " +
                              std::to_string(StageTable::kMaxMap) + ")");
        // Range and format are copied into the command, which therefore no longer depends on
        // `args`. For maps 2 to 4 it asks for `Rows(2, 4)`.
        o.command = [range = *range, csv = args.csv](const RunOptions&) {
            StageTable::Write(StageTable::Rows(range.first, range.second), csv, std::cout);
            return 0;
        };
    });
}

const CommandLineEntry kTableEntry{45, AddTableCommand};

}  // namespace
}  // namespace rb
