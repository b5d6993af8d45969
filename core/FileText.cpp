/*
 * Reads whole files and replaces them in one step through a temporary sibling. A write passes
 * through a fixed order: create, fill, set the mode, flush, close, rename, then flush the folder.
 * Up to the rename, a failure removes the temporary file and leaves the target alone. A process
 * killed in between cannot clean up, which is what RemoveStaleTempFiles is for.
 */
#include "core/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace rb {

namespace fs = std::filesystem;

namespace {
void SetError(std::string* error, std::string why) {
    if (error) *error = std::move(why);
}
// The system's reason; a full disk is said in plain words.
std::string ErrnoText() {
    if (errno == ENOSPC || errno == EDQUOT) return "the disk is full";
    return std::strerror(errno);
}

constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kTempSuffixLength = 6;  // mkstemp's XXXXXX
}  // namespace

std::optional<std::string> ReadFileText(const std::string& path, std::string* error) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (!ec && fs::exists(st) && !fs::is_regular_file(st)) {
        SetError(error, "cannot read " + path + ": it is not a regular file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + path + ": " + ErrnoText());
        return std::nullopt;
    }
    std::ostringstream out;
    // An empty file inserts nothing and sets failbit on out, which is not consulted, so the result
    // is an empty text and not nullopt.
    out << in.rdbuf();
    if (in.bad()) {
        SetError(error, "cannot read " + path);
        return std::nullopt;
    }
    return std::move(out).str();
}

bool WriteFileTextAtomic(const std::string& path, std::string_view text, std::string* error) {
    // The temporary file sits in the target's folder so that the rename stays on one file system.
    std::string tmpl = path + ".tmp-XXXXXX";
    int fd = mkstemp(tmpl.data());
    if (fd < 0) {
        SetError(error, "cannot create a temporary file beside " + path + ": " + ErrnoText());
        return false;
    }
    auto fail = [&](const std::string& why) {
        // The caller has built the reason before this runs, so close and unlink cannot disturb the
        // errno it reports.
        SetError(error, why);
        if (fd >= 0) close(fd);
        unlink(tmpl.c_str());
        return false;
    };
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop moves on by n; a signal (EINTR) just
        // repeats the call.
        ssize_t n = write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write " + tmpl + ": " + ErrnoText());
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    // mkstemp makes the file private (0600); a save file is an ordinary user file.
    fchmod(fd, 0644);
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    if (fsync(fd) != 0) return fail("cannot flush " + tmpl + ": " + ErrnoText());
    if (close(fd) != 0) {
        // Marks the descriptor as gone so that fail does not close it a second time.
        fd = -1;
        return fail("cannot close " + tmpl + ": " + ErrnoText());
    }
    fd = -1;
    if (rename(tmpl.c_str(), path.c_str()) != 0)
        return fail("cannot replace " + path + ": " + ErrnoText());
    // Make the rename itself durable.
    std::string dir = fs::path(path).parent_path().string();
    int dirFd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    // Failures from here on are ignored: the target is already replaced, and false would promise
    // that the old file is untouched.
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Must not run during a write of the same path, whose live temporary file would match too.
void RemoveStaleTempFiles(const std::string& path) {
    const fs::path target(path);
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string prefix = target.filename().string() + std::string(kTempMark);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For "save.json" the prefix has 14 characters, so "save.json.tmp-a1B2c3" with its 20
        // matches and longer or shorter names stay.
        if (name.size() != prefix.size() + kTempSuffixLength ||
            name.compare(0, prefix.size(), prefix) != 0)
            continue;
        // A separate error code, because a failed removal stored in ec would end the loop.
        std::error_code removeError;
        if (it->is_regular_file(removeError)) fs::remove(it->path(), removeError);
    }
}

}  // namespace rb
