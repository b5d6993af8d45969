#pragma once
// The `runblade save ...` sub-commands. `dataDir` is the --data-dir value ("" for the default
// per-user folder). Each returns the process exit code: 0 done, 1 refused (the reason is printed).
#include <string>

namespace rb {

/// `runblade save export FILE`: every saved key and value as a snapshot document.
int SaveExport(const std::string& dataDir, const std::string& file);
/// `runblade save import FILE`: the snapshot is restored at the next start of the game.
int SaveImport(const std::string& dataDir, const std::string& file);
/// `runblade save show`: every saved key and value, one per line.
int SaveShow(const std::string& dataDir);

}  // namespace rb
