// The preference store: durability, kinds, erasing, recovery from damaged files, refused writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "engine/platform/FakeClock.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/PlayerPrefs.h"

namespace fs = std::filesystem;
using eng::PlayerPrefs;

namespace {

// A file that cannot be opened reads as an empty string, so a caller that needs the file to exist
// must check for that itself.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// function returns.
void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A fresh folder per test, removed afterwards; the process-wide store is closed on both ends.
class PrefsFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "runblade-prefs-XXXXXX").string();
        // mkdtemp replaces the X characters inside tmpl itself, so the folder's real name can be
        // read from tmpl only after this call.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        path = (dir / "prefs.db").string();
        PlayerPrefs::Close();
        PlayerPrefs::ClearLastRecovery();
    }
    void TearDown() override {
        // The store is closed before the folder goes, so no open database is left pointing at
        // deleted files.
        PlayerPrefs::Close();
        PlayerPrefs::ClearLastRecovery();
        fs::remove_all(dir);
    }
    // Reopens the store from disk: everything read afterwards came from the file.
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(path);
    }

    fs::path dir;
    std::string path;
};

// Local seconds of a wall-clock time, for naming moved files.
int64_t LocalSeconds(int year, int month, int day, int h, int m, int s) {
    // tm counts years from 1900 and months from zero. timegm applies no zone offset, which fits a
    // clock whose values are already local seconds, so the result does not depend on the machine's
    // TZ.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = h;
    tm.tm_min = m;
    tm.tm_sec = s;
    return static_cast<int64_t>(timegm(&tm));
}

}  // namespace

TEST_F(PrefsFile, ValuesSurviveClosingAndReopening) {
    const std::string forty = "1234567890123456789012345678901234567890";
    const std::string oddKey = "it's \"odd\"; DROP TABLE prefs; --";
    // The explicit length keeps the zero byte and the "b" after it; built from the literal alone,
    // the string would end at "a".
    const std::string withNul("a\0b", 3);
    PlayerPrefs::Open(path);
    PlayerPrefs::SetString("Gold", forty);
    PlayerPrefs::SetString("Gold", "77");  // replaced, not added
    PlayerPrefs::SetInt("SeverLoad", 1);
    PlayerPrefs::SetInt("min", INT32_MIN);
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString(oddKey, forty);
    PlayerPrefs::SetString("nul", withNul);
    PlayerPrefs::SetString("한국어", "日本語");
    Reopen();

    // The defaults passed to these reads differ from the stored values, so a lost entry cannot
    // pass as a stored one.
    EXPECT_EQ(PlayerPrefs::GetString("Gold", "x"), "77");
    EXPECT_EQ(PlayerPrefs::GetInt("SeverLoad", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("min", 0), INT32_MIN);
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "x"), "");
    EXPECT_EQ(PlayerPrefs::GetString(oddKey, ""), forty);
    EXPECT_EQ(PlayerPrefs::GetString("nul", ""), withNul);
    EXPECT_EQ(PlayerPrefs::GetString("한국어", ""), "日本語");
    EXPECT_FALSE(PlayerPrefs::HasKey("never"));
    EXPECT_EQ(PlayerPrefs::GetString("never", "def"), "def");
    EXPECT_EQ(PlayerPrefs::GetInt("never", -5), -5);
    EXPECT_FALSE(PlayerPrefs::lastRecovery().has_value());
}

namespace {
// Runs `writes` in a child process that is killed the moment they return: no close, no
// destructors, the write-ahead log left as it was.
void WriteThenDie(const std::string& path, const std::function<void()>& writes) {
    // No store is open in the parent at this point, since SetUp closed it. That matters because an
    // SQLite connection must not be carried across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayerPrefs::Open(path);
        writes();
        // SIGKILL cannot be caught, so neither exit handlers nor SQLite's own closing steps run
        // and the log is not merged into the main file.
        raise(SIGKILL);
        // Reached only if the signal could not be raised. The child then exits normally and the
        // parent's WIFSIGNALED check fails, instead of the child running on through the remaining
        // tests.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}
}  // namespace

TEST_F(PrefsFile, AWriteIsOnDiskWhenItReturnsEvenIfTheGameIsKilledRightAfter) {
    WriteThenDie(path, [] {
        PlayerPrefs::SetString("Gold", "42");
        PlayerPrefs::SetInt("SeverLoad", 1);
        PlayerPrefs::DeleteKey("Gold");
        PlayerPrefs::SetString("Gem", "9");
    });
    // This open finds the log the killed child left behind. All four operations must come back
    // from it, the deletion included, and a leftover log must not count as damage.
    PlayerPrefs::Open(path);
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
    EXPECT_EQ(PlayerPrefs::GetString("Gem", ""), "9");
    EXPECT_EQ(PlayerPrefs::GetInt("SeverLoad", 0), 1);
    EXPECT_FALSE(PlayerPrefs::lastRecovery().has_value());
}

TEST_F(PrefsFile, TheWriteAheadLogOfADamagedFileIsMovedWithIt) {
    WriteThenDie(path, [] { PlayerPrefs::SetString("Gold", "42"); });
    // A clean close would normally merge and delete the log, so its presence shows that the child
    // really died with the store open.
    ASSERT_TRUE(fs::exists(path + "-wal"));
    // The log is read before the next open, which moves it, so there is something to compare the
    // moved copy with.
    const std::string log = ReadFile(path + "-wal");
    // SQLite files start with a fixed header text, so 8192 bytes of "x" cannot be taken for a
    // database. The log beside it stays as the child wrote it.
    WriteFile(path, std::string(8192, 'x'));

    PlayerPrefs::Open(path);
    ASSERT_TRUE(PlayerPrefs::lastRecovery().has_value());
    EXPECT_TRUE(ReadFile(PlayerPrefs::lastRecovery()->movedPath + "-wal") == log)
        << "the old log was not kept as it was";
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));  // nothing of the old log replayed
    PlayerPrefs::SetString("Gem", "1");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("Gem", ""), "1");
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
}

// The kind rules and erasing hold for both back-ends; the SQLite one also after reopening.
struct BackendCase {
    const char* name;
    bool onDisk;
    // GoogleTest prints parameters through this operator, so a failing case is shown by its name.
    friend std::ostream& operator<<(std::ostream& os, const BackendCase& c) { return os << c.name; }
};

// Each test of this fixture runs once per back-end. SetUp installs the chosen one behind the
// static PlayerPrefs calls, so the test bodies are the same for both.
class PrefsKinds : public PrefsFile, public ::testing::WithParamInterface<BackendCase> {
protected:
    void SetUp() override {
        // The base runs first because it closes any earlier store and sets the path that the
        // on-disk case opens.
        PrefsFile::SetUp();
        if (GetParam().onDisk)
            PlayerPrefs::Open(path);
        else
            PlayerPrefs::UseBackend(std::make_unique<eng::MemoryPrefs>());
    }
    // Reopen always opens the file at path. For the memory case it would replace the back-end with
    // an empty file store and lose the entries under test.
    void ReopenIfOnDisk() {
        if (GetParam().onDisk) Reopen();
    }
};

TEST_P(PrefsKinds, TextAndIntegerEntriesAreDistinctKindsAndSettingReplacesTheKind) {
    PlayerPrefs::SetString("n", "5");
    ReopenIfOnDisk();
    EXPECT_EQ(PlayerPrefs::GetInt("n", -1), -1);  // decimal text is no integer entry
    EXPECT_EQ(PlayerPrefs::GetString("n", ""), "5");

    PlayerPrefs::SetInt("n", 7);
    ReopenIfOnDisk();
    EXPECT_TRUE(PlayerPrefs::HasKey("n"));
    // The key exists but holds an integer, so reading it as text gives the caller's default, not
    // "7".
    EXPECT_EQ(PlayerPrefs::GetString("n", "def"), "def");
    EXPECT_EQ(PlayerPrefs::GetInt("n", -1), 7);

    PlayerPrefs::SetString("n", "8");
    ReopenIfOnDisk();
    EXPECT_EQ(PlayerPrefs::GetInt("n", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("n", ""), "8");
}

TEST_P(PrefsKinds, DeleteKeyRemovesOneEntryAndDeleteAllEmptiesTheStore) {
    PlayerPrefs::SetString("Gold", "1");
    PlayerPrefs::SetInt("SeverLoad", 1);
    PlayerPrefs::SetString("Gem", "2");
    PlayerPrefs::DeleteKey("Gold");
    // Deleting a key that does not exist must pass without an exception and leave the other
    // entries alone.
    PlayerPrefs::DeleteKey("absent");
    ReopenIfOnDisk();
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
    EXPECT_TRUE(PlayerPrefs::HasKey("Gem"));

    PlayerPrefs::DeleteAll();
    ReopenIfOnDisk();
    EXPECT_FALSE(PlayerPrefs::HasKey("Gem"));
    EXPECT_FALSE(PlayerPrefs::HasKey("SeverLoad"));
    EXPECT_EQ(PlayerPrefs::GetInt("SeverLoad", 0), 0);
    PlayerPrefs::SetString("Gold", "3");  // the store still works after erasing
    ReopenIfOnDisk();
    EXPECT_EQ(PlayerPrefs::GetString("Gold", ""), "3");
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefsKinds,
                         ::testing::Values(BackendCase{"Sqlite", true},
                                           BackendCase{"Memory", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- damaged files ---

namespace {

// A real store with enough entries to span many pages, closed cleanly (log checkpointed).
std::string RealStoreBytes(const std::string& path) {
    // The 400 values of 40 characters alone make 16000 bytes, so the file is long enough for the
    // damage cases to cut it in half or overwrite its middle while keeping its start.
    PlayerPrefs::Open(path);
    for (int i = 0; i < 400; ++i)
        PlayerPrefs::SetString("itemSlot" + std::to_string(i), std::string(40, char('0' + i % 10)));
    PlayerPrefs::Close();
    return ReadFile(path);
}

// Makes a sound SQLite file that holds someone else's table, so a store that looked only at the
// file format would accept it. Errors are not checked here; if no file results, ReadFile returns
// an empty string and the test's non-empty assertion stops it.
std::string ForeignDatabaseBytes(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('hello');", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    return ReadFile(path);
}

// A real store whose schema was changed behind its back by `sql`.
std::string AlteredStoreBytes(const std::string& path, const char* sql) {
    RealStoreBytes(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
    return ReadFile(path);
}

struct DamageCase {
    const char* name;
    // The returned string must equal the file's bytes, because the test compares the moved file
    // with it.
    std::function<std::string(const std::string& path)> make;  // leaves the damaged bytes at path
    friend std::ostream& operator<<(std::ostream& os, const DamageCase& c) { return os << c.name; }
};

const DamageCase kDamages[] = {
    {"Garbage",
     [](const std::string& path) {
         std::string bytes = "this is not a database\n";
         // Gives a fixed, repeatable byte pattern: i = 1 yields 7919 % 251 = 138. The largest
         // product, 4999 * 7919, still fits an int.
         for (int i = 0; i < 5000; ++i) bytes += char(i * 7919 % 251);
         WriteFile(path, bytes);
         return bytes;
     }},
    {"TruncatedDatabase",
     [](const std::string& path) {
         std::string bytes = RealStoreBytes(path);
         // The first half keeps a valid header, which still records the full number of pages, so
         // the damage shows in the missing rest and not in the file's start.
         bytes.resize(bytes.size() / 2);
         WriteFile(path, bytes);
         return bytes;
     }},
    {"OverwrittenPages",
     [](const std::string& path) {
         std::string bytes = RealStoreBytes(path);
         // Bytes 4096 to 16383 are overwritten, or fewer if the file ends sooner. The header in
         // the first 4096 bytes survives, so looking at the header alone would not reveal this
         // damage.
         for (size_t i = 4096; i < bytes.size() && i < 4096 * 4; ++i) bytes[i] = char(0xA5);
         WriteFile(path, bytes);
         return bytes;
     }},
    {"AnotherProgramsDatabase", ForeignDatabaseBytes},
    // A typed value column stores the text "1" as the number 1: a text entry would be lost.
    {"ValueColumnWithAType",
     [](const std::string& path) {
         return AlteredStoreBytes(path,
                                  "DROP TABLE prefs; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT "
                                  "NULL, value NUMERIC NOT NULL) WITHOUT ROWID");
     }},
    // One key changed in place so that the rows are out of order: the quick check passes it, and
    // a value written under that key would never be found again.
    {"RowsOutOfKeyOrder",
     [](const std::string& path) {
         PlayerPrefs::Open(path);
         for (const char* key : {"keyAAA", "keyBBB", "keyCCC"}) PlayerPrefs::SetString(key, "1");
         PlayerPrefs::Close();
         std::string bytes = ReadFile(path);
         const size_t at = bytes.find("keyAAA");
         EXPECT_NE(at, std::string::npos);
         if (at != std::string::npos) bytes.replace(at, 6, "keyZZZ");
         WriteFile(path, bytes);
         return bytes;
     }},
    {"ATriggerBesideTheTable",
     [](const std::string& path) {
         return AlteredStoreBytes(
             path, "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END");
     }},
};

class PrefsDamage : public PrefsFile, public ::testing::WithParamInterface<DamageCase> {};

}  // namespace

TEST_P(PrefsDamage, ADamagedFileIsMovedAsideIntactAndAFreshStoreStarts) {
    const std::string original = GetParam().make(path);
    ASSERT_FALSE(original.empty());
    // Leftover side files would be moved or replayed along with the main file; without them the
    // case depends on the main file alone. Removing a file that does not exist is no error.
    fs::remove(path + "-wal");
    fs::remove(path + "-shm");

    // The ring keeps the last 16 messages for the search below. The default logger is swapped only
    // around Open and put back before the first assertion, so a failing one cannot leave the test
    // logger installed.
    auto ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
    auto previous = spdlog::default_logger();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("test", ring));
    // Fixes the time used in the moved file's name: 2026-12-23 03:04:55 becomes the suffix
    // "20261223-030455". The fake lives until the end of the test, so the second recovery sees the
    // same second.
    eng::FakeClock clock(LocalSeconds(2026, 12, 23, 3, 4, 55));
    PlayerPrefs::Open(path);
    spdlog::set_default_logger(previous);

    const std::string moved = path + ".corrupt-20261223-030455";
    const auto& rec = PlayerPrefs::lastRecovery();
    ASSERT_TRUE(rec.has_value());
    EXPECT_EQ(rec->originalPath, path);
    EXPECT_EQ(rec->movedPath, moved);
    EXPECT_FALSE(rec->reason.empty());
    EXPECT_EQ(ReadFile(moved), original);
    bool logged = false;
    // The moved path begins with the original path, so a search for the original alone would match
    // a line naming only the moved file. The closing quote after it makes the line name the
    // original by itself.
    for (const std::string& line : ring->last_formatted())
        logged |=
            line.find(path + "'") != std::string::npos && line.find(moved) != std::string::npos;
    EXPECT_TRUE(logged) << "no log line names both paths";

    EXPECT_FALSE(PlayerPrefs::HasKey("itemSlot1"));
    PlayerPrefs::SetString("Gold", "10");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("Gold", ""), "10");

    // Damaged again within the same second: a second name, the first file left as it was.
    PlayerPrefs::Close();
    WriteFile(path,
              "garbage again, longer than a header would need to be........................"
              "..........................................................................");
    PlayerPrefs::Open(path);
    ASSERT_TRUE(PlayerPrefs::lastRecovery().has_value());
    // The clock has not advanced and the first name is taken, so the new name ends in "-030455-2".
    EXPECT_EQ(PlayerPrefs::lastRecovery()->movedPath, moved + "-2");
    EXPECT_EQ(ReadFile(moved), original);
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
}

INSTANTIATE_TEST_SUITE_P(Damages, PrefsDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// --- refused writes ---

struct RefusalCase {
    const char* name;
    eng::SqlitePrefs::Def def;  // path filled in by the test
    friend std::ostream& operator<<(std::ostream& os, const RefusalCase& c) { return os << c.name; }
};

class PrefsRefusal : public PrefsFile, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PrefsRefusal, ARefusedWriteRaisesNamingTheKeyAndChangesNothing) {
    PlayerPrefs::Open(path);
    PlayerPrefs::SetString("Gold", "5");
    PlayerPrefs::SetInt("SeverLoad", 1);
    PlayerPrefs::Close();

    eng::SqlitePrefs::Def def = GetParam().def;
    def.path = path;
    PlayerPrefs::Open(def);
    const std::string big(1 << 20, '9');  // far more than a capped file can take
    try {
        PlayerPrefs::SetString("Gold", big);
        FAIL() << "the write was accepted";
    } catch (const eng::PrefsWriteError& e) {
        EXPECT_EQ(e.key(), "Gold");
        EXPECT_NE(std::string(e.what()).find("'Gold'"), std::string::npos) << e.what();
    }
    EXPECT_EQ(PlayerPrefs::GetString("Gold", ""), "5");

    if (def.readOnly) {
        // Every kind of write is refused the same way.
        EXPECT_THROW(PlayerPrefs::SetInt("SeverLoad", 0), eng::PrefsWriteError);
        EXPECT_THROW(PlayerPrefs::DeleteKey("Gold"), eng::PrefsWriteError);
        EXPECT_THROW(PlayerPrefs::DeleteAll(), eng::PrefsWriteError);
        EXPECT_EQ(PlayerPrefs::GetInt("SeverLoad", 0), 1);
        EXPECT_TRUE(PlayerPrefs::HasKey("Gold"));
    } else {
        PlayerPrefs::SetString("Gem", "3");  // small writes still fit
    }
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("Gold", ""), "5");
    EXPECT_EQ(PlayerPrefs::GetInt("SeverLoad", 0), 1);
    EXPECT_FALSE(PlayerPrefs::lastRecovery().has_value());
}

INSTANTIATE_TEST_SUITE_P(Refusals, PrefsRefusal,
                         ::testing::Values(RefusalCase{"ReadOnlyFile", {.readOnly = true}},
                                           RefusalCase{"FullDisk", {.maxPageCount = 16}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFile, AStoreThatCannotBeOpenedRaisesAndCreatesNothing) {
    // The parent folder is missing, so no file can be created there. This must surface as an
    // exception and not be recorded as a recovered store.
    const std::string missing = (dir / "no-such-folder" / "prefs.db").string();
    EXPECT_THROW(PlayerPrefs::Open(missing), std::runtime_error);
    EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
    EXPECT_FALSE(PlayerPrefs::lastRecovery().has_value());
}

// What a second copy of the game, or a path that is no store, meets at open: a refusal at once
// (no two-second wait, no hang on a FIFO) that leaves the first copy's file as it was.
TEST_F(PrefsFile, AStoreInUseOrAPathThatIsNoFileIsRefusedAtOnceUntouched) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> prepare;
        bool inUse;  // PrefsInUseError rather than a plain refusal
    };
    std::unique_ptr<eng::SqlitePrefs> first;
    const Case cases[] = {
        {"held by another open",
         [&](const std::string& p) {
             first = std::make_unique<eng::SqlitePrefs>(eng::SqlitePrefs::Def{.path = p});
         },
         true},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, false},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, false},
    };
    for (const Case& c : cases) {
        const std::string p = (dir / (std::string(c.name) + ".db")).string();
        c.prepare(p);
        for (bool readOnly : {false, true}) {
            try {
                eng::SqlitePrefs second(eng::SqlitePrefs::Def{.path = p, .readOnly = readOnly});
                ADD_FAILURE() << c.name << ": opened";
            } catch (const eng::PrefsInUseError& e) {
                EXPECT_TRUE(c.inUse) << c.name << ": " << e.what();
            } catch (const std::runtime_error& e) {
                EXPECT_FALSE(c.inUse) << c.name << ": " << e.what();
            }
        }
        for (const char* suffix : {".corrupt", "-shm"})
            for (const auto& entry : fs::directory_iterator(dir))
                EXPECT_EQ(entry.path().string().find(p + suffix), std::string::npos)
                    << c.name << ": " << entry.path();
    }
    ASSERT_TRUE(first);
    first->SetString("Gold", "6");  // the first copy carries on
    EXPECT_EQ(first->GetString("Gold"), "6");
}

// A power loss keeps what reached the main file: after Flush every commit is there, without the
// write-ahead log. Before it, the newest commits live only in the log.
TEST_F(PrefsFile, AFlushPutsEveryCommitIntoTheMainFile) {
    PlayerPrefs::Open(path);
    PlayerPrefs::SetString("Gold", "1");
    PlayerPrefs::Flush();
    PlayerPrefs::SetString("Gold", "2");
    PlayerPrefs::SetInt("SeverLoad", 1);
    // Copies the main file without its log and reads the copy through plain SQLite, so only what
    // has reached the main file can be seen.
    auto mainFileAlone = [&] {
        const fs::path copy = dir / "copy.db";
        fs::remove(copy);
        // A log left beside the copy by an earlier call would be taken as belonging to the new
        // one.
        fs::remove(copy.string() + "-wal");
        fs::copy_file(path, copy);
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        std::string gold;
        // The query names the store's own table and columns, so a change of that layout must be
        // made here too. With no matching row, gold stays empty and the comparison fails.
        sqlite3_exec(
            db, "SELECT value FROM prefs WHERE key = 'Gold'",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0];
                return 0;
            },
            &gold, nullptr);
        sqlite3_close(db);
        return gold;
    };
    EXPECT_EQ(mainFileAlone(), "1") << "the last commit waits in the log";
    PlayerPrefs::Flush();
    EXPECT_EQ(mainFileAlone(), "2");
    EXPECT_TRUE(PlayerPrefs::writable());
}

namespace {
// Makes `path` unwritable for this process: a mode of 0444, or for root (who ignores modes) the
// immutable attribute. False when the file system offers neither.
bool MakeReadOnly(const std::string& path, bool readOnly) {
    if (geteuid() != 0) return chmod(path.c_str(), readOnly ? 0444 : 0644) == 0;
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // Only the immutable bit changes; the file's other attributes are kept. If they could not be
    // read, the next line skips the write, so the zero that flags started with is not stored.
    flags = readOnly ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return ok;
}
}  // namespace

// A read-only store opens so that the game can tell the player, and every write says why.
TEST_F(PrefsFile, AReadOnlyStoreOpensUnwritableAndWritesSayItIsReadOnly) {
    PlayerPrefs::Open(path);
    PlayerPrefs::SetString("Gold", "5");
    PlayerPrefs::Close();
    if (!MakeReadOnly(path, true)) GTEST_SKIP() << "this file system cannot make a file read-only";
    // Unlike the refusal cases, nothing here asks for a read-only store. Open has to find out from
    // the file itself and still succeed.
    PlayerPrefs::Open(path);
    EXPECT_FALSE(PlayerPrefs::writable());
    EXPECT_EQ(PlayerPrefs::GetString("Gold"), "5");
    try {
        PlayerPrefs::SetString("Gold", "6");
        ADD_FAILURE() << "the write was accepted";
    } catch (const eng::PrefsWriteError& e) {
        EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
    }
    PlayerPrefs::Close();
    // The attribute has to come off before TearDown, because an immutable file cannot be deleted,
    // even by root.
    ASSERT_TRUE(MakeReadOnly(path, false));
}
