#pragma once
// The command line of `runblade`: options of a game start and the save sub-commands.
#include <cstdint>
#include <optional>
#include <string>

namespace rb {

struct RunOptions {
    std::string dataDir;                 ///< empty: SDL's pref path
    std::optional<uint64_t> seed;        ///< fixes the random generator
    bool headless = false;               ///< no window
    double seconds = 10;                 ///< game time of a headless run
    std::string scene;                   ///< scene to start in after the start-up objects exist
    std::string screenshot;              ///< PNG written at the end of a headless run
    bool fullscreen = false;
    // save sub-commands
    enum class Save { None, Export, Import, Show } save = Save::None;
    std::string saveFile;
};

/// Parses argv. Returns the options, or an exit code: 0 after --help, 2 for a bad command line
/// (with the message printed to stderr).
struct ParseResult {
    std::optional<RunOptions> options;
    int exitCode = 0;
};
ParseResult ParseCommandLine(int argc, char** argv);

}  // namespace rb
