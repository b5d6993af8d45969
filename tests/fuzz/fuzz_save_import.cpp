// `save import` on any file: a refusal changes nothing; an import taken is restored at the next
// start to exactly the snapshot's pairs (brought into range when forced), and the export of that
// store, imported again, gives the same store. What the commands say reaches the terminal escaped.
#include <cstddef>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "core/FileText.h"
#include "core/GameIdentity.h"
#include "core/SaveKeys.h"
#include "core/SaveTransfer.h"
#include "core/Serialization.h"
#include "core/WriteJson.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SqlitePrefs.h"

namespace {

using rb::fuzz::Fail;
using Snapshot = rb::Serialization<std::string, rb::BigInt>;
using Values = std::map<std::string, std::string>;  // key -> decimal text

const std::string& Folder() {
    return rb::fuzz::ScratchFolder();
}
std::string PrefsPath() {
    return Folder() + eng::PlayerPrefs::kFileName;
}
std::string SnapshotPath() {
    return Folder() + rb::WriteJson::kSnapshotFileName;
}

// The saved values as the store holds them, and whether an import waits.
Values StoredValues(bool* waiting = nullptr) {
    eng::PlayerPrefs::Open(PrefsPath());
    Values values;
    for (const auto& [key, text] : eng::PlayerPrefs::TextEntries()) values[key] = text;
    if (waiting) *waiting = eng::PlayerPrefs::GetInt(rb::SaveKeys::SeverLoad, 0) == 1;
    eng::PlayerPrefs::Close();
    return values;
}

// The next start of the game: its store is created and restores what waits.
void StartGame() {
    eng::PlayerPrefs::Open(PrefsPath());
    {
        eng::Engine engine;
        auto* store = eng::CreateGameObject("WriteJson")->AddComponent<rb::WriteJson>();
        if (!store->saveDataLoad) Fail("an import taken was not restored at the next start");
    }
    eng::PlayerPrefs::Close();
}

int Import(const std::string& file, bool force, std::string* said = nullptr) {
    std::ostringstream out, err;
    const int rc = rb::ImportSave(Folder(), file, {.force = force}, out, err);
    if (rc != 0 && rc != 1) Fail("import gave an exit code other than 0 or 1");
    if (rc == 1 && err.str().empty()) Fail("an import refused without a reason");
    if (said) *said = err.str();
    // What the import says quotes the file's text: it reaches the terminal escaped.
    rb::fuzz::CheckShownToTerminal(out.str());
    rb::fuzz::CheckShownToTerminal(err.str());
    return rc;
}

// A game played before the import, so that there is something to lose.
void PlayBefore() {
    eng::PlayerPrefs::Open(PrefsPath());
    eng::PlayerPrefs::SetString("Gold", "1234");
    eng::PlayerPrefs::SetString("stageLevel", "7");
    eng::PlayerPrefs::Close();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rb::fuzz::QuietLog();
    rb::fuzz::ReadUtf8();
    eng::SqlitePrefs::SetDefaultApplicationId(rb::kStoreMark);
    eng::Platform::UseFake();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte chooses --force; the rest is the file to import.
    if (size == 0) return 0;
    const bool force = data[0] & 1;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    rb::fuzz::ClearScratch();
    PlayBefore();
    const std::string file = Folder() + "in.json";
    rb::fuzz::WriteBytes(file, text);

    const Values played = StoredValues();
    if (Import(file, force) != 0) {
        bool waiting = true;
        if (StoredValues(&waiting) != played || waiting) Fail("a refused import changed the store");
        if (rb::IsRegularFile(SnapshotPath())) Fail("a refused import left a snapshot waiting");
        return 0;
    }

    // What the snapshot asks for: its pairs, each brought into range, the import flag left out.
    std::string why;
    const auto snapshot = Snapshot::FromJson(text, &why);
    if (!snapshot) Fail("an import took a file its own reader refuses: " + why);
    Values expected;
    for (const auto& [key, value] : snapshot->target.entries()) {
        if (key == rb::SaveKeys::SeverLoad) continue;
        expected[key] = rb::ToDecimalText(rb::WriteJson::ClampToRange(key, value).value_or(value));
    }
    StartGame();
    bool waiting = true;
    if (StoredValues(&waiting) != expected) Fail("the restored store is not the snapshot");
    if (waiting) Fail("an import still waits after the start that restored it");

    // The export of that store, imported again, gives the same store.
    const std::string exported = Folder() + "out.json";
    std::ostringstream out, err;
    if (rb::ExportSave(Folder(), exported, {}, out, err) != 0)
        Fail("the restored store cannot be exported: " + err.str());
    std::string said;
    if (Import(exported, /*force=*/expected.empty(), &said) != 0)
        Fail("the export of a restored store is refused: " + said);
    StartGame();
    if (StoredValues() != expected) Fail("an import of an export changed the store");
    return 0;
}
