#include "core/OutputFile.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "core/FileText.h"
#include "core/WriteJson.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

namespace rb {

namespace {

namespace fs = std::filesystem;

// The same file, seen through links and relative paths, or the same inode under another name.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec)) return true;
    const fs::path ca = fs::weakly_canonical(a, ec);
    if (ec) return false;
    const fs::path cb = fs::weakly_canonical(b, ec);
    return !ec && ca == cb;
}

bool IsStoreFile(const fs::path& target) {
    const std::string folder = eng::Platform::dataFolder();
    const std::string prefs = folder + eng::PlayerPrefs::kFileName;
    for (const std::string& own : {prefs, prefs + "-wal", prefs + "-shm", prefs + "-journal",
                                   folder + WriteJson::kSnapshotFileName})
        if (SameFile(target, own)) return true;
    return false;
}

}  // namespace

std::optional<std::string> OutputFileTarget(const std::string& file, bool replace,
                                            std::string& why) {
    std::error_code ec;
    fs::path target = fs::absolute(file, ec);
    if (ec || file.empty()) {
        why = "cannot resolve " + file + (ec ? ": " + ec.message() : "");
        return std::nullopt;
    }
    // A link leads to its target, which is checked in its place (and replaced; the link stays).
    target = fs::weakly_canonical(target, ec);
    if (ec) {
        why = "cannot follow the path " + file + ": " + ec.message();
        return std::nullopt;
    }
    if (IsStoreFile(target)) {
        why = file + " is one of the save store's own files; choose another file";
        return std::nullopt;
    }
    const fs::file_status st = fs::symlink_status(target, ec);
    if (fs::is_symlink(st)) {  // a loop of links, or one weakly_canonical could not settle
        why = file + " is a link that leads nowhere";
        return std::nullopt;
    }
    if (fs::exists(st)) {
        if (!fs::is_regular_file(st)) {
            why = file + " exists and is not a regular file";
            return std::nullopt;
        }
        if (access(target.c_str(), W_OK) != 0) {
            why = file + " is read-only";
            return std::nullopt;
        }
        if (!replace) {
            why = file + " already exists; add --force to replace it";
            return std::nullopt;
        }
    }
    // The temporary file and the rename need the folder itself.
    const fs::path folder = target.parent_path();
    if (!fs::is_directory(folder, ec)) {
        why = "the folder of " + file + " does not exist";
        return std::nullopt;
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        why = "the folder of " + file + " cannot be written";
        return std::nullopt;
    }
    return target.string();
}

bool WriteOutputFile(const std::string& file, std::string_view bytes, bool replace,
                     std::string& why) {
    // Checked again: the file system may have changed while the game ran.
    const std::optional<std::string> target = OutputFileTarget(file, replace, why);
    if (!target) return false;
    return WriteFileTextAtomic(*target, bytes, &why);
}

}  // namespace rb
