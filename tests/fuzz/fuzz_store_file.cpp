// The preference store opened on whatever bytes lie where its file should be, with a write-ahead
// log and a rollback journal beside it when the input has them. The store opens, moves the file
// aside (keeping its bytes) for a new one, or refuses; never crashes. Once open, the values the
// game reads stay in their ranges, and a value written is there at the next start with the rest.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "core/GameIdentity.h"
#include "core/WriteJson.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SqlitePrefs.h"

namespace {

using rb::fuzz::Fail;

// Parts of an input: the store's file, then its -wal, then its -journal.
constexpr std::string_view kSeparator = "\n@@next-file@@\n";
constexpr char kProbeKey[] = "fuzzProbe";

std::string PrefsPath() {
    return rb::fuzz::ScratchFolder() + eng::PlayerPrefs::kFileName;
}

// Opens the store as the game does; false when it refuses (the reason is an exception).
bool OpenStore() {
    eng::PlayerPrefs::ClearLastRecovery();
    try {
        eng::PlayerPrefs::Open(PrefsPath());
        return true;
    } catch (const eng::PrefsInUseError& e) {
        Fail(std::string("a damaged file taken for a running game: ") + e.what());
    } catch (const std::exception&) {
        return false;
    }
}

// The game's reads of every text entry, each brought into its key's range.
void ReadAsTheGame() {
    eng::Engine engine;
    auto* store = eng::CreateGameObject("WriteJson")->AddComponent<rb::WriteJson>();
    for (const auto& [key, text] : eng::PlayerPrefs::TextEntries())
        if (rb::WriteJson::ClampToRange(key, store->GetBigInt(key)))
            Fail("the value of " + key + " is read outside its range");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rb::fuzz::QuietLog();
    eng::SqlitePrefs::SetDefaultApplicationId(rb::kStoreMark);
    eng::Platform::UseFake();
    if (!eng::Platform::SetDataFolder(rb::fuzz::ScratchFolder())) Fail("no data folder");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::PlayerPrefs::Close();
    rb::fuzz::ClearScratch();
    const auto parts = rb::fuzz::SplitInput(
        std::string_view(reinterpret_cast<const char*>(data), size), kSeparator);
    const std::string db(parts[0]);
    rb::fuzz::WriteBytes(PrefsPath(), db);
    if (parts.size() > 1) rb::fuzz::WriteBytes(PrefsPath() + "-wal", parts[1]);
    if (parts.size() > 2) rb::fuzz::WriteBytes(PrefsPath() + "-journal", parts[2]);

    if (!OpenStore()) return 0;
    if (const auto& moved = eng::PlayerPrefs::lastRecovery()) {
        if (rb::fuzz::ReadBytes(moved->movedPath) != db)
            Fail("the damaged file was not kept as it was");
        if (!eng::PlayerPrefs::Entries().empty()) Fail("a new store that is not empty");
    }
    ReadAsTheGame();

    // A file the store cannot write (its header asks for a newer format) is played read-only,
    // as the game says; there is nothing more to check.
    if (!eng::PlayerPrefs::writable()) return 0;
    // Play goes on: a write is kept, and the next start finds the store whole, nothing moved.
    const auto before = eng::PlayerPrefs::Entries();
    try {
        eng::PlayerPrefs::SetString(kProbeKey, "1");
    } catch (const std::exception& e) {
        Fail(std::string("the store opened but refuses a write: ") + e.what());
    }
    eng::PlayerPrefs::Close();
    if (!OpenStore()) Fail("a store the game wrote to cannot be opened again");
    if (eng::PlayerPrefs::lastRecovery()) Fail("a store the game wrote to was moved aside");
    if (eng::PlayerPrefs::GetString(kProbeKey) != "1") Fail("a committed value was lost");
    auto after = eng::PlayerPrefs::Entries();
    std::erase_if(after, [](const auto& e) { return e.first == kProbeKey; });
    auto kept = before;
    std::erase_if(kept, [](const auto& e) { return e.first == kProbeKey; });
    if (after != kept) Fail("values changed between two starts");
    eng::PlayerPrefs::Close();
    return 0;
}
