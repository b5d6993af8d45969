/*
 * Puts the `save` sub-commands on the command line and passes each to the save transfer code, with
 * standard output and standard error as its streams. Parsing and work are separate steps: the
 * callback of the chosen sub-command only stores a function in `o.command`, and the transfer
 * happens when that function is called. The arguments travel between the two steps in one static
 * record.
 */
#include "app/SaveCommands.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/CommandLine.h"
#include "core/SaveTransfer.h"

namespace rb {

int SaveExport(const std::string& dataDir, const std::string& file, bool force) {
    return ExportSave(dataDir, file, {.force = force}, std::cout, std::cerr);
}

int SaveImport(const std::string& dataDir, const std::string& file, bool force) {
    return ImportSave(dataDir, file, {.force = force}, std::cout, std::cerr);
}

int SaveShow(const std::string& dataDir) {
    return ShowSave(dataDir, std::cout, std::cerr);
}

namespace {

// What the save sub-commands read; one of them runs per command line.
struct SaveArguments {
    std::string file;
    bool force = false;
};

void AddSaveCommands(CLI::App& app, RunOptions& o) {
    // Static because the parser writes into it and the stored command reads it after this function
    // has returned. The reset below drops values left by an earlier parser.
    static SaveArguments args;
    args = {};
    auto* save = app.add_subcommand("save", "Back up, restore or list the save store");
    save->require_subcommand(1);
    save->fallthrough();  // --data-dir may come after the sub-command too

    auto* exp = save->add_subcommand("export", "Write the save snapshot document to FILE");
    AddTextOption(*exp, "FILE", args.file, "Snapshot file to write (a new file unless --force)")
        ->required();
    exp->add_flag("--force", args.force, "Replace FILE when it is an existing regular file");
    exp->callback([&o] {
        // The folder is read from `r` when the command runs, so it does not matter where on the
        // line it was given.
        o.command = [](const RunOptions& r) {
            return SaveExport(r.dataDir, args.file, args.force);
        };
    });

    auto* imp =
        save->add_subcommand("import", "Hand FILE to the store; the next start restores it");
    AddTextOption(*imp, "FILE", args.file, "Snapshot file to read")->required();
    imp->add_flag("--force", args.force,
                  "Import even a snapshot that is empty or has unpaired keys or values");
    imp->callback([&o] {
        o.command = [](const RunOptions& r) {
            return SaveImport(r.dataDir, args.file, args.force);
        };
    });

    auto* show = save->add_subcommand("show", "List every saved key and value");
    show->callback([&o] { o.command = [](const RunOptions& r) { return SaveShow(r.dataDir); }; });
    // In `save export FILE --data-dir D` the option climbs from `export` to `save` and then to the
    // app, so both levels need the fallthrough.
    for (auto* sub : {exp, imp, show}) sub->fallthrough();
}

const CommandLineEntry kSaveCommands{10, AddSaveCommands};

}  // namespace

}  // namespace rb
