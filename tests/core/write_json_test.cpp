/*
 * Drives the save store through its whole life: values set through it go to PlayerPrefs and are
 * read back by a later store, and a JSON snapshot exported from it can replace them. An import has
 * two stages: the file is written and SeverLoad set to 1, then the next creation of a store reads
 * the file and settles the flag. StageSnapshot sets up the first stage by hand so that the second
 * can be tried alone. The tests lean on the fixture's folder, log and engine and on the static
 * PlayerPrefs, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <span>
#include <string>

#include "StoreFixture.h"
#include "core/FileText.h"
#include "core/SaveKeys.h"
#include "core/Serialization.h"
#include "dictionary_helpers.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/ui/NoticeBoard.h"

namespace rb {
namespace {

using eng::PlayerPrefs;
using test::StoreFixture;

// Forty digits, far beyond a 64-bit integer, so a path that squeezed the value through a native
// number would change it and fail the comparison.
const BigInt kForty("1234567890123456789012345678901234567890");

// The span only views the string's storage, so the string must outlive its use. A temporary
// argument lasts until the end of the full expression, which covers a call made inline.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Leaves a snapshot waiting for the next creation, as an import does.
void StageSnapshot(const std::string& path, const std::string& text) {
    // A failed ASSERT returns from this helper only: the flag then stays unset, and the calling
    // test carries on.
    ASSERT_TRUE(WriteFileTextAtomic(path, text));
    PlayerPrefs::SetInt(SaveKeys::SeverLoad, 1);
}

// --- creation ---

TEST_F(StoreFixture, CreationKeepsTheScreenOnAndPublishesTheFirstStore) {
    WriteJson* first = CreateStore();
    EXPECT_TRUE(eng::Platform::screenKeptOn());
    EXPECT_EQ(WriteJson::instance, first);
    EXPECT_EQ(first->filePath, dir + "SaveData.json");

    WriteJson* second = CreateStore();  // a live store is left in place
    EXPECT_NE(second, first);
    EXPECT_EQ(WriteJson::instance, first);

    // The start-up scene's store retires the earlier one and takes over at once.
    WriteJson* fresh = WriteJson::CreatePersistent();
    EXPECT_EQ(WriteJson::instance, fresh);
    // Lets some frames pass and looks again, so that a late teardown of the retired store cannot
    // displace the new one unnoticed.
    RunSeconds(0.05);
    EXPECT_EQ(WriteJson::instance, fresh);
    EXPECT_TRUE(fresh->gameObject().isPersistent());
}

TEST_F(StoreFixture, TheSnapshotPathIsTheDataFolderWithTheFileNameAppended) {
    // The folder is given without its separator; the platform's data folder ends with one, and
    // the store appends the file name to it as it stands.
    std::string bare = dir.substr(0, dir.size() - 1);
    ASSERT_TRUE(eng::Platform::SetDataFolder(bare));
    // Pins the added separator first, because the last check compares with dataFolder() itself and
    // would hold for either form.
    ASSERT_EQ(eng::Platform::dataFolder(), dir);
    EXPECT_EQ(CreateStore()->filePath, eng::Platform::dataFolder() + "SaveData.json");
}

// --- values ---

TEST_F(StoreFixture, AbsentKeysReadZeroAndAreRecorded) {
    WriteJson* store = CreateStore();
    EXPECT_EQ(store->GetBigInt("neverWritten"), 0);
    // The read above is what put the key into the dictionary, with the value 0.
    const BigInt* recorded = store->saveDatas.Find("neverWritten");
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(*recorded, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("neverWritten"));  // normal mode reads only
}

TEST_F(StoreFixture, LargeAndNegativeValuesSurviveARestart) {
    WriteJson* store = CreateStore();
    store->SetBigInt(SaveKeys::Gold, kForty);
    store->SetBigInt("aValueOfNoRange", -kForty);
    store->SetBigInt(SaveKeys::Sapphire, 0);
    EXPECT_EQ(store->GetBigInt(SaveKeys::Gold), kForty);
    // The preference entry is decimal text, which is how all forty digits are kept.
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Gold), "1234567890123456789012345678901234567890");

    Restart();
    store = CreateStore();
    EXPECT_EQ(store->GetBigInt(SaveKeys::Gold), kForty);
    EXPECT_EQ(store->GetBigInt("aValueOfNoRange"), -kForty);
    EXPECT_EQ(store->GetBigInt(SaveKeys::Sapphire), 0);
}

TEST_F(StoreFixture, ToBigIntegerReadsDecimalTexts) {
    // Empty text is a plain 0, unlike the malformed texts of the next test, which are warned
    // about.
    EXPECT_EQ(WriteJson::ToBigInteger(""), 0);
    EXPECT_EQ(WriteJson::ToBigInteger("007"), 7);
    EXPECT_EQ(WriteJson::ToBigInteger("-12"), -12);
    EXPECT_EQ(WriteJson::ToBigInteger("1234567890123456789012345678901234567890"), kForty);
}

TEST_F(StoreFixture, HandEditedEntriesReadZeroWithAWarningNamingTheKey) {
    // A parser that stops at the first bad character would read "12a" as 12 and "1.5" or "1e3" as
    // 1. Here the whole text must be a number, otherwise the value is 0.
    for (const char* text : {"12a", " 5", "+5", "1.5", "-", "1e3"}) {
        PlayerPrefs::SetString(SaveKeys::Gold, text);
        // Creation lists the stored entries into saveDatas, so the bad text is met there before
        // GetBigInt is called.
        WriteJson* store = CreateStore();  // also the listing at creation
        EXPECT_EQ(test::At(store->saveDatas, SaveKeys::Gold), BigInt(0)) << text;
        EXPECT_EQ(store->GetBigInt(SaveKeys::Gold), 0) << text;
        EXPECT_TRUE(log.Contains({"\"Gold\"", text})) << text;
        EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Gold), text);  // left for the player to see
    }
}

// A full disk: the game goes on with the values in memory, says so once, and writes them at the
// next flush that the disk takes.
TEST_F(StoreFixture, ARefusedWriteIsToldOnceKeptInMemoryAndWrittenAtTheNextFlush) {
    // The backend goes in before the store is created, so the store works on it from the start.
    // The unchecked cast relies on UseBackend returning the object just handed over; the reference
    // is kept to switch refuseWrites during the test.
    auto& prefs = static_cast<eng::MemoryPrefs&>(
        PlayerPrefs::UseBackend(std::make_unique<eng::MemoryPrefs>()));
    WriteJson* store = CreateStore();
    store->SetBigInt(SaveKeys::Gold, 100);
    prefs.refuseWrites = true;
    // From here memory and preferences differ: the store answers 200 while the entry still holds
    // "100".
    EXPECT_NO_THROW(store->SetBigInt(SaveKeys::Gold, 200));
    EXPECT_NO_THROW(store->SetBigInt(SaveKeys::Sapphire, 5));
    EXPECT_EQ(store->GetBigInt(SaveKeys::Gold), 200);
    EXPECT_EQ(store->GetBigInt(SaveKeys::Sapphire), 5);
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Gold), "100");
    EXPECT_TRUE(log.Contains({"could not be saved"}));
    // A refused flush reports false and must keep the pending values, since the next flush is
    // expected to write both Gold and the gems without another SetBigInt.
    EXPECT_FALSE(WriteJson::Flush()) << "still refused";
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Gold), "100");

    prefs.refuseWrites = false;
    EXPECT_TRUE(WriteJson::Flush());
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Gold), "200");
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Sapphire), "5");
    EXPECT_TRUE(log.Contains({"saved now"}));
}

// --- snapshots ---

TEST_F(StoreFixture, TheExportHoldsEveryKeyAlsoThoseWrittenOnAnEarlierDay) {
    WriteJson* store = CreateStore();
    store->SetBigInt(SaveKeys::Gold, kForty);
    store->SetBigInt(SaveKeys::SkillLevel(15), 10);
    PlayerPrefs::SetInt("someIntegerSetting", 3);  // integer entries are not saved values

    Restart();
    store = CreateStore();
    // This store writes only one key, so the other two of the three expected below must come from
    // entries the earlier store left behind. The integer setting would make a fourth if it were
    // counted.
    store->SetBigInt(SaveKeys::Sapphire, 5);
    std::string error;
    auto snapshot = Serialization<std::string, BigInt>::FromJson(store->CloudSaveJsonDB(), &error);
    ASSERT_TRUE(snapshot) << error;
    const auto& dict = snapshot->ToDictionary();
    EXPECT_EQ(dict.size(), 3u);
    EXPECT_EQ(test::At(dict, SaveKeys::Gold), kForty);
    EXPECT_EQ(test::At(dict, SaveKeys::SkillLevel(15)), BigInt(10));
    EXPECT_EQ(test::At(dict, SaveKeys::Sapphire), BigInt(5));
    // The number must stand in quotes: as a bare JSON number, many readers would round it to a
    // double.
    EXPECT_NE(store->CloudSaveJsonDB().find("\"1234567890123456789012345678901234567890\""),
              std::string::npos);
}

TEST_F(StoreFixture, ExportThenImportThenStartGivesTheSameValues) {
    // The restart after an import needs a scene that creates a store; the test itself never
    // creates the second one.
    engine->RegisterScene("Awake", [] { WriteJson::CreatePersistent(); });
    engine->LoadSceneNow("Awake");
    WriteJson* store = WriteJson::instance;
    store->SetBigInt(SaveKeys::Gold, kForty);
    store->SetBigInt(SaveKeys::StageLevel, 7);
    const std::string exported = store->CloudSaveJsonDB();

    // Progress after the export, which the import must undo.
    store->SetBigInt(SaveKeys::Gold, 1);
    store->SetBigInt(SaveKeys::TutoNum, 13);

    store->CloudSaveLoadingDataSet(Bytes(exported));
    // Flag and file are both in place when the call returns, before the delayed restart begins.
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::SeverLoad), 1);
    EXPECT_EQ(*ReadFileText(SnapshotPath()), exported);
    // The two runs bracket the delay: 0.4 s is short of 0.5 s, and 0.4 + 0.2 = 0.6 s is past it.
    RunSeconds(0.4);
    EXPECT_EQ(WriteJson::instance, store);  // the restart waits 0.5 s
    RunSeconds(0.2);
    // The old pointer is only compared from here on, never followed, because the restart has
    // replaced that store.
    ASSERT_NE(WriteJson::instance, store);
    store = WriteJson::instance;
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->saveDataLoad);
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::SeverLoad, -1), 0);

    // The snapshot is the stored truth at once, before anything is read.
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Gold), "1234567890123456789012345678901234567890");
    // The import replaces the stored set and does not merge into it: TutoNum, written after the
    // export, is gone and not left at 13.
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveKeys::TutoNum));
    // Restored mode: reads come from the snapshot and are written back.
    EXPECT_EQ(store->GetBigInt(SaveKeys::Gold), kForty);
    EXPECT_EQ(store->GetBigInt(SaveKeys::StageLevel), 7);
    EXPECT_EQ(store->GetBigInt(SaveKeys::TutoNum), 0);
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::TutoNum), "0");
    // In restored mode a missing key is written to the preferences as "0" but not added to the
    // dictionary, the reverse of what normal mode does.
    EXPECT_FALSE(store->saveDatas.Contains(SaveKeys::TutoNum));

    // Every later start, in normal mode, finds the same values.
    Restart();
    store = CreateStore();
    EXPECT_FALSE(store->saveDataLoad);
    EXPECT_EQ(store->GetBigInt(SaveKeys::Gold), kForty);
    EXPECT_EQ(store->GetBigInt(SaveKeys::StageLevel), 7);
    EXPECT_EQ(store->GetBigInt(SaveKeys::TutoNum), 0);
}

TEST_F(StoreFixture, ASnapshotWithThreeKeysAndTwoValuesImportsTwoPairs) {
    // Keys and values pair up by position: Gold gets 500, sapphire gets 3, and mapLevel has no
    // partner, so it is dropped and later reads 0.
    StageSnapshot(SnapshotPath(),
                  R"({"keys":["Gold","sapphire","mapLevel"],"values":["500","3"]})");
    WriteJson* store = CreateStore();
    ASSERT_TRUE(store->saveDataLoad);
    EXPECT_EQ(store->saveDatas.size(), 2u);
    // Each read writes the snapshot's value back, even over an entry erased since (the hidden
    // reset leaves the dictionary alone).
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(store->GetBigInt(SaveKeys::Gold), 500);
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Gold), "500");
    EXPECT_EQ(store->GetBigInt(SaveKeys::Sapphire), 3);
    EXPECT_EQ(store->GetBigInt(SaveKeys::MapLevel), 0);
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::MapLevel), "0");
}

TEST_F(StoreFixture, SeverLoadReadsZeroAfterAnyCreation) {
    struct Case {
        const char* name;
        const char* file;  // null: no file
    };
    const Case cases[] = {{"no file", nullptr},
                          {"empty file", ""},
                          {"bad JSON", "{\"keys\":"},
                          {"usable", R"({"keys":["Gold"],"values":["1"]})"}};
    for (const Case& c : cases) {
        // Clears what the previous case left; removing a file that is not there is no error.
        std::filesystem::remove(SnapshotPath());
        if (c.file) {
            ASSERT_TRUE(WriteFileTextAtomic(SnapshotPath(), c.file));
        }
        PlayerPrefs::SetInt(SaveKeys::SeverLoad, 1);
        WriteJson* store = CreateStore();
        // The default of -1 tells a flag written as 0 from one that is missing.
        EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::SeverLoad, -1), 0) << c.name;
        // Only the last case contains "Gold", so only it may enter restored mode. The null test
        // comes first because a std::string cannot be built from a null pointer.
        EXPECT_EQ(store->saveDataLoad,
                  c.file && std::string(c.file).find("Gold") != std::string::npos)
            << c.name;
    }
}

TEST_F(StoreFixture, ABadSnapshotStartsNormalModeWithNothingLost) {
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    // The reasons count values from zero. In the last case "9" at index 0 is fine and "many" at
    // index 1 is not, yet the whole snapshot is refused and Gold stays 500 instead of becoming 9.
    const Case cases[] = {
        {"not a document", "this is not JSON", "not a JSON document"},
        {"key twice", R"({"keys":["Gold","Gold"],"values":["1","2"]})", "twice"},
        {"fraction", R"({"keys":["Gold"],"values":[1.5]})", "value 0"},
        {"word", R"({"keys":["Gold","sapphire"],"values":["9","many"]})", "value 1"},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetString(SaveKeys::Gold, "500");
        PlayerPrefs::SetString(SaveKeys::StageLevel, "4");
        StageSnapshot(SnapshotPath(), c.text);
        WriteJson* store = CreateStore();
        EXPECT_FALSE(store->saveDataLoad) << c.name;
        EXPECT_TRUE(log.Contains({"SAVE:", "refused", c.reason})) << c.name;
        EXPECT_EQ(store->GetBigInt(SaveKeys::Gold), 500) << c.name;
        EXPECT_EQ(store->GetBigInt(SaveKeys::StageLevel), 4) << c.name;
        // Just the two entries set above: no pair of the refused snapshot slipped into the
        // dictionary.
        EXPECT_EQ(store->saveDatas.size(), 2u) << c.name;
    }
}

TEST_F(StoreFixture, ASnapshotCannotSetTheImportFlag) {
    PlayerPrefs::SetString(SaveKeys::Gold, "1");
    // If this entry were applied, the flag would be 1 again after the import and the next start
    // would import once more. It is dropped while its neighbour Gold still goes from 1 to 2.
    StageSnapshot(SnapshotPath(), R"({"keys":["SeverLoad","Gold"],"values":["1","2"]})");
    WriteJson* store = CreateStore();
    ASSERT_TRUE(store->saveDataLoad);
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::SeverLoad, -1), 0);
    EXPECT_FALSE(store->saveDatas.Contains(SaveKeys::SeverLoad));
    EXPECT_EQ(store->GetBigInt(SaveKeys::Gold), 2);
}

TEST_F(StoreFixture, AnImportIsPostponedWhenTheStoreRefusesWrites) {
    auto& prefs = static_cast<eng::MemoryPrefs&>(
        PlayerPrefs::UseBackend(std::make_unique<eng::MemoryPrefs>()));
    prefs.SetString(SaveKeys::Gold, "500");
    StageSnapshot(SnapshotPath(), R"({"keys":["Gold"],"values":["1"]})");
    // Switched on only after staging, because StageSnapshot sets the flag through this same
    // backend.
    prefs.refuseWrites = true;
    WriteJson* store = CreateStore();
    EXPECT_FALSE(store->saveDataLoad);
    EXPECT_EQ(store->GetBigInt(SaveKeys::Gold), 500);
    EXPECT_EQ(prefs.GetInt(SaveKeys::SeverLoad), 1);  // still waiting for a start that can apply it
}

TEST_F(StoreFixture, ASnapshotTheDiskCannotHoldChangesNothing) {
    // A store capped at a few pages, as a nearly full disk: the snapshot's replacement runs out
    // of room half-way and must roll back as a whole.
    PlayerPrefs::Close();
    // At SQLite's usual page size of 4096 bytes, 16 pages hold about 64 kB, while the 300 values
    // below of 2000 digits each need about 600 kB.
    PlayerPrefs::Open(eng::SqlitePrefs::Def{.path = PrefsPath(), .maxPageCount = 16});
    PlayerPrefs::SetString(SaveKeys::Gold, "500");
    PlayerPrefs::SetString(SaveKeys::TutoNum, "3");
    PlayerPrefs::SetInt(SaveKeys::SeverLoad, 0);

    OrderedDictionary<std::string, BigInt> big;
    const BigInt huge = BigInt("9" + std::string(1999, '7'));
    for (int i = 0; i < 300; ++i) big.Set(SaveKeys::WeaponAtk(i), huge + i);
    StageSnapshot(SnapshotPath(), Serialization<std::string, BigInt>(big).ToJson());

    WriteJson* store = CreateStore();
    EXPECT_FALSE(store->saveDataLoad);
    EXPECT_TRUE(log.Contains({"SAVE:", "could not be applied", "the disk is full"}));
    EXPECT_NE(eng::NoticeBoard::Current().find("the disk is full"), std::string::npos)
        << "told on screen";
    // A full disk leaves the flag at 1 so that a later start can try again, whereas an unusable
    // snapshot clears it.
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::SeverLoad, -1), 1) << "the import still waits";
    // Neither Gold nor TutoNum is in the snapshot, so finding both shows that the removal of old
    // entries was rolled back; the missing WeaponAtk(0) shows the same for the new ones.
    EXPECT_EQ(store->GetBigInt(SaveKeys::Gold), 500);
    EXPECT_EQ(store->GetBigInt(SaveKeys::TutoNum), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveKeys::WeaponAtk(0)));

    Restart();  // and on disk
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::TutoNum), "3");
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveKeys::WeaponAtk(0)));
}

TEST_F(StoreFixture, AFailedImportWriteRaisesAndSchedulesNothing) {
    WriteJson* store = CreateStore();
    // The folder does not exist, so writing the snapshot must fail.
    store->filePath = dir + "missing-folder/SaveData.json";
    EXPECT_THROW(store->CloudSaveLoadingDataSet(Bytes(R"({"keys":[],"values":[]})")),
                 SnapshotFileError);
    // The flag may be set only once the file is written; otherwise the next start would look for a
    // snapshot that never arrived.
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::SeverLoad, 0), 0);
    EXPECT_EQ(engine->routines().runningCount(), 0u);
}

}  // namespace
}  // namespace rb

namespace rb {
namespace {

// Every snapshot the start refuses clears the flag and is told on screen, not only in the log.
TEST_F(StoreFixture, ARefusedSnapshotClearsTheFlagAndIsToldOnScreen) {
    // An empty text already means no file, so "\x01" is the marker for a file that exists but is
    // empty. The nested case would exhaust the stack of a parser that recursed without a limit.
    const std::pair<const char*, std::string> cases[] = {
        {"no file", ""},
        {"empty file", "\x01"},
        {"not JSON", "{\"keys\":"},
        {"nested 100000 deep", R"({"keys":["a"],"values":[)" + std::string(100000, '[') +
                                   std::string(100000, ']') + "]}"},
    };
    for (const auto& [name, text] : cases) {
        std::filesystem::remove(SnapshotPath());
        if (text == "\x01") {
            ASSERT_TRUE(WriteFileTextAtomic(SnapshotPath(), ""));
        } else if (!text.empty()) {
            ASSERT_TRUE(WriteFileTextAtomic(SnapshotPath(), text));
        }
        PlayerPrefs::SetInt(SaveKeys::SeverLoad, 1);
        PlayerPrefs::SetString(SaveKeys::Gold, "500");
        // The old engine is destroyed first; assigning directly would build the new one while the
        // old one was still alive.
        engine.reset();
        engine = std::make_unique<eng::Engine>();
        WriteJson* store = CreateStore();
        EXPECT_FALSE(store->saveDataLoad) << name;
        EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::SeverLoad, -1), 0) << name;
        EXPECT_NE(eng::NoticeBoard::Current().find("refused"), std::string::npos) << name;
        // The notice has to stay short even for the file with 200000 brackets, so it cannot quote
        // the text it refuses.
        EXPECT_LT(eng::NoticeBoard::Current().size(), 300u) << name;
        EXPECT_EQ(store->GetBigInt(SaveKeys::Gold), 500) << name;
    }
}

TEST_F(StoreFixture, TemporaryFilesOfAKilledImportAreRemovedAtTheNextStart) {
    // The suffix is six letters and digits, the form mkstemp gives. The other name shares the
    // ".tmp-" prefix but has a different ending, so the clean-up must match the whole pattern.
    const std::string stale = SnapshotPath() + ".tmp-a1B2c3";
    const std::string unrelated = SnapshotPath() + ".tmp-keep-me";
    ASSERT_TRUE(WriteFileTextAtomic(stale, "half a snapshot"));
    ASSERT_TRUE(WriteFileTextAtomic(unrelated, "not ours"));
    // No import is waiting here: creating a store clears old temporary files whatever the flag
    // says.
    CreateStore();
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(unrelated));
}

}  // namespace
}  // namespace rb

namespace rb {
namespace {

// The game killed at any moment of a start that restores an import: afterwards the import is
// either applied whole (flag cleared, the snapshot's values) or still waiting with the old values,
// never lost half-way.
TEST_F(StoreFixture, AKillDuringTheRestoreLeavesTheImportAppliedOrStillWaiting) {
    OrderedDictionary<std::string, BigInt> snapshot;
    // Many entries make the restore long enough for some kills to land inside it. The last value
    // is 1000 + 2999 = 3999, which is checked below.
    for (int i = 0; i < 3000; ++i) snapshot.Set(SaveKeys::WeaponAtk(i), BigInt(1000 + i));
    const std::string text = Serialization<std::string, BigInt>(snapshot).ToJson();
    engine.reset();
    // An SQLite connection must not be carried across fork, so the parent closes its own and the
    // child opens a fresh one.
    PlayerPrefs::Close();
    int applied = 0, waiting = 0;
    for (int attempt = 0; attempt < 24; ++attempt) {
        std::filesystem::remove(PrefsPath());
        // The write-ahead log goes with its database; one left by a killed child must not meet the
        // new file.
        std::filesystem::remove(PrefsPath() + "-wal");
        PlayerPrefs::Open(PrefsPath());
        PlayerPrefs::SetString(SaveKeys::Gold, "77");
        StageSnapshot(SnapshotPath(), text);
        PlayerPrefs::Close();

        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PlayerPrefs::Open(PrefsPath());
            eng::Engine game;
            // Sent once the database and engine are up, so the parent's delay is measured from
            // just before the restore and not from the fork.
            if (write(ready[1], "x", 1) != 1) _exit(3);
            CreateStore();
            // _exit skips the destructors and exit handlers copied from the parent, and keeps the
            // child from running on into the rest of the test.
            _exit(0);
        }
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        usleep(static_cast<useconds_t>(attempt * 1500));  // from at once to after the end
        // The child may have finished already, but its process id stays reserved until waitpid, so
        // the signal cannot reach another process.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(ready[0]);
        close(ready[1]);

        // Opened only after the child is reaped. SQLite then recovers from the log, keeping
        // committed transactions and dropping an unfinished one.
        PlayerPrefs::Open(PrefsPath());
        const int flag = PlayerPrefs::GetInt(SaveKeys::SeverLoad, -1);
        if (flag == 1) {
            ++waiting;
            EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::Gold), "77") << "attempt " << attempt;
            EXPECT_FALSE(PlayerPrefs::HasKey(SaveKeys::WeaponAtk(0))) << "attempt " << attempt;
        } else {
            ++applied;
            EXPECT_EQ(flag, 0) << "attempt " << attempt;
            // The snapshot has no Gold, so its absence shows the old set was removed, and the last
            // pair shows the new one arrived to its end.
            EXPECT_FALSE(PlayerPrefs::HasKey(SaveKeys::Gold)) << "attempt " << attempt;
            EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::WeaponAtk(2999)), "3999")
                << "attempt " << attempt;
        }
        PlayerPrefs::Close();
    }
    // How the kills fell (timing decides; either way every check above held).
    RecordProperty("applied", applied);
    RecordProperty("waiting", waiting);
    // Restores the open preferences and the engine that the test took down at its start.
    PlayerPrefs::Open(PrefsPath());
    engine = std::make_unique<eng::Engine>();
}

}  // namespace
}  // namespace rb
