#pragma once
// WriteJson: the save store. Every saved counter is a big number under a save key (SaveKeys.h),
// kept as decimal text in the preference store and written there at once. The store also keeps
// `saveDatas`, an in-memory dictionary of the saved values, which it can export as a snapshot
// document and import in place of the stored values (then the game restarts into "Awake").
//
// Creation (Awake; the store exists before any other component reads it):
//   1. the screen is set never to sleep;
//   2. the store becomes `instance` unless a live store already is;
//   3. `filePath` = data folder + "SaveData.json", joined as they stand (the folder ends with
//      its separator);
//   4. temporary files a killed import left beside the snapshot file are removed;
//   5. when the integer entry "SeverLoad" is 1 and the snapshot file is present, non-empty and
//      valid, it becomes the stored truth at once: in one transaction every text entry is
//      replaced by the snapshot's pairs (a key it lacks reads 0 from then on) and the flag is set
//      to 0, so a kill at any moment leaves the import either applied or still waiting. The store
//      then runs in restored mode (`saveDataLoad`), where each read is written back, and flushes.
//      A snapshot that fails its checks (missing, empty, not a document, a key twice, a value
//      that is not an integer) clears the flag; one that cannot be written (full disk) stays
//      waiting. Either way the player is told on the notice board and nothing is lost;
//   6. otherwise (normal mode) `saveDatas` starts from every text entry of the preference store,
//      so an export is a complete backup.
//
// Values: the decimal text of the big number, '-' included for a negative one. A text entry that
// holds anything else (edited by hand) reads 0 with a warning naming the key.
// Errors: a write the preference store refuses (a full or read-only disk) does not stop the game:
// the player is told on the notice board, the value is kept in memory and written at the next
// flush.
// Durability: every write is committed at once and survives a killed game; Flush() makes all of
// them survive a power loss too. The game flushes at the moments that matter: a cleared stage, a
// purchase, a merge, an import, focus loss and quit.
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/BigInt.h"
#include "core/OrderedDictionary.h"
#include "engine/Engine.h"

namespace rb {

/// The snapshot file could not be written (CloudSaveLoadingDataSet); nothing was changed.
class SnapshotFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WriteJson : public eng::Component {
public:
    /// The store every part of the game uses; null when there is none.
    static WriteJson* instance;

    // --- state ---
    std::string filePath;  ///< the snapshot file: data folder + "SaveData.json"
    OrderedDictionary<std::string, BigInt> saveDatas;  ///< key -> last value, in first-seen order
    bool saveDataLoad = false;                         ///< restored mode: created from a snapshot

    // --- lifecycle ---
    void Awake() override;                          ///< creation, as described above
    void OnDestroy() override;                      ///< clears instance when it is this one
    void OnApplicationPause(bool paused) override;  ///< flushes when the window loses focus

    // --- values ---
    /// The saved value of `key`, 0 when there is none, brought into the key's range (logged once
    /// per key; the stored value stays until the game saves over it). Normal mode: read from the
    /// preference store and recorded in saveDatas. Restored mode: the snapshot's value (0 when it
    /// lacks the key), written back as the key's text entry (throws PrefsWriteError when refused).
    BigInt GetBigInt(std::string_view key);
    /// Saves `value` under `key` at once and records it. A write the preference store refuses (a
    /// full or read-only disk) is told on the notice board once, the value is kept in memory
    /// (read back from there) and written at the next Flush(); play goes on.
    void SetBigInt(std::string_view key, const BigInt& value);
    /// The nearer end of the key's range (SaveKeys::RangeOf) when `value` lies outside it;
    /// nothing when it lies inside or the key has no range.
    static std::optional<BigInt> ClampToRange(std::string_view key, const BigInt& value);
    /// A number for a log line or message: its first digits and its length when it is long.
    static std::string ShortNumber(const BigInt& value);
    /// Decimal reader: "" gives 0, "007" gives 7, "-12" gives -12; any other text gives 0.
    static BigInt ToBigInteger(std::string_view text);

    // --- durability ---
    /// Makes every value saved so far survive a power loss (a full checkpoint of the store). Call
    /// it after a cleared stage, a purchase or a merge. A failure is logged and shown on the
    /// notice board; returns false then.
    static bool Flush();  // false also while values refused earlier still wait

    // --- snapshots (entry points for a cloud-save service) ---
    /// The snapshot document of saveDatas: {"keys":[...],"values":["decimal", ...]}.
    std::string CloudSaveJsonDB();
    /// Imports a snapshot: PlaceSnapshot(filePath, bytes as UTF-8 text), then 0.5 s of game time
    /// later loads "Awake", whose new store restores it. Throws SnapshotFileError or
    /// PrefsWriteError when a write fails (then nothing is scheduled and nothing changed).
    void CloudSaveLoadingDataSet(std::span<const std::uint8_t> bytes);
    /// Makes `text` the snapshot waiting for the next creation: the file at `path` is replaced and
    /// "SeverLoad" set to 1, then flushed. All or nothing: when the flag cannot be set, the earlier
    /// file (or its absence) is put back, so an import already waiting stays exactly as it was.
    static void PlaceSnapshot(const std::string& path, std::string_view text);
    /// Every text entry of the preference store as saved values, in key order (a text that is
    /// not decimal reads 0, with a warning): what a store in normal mode starts from.
    static OrderedDictionary<std::string, BigInt> ReadSavedEntries();
    /// The largest snapshot file read (bytes): a real save is a few dozen kilobytes; a larger
    /// file is refused by its size before it is read.
    static constexpr uintmax_t kMaxSnapshotBytes = 16u << 20;
    /// File name of the snapshot file inside the data folder.
    static constexpr const char* kSnapshotFileName = "SaveData.json";

    // --- scene assembly ---
    /// Makes the store's persistent object for a start-up scene. An earlier store is retired
    /// (destroyed), so loading "Awake" creates the store anew as the import requires.
    static WriteJson* CreatePersistent();

private:
    eng::Routine RestartAfterImport();
    bool RestoreFromSnapshotFile();               // creation step 5; true when restored mode starts
    bool RefuseSnapshot(const std::string& why);  // clears the flag and tells the player; false
    void LoadTextEntries();                       // creation step 6
    static BigInt ReadStoredText(std::string_view key, std::string_view text);
    BigInt InRange(std::string_view key, const BigInt& value);  // logs the first clamp of a key
    bool Persist(const std::string& key, const BigInt& value);  // false: kept pending
    void RetryPending();                                        // at each flush
    void SavedAgain();  // tells the player once every pending value is written

    std::set<std::string> clampLogged_;
    std::set<std::string> pending_;  // keys whose last value is only in saveDatas
    bool failureTold_ = false;
};

}  // namespace rb
