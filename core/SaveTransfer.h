#pragma once
// SaveTransfer: moving a saved game in and out of a data folder from the command line, without
// the game loop. Each call opens the preference store of the folder, creates the save store as
// a start would (so a snapshot waiting to be imported is applied first), does its work and closes
// everything again. No engine may be running. Results are 0 (done) or 1 (refused, with the
// reason on `err`); files are replaced all at once or not at all. A damaged preference file is
// moved aside as the game would do, and `err` says where it went.
#include <iosfwd>
#include <string>

namespace rb {

/// Choices of the save commands.
struct SaveTransferOptions {
    bool force = false;  ///< export: replace an existing file; import: take a lopsided snapshot
};

/// Writes the snapshot document of every saved key to `file`; refused when the folder's store
/// was damaged (an empty document would replace the file).
int ExportSave(const std::string& dataDir, const std::string& file,
               const SaveTransferOptions& options, std::ostream& out, std::ostream& err);
/// Checks `file` is a snapshot document, then hands it to the save store's import (SaveData.json
/// and "SeverLoad" 1), so the next start of the game restores it.
int ImportSave(const std::string& dataDir, const std::string& file,
               const SaveTransferOptions& options, std::ostream& out, std::ostream& err);
/// Lists every saved key with its value, one "key = value" line each.
int ShowSave(const std::string& dataDir, std::ostream& out, std::ostream& err);

}  // namespace rb
