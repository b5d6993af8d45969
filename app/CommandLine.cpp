#include "app/CommandLine.h"

#include <iostream>

#include <CLI/CLI.hpp>

namespace rb {

const char* VersionText();

ParseResult ParseCommandLine(int argc, char** argv) {
    RunOptions o;
    CLI::App app{
        "Runblade: a side-scrolling sword runner with a sword-merging lobby.\n"
        "Without options it opens the game window; progress is saved as you play."};
    app.set_version_flag("--version", VersionText());
    app.add_option("--data-dir", o.dataDir, "Folder of the save store (default: the user's data folder)");
    app.add_option("--seed", o.seed, "Fix the random generator so a run can be replayed")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--headless", o.headless, "Run without a window (with --seconds)");
    auto* secs = app.add_option("--seconds", o.seconds, "Game seconds of a headless run (default 10)")
                     ->check(CLI::Range(0.0, 1.0e6));
    app.add_option("--scene", o.scene, "Start in this scene after start-up (Start, Lobby, Game)")
        ->check(CLI::IsMember({"Start", "Awake", "Lobby", "Game"}));
    app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame of a headless run");
    app.add_flag("--fullscreen", o.fullscreen, "Open the window in fullscreen (F11 toggles)");

    auto* save = app.add_subcommand("save", "Back up, restore or list the save store");
    save->require_subcommand(1);
    save->fallthrough();  // --data-dir may come after the sub-command too
    auto* exp = save->add_subcommand("export", "Write the save snapshot document to FILE");
    exp->add_option("FILE", o.saveFile, "Snapshot file to write")->required();
    auto* imp = save->add_subcommand("import", "Hand FILE to the store; the next start restores it");
    imp->add_option("FILE", o.saveFile, "Snapshot file to read")->required()->check(CLI::ExistingFile);
    auto* show = save->add_subcommand("show", "List every saved key and value");
    for (auto* sub : {exp, imp, show}) sub->fallthrough();

    try {
        app.parse(argc, argv);
        if (*secs && !o.headless) throw CLI::ValidationError("--seconds", "needs --headless");
    } catch (const CLI::CallForHelp& e) {
        app.exit(e);
        return {std::nullopt, 0};
    } catch (const CLI::CallForVersion& e) {
        app.exit(e);
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        std::cerr << "runblade: " << e.what() << "\n(see runblade --help)\n";
        return {std::nullopt, 2};
    }
    if (exp->parsed()) o.save = RunOptions::Save::Export;
    if (imp->parsed()) o.save = RunOptions::Save::Import;
    if (save->got_subcommand("show")) o.save = RunOptions::Save::Show;
    return {o, 0};
}

}  // namespace rb
