#pragma once
// The preference store on disk: one SQLite file, WAL journal with synchronous=NORMAL, every write
// its own transaction through a prepared statement. Durability: a committed write survives a
// crash or kill of the game; a power loss can roll back the writes since the last Flush() (a full
// checkpoint), never damage the file.
//
// The process takes the file's exclusive lock when the store opens and holds it until it closes:
// a second process (another copy of the game, a save command) is refused at once with
// PrefsInUseError and touches nothing. The lock also keeps the log's index in memory, so no
// shared-memory file is made and reading works on a full disk. Reads come from an in-memory copy
// of every entry, loaded at open; a write reaches the file first and changes the copy only once it
// is committed. Only a regular file is opened (a FIFO or device would hang or harm the start).
//
// At open the file is checked (integrity, and that it is this game's store). A file that is not a
// database, is damaged, or holds something else is moved aside as "<path>.corrupt-YYYYMMDD-HHMMSS"
// (local time; "-2", "-3", ... when that name is taken), never deleted, and a new store starts;
// recovery() describes the move so the game can tell the player.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/PrefsBackend.h"

namespace eng {

/// Another process holds the store open (the game is running with the same data folder).
class PrefsInUseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A damaged store that was moved aside at open.
struct PrefsRecovery {
    std::string originalPath{};  ///< where the file was (and where the new store now is)
    std::string movedPath{};     ///< where the old bytes are kept
    std::string reason{};        ///< what was wrong with it
    int64_t localTime = 0;       ///< Clock::Now() at the move, local seconds since 1970
};

class SqlitePrefs : public PrefsBackend {
public:
    struct Def {
        std::string path{};     ///< the database file; its folder must exist
        bool readOnly = false;  ///< for reading only: every write raises; nothing is moved, created
                                ///< or written back (not even a checkpoint of the log)
        int64_t maxPageCount = 0;   ///< cap on the file's size in pages (0: none); past it writes
                                    ///< fail as on a full disk
        int32_t applicationId = 0;  ///< the mark that tells the application's store from another
                                    ///< file; 0: the process-wide mark (SetDefaultApplicationId)
    };

    /// Opens (or creates) the store. Throws std::runtime_error when the file can be neither opened
    /// nor, if damaged, moved aside and replaced.
    explicit SqlitePrefs(const Def& def);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    // --- reads (from memory) ---
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<int32_t> GetInt(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;

    // --- writes (committed before they return; throw PrefsWriteError) ---
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int32_t value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // --- bulk (one transaction) ---
    std::vector<PrefsTextEntry> TextEntries() const override;
    std::vector<std::pair<std::string, PrefsValue>> Entries() const override;
    void ReplaceTextEntries(std::span<const PrefsTextEntry> entries,
                            std::span<const PrefsIntEntry> integers) override;

    // --- durability ---
    void Flush() override;  ///< a full checkpoint: every commit so far survives a power loss
    bool writable() const override;  ///< false for readOnly or a file the process may not write

    // --- the file ---
    const std::string& path() const;
    /// Set when the file found at open was moved aside.
    const std::optional<PrefsRecovery>& recovery() const;
    /// Number of entries.
    size_t size() const;

    // --- process-wide ---
    /// The mark every store opened without its own carries (the application sets its own before
    /// opening anything: a store with another mark is taken for a foreign file and moved aside).
    static void SetDefaultApplicationId(int32_t id);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
