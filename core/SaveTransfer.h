#pragma once
// SaveTransfer: moving a saved game in and out of a data folder from the command line, without
// the game loop. Each call opens the preference store of the folder (taking its lock, so a running
// game is told apart at once), does its work and closes it again. No engine may be running.
//
// Export and show only read: a waiting import stays waiting, a damaged store is left where it is,
// and nothing is written back (reading works on a full disk). Import only hands the snapshot over;
// the next start of the game applies it. Results are 0 (done) or 1 (refused, with the reason on
// `err`); files are replaced all at once or not at all, and a refused or failed command leaves
// every file as it was.
#include <iosfwd>
#include <optional>
#include <string>

namespace rb {

/// Choices of the save commands.
struct SaveTransferOptions {
    bool force = false;  ///< export: replace an existing file; import: take a lopsided snapshot
};

/// Writes the snapshot document of every saved key to `file`. Refused: the store's own files
/// (prefs.db, its -wal and -shm, the snapshot file), anything that is not a regular file, a
/// read-only file, and an existing file unless `force`. A symbolic link is written through: its
/// target is replaced and the link stays.
int ExportSave(const std::string& dataDir, const std::string& file,
               const SaveTransferOptions& options, std::ostream& out, std::ostream& err);
/// Checks `file` is a snapshot document, then hands it to the save store's import (SaveData.json
/// and "SeverLoad" 1), so the next start of the game restores it. A snapshot with no pairs, or
/// with more keys than values or the other way round, is refused unless `force`, with what the
/// import would remove. A failure leaves the waiting import, file and flag, as it was.
int ImportSave(const std::string& dataDir, const std::string& file,
               const SaveTransferOptions& options, std::ostream& out, std::ostream& err);
/// Lists every saved key with its value, one "key = value" line each, control characters
/// escaped; says when an import waits for the next start.
int ShowSave(const std::string& dataDir, std::ostream& out, std::ostream& err);

/// `text` with control characters, backslashes and bytes that are not UTF-8 escaped (\n, \x1b,
/// \\), so that it stays on one line and cannot move the terminal's cursor.
std::string EscapeForTerminal(const std::string& text);

}  // namespace rb
