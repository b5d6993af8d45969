#pragma once
// The game's preference store: text and 32-bit integer entries under text keys, process-wide.
//
//   eng::PlayerPrefs::Open(eng::Platform::dataFolder() + eng::PlayerPrefs::kFileName);
//   eng::PlayerPrefs::SetString("Gold", "1200");
//   std::string gold = eng::PlayerPrefs::GetString("Gold", "");
//
// Kinds: a key holds a text or an integer, never both; setting either kind replaces the entry,
// and reading a key as the other kind gives the default.
// Durability: a set or delete is committed to the file before it returns. A write the store
// refuses throws PrefsWriteError (its message names the key) and changes nothing.
// Back-end: Open() installs the SQLite store; tests install a MemoryPrefs with UseBackend. Used
// before either, the store lives in memory only (and says so in the log).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PrefsBackend.h"
#include "engine/platform/PrefsWriteError.h"
#include "engine/platform/SqlitePrefs.h"

namespace eng {

class PlayerPrefs {
public:
    /// File name of the store inside the data folder.
    static constexpr const char* kFileName = "prefs.db";

    // --- entries ---
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static bool HasKey(std::string_view key);  ///< an entry of either kind exists
    static void DeleteKey(std::string_view key);
    static void DeleteAll();  ///< erases every entry

    // --- bulk: the save store's complete backup and its restore ---
    /// Every text entry, ordered by key.
    static std::vector<PrefsTextEntry> TextEntries();
    /// Every entry of both kinds, ordered by key.
    static std::vector<std::pair<std::string, PrefsValue>> Entries();
    /// In one transaction, every text entry is replaced by `entries` and each of `integers` is
    /// set; other integer entries stay. All or nothing (throws PrefsWriteError).
    static void ReplaceTextEntries(std::span<const PrefsTextEntry> entries,
                                   std::span<const PrefsIntEntry> integers = {});

    /// With `on`, every committed set is written to stderr once it is committed ("PREFS:
    /// committed KEY = VALUE", flushed): what a test that kills the game checks the file against.
    static void SetCommitLog(bool on);

    // --- durability ---
    /// Writes are committed at once and survive a killed game; Flush makes them survive a power
    /// loss too (a full checkpoint of the log into the file). For the moments that matter: a
    /// cleared stage, a purchase, a merge, an import, focus loss and quit. Throws PrefsWriteError.
    static void Flush();
    /// False when the store opened can be read but not written (a read-only file).
    static bool writable();

    // --- the back-end ---
    /// Opens the SQLite store at `path` (created if missing; a damaged file is moved aside and
    /// lastRecovery() set). Closes the store in use first. Throws std::runtime_error when it
    /// cannot be opened at all (read-only folder for a new file, not a regular file), and
    /// PrefsInUseError when another process holds the store.
    static void Open(const std::string& path);
    /// Opens with every option of the SQLite store.
    static void Open(const SqlitePrefs::Def& def);
    /// Installs any back-end (tests: a MemoryPrefs). Returns it for the caller's convenience.
    static PrefsBackend& UseBackend(std::unique_ptr<PrefsBackend> backend);
    /// Closes the store; the next use starts an in-memory one.
    static void Close();
    /// The back-end in use (installing the in-memory one if there is none).
    static PrefsBackend& backend();

    // --- recovery ---
    /// The last damaged file moved aside by Open, for telling the player on screen.
    static const std::optional<PrefsRecovery>& lastRecovery();
    /// Forgets it once the player was told.
    static void ClearLastRecovery();
};

}  // namespace eng
