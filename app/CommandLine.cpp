/*
 * Collects the option setups that other files register before main, builds the parser from them,
 * and turns argv into a RunOptions or an exit code. The game's own options go in first, then the
 * registered setups by their order number, then the rule that flags take no value, which has to
 * see them all. Two passes over the raw arguments come before the library's parse, for cases it
 * would read differently. Option callbacks write straight into the RunOptions during that parse.
 * The strict readers below them refuse a bad value by throwing a validation error, which ends as a
 * message and exit code 2.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "app/FormatCommand.h"
#include "app/HelpFormatter.h"
#include "core/SaveTransfer.h"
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
    // Built on the first call, so a static CommandLineEntry in another file can register whatever
    // order the files' statics are initialised in.
    static std::vector<Registered> entries;
    return entries;
}

bool AllDigits(std::string_view text) {
    // An empty text is refused here, and the callers rely on that: it is what rejects ".5" and
    // "5.", and it makes reading text[0] after a successful check valid.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A parser's message made safe for the terminal: control characters escaped, and cut short, since
// it may quote a pasted megabyte.
std::string ForTerminal(const std::string& message) {
    constexpr size_t kMax = 300;
    // Measured after escaping, because an escaped character takes more room than the one it
    // replaces.
    std::string text = EscapeForTerminal(message);
    if (text.size() <= kMax) return text;
    // text[cut] is the first byte dropped. While it is a UTF-8 continuation byte the cut moves
    // back, so no character is split: if a two-byte character starts at 299, the cut goes from 300
    // to 299.
    size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
    return fmt::format("{}... ({} characters)", text.substr(0, cut), text.size());
}

// Every flag of `app` and its sub-commands, the help flag included, refuses "--flag=value".
void RefuseFlagValues(CLI::App& app) {
    for (CLI::Option* option : app.get_options())
        if (option->get_expected_max() == 0) option->disable_flag_override();
    // The filter that accepts everything matters: without a filter, CLI11 returns only the
    // sub-commands already parsed, and there are none yet.
    for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; }))
        RefuseFlagValues(*sub);
}

// Must run before the registered setups: some of them look up "--headless" by name for their
// needs(), and read o.headless in their own callbacks.
void AddGameOptions(CLI::App& app, RunOptions& o) {
    AddTextOption(app, "--data-dir", o.dataDir,
                  "Folder of the save store (default: the user's data folder)")
        ->option_text("DIR");
    AddUnsignedOption(app, "--seed", o.seed,
                      "Fix the random generator so a run can be replayed (0 or more)")
        ->option_text("N");
    app.add_flag("--headless", o.headless, "Run without a window (with --seconds)");
    auto* secs = AddDecimalOption(app, "--seconds", o.seconds,
                                  "Game seconds of a headless run (default 10)", 0, 1.0e6);
    // "Awake" is the start-up scene's second name, for the game's own use after an import.
    app.add_option("--scene", o.scene, "Start in this scene after start-up: Start, Lobby or Game")
        ->check(CLI::IsMember({"Start", "Lobby", "Game"}))
        ->option_text("NAME");
    AddTextOption(app, "--screenshot", o.screenshot,
                  "Write a PNG of the last frame of a headless run")
        ->option_text("FILE");
    app.add_flag("--fullscreen", o.fullscreen, "Open the window in fullscreen (F11 toggles)");
    // Runs once the options and any sub-command's callbacks are done, so o.command is already set
    // if a sub-command was given. *secs is true only when --seconds was typed; the default of 10
    // does not count.
    app.final_callback([secs, &o] {
        // Sub-commands do not run the game, so the game's own combinations matter only without one.
        if (!o.command && *secs && !o.headless)
            throw CLI::ValidationError("--seconds", "needs --headless");
        // Looked at, never opened: a FIFO or a device named here must not block or be written.
        std::error_code ec;
        // A folder that does not exist yet passes. The error_code overloads keep a failed lookup
        // from throwing.
        if (!o.dataDir.empty() && std::filesystem::exists(o.dataDir, ec) &&
            !std::filesystem::is_directory(o.dataDir, ec))
            throw CLI::ValidationError("--data-dir",
                                       detail::ShortQuote(o.dataDir) + " is not a folder");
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
    app.formatter(std::make_shared<HelpFormatter>());  // before the sub-commands, which copy it
    app.set_version_flag("--version", VersionText());
    AddGameOptions(app, o);
    // Sorted as a copy, so the registry stays as it was. Equal orders keep their registration
    // order, which between files is not fixed; give entries different numbers if their place in
    // the help matters.
    std::vector<Registered> entries = Entries();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    for (const Registered& entry : entries) entry.setup(app, o);
    // One sub-command per command line ("save show table stages" is refused, not half-run), and
    // a flag takes no value ("--autoplay=0", "--fullscreen=7", "-h5" are refused).
    app.require_subcommand(0, 1);
    // Has to follow every setup: it walks the options that exist now, and a flag added later would
    // still accept "=value".
    RefuseFlagValues(app);

    // Numbers follow "format" as they stand; a "--" right after it only says so.
    std::vector<const char*> args(argv, argv + argc);
    for (size_t i = 1; i + 1 < args.size(); ++i) {
        // "format -- -5" becomes "format -5". When the word before "format" starts with a dash,
        // "format" may be that option's value, so the "--" is left alone.
        if (std::string_view(args[i]) == kFormatCommand && std::string_view(args[i + 1]) == "--" &&
            (i == 1 || args[i - 1][0] != '-')) {
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            break;
        }
    }
    // The one short option is -h: "-h5" or "-hx" is no way of asking for help.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg(args[i]);
        // What follows either word is plain arguments, so "format -hx" is left for that command to
        // judge.
        if (arg == "--" || arg == kFormatCommand) break;
        // "-h" is too short to match, "--help" has a second dash and "-12" has no letter, so all
        // three go on to the parser.
        if (arg.size() > 2 && arg[0] == '-' && arg[1] != '-' && std::isalpha(arg[1])) {
            std::cerr << "runblade: " << ForTerminal(std::string(arg))
                      << ": unknown option (the short options take nothing joined to them)\n"
                         "(see runblade --help)\n";
            return {std::nullopt, 2};
        }
    }
    // The help and version exceptions derive from ParseError, so their handlers must come first or
    // both requests would end with exit code 2.
    try {
        app.parse(static_cast<int>(args.size()), args.data());
    } catch (const CLI::CallForHelp& e) {
        // Prints the help text and returns; it does not end the process.
        app.exit(e);
        return {std::nullopt, 0};
    } catch (const CLI::CallForVersion& e) {
        app.exit(e);
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        std::string message = e.what();
        // CLI11 says "autoplay was given a disallowed flag override" for "--autoplay=0".
        constexpr std::string_view kOverride = " was given a disallowed flag override";
        // The library's message names the flag without its dashes, hence the "--" put back. Any
        // other wording goes through unchanged.
        if (message.ends_with(kOverride))
            message = "--" + message.substr(0, message.size() - kOverride.size()) +
                      " is a switch and takes no value";
        std::cerr << "runblade: " << ForTerminal(message) << "\n(see runblade --help)\n";
        return {std::nullopt, 2};
    }
    // The option callbacks hold references to this local o, which ends here. A step stored in o
    // for later must therefore copy what it needs, as the autoplay setup does with headless.
    return {std::move(o), 0};
}

// ---------------------------------------------------------------------------------------------
// Strict values

std::optional<uint64_t> ReadPlainUnsigned(std::string_view text) {
    if (!AllDigits(text) || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    uint64_t value = 0;
    // With only digits left, overflow is the one way to fail: 18446744073709551615 is read,
    // 18446744073709551616 is not.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;  // too big
    return value;
}

std::optional<double> ReadPlainDecimal(std::string_view text) {
    const size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    // Without a dot, whole is the entire text, so "1e5", "-1" and "inf" fail here. "0.25" passes,
    // since a lone 0 is no leading zero.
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
        // Tells a number too big for 64 bits from a malformed one: twenty nines are "above the
        // largest value", while "010" is "not a whole number".
        if (!value && AllDigits(text) && text[0] != '0')
            throw CLI::ValidationError(name, fmt::format("{} is above the largest value, {}",
                                                         detail::ShortQuote(text), max));
        if (!value)
            throw CLI::ValidationError(
                name, detail::ShortQuote(text) + " is not a whole number in plain decimal digits");
        if (*value > max)
            throw CLI::ValidationError(name, fmt::format("{} is above the largest value, {}",
                                                         detail::ShortQuote(text), max));
        to = *value;
    };
    return app.add_option_function<std::string>(name, read, help)->type_name("UINT");
}

CLI::Option* AddDecimalOption(CLI::App& app, const std::string& name, double& to,
                              const std::string& help, double min, double max) {
    // Keeps a reference to the target, which must outlive the parse, and writes it only after
    // every check has passed.
    auto read = [name, &to, min, max](const std::string& text) {
        const std::optional<double> value = ReadPlainDecimal(text);
        const size_t dot = text.find('.');
        const std::string_view whole = std::string_view(text).substr(0, dot);
        // Repeats the form ReadPlainDecimal accepts, so that a well-formed number too large for a
        // double is reported as out of range. Change the two together.
        const bool plainForm =
            AllDigits(whole) && (whole.size() == 1 || whole[0] != '0') &&
            (dot == std::string::npos || AllDigits(std::string_view(text).substr(dot + 1)));
        if (!value && plainForm)
            throw CLI::ValidationError(name, fmt::format("{} is out of range (above {} up to {})",
                                                         detail::ShortQuote(text), min, max));
        if (!value)
            throw CLI::ValidationError(
                name,
                detail::ShortQuote(text) + " is not a number in plain decimal (like 10 or 2.5)");
        // The lower bound is excluded and the upper included: for --seconds, 0 is refused and
        // 1000000 accepted.
        if (*value <= min || *value > max)
            throw CLI::ValidationError(name, fmt::format("{} is out of range (above {} up to {})",
                                                         detail::ShortQuote(text), min, max));
        to = *value;
    };
    return app.add_option_function<std::string>(name, read, help)->type_name("NUMBER");
}

CLI::Option* AddTextOption(CLI::App& app, const std::string& name, std::string& to,
                           const std::string& help) {
    auto read = [name, &to](const std::string& text) {
        // An empty string in RunOptions means the option was not given, so an empty value would
        // silently select the default.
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
    // "table" alone is refused: exactly one table must be named.
    table->require_subcommand(1);
    // Options the table does not know are tried on the main parser. Sub-commands inherit this when
    // they are created, so it is set before any caller adds one.
    table->fallthrough();
    return table;
}

}  // namespace rb
