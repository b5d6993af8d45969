#include "app/CommandLine.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>

#include "core/Serialization.h"

namespace rb {

const char* VersionText();

namespace {

struct Registered {
    int order;
    CommandLineSetup setup;
};

// Filled by static CommandLineEntry objects before main; read only by ParseCommandLine.
std::vector<Registered>& Entries() {
    static std::vector<Registered> entries;
    return entries;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void AddGameOptions(CLI::App& app, RunOptions& o) {
    AddTextOption(app, "--data-dir", o.dataDir,
                  "Folder of the save store (default: the user's data folder)");
    AddUnsignedOption(app, "--seed", o.seed,
                      "Fix the random generator so a run can be replayed (0 or more)");
    app.add_flag("--headless", o.headless, "Run without a window (with --seconds)");
    auto* secs = AddDecimalOption(app, "--seconds", o.seconds,
                                  "Game seconds of a headless run (default 10)", 0, 1.0e6);
    app.add_option("--scene", o.scene, "Start in this scene after start-up (Start, Lobby, Game)")
        ->check(CLI::IsMember({"Start", "Awake", "Lobby", "Game"}));
    AddTextOption(app, "--screenshot", o.screenshot,
                  "Write a PNG of the last frame of a headless run");
    app.add_flag("--fullscreen", o.fullscreen, "Open the window in fullscreen (F11 toggles)");
    app.final_callback([&app, secs, &o] {
        // Sub-commands do not run the game, so the game's own combinations matter only without one.
        if (!o.command && *secs && !o.headless)
            throw CLI::ValidationError("--seconds", "needs --headless");
    });
}

}  // namespace

CommandLineEntry::CommandLineEntry(int order, CommandLineSetup setup) {
    Entries().push_back({order, setup});
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    RunOptions o;
    CLI::App app{
        "Runblade: a side-scrolling sword runner with a sword-merging lobby.\n"
        "Without options it opens the game window; progress is saved as you play."};
    app.set_version_flag("--version", VersionText());
    AddGameOptions(app, o);
    std::vector<Registered> entries = Entries();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    for (const Registered& entry : entries) entry.setup(app, o);

    try {
        app.parse(argc, argv);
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
    return {std::move(o), 0};
}

// ---------------------------------------------------------------------------------------------
// Strict values

std::optional<uint64_t> ReadPlainUnsigned(std::string_view text) {
    if (!AllDigits(text) || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;  // too big
    return value;
}

std::optional<double> ReadPlainDecimal(std::string_view text) {
    const size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    if (!AllDigits(whole) || (whole.size() > 1 && whole[0] == '0')) return std::nullopt;
    if (dot != std::string_view::npos && !AllDigits(text.substr(dot + 1))) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

CLI::Option* AddUnsignedOption(CLI::App& app, const std::string& name, std::optional<uint64_t>& to,
                               const std::string& help, uint64_t max) {
    auto read = [name, &to, max](const std::string& text) {
        const std::optional<uint64_t> value = ReadPlainUnsigned(text);
        if (!value && AllDigits(text) && text[0] != '0')
            throw CLI::ValidationError(name, fmt::format("{} is above the largest value, {}",
                                                         detail::ShortQuote(text), max));
        if (!value)
            throw CLI::ValidationError(
                name, detail::ShortQuote(text) + " is not a whole number in plain decimal digits");
        if (*value > max)
            throw CLI::ValidationError(name,
                                       fmt::format("{} is above the largest value, {}", text, max));
        to = *value;
    };
    return app.add_option_function<std::string>(name, read, help)->type_name("UINT");
}

CLI::Option* AddDecimalOption(CLI::App& app, const std::string& name, double& to,
                              const std::string& help, double min, double max) {
    auto read = [name, &to, min, max](const std::string& text) {
        const std::optional<double> value = ReadPlainDecimal(text);
        if (!value)
            throw CLI::ValidationError(
                name,
                detail::ShortQuote(text) + " is not a number in plain decimal (like 10 or 2.5)");
        if (*value <= min || *value > max)
            throw CLI::ValidationError(
                name, fmt::format("{} is outside the range above {} up to {}", text, min, max));
        to = *value;
    };
    return app.add_option_function<std::string>(name, read, help)->type_name("NUMBER");
}

CLI::Option* AddTextOption(CLI::App& app, const std::string& name, std::string& to,
                           const std::string& help) {
    auto read = [name, &to](const std::string& text) {
        if (text.empty()) throw CLI::ValidationError(name, "must not be empty");
        to = text;
    };
    return app.add_option_function<std::string>(name, read, help)->type_name("TEXT");
}

// Whichever designer table registers first adds "table", the same way in each, so the help reads
// alike whatever the order.
CLI::App* TableCommand(CLI::App& app) {
    for (CLI::App* sub : app.get_subcommands([](CLI::App* s) { return s->get_name() == "table"; }))
        return sub;
    auto* table = app.add_subcommand("table", "Print a designer table of the game's data");
    table->require_subcommand(1);
    table->fallthrough();
    return table;
}

}  // namespace rb
