#include "core/SaveTransfer.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <ostream>
#include <span>

#include "core/FileText.h"
#include "core/Serialization.h"
#include "core/WriteJson.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

namespace rb {

namespace {

namespace fs = std::filesystem;

// An engine without scenes holding one save store, over the preference store of a data folder.
class StoreSession {
public:
    // Opens the folder's store; null (with the reason on `err`) when that is not possible.
    // `mayCreate`: a missing folder or store is made (import); otherwise it is an error.
    static std::unique_ptr<StoreSession> Open(const std::string& dataDir, bool mayCreate,
                                              std::ostream& err) {
        if (eng::Engine::HasCurrent()) {
            err << "save: the game is running in this process; cannot open its store\n";
            return nullptr;
        }
        if (!dataDir.empty()) {
            std::error_code ec;
            if (!mayCreate && !fs::is_directory(dataDir, ec)) {
                err << "save: no data folder at " << dataDir << "\n";
                return nullptr;
            }
            if (!eng::Platform::SetDataFolder(dataDir)) {
                err << "save: cannot use the data folder " << dataDir << "\n";
                return nullptr;
            }
        }
        const std::string prefsPath = eng::Platform::dataFolder() + eng::PlayerPrefs::kFileName;
        if (!mayCreate && !IsRegularFile(prefsPath)) {
            err << "save: no saved game in " << eng::Platform::dataFolder() << "\n";
            return nullptr;
        }
        auto session = std::unique_ptr<StoreSession>(new StoreSession());
        eng::PlayerPrefs::ClearLastRecovery();  // only a move made by this open is reported
        try {
            eng::PlayerPrefs::Open(prefsPath);
        } catch (const std::exception& e) {
            err << "save: " << e.what() << "\n";
            return nullptr;
        }
        if (const auto& moved = eng::PlayerPrefs::lastRecovery()) {
            err << "save: the saved game " << moved->originalPath << " was damaged ("
                << moved->reason << "); it was moved to " << moved->movedPath
                << " and a new, empty store was started\n";
            session->recovered_ = true;
            eng::PlayerPrefs::ClearLastRecovery();  // told
        }
        session->engine_ = std::make_unique<eng::Engine>();
        eng::GameObject* obj = eng::CreateGameObject("WriteJson");
        session->store_ = obj->AddComponent<WriteJson>();  // creation runs at once
        return session;
    }

    ~StoreSession() {
        engine_.reset();
        eng::PlayerPrefs::Close();
    }

    WriteJson& store() { return *store_; }
    /// The folder's store was damaged and has just been replaced by an empty one.
    bool recovered() const { return recovered_; }

private:
    StoreSession() = default;
    bool recovered_ = false;
    std::unique_ptr<eng::Engine> engine_;
    WriteJson* store_ = nullptr;
};

}  // namespace

int ExportSave(const std::string& dataDir, const std::string& file,
               const SaveTransferOptions& options, std::ostream& out, std::ostream& err) {
    auto session = StoreSession::Open(dataDir, /*mayCreate=*/false, err);
    if (!session) return 1;
    if (session->recovered()) {
        // An empty document must not replace what may be the player's last good backup.
        err << "save: nothing exported; the damaged file's bytes are kept where it was moved\n";
        return 1;
    }
    const std::string document = session->store().CloudSaveJsonDB();
    std::string error;
    if (!WriteFileTextAtomic(file, document + "\n", &error)) {
        err << "save: export failed: " << error << "\n";
        return 1;
    }
    out << "Exported " << session->store().saveDatas.size() << " saved values to " << file << "\n";
    return 0;
}

int ImportSave(const std::string& dataDir, const std::string& file,
               const SaveTransferOptions& options, std::ostream& out, std::ostream& err) {
    std::string error;
    std::optional<std::string> text = ReadFileText(file, &error);
    if (!text) {
        err << "save: import failed: " << error << "\n";
        return 1;
    }
    // Checked here so that a bad file is refused at once instead of at the next start.
    auto snapshot = Serialization<std::string, BigInt>::FromJson(*text, &error);
    if (!snapshot) {
        err << "save: " << file << " is not a save snapshot: " << error << "\n";
        return 1;
    }
    auto session = StoreSession::Open(dataDir, /*mayCreate=*/true, err);
    if (!session) return 1;
    try {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text->data());
        session->store().CloudSaveLoadingDataSet(
            std::span<const std::uint8_t>(bytes, text->size()));
    } catch (const std::exception& e) {
        err << "save: import failed: " << e.what() << "\n";
        return 1;
    }
    out << "Imported " << snapshot->ToDictionary().size() << " saved values from " << file
        << "; the next start of the game restores them\n";
    return 0;
}

int ShowSave(const std::string& dataDir, std::ostream& out, std::ostream& err) {
    auto session = StoreSession::Open(dataDir, /*mayCreate=*/false, err);
    if (!session) return 1;
    const auto& saved = session->store().saveDatas;
    for (const auto& [key, value] : saved) out << key << " = " << ToDecimalText(value) << "\n";
    if (saved.empty()) err << "save: no saved values in " << eng::Platform::dataFolder() << "\n";
    return 0;
}

}  // namespace rb
