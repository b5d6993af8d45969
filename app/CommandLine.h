#pragma once
// The command line of `runblade`: the options of a game start, and sub-commands that run instead
// of the game. A file adds its own options or sub-command with a static CommandLineEntry, so the
// parser itself needs no edit for a new one:
//
//   namespace { void AddTable(CLI::App& app, RunOptions& o) { ... o.command = ...; } }
//   static const CommandLineEntry kTable{30, AddTable};
//
// Values are read strictly: numbers are plain decimal (no sign, leading zero, hex, exponent,
// "nan" or "inf"), texts are not empty; a bad value is refused with a message and exit code 2.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace eng {
class Engine;
}

namespace rb {

struct RunOptions {
    // --- game start ---
    std::string dataDir;  ///< empty: the user's data folder (an empty --data-dir is refused)
    std::optional<uint64_t> seed;  ///< fixes the random generator
    bool headless = false;         ///< no window
    double seconds = 10;           ///< game seconds of a headless run
    std::string scene;             ///< scene to start in after the start-up objects exist
    std::string screenshot;        ///< PNG written at the end of a headless run
    bool fullscreen = false;

    // --- set by registered options and sub-commands ---
    /// A sub-command's work: when set it runs instead of the game, and its result is the exit code.
    std::function<int(const RunOptions&)> command;
    /// Opens the save store instead of the data folder's (a replay plays on a store of its own).
    std::function<void()> openStore;
    /// Checks of a game start, run once the data folder is chosen and before the store opens or
    /// anything is played: one that fails (having printed why) ends the start with exit code 2.
    std::vector<std::function<bool()>> preflight;
    /// Extra steps of a game start, each run once the first scene is loaded.
    std::vector<std::function<void(eng::Engine&)>> atStart;
    /// Steps at the end of a game start, before the store closes; the first non-zero result
    /// becomes the exit code.
    std::vector<std::function<int(eng::Engine&)>> atEnd;
};

// --- registration ---
/// Adds options or a sub-command to the parser, writing what it reads into `options`. Checks that
/// need the whole command line go in a callback of the sub-command or `app.final_callback`.
using CommandLineSetup = void (*)(CLI::App& app, RunOptions& options);
/// A static instance registers `setup`; `order` places it in the help text (lower first).
struct CommandLineEntry {
    CommandLineEntry(int order, CommandLineSetup setup);
};

// --- shared sub-commands ---
/// The `table` sub-command the designer tables hang under (`runblade table stages`, `swords`,
/// `texts`): added by the first caller, the same one returned to the others.
CLI::App* TableCommand(CLI::App& app);

// --- parsing ---
/// Parses argv. Returns the options, or an exit code: 0 after --help or --version, 2 for a bad
/// command line (with the message printed to stderr).
struct ParseResult {
    std::optional<RunOptions> options;
    int exitCode = 0;
};
ParseResult ParseCommandLine(int argc, const char* const* argv);

// --- strict values ---
/// Plain decimal digits ("0", "42"; not "010", "+1", "0x8", " 1") that fit in 64 bits.
std::optional<uint64_t> ReadPlainUnsigned(std::string_view text);
/// Plain decimal with an optional fraction ("10", "2.5", "0.25"); finite and not negative.
std::optional<double> ReadPlainDecimal(std::string_view text);
/// An option read with ReadPlainUnsigned; refused above `max`.
CLI::Option* AddUnsignedOption(CLI::App& app, const std::string& name, std::optional<uint64_t>& to,
                               const std::string& help, uint64_t max = UINT64_MAX);
/// An option read with ReadPlainDecimal; refused outside (`min`, `max`], i.e. above `max` and at
/// or below `min`.
CLI::Option* AddDecimalOption(CLI::App& app, const std::string& name, double& to,
                              const std::string& help, double min, double max);
/// A text option (or, for a name without dashes, a positional) that refuses an empty value.
CLI::Option* AddTextOption(CLI::App& app, const std::string& name, std::string& to,
                           const std::string& help);

}  // namespace rb
