/*
 * Keeps saved big numbers in step between an in-memory dictionary and decimal text entries in
 * PlayerPrefs. Creation fills the dictionary from a flagged snapshot file or, failing that, from
 * the stored entries. From then on a new value goes to the store first, and a refused one leaves
 * its key in `pending_` with the value in memory until a later write gets it through. An export
 * turns the dictionary into a document. An import only places the file, sets a flag and reloads
 * the start scene, so the replacement itself happens while the next store is created.
 */
#include "core/WriteJson.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "core/FileText.h"
#include "core/SaveKeys.h"
#include "core/SceneNames.h"
#include "core/Serialization.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/NoticeBoard.h"

namespace rb {

using namespace eng;

WriteJson* WriteJson::instance = nullptr;

namespace {

constexpr double kRestartDelaySeconds = 0.5;
constexpr float kNoticeSeconds = 12;

using Snapshot = Serialization<std::string, BigInt>;

bool LiveStore(const WriteJson* store) {
    return store && !store->gameObject().isPendingDestroy();
}

// A problem with the player's progress: logged, and shown on screen when a game is running.
void TellPlayer(const std::string& line) {
    spdlog::error("SAVE: {}", line);
    if (Engine::HasCurrent()) NoticeBoard::Show(line, kNoticeSeconds);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation

void WriteJson::Awake() {
    Platform::KeepScreenOn();
    // A store being destroyed (the one retired by loading "Awake") no longer counts as live.
    if (!LiveStore(instance)) instance = this;

    saveDatas = {};
    saveDataLoad = false;
    // Joined as they stand: the data folder already ends with its separator.
    filePath = Platform::dataFolder() + kSnapshotFileName;
    RemoveStaleTempFiles(filePath);

    if (RestoreFromSnapshotFile()) return;
    LoadTextEntries();
}

void WriteJson::OnDestroy() {
    // A value the disk refused earlier gets one more try before this store goes.
    RetryPending();
    if (!pending_.empty())
        spdlog::error("SAVE: {} values could not be saved before the store closed",
                      pending_.size());
    // When a new store has already taken over in Awake, `instance` points to that one and must
    // survive the old store's later destruction.
    if (instance == this) instance = nullptr;
}

void WriteJson::OnApplicationPause(bool paused) {
    if (paused) Flush();
}

bool WriteJson::RestoreFromSnapshotFile() {
    if (PlayerPrefs::GetInt(SaveKeys::SeverLoad, 0) != 1) return false;

    if (!IsRegularFile(filePath)) return RefuseSnapshot("there is no file at " + filePath);
    std::error_code sizeError;
    // On failure file_size returns the largest uintmax_t, which would pass for an oversized file.
    // The error check keeps that case out and leaves the outcome to the read below; it stands
    // second because the call is what sets `sizeError`.
    if (std::filesystem::file_size(filePath, sizeError) > kMaxSnapshotBytes && !sizeError)
        return RefuseSnapshot(
            fmt::format("{} is larger than {} MB", filePath, kMaxSnapshotBytes >> 20));
    std::string error;
    std::optional<std::string> text = ReadFileText(filePath, &error);
    if (!text) return RefuseSnapshot(error);
    if (text->empty()) return RefuseSnapshot(filePath + " is empty");
    std::optional<Snapshot> snapshot = Snapshot::FromJson(*text, &error);
    if (!snapshot) return RefuseSnapshot(error);

    // The snapshot becomes the stored truth at once, in one transaction that also clears the
    // flag. "SeverLoad" is the store's own integer entry, never a snapshot value.
    OrderedDictionary<std::string, BigInt> restored;
    // The same pairs in two forms, built in one pass so that they cannot differ: numbers for
    // memory, decimal text for the store.
    std::vector<std::pair<std::string, std::string>> entries;
    restored.Reserve(snapshot->target.size());
    entries.reserve(snapshot->target.size());
    for (const auto& [key, value] : snapshot->target) {
        if (key == SaveKeys::SeverLoad) {
            spdlog::warn("SAVE: snapshot key \"{}\" ignored: it is the store's import flag", key);
            continue;
        }
        restored.Add(key, value);
        entries.emplace_back(key, ToDecimalText(value));
    }
    const PrefsIntEntry flagCleared{SaveKeys::SeverLoad, 0};
    try {
        // Memory is touched only after this succeeds. If it throws, the flag keeps its 1, so the
        // next creation tries again, and the false returned below makes Awake load the stored
        // entries instead.
        PlayerPrefs::ReplaceTextEntries(entries, std::span(&flagCleared, 1));
    } catch (const PrefsWriteError& e) {
        TellPlayer(fmt::format(
            "The imported save could not be applied ({}); your progress is unchanged and the "
            "import will be tried again at the next start.",
            e.what()));
        return false;
    }
    saveDatas = std::move(restored);
    saveDataLoad = true;
    spdlog::info("SAVE: restored {} entries from {}", saveDatas.size(), filePath);
    Flush();
    return true;
}

// Returns false so that a failed check can end the restore in one statement. If clearing the flag
// fails as well, it stays 1 and the next creation checks the file again; both problems go into one
// notice.
bool WriteJson::RefuseSnapshot(const std::string& why) {
    std::string line =
        fmt::format("The save to import was refused ({}); your progress is unchanged.", why);
    try {
        PlayerPrefs::SetInt(SaveKeys::SeverLoad, 0);
    } catch (const PrefsWriteError& e) {
        line += fmt::format(" The import flag could not be cleared: {}", e.what());
    }
    TellPlayer(line);
    return false;
}

void WriteJson::LoadTextEntries() {
    // Every text entry, so that an export is a complete backup and not only what this session
    // happened to touch.
    saveDatas = ReadSavedEntries();
}

OrderedDictionary<std::string, BigInt> WriteJson::ReadSavedEntries() {
    std::vector<std::pair<std::string, std::string>> entries = PlayerPrefs::TextEntries();
    OrderedDictionary<std::string, BigInt> saved;
    saved.Reserve(entries.size());
    for (const auto& [key, text] : entries) saved.Set(key, ReadStoredText(key, text));
    return saved;
}

bool WriteJson::Flush() {
    // Retried before the preference store's own flush, so that values which get through now are
    // covered by it. With keys still pending the result is false even though PlayerPrefs::Flush
    // succeeded.
    if (instance) instance->RetryPending();
    try {
        PlayerPrefs::Flush();
        return !instance || instance->pending_.empty();
    } catch (const PrefsWriteError& e) {
        TellPlayer(fmt::format("Progress could not be made safe on disk: {}", e.what()));
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Values

BigInt WriteJson::GetBigInt(std::string_view key) {
    std::string k(key);
    if (saveDataLoad) {
        // Restored mode: the snapshot is the truth; each value read is written back so later
        // starts in normal mode find it.
        if (const BigInt* value = saveDatas.Find(k)) {
            Persist(k, *value);
            return InRange(key, *value);
        }
        // When the write succeeds, the 0 goes only to the preference store and not into
        // `saveDatas`, so a later export still lacks the key.
        Persist(k, 0);
        return 0;
    }
    // A value whose write failed is kept here until the next flush writes it.
    if (pending_.contains(k)) return InRange(key, *saveDatas.Find(k));
    // An absent entry and an empty one look the same here: both give "", read as 0 and skip the
    // range check below.
    const std::string text = PlayerPrefs::GetString(key, "");
    BigInt value = ReadStoredText(key, text);
    // Recorded before clamping, so memory and exports keep the stored number while the caller gets
    // the one in range.
    saveDatas.Set(k, value);
    // An absent key reads 0 whatever its range: its readers know what that means.
    return text.empty() ? value : InRange(key, value);
}

BigInt WriteJson::InRange(std::string_view key, const BigInt& value) {
    const std::optional<BigInt> clamped = ClampToRange(key, value);
    if (!clamped) return value;
    if (clampLogged_.insert(std::string(key)).second)
        spdlog::warn("SAVE: entry \"{}\" holds {}, outside its range; it reads as {}", key,
                     ShortNumber(value), ToDecimalText(*clamped));
    return *clamped;
}

// With a range of 1 to 5, the value 0 gives 1, 9 gives 5 and 3 gives nothing. A maximum of
// kUnbounded drops only the upper test. The ends are widened to BigInt rather than the value
// narrowed, so a number beyond 64 bits still compares correctly.
std::optional<BigInt> WriteJson::ClampToRange(std::string_view key, const BigInt& value) {
    const std::optional<SaveKeys::Range> range = SaveKeys::RangeOf(key);
    if (!range) return std::nullopt;
    if (value < FromInt64(range->min)) return FromInt64(range->min);
    if (range->max != SaveKeys::kUnbounded && value > FromInt64(range->max))
        return FromInt64(range->max);
    return std::nullopt;
}

std::string WriteJson::ShortNumber(const BigInt& value) {
    std::string text = ToDecimalText(value);
    constexpr size_t kShown = 24;
    // A positive number of 30 digits becomes its first 24 followed by "... (30 digits)"; one of
    // exactly 24 is shown whole.
    if (text.size() <= kShown) return text;
    return fmt::format("{}... ({} digits)", text.substr(0, kShown), text.size());
}

void WriteJson::SetBigInt(std::string_view key, const BigInt& value) {
    std::string k(key);
    // A refused write needs no Set here: Persist has already put the value into `saveDatas`.
    if (Persist(k, value)) saveDatas.Set(k, value);
}

bool WriteJson::Persist(const std::string& key, const BigInt& value) {
    try {
        PlayerPrefs::SetString(key, ToDecimalText(value));
        // A newer value that gets through settles the key's earlier failure. When that was the
        // last key waiting, the player hears that saving works again.
        if (pending_.erase(key) > 0 && pending_.empty()) SavedAgain();
        return true;
    } catch (const PrefsWriteError& e) {
        // Play goes on with the value in memory; the next flush tries it again.
        saveDatas.Set(key, value);
        pending_.insert(key);
        // One notice per spell of failures: SavedAgain resets this once nothing is pending.
        if (!failureTold_) {
            failureTold_ = true;
            TellPlayer(fmt::format(
                "Progress could not be saved ({}); the game goes on and tries again.", e.what()));
        }
        return false;
    }
}

void WriteJson::RetryPending() {
    // Each pass either removes the first key or returns, so the loop ends. The key is copied
    // because erasing it from the set would leave a reference dangling.
    while (!pending_.empty()) {
        const std::string key = *pending_.begin();
        const BigInt* value = saveDatas.Find(key);
        if (!value) {
            pending_.erase(key);
            continue;
        }
        try {
            PlayerPrefs::SetString(key, ToDecimalText(*value));
        } catch (const PrefsWriteError&) {
            return;  // still refused: told already, tried again at the next flush
        }
        pending_.erase(key);
    }
    SavedAgain();
}

void WriteJson::SavedAgain() {
    if (!failureTold_) return;
    failureTold_ = false;
    spdlog::info("SAVE: the values that could not be saved are saved now");
    if (Engine::HasCurrent()) NoticeBoard::Show("Progress is saved again.", kNoticeSeconds);
}

BigInt WriteJson::ToBigInteger(std::string_view text) {
    if (text.empty()) return 0;
    std::optional<BigInt> value = ParseDecimal(text);
    return value ? *value : BigInt(0);
}

BigInt WriteJson::ReadStoredText(std::string_view key, std::string_view text) {
    if (text.empty()) return 0;
    // Checked here because ToBigInteger turns bad text into 0 silently and has no key to name in a
    // warning.
    if (!IsDecimalText(text)) {
        spdlog::warn("SAVE: entry \"{}\" holds {}, which is not a decimal number; it reads as 0",
                     key, detail::ShortQuote(text));
        return 0;
    }
    return ToBigInteger(text);
}

// ---------------------------------------------------------------------------------------------
// Snapshots

std::string WriteJson::CloudSaveJsonDB() {
    Snapshot record(saveDatas);
    return record.ToJson();
}

void WriteJson::CloudSaveLoadingDataSet(std::span<const std::uint8_t> bytes) {
    PlaceSnapshot(filePath,
                  std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    StartRoutine(RestartAfterImport());
}

void WriteJson::PlaceSnapshot(const std::string& path, std::string_view text) {
    RemoveStaleTempFiles(path);
    // What waits now is kept, to be put back if the new snapshot cannot be flagged.
    std::optional<std::string> earlier = IsRegularFile(path) ? ReadFileText(path) : std::nullopt;
    std::string error;
    // The file goes first: were the flag set before it, a kill between the two steps would make
    // the next creation import the earlier file, or refuse a missing one.
    if (!WriteFileTextAtomic(path, text, &error)) {
        spdlog::error("SAVE: snapshot import failed: {}", error);
        throw SnapshotFileError(error);
    }
    try {
        PlayerPrefs::SetInt(SaveKeys::SeverLoad, 1);
    } catch (const PrefsWriteError&) {
        std::string undoError;
        const bool undone = earlier ? WriteFileTextAtomic(path, *earlier, &undoError)
                                    : std::remove(path.c_str()) == 0;
        if (!undone)
            spdlog::error("SAVE: the earlier snapshot file {} could not be put back: {}", path,
                          undoError);
        throw;
    }
    Flush();
}

Routine WriteJson::RestartAfterImport() {
    co_await WaitForSeconds(kRestartDelaySeconds);
    SceneManager::LoadScene(SceneNames::Awake);
}

// ---------------------------------------------------------------------------------------------
// Scene assembly

WriteJson* WriteJson::CreatePersistent() {
    // The old store may still exist when the new one's Awake runs; being marked for destruction,
    // it no longer keeps the new one from becoming `instance`.
    if (instance) Destroy(&instance->gameObject());
    GameObject* obj = CreateGameObject("WriteJson");
    DontDestroyOnLoad(obj);
    return obj->AddComponent<WriteJson>();
}

}  // namespace rb
