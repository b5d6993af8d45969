/*
 * Exercises the commands that show, export and import a saved game, against a real store file in
 * the fixture's folder. A test usually fills the store through WriteJson, closes the game, runs a
 * command, checks its exit code and its text in out and err, and opens the game again to see the
 * effect. An import takes two steps: ImportSave puts a snapshot file in place and sets the
 * SeverLoad flag, and the next CreateStore applies it. Many tests therefore look at the snapshot
 * file and the flag between those steps, or check that a refused import left both alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "StoreFixture.h"
#include "core/FileText.h"
#include "core/SaveKeys.h"
#include "core/SaveTransfer.h"
#include "engine/platform/MemoryPrefs.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

// The command-line transfers run with no engine: the fixture's game is closed first and opened
// again to look at the result.
class SaveTransferFixture : public test::StoreFixture {
protected:
    // Both streams keep growing over several calls, so a test clears them with str("") where text
    // from an earlier command could satisfy or spoil a check.
    std::ostringstream out, err;

    // The engine goes before the store it works on. Closing the store matters too: ImportSave
    // refuses to run while a game has it open.
    void CloseGame() {
        engine.reset();
        eng::PlayerPrefs::Close();
    }
    // Opens the store and an engine but creates no WriteJson, so a waiting import is still waiting
    // afterwards. The tests use that gap to read the flag before CreateStore applies the snapshot.
    void OpenGame() {
        eng::PlayerPrefs::Open(PrefsPath());
        engine = std::make_unique<eng::Engine>();
    }
    std::string ExportFile() const { return dir + "export.json"; }
};

TEST_F(SaveTransferFixture, ExportImportAndStartRestoreEveryValue) {
    WriteJson* store = CreateStore();
    // Twenty digits, more than 64 bits can hold, so a trip through a machine integer would show
    // up.
    store->SetBigInt(SaveKeys::Gold, BigInt("98765432109876543210"));
    store->SetBigInt(SaveKeys::ItemSlot(3), 12);
    CloseGame();

    ASSERT_EQ(ExportSave(dir, ExportFile(), {}, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("2 saved values"), std::string::npos) << out.str();
    const std::string exported = *ReadFileText(ExportFile());

    // Play on after the export, then import it back.
    OpenGame();
    store = CreateStore();
    // Gold is changed and TutoNum added after the export, so the import has to bring back an old
    // value and also remove a key the snapshot does not hold.
    store->SetBigInt(SaveKeys::Gold, 5);
    store->SetBigInt(SaveKeys::TutoNum, 2);
    CloseGame();
    ASSERT_EQ(ImportSave(dir, ExportFile(), {}, out, err), 0) << err.str();

    OpenGame();
    // ImportSave set this flag; it is read before CreateStore, which takes the snapshot in.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(SaveKeys::SeverLoad), 1);
    store = CreateStore();
    EXPECT_TRUE(store->saveDataLoad);
    EXPECT_EQ(store->GetBigInt(SaveKeys::Gold), BigInt("98765432109876543210"));
    EXPECT_EQ(store->GetBigInt(SaveKeys::ItemSlot(3)), 12);
    // The key was not in the snapshot, and a missing value reads as 0.
    EXPECT_EQ(store->GetBigInt(SaveKeys::TutoNum), 0);
    // The exported file is the game's own JSON plus one closing line break, so the restored store
    // must produce the same text again.
    EXPECT_EQ(store->CloudSaveJsonDB() + "\n", exported);
}

// Snapshots as a player or another tool may write them: values as decimal text or as bare
// integer literals of 1 to 200 digits, mixed at random. Whatever the mix, the store restored at
// the next start holds exactly the snapshot's pairs, each under its own key.
TEST_F(SaveTransferFixture, AnyMixOfTextAndLongIntegerLiteralsIsRestoredPairByPair) {
    // The fixed seed gives the same documents on each run, so a failure can be repeated.
    std::mt19937 random(20270101);
    // Makes a number of n digits. The first is 1 to 9, because a leading zero is not legal in a
    // JSON integer and would not come back in the restored text.
    auto digits = [&](size_t n) {
        std::string text(1, static_cast<char>('1' + random() % 9));
        while (text.size() < n) text += static_cast<char>('0' + random() % 10);
        return text;
    };
    // The case that went wrong: a 20-digit literal, then one of 41 or more.
    const std::string reported =
        R"({"keys":["Gold","sapphire","stageLevel"],"values":[18446744073709551616,)" +
        std::string(45, '7') + ",5]}";
    // Each element is a document and the pairs expected in the store after it was imported and
    // applied.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> docs;
    // The first value is 2 to the power of 64, one more than an unsigned 64-bit integer can hold.
    // The 45 sevens come back as 2147483647, the largest signed 32-bit value.
    docs.push_back({reported,
                    {{"Gold", "18446744073709551616"},
                     {"sapphire", "2147483647"},
                     {"stageLevel", "5"}}});  // forced: far above the gems' range
    for (int round = 0; round < 40; ++round) {
        std::vector<std::pair<std::string, std::string>> pairs;
        std::string keys, values;
        const int n = 1 + static_cast<int>(random() % 12);
        for (int i = 0; i < n; ++i) {
            // Lengths cluster around the reader's boundaries (19, 20, 40, 41 digits).
            static const size_t kLengths[] = {1, 2, 19, 20, 21, 39, 40, 41, 42, 100, 200};
            // Half of the lengths come from the list of boundaries and half are spread evenly over
            // 1 to 200.
            const size_t length =
                random() % 2 ? kLengths[random() % std::size(kLengths)] : 1 + random() % 200;
            // digits never yields 0, so zero is mixed in here, for a quarter of the values that
            // are one digit long.
            std::string value = length == 1 && random() % 4 == 0 ? "0" : digits(length);
            // Zero gets no minus sign: "-0" would be restored as "0" and fail the comparison of
            // texts.
            if (random() % 5 == 0 && value != "0") value = "-" + value;
            // Round and index make the key unique, since a repeated key is refused. These are
            // made-up names with no range of their own, so the values are expected back unclamped.
            const std::string key = "key" + std::to_string(round) + "_" + std::to_string(i);
            if (i > 0) {
                keys += ',';
                values += ',';
            }
            keys += '"' + key + '"';
            // A bare literal or a quoted text, at random; the expected pair is the same for both.
            values += random() % 2 ? value : '"' + value + '"';
            pairs.emplace_back(key, value);
        }
        docs.push_back({R"({"keys":[)" + keys + R"(],"values":[)" + values + "]}", pairs});
    }
    CloseGame();
    // Each pass starts and ends with the game closed, as ImportSave needs. The store is not
    // emptied in between, so a pass also shows that the keys of the previous document are gone.
    for (const auto& [document, pairs] : docs) {
        const std::string file = dir + "snapshot.json";
        ASSERT_TRUE(WriteFileTextAtomic(file, document));
        // Forced because the first document holds a value out of range, which would be refused
        // otherwise.
        ASSERT_EQ(ImportSave(dir, file, {.force = true}, out, err), 0) << err.str() << document;
        OpenGame();
        // Creating the store applies the waiting snapshot; without it the entries read next would
        // still be the old ones.
        CreateStore();
        const auto restored = WriteJson::ReadSavedEntries();
        std::map<std::string, std::string> got;
        for (const auto& [key, value] : restored) got[key] = ToDecimalText(value);
        // The equal count rules out extra keys. The loop below finds missing or changed ones, and
        // since got[key] inserts a missing key, the count has to be checked first.
        ASSERT_EQ(got.size(), pairs.size()) << document;
        for (const auto& [key, value] : pairs)
            EXPECT_EQ(got[key], value) << key << " in " << document;
        CloseGame();
    }
    OpenGame();
}

// A snapshot with a value no play produces for a key the game knows is refused by name; forced,
// it is taken with those values brought into their ranges.
TEST_F(SaveTransferFixture, AnImportWithValuesOutOfRangeIsRefusedByNameOrTakenClampedWhenForced) {
    CreateStore()->SetBigInt(SaveKeys::Gold, 7);
    CloseGame();
    // A key, the value the file gives it, and the value the game holds after a forced import.
    struct Case {
        const char* key;
        const char* value;
        const char* clamped;
    };
    // 2147483648 is one more than a signed 32-bit integer holds, yet the expected result is the
    // key's own upper limit of 999 and not a wrapped negative number.
    const Case cases[] = {
        {SaveKeys::MapLevel, "2147483648", "999"},
        {SaveKeys::StageLevel, "-5", "1"},
        {SaveKeys::Gold, "", "0"},  // minus 500 nines
        {"itemLevel0", "1000000", "999"},
    };
    // Built here because it is too long for the table; the loop uses it in place of the value in
    // the Gold row.
    const std::string negativeGold = "-" + std::string(500, '9');
    for (const Case& c : cases) {
        const std::string value = std::string(c.key) == SaveKeys::Gold ? negativeGold : c.value;
        const std::string file = dir + "edited.json";
        // The bad value stands second, after a good one for sapphire. One bad value is enough to
        // refuse the file, and the forced import must still deliver the 3.
        ASSERT_TRUE(WriteFileTextAtomic(file, R"({"keys":["sapphire",")" + std::string(c.key) +
                                                  R"("],"values":["3",)" + value + "]}"));
        // Cleared so that the key's name and the length limit below are checked against this
        // message alone.
        err.str("");
        EXPECT_EQ(ImportSave(dir, file, {}, out, err), 1) << c.key;
        EXPECT_NE(err.str().find(std::string(c.key) + " = "), std::string::npos) << err.str();
        EXPECT_LT(err.str().size(), 400u) << "a long value is cut short";
        // The refusal came before anything was staged.
        EXPECT_FALSE(fs::exists(SnapshotPath())) << c.key;

        ASSERT_EQ(ImportSave(dir, file, {.force = true}, out, err), 0) << err.str();
        OpenGame();
        CreateStore();
        const auto restored = WriteJson::ReadSavedEntries();
        EXPECT_EQ(ToDecimalText(*restored.Find(c.key)), c.clamped) << c.key;
        EXPECT_EQ(*restored.Find(SaveKeys::Sapphire), 3);
        CloseGame();
        // The snapshot file may not stay behind: the next case checks that its refused import left
        // none.
        fs::remove(SnapshotPath());
    }
    OpenGame();
}

// Stores the commands must only read: an empty store file is damaged (only the game moves it
// aside, with its notice), and a snapshot far larger than any save is refused by its size.
TEST_F(SaveTransferFixture, AnEmptyStoreIsDamagedAndAHugeSnapshotIsRefusedUnread) {
    CloseGame();
    // The log goes as well, so the store consists of nothing but the empty file.
    fs::remove(PrefsPath() + "-wal");
    { std::ofstream(PrefsPath(), std::ios::trunc); }
    EXPECT_EQ(ShowSave(dir, out, err), 1);
    EXPECT_NE(err.str().find("empty"), std::string::npos) << err.str();
    EXPECT_EQ(ExportSave(dir, ExportFile(), {}, out, err), 1);
    // A command that opened the store for writing could have turned the empty file into a fresh
    // database.
    EXPECT_EQ(fs::file_size(PrefsPath()), 0u) << "left as it was";

    const std::string huge = dir + "huge.json";
    { std::ofstream(huge) << R"({"keys":[],"values":[]})"; }
    // One byte over the limit. The file begins with a complete, valid document, so the refusal has
    // to come from its size.
    fs::resize_file(huge, WriteJson::kMaxSnapshotBytes + 1);  // sparse: nothing is written
    err.str("");
    // Force does not lift the size limit.
    EXPECT_EQ(ImportSave(dir, huge, {.force = true}, out, err), 1);
    EXPECT_NE(err.str().find("limit"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(SnapshotPath()));

    OpenGame();
    // Opening the store in the game is what moved the damaged file, and the moved file still has
    // its zero bytes.
    ASSERT_TRUE(eng::PlayerPrefs::lastRecovery().has_value()) << "the game keeps it aside";
    EXPECT_EQ(fs::file_size(eng::PlayerPrefs::lastRecovery()->movedPath), 0u);
}

TEST_F(SaveTransferFixture, ShowListsEveryKeyAndValue) {
    WriteJson* store = CreateStore();
    store->SetBigInt(SaveKeys::Gold, 1200);
    store->SetBigInt(SaveKeys::SkillLevel(15), 10);
    CloseGame();
    ASSERT_EQ(ShowSave(dir, out, err), 0) << err.str();
    // The line break is part of the match, so 1200 followed by further digits would not pass.
    EXPECT_NE(out.str().find("Gold = 1200\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("SkillLevel15 = 10\n"), std::string::npos) << out.str();
}

TEST_F(SaveTransferFixture, ShowListsKeysInNaturalOrder) {
    WriteJson* store = CreateStore();
    // Saved in the order 10, 2, 1. Plain text order would put itemSlot10 before itemSlot2; the
    // expected output compares the numbers inside the keys.
    for (int slot : {10, 2, 1}) store->SetBigInt(SaveKeys::ItemSlot(slot), slot);
    CloseGame();
    ASSERT_EQ(ShowSave(dir, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("itemSlot1 = 1\nitemSlot2 = 2\nitemSlot10 = 10\n"), std::string::npos)
        << out.str();
    OpenGame();
}

TEST_F(SaveTransferFixture, ABadImportFileIsRefusedAndNothingIsStaged) {
    CreateStore()->SetBigInt(SaveKeys::Gold, 7);
    CloseGame();
    ASSERT_TRUE(
        WriteFileTextAtomic(ExportFile(), R"({"keys":["Gold","Gold"],"values":["1","2"]})"));
    // A repeated key makes the file ambiguous, so it is refused instead of letting one of the two
    // values win.
    EXPECT_EQ(ImportSave(dir, ExportFile(), {}, out, err), 1);
    EXPECT_NE(err.str().find("twice"), std::string::npos) << err.str();
    EXPECT_EQ(ImportSave(dir, dir + "absent.json", {}, out, err), 1);
    // The refusal quotes the file's own text and name, terminal controls escaped.
    const std::pair<const char*, const char*> quoted[] = {
        {R"({"keys":["Gold"],"values":["\u001b[2J"]})", "\\x1b[2J"},  // a value's text
        {"\x1b[2J{", "<U+001B>"},                                     // the parser's own quote
    };
    // The first text is valid JSON whose value is no number, so the message quotes the value. The
    // second is no JSON at all, and the parser's own message writes the control character its own
    // way.
    for (const auto& [text, shown] : quoted) {
        // The name holds a bell character, so the file's name has to be escaped in the message as
        // well as its content.
        const std::string named = dir + "bell\x07.json";
        ASSERT_TRUE(WriteFileTextAtomic(named, text));
        err.str("");
        EXPECT_EQ(ImportSave(dir, named, {}, out, err), 1);
        EXPECT_NE(err.str().find(shown), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("bell\\x07.json"), std::string::npos) << err.str();
        // Neither raw byte may reach the terminal, wherever in the message it came from.
        EXPECT_EQ(err.str().find_first_of("\x1b\x07"), std::string::npos) << err.str();
    }
    EXPECT_FALSE(fs::exists(SnapshotPath()));

    OpenGame();
    // After four refused imports the flag was not set, so the next start keeps the game's own
    // values.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(SaveKeys::SeverLoad), 0);
    EXPECT_EQ(CreateStore()->GetBigInt(SaveKeys::Gold), 7);
}

TEST_F(SaveTransferFixture, ADamagedStoreIsLeftWhereItIsAndExportsNothing) {
    CreateStore()->SetBigInt(SaveKeys::Gold, 7);
    CloseGame();
    ASSERT_TRUE(WriteFileTextAtomic(ExportFile(), "an earlier backup"));
    // One page of a repeated byte, which carries no SQLite header.
    const std::string garbage(4096, '\x5a');
    ASSERT_TRUE(WriteFileTextAtomic(PrefsPath(), garbage));
    fs::remove(PrefsPath() + "-wal");

    // Force allows the older backup to be overwritten, yet it must survive: the store has to be
    // read successfully before the target is touched.
    EXPECT_EQ(ExportSave(dir, ExportFile(), {.force = true}, out, err), 1);
    EXPECT_NE(err.str().find("not a database"), std::string::npos) << err.str();
    EXPECT_EQ(ShowSave(dir, out, err), 1);
    EXPECT_EQ(*ReadFileText(ExportFile()), "an earlier backup");
    EXPECT_EQ(*ReadFileText(PrefsPath()), garbage) << "only the game moves a damaged store aside";
    // The two commands left the damaged file alone; this opening is the one that sets it aside.
    OpenGame();
    EXPECT_TRUE(eng::PlayerPrefs::lastRecovery().has_value());
}

// An export writes only where a backup belongs: never over the store it reads, never into
// something that is not a plain file, and over an older file only when asked.
TEST_F(SaveTransferFixture, ExportRefusesTheStoresFilesAndAnythingItMustNotReplace) {
    CreateStore()->SetBigInt(SaveKeys::Gold, 7);
    CloseGame();
    // The folder holds the other targets, and it must exist for the path elsewhere/../prefs.db to
    // lead back to the store.
    fs::create_directory(dir + "elsewhere");
    const std::string outside = dir + "elsewhere/";
    // One export target. The function runs right before the export, so files and links come into
    // being case by case.
    struct Case {
        const char* name;
        std::function<std::string()> target;  // prepares and names the export file
        bool force;
        const char* refusal;  // null: written
    };
    // The order matters near the end: the forced case has no preparation of its own and overwrites
    // the old.json that the refused case before it created and left in place.
    const Case cases[] = {
        {"the store", [&] { return PrefsPath(); }, true, "own files"},
        {"the store by another path", [&] { return dir + "elsewhere/../prefs.db"; }, true,
         "own files"},
        {"the store's log", [&] { return PrefsPath() + "-wal"; }, true, "own files"},
        {"the store's index", [&] { return PrefsPath() + "-shm"; }, true, "own files"},
        {"the snapshot file", [&] { return SnapshotPath(); }, true, "own files"},
        {"a hard link to the store",
         [&] {
             // A hard link shares no part of its path with the store, so comparing names cannot
             // find it; the files themselves must be compared.
             fs::create_hard_link(PrefsPath(), outside + "hard.db");
             return outside + "hard.db";
         },
         true, "own files"},
        {"a symbolic link to the store",
         [&] {
             fs::create_symlink(PrefsPath(), outside + "soft.db");
             return outside + "soft.db";
         },
         true, "own files"},
        {"a FIFO",
         [&] {
             // Opening a FIFO blocks until the other end is opened, so the export has to recognise
             // it before it opens the file.
             mkfifo((outside + "fifo").c_str(), 0600);
             return outside + "fifo";
         },
         true, "not a regular file"},
        {"a folder",
         [&] {
             fs::create_directory(outside + "folder");
             return outside + "folder";
         },
         true, "not a regular file"},
        {"a device", [] { return std::string("/dev/null"); }, true, "not a regular file"},
        {"an existing file",
         [&] {
             WriteFileTextAtomic(outside + "old.json", "old");
             return outside + "old.json";
         },
         false, "--force"},
        {"an existing file, forced", [&] { return outside + "old.json"; }, true, nullptr},
        {"a new file", [&] { return outside + "new.json"; }, false, nullptr},
    };
    for (const Case& c : cases) {
        out.str("");
        err.str("");
        const std::string file = c.target();
        // Read just for regular files, because reading the FIFO would hang the test. The text is
        // kept to show that a refused export changed nothing.
        const std::string before = IsRegularFile(file) ? *ReadFileText(file) : "";
        const int code = ExportSave(dir, file, {.force = c.force}, out, err);
        if (c.refusal) {
            EXPECT_EQ(code, 1) << c.name;
            EXPECT_NE(err.str().find(c.refusal), std::string::npos) << c.name << ": " << err.str();
            // Some refused targets are not regular files or may not exist, such as the store's
            // index after a clean close.
            if (IsRegularFile(file)) {
                EXPECT_EQ(*ReadFileText(file), before) << c.name;
            }
        } else {
            EXPECT_EQ(code, 0) << c.name << ": " << err.str();
            EXPECT_NE(ReadFileText(file)->find("\"Gold\""), std::string::npos) << c.name;
        }
    }
    // Writing by rename would have replaced these with plain files, so their kind is checked after
    // the loop.
    EXPECT_TRUE(fs::is_fifo(outside + "fifo"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    // A link to a file elsewhere is written through: the target gets the backup, the link stays.
    WriteFileTextAtomic(outside + "real.json", "old");
    fs::create_symlink(outside + "real.json", outside + "link.json");
    EXPECT_EQ(ExportSave(dir, outside + "link.json", {.force = true}, out, err), 0) << err.str();
    // A rename onto the link's own path would have put a file in its place and left real.json old.
    EXPECT_TRUE(fs::is_symlink(outside + "link.json"));
    EXPECT_NE(ReadFileText(outside + "real.json")->find("\"Gold\""), std::string::npos);

    OpenGame();
    EXPECT_FALSE(eng::PlayerPrefs::lastRecovery().has_value()) << "the store was never harmed";
    EXPECT_EQ(CreateStore()->GetBigInt(SaveKeys::Gold), 7);
}

TEST_F(SaveTransferFixture, ALopsidedOrEmptySnapshotIsRefusedUnlessForcedAndSaysWhatItWouldRemove) {
    WriteJson* store = CreateStore();
    store->SetBigInt(SaveKeys::Gold, 7);
    store->SetBigInt(SaveKeys::TutoNum, 2);
    CloseGame();
    // A snapshot file and the words its refusal must contain.
    struct Case {
        const char* name;
        const char* text;
        const char* said;
    };
    const Case cases[] = {
        {"no pairs", R"({"keys":[],"values":[]})", "holds no saved values"},
        {"keys without values", R"({"keys":["Gold"],"values":[]})", "1 keys but 0 values"},
        {"more keys than values", R"({"keys":["Gold","TutoNum","mapLevel"],"values":["1","2"]})",
         "3 keys but 2 values"},
        {"more values than keys", R"({"keys":["Gold"],"values":["1","2"]})", "1 keys but 2 values"},
    };
    // The store holds two values throughout, since each of these imports is refused.
    for (const Case& c : cases) {
        err.str("");
        ASSERT_TRUE(WriteFileTextAtomic(ExportFile(), c.text));
        EXPECT_EQ(ImportSave(dir, ExportFile(), {}, out, err), 1) << c.name;
        EXPECT_NE(err.str().find(c.said), std::string::npos) << c.name << ": " << err.str();
        EXPECT_NE(err.str().find("--force"), std::string::npos) << c.name << ": " << err.str();
        EXPECT_FALSE(fs::exists(SnapshotPath())) << c.name;
    }
    // What would go is named.
    EXPECT_NE(err.str().find("remove 1 saved values (tutoNum)"), std::string::npos) << err.str();

    // The last file, with one key and two values, is still in place and is taken when forced.
    EXPECT_EQ(ImportSave(dir, ExportFile(), {.force = true}, out, err), 0) << err.str();
    OpenGame();
    EXPECT_EQ(eng::PlayerPrefs::GetInt(SaveKeys::SeverLoad), 1);
}

// A failed import changes nothing: an import already waiting keeps its file and flag.
TEST_F(SaveTransferFixture, AFailedImportLeavesTheWaitingImportAsItWas) {
    CreateStore()->SetBigInt(SaveKeys::Gold, 7);
    CloseGame();
    // The amounts 111, 222 and 333 tell the three snapshots apart, so a check can see whose text
    // is in the waiting file.
    const std::string waiting = R"({"keys":["Gold"],"values":["111"]})";
    ASSERT_TRUE(WriteFileTextAtomic(ExportFile(), waiting));
    ASSERT_EQ(ImportSave(dir, ExportFile(), {}, out, err), 0) << err.str();
    ASSERT_TRUE(WriteFileTextAtomic(ExportFile(), R"({"keys":["Gold"],"values":["222"]})"));

    // The game runs (its store is open): the import is refused at once.
    {
        // An open store is what ImportSave takes for a running game; the end of this scope closes
        // it again.
        eng::SqlitePrefs game(eng::SqlitePrefs::Def{.path = PrefsPath()});
        err.str("");
        EXPECT_EQ(ImportSave(dir, ExportFile(), {}, out, err), 1);
        EXPECT_NE(err.str().find("the game is running"), std::string::npos) << err.str();
        EXPECT_EQ(*ReadFileText(SnapshotPath()), waiting);
        EXPECT_EQ(game.GetInt(SaveKeys::SeverLoad), 1);
    }

    // The store refuses the flag (read-only, full): the file is put back as it was.
    auto& prefs = static_cast<eng::MemoryPrefs&>(
        eng::PlayerPrefs::UseBackend(std::make_unique<eng::MemoryPrefs>()));
    // The flag is set while writes are still accepted, to match the import that waits on disk.
    prefs.SetInt(SaveKeys::SeverLoad, 1);
    prefs.refuseWrites = true;
    // PlaceSnapshot has to undo its change to the file when the flag cannot be written: the
    // earlier text comes back and the exception still reaches the caller.
    EXPECT_THROW(WriteJson::PlaceSnapshot(SnapshotPath(), R"({"keys":["Gold"],"values":["333"]})"),
                 eng::PrefsWriteError);
    EXPECT_EQ(*ReadFileText(SnapshotPath()), waiting);
    EXPECT_EQ(prefs.GetInt(SaveKeys::SeverLoad), 1);
    // With no earlier file, undoing means removing the new one, so the second half starts without
    // it.
    fs::remove(SnapshotPath());
    EXPECT_THROW(WriteJson::PlaceSnapshot(SnapshotPath(), waiting), eng::PrefsWriteError);
    EXPECT_FALSE(fs::exists(SnapshotPath())) << "no file was waiting, and none is left";
    // The memory store is closed before the game opens the real file again.
    eng::PlayerPrefs::Close();

    OpenGame();
}

// Show and export only read: a waiting import stays waiting, nothing is written back (no
// shared-memory file either, which a full disk could not give), and a key cannot fake lines.
TEST_F(SaveTransferFixture, ShowAndExportOnlyReadAndShowEscapesControlCharacters) {
    WriteJson* store = CreateStore();
    // Printed raw, this key would start a second line reading "Gem = 999999 = 5", which looks like
    // a saved value of its own.
    store->SetBigInt("Gold\nGem = 999999", 5);
    store->SetBigInt("bell\x07", 1);
    CloseGame();
    ASSERT_TRUE(WriteFileTextAtomic(ExportFile(), R"({"keys":["Gold"],"values":["111"]})"));
    ASSERT_EQ(ImportSave(dir, ExportFile(), {}, out, err), 0) << err.str();
    const std::string waiting = *ReadFileText(SnapshotPath());

    // Drops what the import printed, so the three checks below see the output of ShowSave alone.
    out.str("");
    ASSERT_EQ(ShowSave(dir, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("Gold\\nGem = 999999 = 5\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("bell\\x07 = 1\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("An import waits"), std::string::npos) << out.str();
    // The export must leave the waiting import alone as well; the flag and the file are compared
    // after it.
    EXPECT_EQ(ExportSave(dir, dir + "backup.json", {}, out, err), 0) << err.str();
    EXPECT_FALSE(fs::exists(PrefsPath() + "-shm"));

    OpenGame();
    // Read before CreateStore, which takes the snapshot in.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(SaveKeys::SeverLoad), 1) << "still waiting";
    EXPECT_EQ(*ReadFileText(SnapshotPath()), waiting);
    EXPECT_EQ(CreateStore()->GetBigInt(SaveKeys::Gold), 111) << "applied by the game's start";
}

// Each case holds the raw bytes and the text to be shown. The backslash is doubled, so a key that
// spells out an escape cannot be confused with an escaped control character. Bytes over 0x7f pass
// when they form valid UTF-8 that is no control character. The overlong case shows why the form is
// checked strictly: a lax decoder would turn e0 80 9b into 0x1b, which is ESC.
TEST(SaveTransferText, EscapeForTerminalKeepsTextOnOneLineAndLeavesUtf8Alone) {
    const std::pair<std::string, std::string> cases[] = {
        {"Gold", "Gold"},
        {"a\nb\r\tc", "a\\nb\\r\\tc"},
        {"\x1b[2J", "\\x1b[2J"},
        {"back\\slash", "back\\\\slash"},
        {"\xed\x95\x9c\xea\xb8\x80", "\xed\x95\x9c\xea\xb8\x80"},  // Korean text passes
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},  // a C1 control does not
        {"bad\xff", "bad\\xff"},
        // Not UTF-8 at all, though shaped like it: every byte escaped.
        {"\xf8\x88\x80\x80\x80", "\\xf8\\x88\\x80\\x80\\x80"},  // a lead past 0xf4
        {"\xfe\x80\x80", "\\xfe\\x80\\x80"},
        {"\xe0\x80\x9b", "\\xe0\\x80\\x9b"},           // an overlong ESC
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
        {"\xf0\x9f\x98\x80!", "\xf0\x9f\x98\x80!"},    // an emoji passes
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(EscapeForTerminal(text), shown) << shown;
}

TEST_F(SaveTransferFixture, AFolderWithoutASavedGameIsRefused) {
    CloseGame();
    EXPECT_EQ(ShowSave(dir + "nowhere", out, err), 1);
    EXPECT_EQ(ExportSave(dir + "nowhere", ExportFile(), {}, out, err), 1);
    // A command that opened the store in the usual way might create the folder; a mistyped path
    // must leave nothing behind.
    EXPECT_FALSE(fs::exists(dir + "nowhere"));
    EXPECT_FALSE(fs::exists(ExportFile()));
    OpenGame();
}

TEST_F(SaveTransferFixture, AnExportThatCannotBeWrittenLeavesNoFile) {
    CreateStore()->SetBigInt(SaveKeys::Gold, 7);
    CloseGame();
    // The store is good and the target's folder is missing, so the failure comes from the writing
    // side.
    EXPECT_EQ(ExportSave(dir, dir + "no-folder/backup.json", {}, out, err), 1);
    EXPECT_NE(err.str().find("does not exist"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(dir + "no-folder"));
    // Looks for temporary files that a write broken off halfway would leave next to the store.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
            << entry.path();
    OpenGame();
}

}  // namespace
}  // namespace rb
