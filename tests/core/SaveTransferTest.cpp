/*
 * Drives ExportSave, ImportSave and ShowSave against a real data folder and checks their return
 * codes, their messages and the files they leave. A test fills a store, closes the game, runs a
 * transfer, and opens the game again when it needs to see the effect. An import does not end the
 * work: it leaves a flag in the preferences, and the restored values are checked once a new store
 * has been created. Failing transfers return 1 and have to leave earlier data as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "StoreTestSupport.h"
#include "core/FileText.h"
#include "core/SaveKeys.h"
#include "core/SaveTransfer.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

// The command-line transfers run with no engine: the fixture's game is closed first and opened
// again to look at the result.
class SaveTransferFixture : public test::StoreFixture {
protected:
    std::ostringstream out, err;

    // The engine goes first, as in TearDown, so objects destroyed with it still find the
    // preferences open.
    void CloseGame() {
        engine.reset();
        eng::PlayerPrefs::Close();
    }
    // Tests that finish with the game closed call this last, so that TearDown meets an engine and
    // open preferences, as SetUp left them.
    void OpenGame() {
        eng::PlayerPrefs::Open(PrefsPath());
        engine = std::make_unique<eng::Engine>();
    }
    std::string ExportFile() const { return dir + "export.json"; }
};

TEST_F(SaveTransferFixture, ExportImportAndStartRestoreEveryValue) {
    WriteJson* store = CreateStore();
    store->SetBigInt(SaveKeys::Gold, BigInt("98765432109876543210"));
    store->SetBigInt(SaveKeys::ItemSlot(3), 12);
    CloseGame();

    ASSERT_EQ(ExportSave(dir, ExportFile(), {}, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("2 saved values"), std::string::npos) << out.str();
    const std::string exported = *ReadFileText(ExportFile());

    // Play on after the export, then import it back.
    OpenGame();
    store = CreateStore();
    // Gold gets a new value and TutoNum is a key the export lacks. The import has to replace the
    // whole set: a merge would bring Gold back but leave TutoNum at 2.
    store->SetBigInt(SaveKeys::Gold, 5);
    store->SetBigInt(SaveKeys::TutoNum, 2);
    CloseGame();
    ASSERT_EQ(ImportSave(dir, ExportFile(), {}, out, err), 0) << err.str();

    OpenGame();
    // Read before CreateStore, to see the flag just as the import left it.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(SaveKeys::SeverLoad), 1);
    store = CreateStore();
    EXPECT_TRUE(store->saveDataLoad);
    EXPECT_EQ(store->GetBigInt(SaveKeys::Gold), BigInt("98765432109876543210"));
    EXPECT_EQ(store->GetBigInt(SaveKeys::ItemSlot(3)), 12);
    EXPECT_EQ(store->GetBigInt(SaveKeys::TutoNum), 0);
    // The exported file ends with a newline that CloudSaveJsonDB does not return, so one is added
    // before the texts are compared.
    EXPECT_EQ(store->CloudSaveJsonDB() + "\n", exported);
}

TEST_F(SaveTransferFixture, ShowListsEveryKeyAndValue) {
    WriteJson* store = CreateStore();
    store->SetBigInt(SaveKeys::Gold, 1200);
    store->SetBigInt(SaveKeys::SkillLevel(15), 10);
    CloseGame();
    ASSERT_EQ(ShowSave(dir, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("Gold = 1200\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("SkillLevel15 = 10\n"), std::string::npos) << out.str();
}

TEST_F(SaveTransferFixture, ABadImportFileIsRefusedAndNothingIsStaged) {
    CreateStore()->SetBigInt(SaveKeys::Gold, 7);
    CloseGame();
    // This is well-formed JSON with two keys and two values, so only a check for repeated keys can
    // refuse it.
    ASSERT_TRUE(WriteFileTextAtomic(ExportFile(), R"({"keys":["Gold","Gold"],"values":["1","2"]})"));
    EXPECT_EQ(ImportSave(dir, ExportFile(), {}, out, err), 1);
    EXPECT_NE(err.str().find("twice"), std::string::npos) << err.str();
    EXPECT_EQ(ImportSave(dir, dir + "absent.json", {}, out, err), 1);
    // Covers both refusals above, the repeated key and the absent file.
    EXPECT_FALSE(fs::exists(SnapshotPath()));

    OpenGame();
    EXPECT_EQ(eng::PlayerPrefs::GetInt(SaveKeys::SeverLoad), 0);
    EXPECT_EQ(CreateStore()->GetBigInt(SaveKeys::Gold), 7);
}

TEST_F(SaveTransferFixture, ADamagedStoreIsMovedAsideAndReportedAndExportsNothing) {
    CreateStore()->SetBigInt(SaveKeys::Gold, 7);
    CloseGame();
    ASSERT_TRUE(WriteFileTextAtomic(ExportFile(), "an earlier backup"));
    // A SQLite file starts with a fixed header, so 4096 equal bytes cannot be opened as a
    // database.
    const std::string garbage(4096, '\x5a');
    ASSERT_TRUE(WriteFileTextAtomic(PrefsPath(), garbage));
    // A write-ahead log left from the real database must not be paired with the garbage file.
    // Removing a file that is absent is no error here.
    fs::remove(PrefsPath() + "-wal");

    EXPECT_EQ(ExportSave(dir, ExportFile(), {}, out, err), 1);
    EXPECT_NE(err.str().find("was damaged"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(".corrupt-"), std::string::npos) << err.str();
    // The target already held a backup, and a failed export must not replace it with an empty one.
    EXPECT_EQ(*ReadFileText(ExportFile()), "an earlier backup");

    bool kept = false;  // the damaged bytes are never deleted
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find("prefs.db.corrupt-") == 0)
            kept = kept || *ReadFileText(entry.path()) == garbage;
    EXPECT_TRUE(kept);

    // The stream keeps the text of earlier calls; it is cleared so that the search below sees only
    // what ShowSave writes.
    err.str("");
    EXPECT_EQ(ShowSave(dir, out, err), 0);  // the new store is empty, and says so
    EXPECT_NE(err.str().find("no saved values"), std::string::npos) << err.str();
    OpenGame();
}

TEST_F(SaveTransferFixture, AFolderWithoutASavedGameIsRefused) {
    CloseGame();
    EXPECT_EQ(ShowSave(dir + "nowhere", out, err), 1);
    EXPECT_EQ(ExportSave(dir + "nowhere", ExportFile(), {}, out, err), 1);
    // Asking about a folder that does not exist must not create it as a side effect.
    EXPECT_FALSE(fs::exists(dir + "nowhere"));
    EXPECT_FALSE(fs::exists(ExportFile()));
    OpenGame();
}

TEST_F(SaveTransferFixture, AnExportThatCannotBeWrittenLeavesNoFile) {
    CreateStore()->SetBigInt(SaveKeys::Gold, 7);
    CloseGame();
    // The target is a folder: the temporary file is written, the rename fails.
    fs::create_directory(dir + "taken");
    EXPECT_EQ(ExportSave(dir, dir + "taken", {}, out, err), 1);
    EXPECT_NE(err.str().find("export failed"), std::string::npos) << err.str();
    EXPECT_TRUE(fs::is_directory(dir + "taken"));
    // A failed rename must also clean up: a leftover temporary file would show by the .tmp- in its
    // name.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    OpenGame();
}

}  // namespace
}  // namespace rb
