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
std::string ErrnoText() { return std::strerror(errno); }
}  // namespace

std::optional<std::string> ReadFileText(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + path + ": " + ErrnoText());
        return std::nullopt;
    }
    std::ostringstream out;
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
        SetError(error, why);
        if (fd >= 0) close(fd);
        unlink(tmpl.c_str());
        return false;
    };
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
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
    if (fsync(fd) != 0) return fail("cannot flush " + tmpl + ": " + ErrnoText());
    if (close(fd) != 0) {
        fd = -1;
        return fail("cannot close " + tmpl + ": " + ErrnoText());
    }
    fd = -1;
    if (rename(tmpl.c_str(), path.c_str()) != 0) return fail("cannot replace " + path + ": " + ErrnoText());
    // Make the rename itself durable.
    std::string dir = fs::path(path).parent_path().string();
    int dirFd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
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

}  // namespace rb
