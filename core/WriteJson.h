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
//   4. when the integer entry "SeverLoad" is 1, it is set to 0 first and the snapshot file, if
//      present, non-empty and valid, becomes the stored truth at once: in one transaction every
//      text entry is replaced by the snapshot's pairs (a key it lacks reads 0 from then on), and
//      the store runs in restored mode (`saveDataLoad`), where each read is written back;
//   5. otherwise (normal mode) `saveDatas` starts from every text entry of the preference store,
//      so an export is a complete backup. A snapshot that is not a document, holds a key twice or
//      a value that is not an integer is refused with a log line and nothing is lost.
//
// Values: the decimal text of the big number, '-' included for a negative one. A text entry that
// holds anything else (edited by hand) reads 0 with a warning naming the key.
// Errors: a write the preference store refuses throws eng::PrefsWriteError to the caller, and the
// dictionary is left as it was.
#include <cstdint>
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
    bool saveDataLoad = false;                       ///< restored mode: created from a snapshot

    // --- lifecycle ---
    void Awake() override;      ///< creation, as described above
    void OnDestroy() override;  ///< clears instance when it is this one

    // --- values ---
    /// The saved value of `key`, 0 when there is none. Normal mode: read from the preference
    /// store and recorded in saveDatas. Restored mode: the snapshot's value (0 when it lacks the
    /// key), written back as the key's text entry (throws PrefsWriteError when refused).
    BigInt GetBigInt(std::string_view key);
    /// Saves `value` under `key` at once, then records it (throws PrefsWriteError when refused).
    void SetBigInt(std::string_view key, const BigInt& value);
    /// Decimal reader: "" gives 0, "007" gives 7, "-12" gives -12; any other text gives 0.
    static BigInt ToBigInteger(std::string_view text);

    // --- snapshots (entry points for a cloud-save service) ---
    /// The snapshot document of saveDatas: {"keys":[...],"values":["decimal", ...]}.
    std::string CloudSaveJsonDB();
    /// Imports a snapshot: writes `bytes` (UTF-8 text) to filePath, sets "SeverLoad" to 1, and
    /// 0.5 s of game time later loads "Awake", whose new store restores it. Throws
    /// SnapshotFileError or PrefsWriteError when a write fails (then nothing is scheduled).
    void CloudSaveLoadingDataSet(std::span<const std::uint8_t> bytes);

    // --- scene assembly ---
    /// Makes the store's persistent object for a start-up scene. An earlier store is retired
    /// (destroyed), so loading "Awake" creates the store anew as the import requires.
    static WriteJson* CreatePersistent();

private:
    eng::Routine RestartAfterImport();
    bool RestoreFromSnapshotFile();  // creation step 4; true when restored mode starts
    void LoadTextEntries();          // creation step 5
    static BigInt ReadStoredText(std::string_view key, std::string_view text);
};

}  // namespace rb
