/*
 * Passes reads and writes on to one process-wide back-end, which Open or UseBackend installs and
 * Close removes. A call made with none installed gets a MemoryPrefs, whose entries are lost when
 * it is replaced or closed. Sets are logged, if asked for, only after the back-end has returned,
 * so a refused write leaves no line. The last recovery is held apart from the back-end and
 * outlives it.
 */
#include "engine/platform/PlayerPrefs.h"

#include <spdlog/spdlog.h>

#include <cstdio>

#include "engine/platform/MemoryPrefs.h"

namespace eng {

namespace {
struct PrefsState {
    std::unique_ptr<PrefsBackend> backend;
    std::optional<PrefsRecovery> recovery;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

bool g_logCommits = false;

// One line per committed write, flushed at once, so that a process killed right after still
// has it on record; line breaks and backslashes in a value are escaped.
void LogCommit(std::string_view key, std::string_view value) {
    if (!g_logCommits) return;
    std::string line = "PREFS: committed ";
    line.append(key).append(" = ");
    // Escaping keeps one commit on one line; a backslash is doubled so that a value holding a
    // backslash and an n cannot be taken for one holding a line break.
    for (char c : value) {
        if (c == '\\' || c == '\n' || c == '\r')
            line.append(c == '\\' ? "\\\\" : c == '\n' ? "\\n" : "\\r");
        else
            line += c;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}
}  // namespace

void PlayerPrefs::SetCommitLog(bool on) {
    g_logCommits = on;
}

PrefsBackend& PlayerPrefs::backend() {
    auto& s = State();
    if (!s.backend) {
        spdlog::warn("PREFS: no store was opened; entries are kept in memory only");
        s.backend = std::make_unique<MemoryPrefs>();
    }
    return *s.backend;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    // The optional is a local one, so its text can be moved out instead of copied.
    if (auto v = backend().GetString(key)) return std::move(*v);
    return std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    backend().SetString(key, value);
    LogCommit(key, value);
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return backend().GetInt(key).value_or(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    backend().SetInt(key, value);
    LogCommit(key, std::to_string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return backend().HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    // Deletes are not written to the commit log.
    backend().DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    backend().DeleteAll();
}

std::vector<PrefsTextEntry> PlayerPrefs::TextEntries() {
    return backend().TextEntries();
}

std::vector<std::pair<std::string, PrefsValue>> PlayerPrefs::Entries() {
    return backend().Entries();
}

void PlayerPrefs::ReplaceTextEntries(std::span<const PrefsTextEntry> entries,
                                     std::span<const PrefsIntEntry> integers) {
    backend().ReplaceTextEntries(entries, integers);
}

void PlayerPrefs::Flush() {
    backend().Flush();
}

bool PlayerPrefs::writable() {
    return backend().writable();
}

void PlayerPrefs::Open(const std::string& path) {
    Open(SqlitePrefs::Def{.path = path});
}

void PlayerPrefs::Open(const SqlitePrefs::Def& def) {
    auto& s = State();
    // Close the old store first: it may be the same file.
    s.backend.reset();
    // If this throws, no back-end is left, and the next use starts an empty in-memory one.
    auto store = std::make_unique<SqlitePrefs>(def);
    // Set only when this store reports one, so an earlier recovery stays until ClearLastRecovery.
    if (store->recovery()) s.recovery = store->recovery();
    spdlog::info("PREFS: opened '{}' ({} entries)", store->path(), store->size());
    s.backend = std::move(store);
}

PrefsBackend& PlayerPrefs::UseBackend(std::unique_ptr<PrefsBackend> backend) {
    auto& s = State();
    s.backend = std::move(backend);
    // Going through backend() means a null argument gives a fresh MemoryPrefs rather than a null
    // reference.
    return PlayerPrefs::backend();
}

void PlayerPrefs::Close() {
    // Destroys the store, so references got from backend() must not be used after this.
    State().backend.reset();
}

const std::optional<PrefsRecovery>& PlayerPrefs::lastRecovery() {
    return State().recovery;
}

void PlayerPrefs::ClearLastRecovery() {
    State().recovery.reset();
}

}  // namespace eng
