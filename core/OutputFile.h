#pragma once
// The one way the program writes a file the player names (a save export, a run report, a
// screenshot): the target is checked before any work is done, and written all at once.
//
// Refused: the save store's own files (prefs.db, its -wal, -shm and -journal, the snapshot file),
// seen through symbolic links, relative paths and hard links; anything that is not a regular file
// (a FIFO is refused by looking, never opened, so nothing blocks); a read-only file; a folder that
// is missing or cannot be written; and an existing file unless `replace`. A write goes to a
// temporary file beside the target, is flushed and renamed over it, so a failure (a full disk)
// leaves the earlier file as it was and is reported.
#include <optional>
#include <string>
#include <string_view>

namespace rb {

/// Where a file written on the player's request may go: the path to write (links followed), or
/// nothing with the reason in `why`. Call it with the data folder of the store already chosen.
std::optional<std::string> OutputFileTarget(const std::string& file, bool replace,
                                            std::string& why);

/// Checks `file` again and replaces it with `bytes`; false with the reason in `why` (refused, or
/// the write failed and the earlier file is untouched).
bool WriteOutputFile(const std::string& file, std::string_view bytes, bool replace,
                     std::string& why);

}  // namespace rb
