#pragma once
// The `runblade save ...` sub-commands, registered with the command line by this file. `dataDir`
// is the --data-dir value ("" for the user's data folder). Each returns the process exit code:
// 0 done, 1 refused (the reason is printed).
#include <string>

namespace rb {

/// `runblade save export [--force] FILE`: every saved key and value as a snapshot document.
int SaveExport(const std::string& dataDir, const std::string& file, bool force);
/// `runblade save import [--force] FILE`: the snapshot is restored at the next start of the game.
int SaveImport(const std::string& dataDir, const std::string& file, bool force);
/// `runblade save show`: every saved key and value, one per line.
int SaveShow(const std::string& dataDir);

}  // namespace rb
