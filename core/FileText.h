#pragma once
// Whole-file text reads and all-or-nothing writes for the snapshot file and save exports. A write
// goes to a temporary file beside the target, is flushed to disk, and is renamed over the target,
// so a crash leaves either the old file or the new one, never half of one.
#include <optional>
#include <string>
#include <string_view>

namespace rb {

/// The whole content of `path`; empty (with the reason in `error`) when it cannot be read or is
/// not a regular file (a FIFO would block the read forever).
std::optional<std::string> ReadFileText(const std::string& path, std::string* error = nullptr);

/// Replaces `path` with `text` atomically; false (with the reason in `error`) when it fails, in
/// which case the earlier file, if any, is untouched and no temporary file is left behind.
bool WriteFileTextAtomic(const std::string& path, std::string_view text,
                         std::string* error = nullptr);

/// True when `path` names an existing regular file (after symbolic links).
bool IsRegularFile(const std::string& path);

/// Removes the temporary files that a write of `path` killed half-way left beside it.
void RemoveStaleTempFiles(const std::string& path);

}  // namespace rb
