#include "core/WriteJson.h"

#include <spdlog/spdlog.h>

#include <utility>
#include <vector>

#include "core/FileText.h"
#include "core/SaveKeys.h"
#include "core/SceneNames.h"
#include "core/Serialization.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

namespace rb {

using namespace eng;

WriteJson* WriteJson::instance = nullptr;

namespace {

constexpr char kSnapshotFileName[] = "SaveData.json";
constexpr double kRestartDelaySeconds = 0.5;

using Snapshot = Serialization<std::string, BigInt>;

bool LiveStore(const WriteJson* store) { return store && !store->gameObject().isPendingDestroy(); }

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

    if (RestoreFromSnapshotFile()) return;
    LoadTextEntries();
}

void WriteJson::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool WriteJson::RestoreFromSnapshotFile() {
    if (PlayerPrefs::GetInt(SaveKeys::SeverLoad, 0) != 1) return false;

    // The flag is cleared before the file is read, so a snapshot that breaks the start is tried
    // once only. If it cannot be cleared, the import is not applied either: otherwise every
    // later start would apply the same snapshot again over newer progress.
    try {
        PlayerPrefs::SetInt(SaveKeys::SeverLoad, 0);
    } catch (const PrefsWriteError& e) {
        spdlog::error("SAVE: snapshot import postponed, the import flag cannot be cleared: {}", e.what());
        return false;
    }

    if (!IsRegularFile(filePath)) {
        spdlog::warn("SAVE: snapshot import skipped: no file at {}", filePath);
        return false;
    }
    std::string error;
    std::optional<std::string> text = ReadFileText(filePath, &error);
    if (!text) {
        spdlog::error("SAVE: snapshot import skipped: {}", error);
        return false;
    }
    if (text->empty()) {
        spdlog::warn("SAVE: snapshot import skipped: {} is empty", filePath);
        return false;
    }
    std::optional<Snapshot> snapshot = Snapshot::FromJson(*text, &error);
    if (!snapshot) {
        spdlog::error("SAVE: snapshot {} refused ({}); starting from the saved entries, nothing changed",
                      filePath, error);
        return false;
    }

    // The snapshot becomes the stored truth at once, in one transaction. "SeverLoad" is the
    // store's own integer entry, never a snapshot value.
    OrderedDictionary<std::string, BigInt> restored;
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
    try {
        PlayerPrefs::ReplaceTextEntries(entries);
    } catch (const PrefsWriteError& e) {
        spdlog::error("SAVE: snapshot {} not applied, the saved entries are unchanged: {}", filePath, e.what());
        return false;
    }
    saveDatas = std::move(restored);
    saveDataLoad = true;
    spdlog::info("SAVE: restored {} entries from {}", saveDatas.size(), filePath);
    return true;
}

void WriteJson::LoadTextEntries() {
    // Every text entry, so that an export is a complete backup and not only what this session
    // happened to touch.
    std::vector<std::pair<std::string, std::string>> entries = PlayerPrefs::TextEntries();
    saveDatas.Reserve(entries.size());
    for (const auto& [key, text] : entries) saveDatas.Set(key, ReadStoredText(key, text));
}

// ---------------------------------------------------------------------------------------------
// Values

BigInt WriteJson::GetBigInt(std::string_view key) {
    std::string k(key);
    if (saveDataLoad) {
        // Restored mode: the snapshot is the truth; each value read is written back so later
        // starts in normal mode find it.
        if (const BigInt* value = saveDatas.Find(k)) {
            PlayerPrefs::SetString(key, ToDecimalText(*value));
            return *value;
        }
        PlayerPrefs::SetString(key, "0");
        return 0;
    }
    BigInt value = ReadStoredText(key, PlayerPrefs::GetString(key, ""));
    saveDatas.Set(k, value);
    return value;
}

void WriteJson::SetBigInt(std::string_view key, const BigInt& value) {
    PlayerPrefs::SetString(key, ToDecimalText(value));  // throws before the dictionary changes
    saveDatas.Set(std::string(key), value);
}

BigInt WriteJson::ToBigInteger(std::string_view text) {
    if (text.empty()) return 0;
    std::optional<BigInt> value = ParseDecimal(text);
    return value ? *value : BigInt(0);
}

BigInt WriteJson::ReadStoredText(std::string_view key, std::string_view text) {
    if (text.empty()) return 0;
    if (!IsDecimalText(text)) {
        spdlog::warn("SAVE: entry \"{}\" holds \"{}\", which is not a decimal number; it reads as 0", key, text);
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
    std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string error;
    if (!WriteFileTextAtomic(filePath, text, &error)) {
        spdlog::error("SAVE: snapshot import failed: {}", error);
        throw SnapshotFileError(error);
    }
    PlayerPrefs::SetInt(SaveKeys::SeverLoad, 1);
    StartRoutine(RestartAfterImport());
}

Routine WriteJson::RestartAfterImport() {
    co_await WaitForSeconds(kRestartDelaySeconds);
    SceneManager::LoadScene(SceneNames::Awake);
}

// ---------------------------------------------------------------------------------------------
// Scene assembly

WriteJson* WriteJson::CreatePersistent() {
    if (instance) Destroy(&instance->gameObject());
    GameObject* obj = CreateGameObject("WriteJson");
    DontDestroyOnLoad(obj);
    return obj->AddComponent<WriteJson>();
}

}  // namespace rb
