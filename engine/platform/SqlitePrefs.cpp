#include "engine/platform/SqlitePrefs.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/PrefsWriteError.h"
#include "engine/platform/PrefsWrites.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

// The mark of a store opened without one of its own ("ENGP"), until the application sets its own.
int32_t g_defaultApplicationId = 0x454E4750;
constexpr int32_t kSchemaVersion = 1;

// The value column has no declared type, so SQLite keeps each value's own storage class: TEXT for
// text entries, INTEGER for integer entries. That is how the two kinds stay apart.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kDeleteText = "DELETE FROM prefs WHERE typeof(value) = 'text'";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Outcome of one attempt to open the file.
enum class OpenStatus { Ok, Damaged, Failed };

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// "20261223-030455" for the local time given.
std::string Timestamp(int64_t localSeconds) {
    const std::time_t t = static_cast<std::time_t>(localSeconds);
    std::tm tm{};
#ifdef _WIN32
    gmtime_s(&tm, &t);
#else
    gmtime_r(&t, &tm);
#endif
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec) || fs::is_symlink(path, ec);
}

// SQLite's message with the real cause: a full disk is said as such, and an I/O error names the
// system's reason ("disk I/O error" alone tells the player nothing).
std::string ErrorText(sqlite3* db) {
    if (!db) return "out of memory";
    const int primary = sqlite3_errcode(db) & 0xff;
    const int sysErr = sqlite3_system_errno(db);
    if (primary == SQLITE_FULL || sysErr == ENOSPC || sysErr == EDQUOT) return "the disk is full";
    std::string text = sqlite3_errmsg(db);
    if (primary == SQLITE_IOERR && sysErr != 0) text += fmt::format(" ({})", std::strerror(sysErr));
    if (primary == SQLITE_READONLY) text = "the save file is read-only (" + text + ")";
    return text;
}

// `path` as an SQLite file URI: every byte but the unreserved ones and '/' percent-encoded, so
// that no character of the path is read as a query or an option.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            uri += static_cast<char>(c);
        else
            uri += fmt::format("%{:02X}", c);
    }
    return uri;
}

// Anything at `path` that is not a regular file (after symbolic links) is refused: opening a FIFO
// blocks forever and a device is nobody's store.
void RequireRegularOrAbsent(const std::string& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec || st.type() == fs::file_type::not_found || st.type() == fs::file_type::regular) return;
    throw std::runtime_error(
        fmt::format("PREFS: cannot open '{}': it is not a regular file", path));
}

}  // namespace

struct SqlitePrefs::Impl {
    SqlitePrefs::Def def;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    PrefsMap cache;
    PrefsWrites writes;  // the cache's writes in play, from nodes made at the open
    std::optional<PrefsRecovery> recovery;
    std::string problem;        // why the last TryOpen did not succeed
    bool fileReadOnly = false;  // the file or its folder cannot be written by this process

    int32_t ApplicationId() const {
        return def.applicationId != 0 ? def.applicationId : g_defaultApplicationId;
    }

    ~Impl() { CloseDb(); }

    void CloseDb() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        sqlite3_finalize(removeAll);
        upsert = remove = removeAll = nullptr;
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        cache.clear();
    }

    // Runs fixed SQL without results. Returns the SQLite code; sets `problem` on failure.
    int Exec(const char* sql) {
        char* err = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
        if (rc != SQLITE_OK) problem = err ? ErrorText(db) : sqlite3_errstr(rc);
        sqlite3_free(err);
        return rc;
    }

    OpenStatus Fail(int rc, std::string what) {
        problem = std::move(what);
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
            // Another process holds the lock: say so at once, before anything is touched.
            CloseDb();
            throw PrefsInUseError(
                fmt::format("PREFS: '{}' is in use by another process", def.path));
        }
        return IsDamage(rc) ? OpenStatus::Damaged : OpenStatus::Failed;
    }

    // Integrity of the file itself. The full check, not the quick one: rows out of key order
    // pass the quick check, and a value written under such a key is then never found again.
    // The store is a few pages, so the full check costs next to nothing.
    OpenStatus IntegrityCheck() {
        Statement q;
        int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &q.stmt, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, ErrorText(db));
        std::string first;
        while ((rc = sqlite3_step(q.stmt)) == SQLITE_ROW) {
            if (first.empty()) {
                const auto* text = sqlite3_column_text(q.stmt, 0);
                first = text ? reinterpret_cast<const char*>(text) : "";
            }
        }
        if (rc != SQLITE_DONE) return Fail(rc, ErrorText(db));
        if (first != "ok") {
            problem = "integrity check failed: " + first;
            return OpenStatus::Damaged;
        }
        return OpenStatus::Ok;
    }

    // One integer from a pragma or query without parameters.
    int QueryInt(const char* sql, int64_t& out) {
        Statement q;
        int rc = sqlite3_prepare_v2(db, sql, -1, &q.stmt, nullptr);
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(q.stmt);
        if (rc == SQLITE_ROW) {
            out = sqlite3_column_int64(q.stmt, 0);
            return SQLITE_OK;
        }
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // Is this an empty file, or this game's store with the expected table? Creates the schema in
    // an empty one unless only inspecting.
    OpenStatus CheckSchema(bool inspecting) {
        int64_t appId = 0, objects = 0, ourTable = 0, version = 0;
        int rc = QueryInt("PRAGMA application_id", appId);
        if (rc == SQLITE_OK) rc = QueryInt("SELECT count(*) FROM sqlite_schema", objects);
        // The table exactly as this store makes it: a value column with a type would turn texts
        // into numbers, and a trigger or another object would run SQL nobody here wrote.
        // kCreateTable holds no quote, so it can stand inside the literal.
        static const std::string kOurTable = fmt::format(
            "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs' AND "
            "sql = '{}'",
            kCreateTable);
        if (rc == SQLITE_OK) rc = QueryInt(kOurTable.c_str(), ourTable);
        if (rc == SQLITE_OK) rc = QueryInt("PRAGMA user_version", version);
        if (rc != SQLITE_OK) return Fail(rc, ErrorText(db));

        if (appId == 0 && objects == 0) {
            if (inspecting) return OpenStatus::Ok;
            if (def.readOnly) {
                problem = "the store is empty and opened read-only";
                return OpenStatus::Failed;
            }
            // A new store: table and marks in one transaction.
            if (Exec("BEGIN IMMEDIATE") != SQLITE_OK) return OpenStatus::Failed;
            // Pragmas take no bound parameters; the numbers are our own constants.
            const std::string schema =
                fmt::format("{}; PRAGMA application_id = {}; PRAGMA user_version = {};",
                            kCreateTable, ApplicationId(), kSchemaVersion);
            if (Exec(schema.c_str()) != SQLITE_OK) {
                const std::string why = problem;
                Exec("ROLLBACK");
                problem = why;
                return OpenStatus::Failed;
            }
            if (Exec("COMMIT") != SQLITE_OK) return OpenStatus::Failed;
            return OpenStatus::Ok;
        }
        if (appId != ApplicationId() || objects != 1 || ourTable != 1) {
            problem = "not this application's preference store";
            return OpenStatus::Damaged;
        }
        if (version > kSchemaVersion) {
            problem = fmt::format("written by a newer version of the game (schema {})", version);
            return OpenStatus::Failed;
        }
        return OpenStatus::Ok;
    }

    OpenStatus LoadEntries() {
        Statement q;
        int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &q.stmt, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, ErrorText(db));
        while ((rc = sqlite3_step(q.stmt)) == SQLITE_ROW) {
            const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 0));
            std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(q.stmt, 0)));
            switch (sqlite3_column_type(q.stmt, 1)) {
                case SQLITE_TEXT: {
                    const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 1));
                    const auto n = static_cast<size_t>(sqlite3_column_bytes(q.stmt, 1));
                    cache.insert_or_assign(std::move(key), PrefsValue(std::string(v ? v : "", n)));
                    break;
                }
                case SQLITE_INTEGER: {
                    const int64_t v = sqlite3_column_int64(q.stmt, 1);
                    if (v < INT32_MIN || v > INT32_MAX) {
                        spdlog::warn(
                            "PREFS: entry '{}' in '{}' is out of the integer range; ignored", key,
                            def.path);
                        break;
                    }
                    cache.insert_or_assign(std::move(key), PrefsValue(static_cast<int32_t>(v)));
                    break;
                }
                default:
                    spdlog::warn(
                        "PREFS: entry '{}' in '{}' is neither text nor an integer; ignored", key,
                        def.path);
            }
        }
        if (rc != SQLITE_DONE) return Fail(rc, ErrorText(db));
        writes.Prepare(cache);
        return OpenStatus::Ok;
    }

    // Reading connections are opened for writing too but write nothing: a connection that may
    // write can hold the exclusive lock, and with it keeps the log's index in memory; a purely
    // read-only one would need the shared-memory file, which a full disk cannot give.
    int OpenConnection(bool inspecting) {
        problem.clear();
        const bool mayCreate = !inspecting && !def.readOnly;
        // A file this process may not write (a read-only mount, another user's file) is opened
        // for reading only: SQLite then reads its log without the shared-memory file it could not
        // make, and every write to it fails.
        const bool cannotWrite = access(def.path.c_str(), W_OK) != 0 && errno != ENOENT;
        const int flags =
            (cannotWrite ? SQLITE_OPEN_READONLY
                         : SQLITE_OPEN_READWRITE | (mayCreate ? SQLITE_OPEN_CREATE : 0)) |
            SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI;
        // Without a log beside it, such a file can only be read as it stands: opened as
        // immutable, SQLite needs neither the log nor the shared-memory file that a read-only
        // folder cannot hold.
        const bool immutable = cannotWrite && !Exists(def.path + "-wal");
        // With a log beside it (the game was killed before its close folded the log in), the
        // log's index must live in this process's memory, as no shared-memory file can be made:
        // that needs the exclusive locking mode, whose write lock a file opened for reading
        // cannot take, so such a file is read without file locks. Nothing is written to it.
        const bool logWithoutLocks = cannotWrite && !immutable;
        const std::string uri = FileUri(def.path) + (immutable         ? "?immutable=1"
                                                     : logWithoutLocks ? "?vfs=unix-none"
                                                                       : "");
        const int rc = sqlite3_open_v2(uri.c_str(), &db, flags, nullptr);
        if (rc != SQLITE_OK) {
            problem = db ? ErrorText(db) : sqlite3_errstr(rc);
            return rc;
        }
        sqlite3_extended_result_codes(db, 1);
        // No waiting: the only other holder of the lock is another process, which keeps it.
        sqlite3_busy_timeout(db, 0);
        if (inspecting || def.readOnly)
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // An immutable file takes no locks and has no log to index.
        if (immutable) return SQLITE_OK;
        // Before the first read, so the lock is held from then on and no shared memory is used
        // (for a file read without locks, the log's index is simply kept in memory).
        return Exec("PRAGMA locking_mode = EXCLUSIVE");
    }

    // A look at an existing file that cannot change it: no journal is rolled back and the log is
    // not checkpointed into the file, so a damaged file keeps its bytes for the move. The
    // connection is closed again.
    OpenStatus Inspect() {
        OpenStatus status = OpenStatus::Failed;
        if (int rc = OpenConnection(true); rc != SQLITE_OK) {
            status = IsDamage(rc) ? OpenStatus::Damaged : OpenStatus::Failed;
        } else {
            status = IntegrityCheck();
            if (status == OpenStatus::Ok) status = CheckSchema(true);
        }
        const std::string why = problem;
        CloseDb();
        problem = why;
        return status;
    }

    OpenStatus TryOpen() {
        int rc = OpenConnection(false);
        if (rc != SQLITE_OK) return Fail(rc, problem);

        // The first read of the header tells a file that is no database at all.
        if (OpenStatus s = IntegrityCheck(); s != OpenStatus::Ok) return s;
        if (OpenStatus s = CheckSchema(false); s != OpenStatus::Ok) return s;

        fileReadOnly = sqlite3_db_readonly(db, "main") == 1;
        if (!def.readOnly && !fileReadOnly) {
            Statement q;
            rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode = WAL", -1, &q.stmt, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_step(q.stmt);
            const auto* mode = rc == SQLITE_ROW ? sqlite3_column_text(q.stmt, 0) : nullptr;
            if (!mode || std::string(reinterpret_cast<const char*>(mode)) != "wal")
                spdlog::warn("PREFS: '{}' could not switch to the WAL journal ({})", def.path,
                             sqlite3_errmsg(db));
        }
        if (Exec("PRAGMA synchronous = NORMAL") != SQLITE_OK) return OpenStatus::Failed;
        // One game process owns the store from its open on: the write lock is taken now, not at
        // the first write, so a second copy of the game is refused before it starts. Holding it
        // also spares every commit the shared-memory handshake (about 1.5 times the writes per
        // second).
        if (!def.readOnly && !fileReadOnly) {
            // An exclusive transaction takes the lock; the locking mode keeps it after the commit.
            rc = sqlite3_exec(db, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) {
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                return Fail(rc, ErrorText(db));
            }
        }
        if (def.maxPageCount > 0) {
            // A number we formatted ourselves; pragmas take no bound parameters.
            const std::string sql = fmt::format("PRAGMA max_page_count = {}", def.maxPageCount);
            int64_t granted = 0;
            rc = QueryInt(sql.c_str(), granted);
            if (rc != SQLITE_OK) return Fail(rc, ErrorText(db));
        }
        if (OpenStatus s = LoadEntries(); s != OpenStatus::Ok) return s;

        for (auto [sql, stmt] : {std::pair{kUpsert, &upsert}, std::pair{kDelete, &remove},
                                 std::pair{kDeleteAll, &removeAll}}) {
            rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
            if (rc != SQLITE_OK) return Fail(rc, ErrorText(db));
        }
        return OpenStatus::Ok;
    }

    // Moves the damaged file (and its journal companions) to a name that is not taken.
    PrefsRecovery MoveAside() {
        const int64_t now = Clock::Now();
        const std::string base = def.path + ".corrupt-" + Timestamp(now);
        std::string target = base;
        for (int n = 2; Exists(target) || Exists(target + "-wal") || Exists(target + "-journal");
             ++n)
            target = fmt::format("{}-{}", base, n);

        std::error_code ec;
        fs::rename(def.path, target, ec);
        if (ec)
            throw std::runtime_error(
                fmt::format("PREFS: '{}' is damaged ({}) and could not be moved to '{}': {}",
                            def.path, problem, target, ec.message()));
        // The write-ahead log belongs to the old bytes: replayed onto a new store it would
        // damage it. The shared-memory index is rebuilt from the log, so it can go.
        for (const char* suffix : {"-wal", "-journal"}) {
            if (!Exists(def.path + suffix)) continue;
            fs::rename(def.path + suffix, target + suffix, ec);
            if (ec)
                throw std::runtime_error(fmt::format("PREFS: could not move '{}{}' to '{}{}': {}",
                                                     def.path, suffix, target, suffix,
                                                     ec.message()));
        }
        fs::remove(def.path + "-shm", ec);

        spdlog::error(
            "PREFS: '{}' was not a readable store ({}); moved it to '{}' and started a "
            "new store",
            def.path, problem, target);
        return PrefsRecovery{
            .originalPath = def.path, .movedPath = target, .reason = problem, .localTime = now};
    }

    // Refuses every write of a store opened for reading.
    void RequireWritable(std::string_view key, const char* action) const {
        if (!def.readOnly) return;
        const std::string what =
            key.empty() ? std::string("every entry") : fmt::format("'{}'", key);
        throw PrefsWriteError(
            std::string(key),
            fmt::format("PREFS: could not {} {} in '{}': it is open for reading only", action, what,
                        def.path));
    }

    // Runs a prepared write to completion; throws naming `key` if SQLite refuses it.
    void Run(sqlite3_stmt* stmt, std::string_view key, const char* action) {
        RequireWritable(key, action);
        const int rc = sqlite3_step(stmt);
        std::string error;
        if (rc != SQLITE_DONE) {
            // Take the message before reset, which may replace it.
            const std::string what =
                key.empty() ? std::string("every entry") : fmt::format("'{}'", key);
            error = fmt::format("PREFS: could not {} {} in '{}': {}", action, what, def.path,
                                ErrorText(db));
        }
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_DONE) throw PrefsWriteError(std::string(key), error);
    }

    void BindKey(sqlite3_stmt* stmt, std::string_view key) {
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    }
};

SqlitePrefs::SqlitePrefs(const SqlitePrefs::Def& def) : impl_(std::make_unique<Impl>()) {
    impl_->def = def;
    RequireRegularOrAbsent(def.path);
    RequireRegularOrAbsent(def.path + "-wal");
    if (Exists(def.path) || Exists(def.path + "-wal")) {
        // Look before opening for writing: a failure other than damage is left to the real open,
        // which reports it. A store is never left empty (the schema is written at creation), so
        // an empty file is a store whose bytes were lost, not a new game.
        std::error_code sizeError;
        const bool empty = fs::is_regular_file(def.path, sizeError) &&
                           fs::file_size(def.path, sizeError) == 0 && !sizeError &&
                           !Exists(def.path + "-wal");
        if (empty) impl_->problem = "the file is empty";
        if (empty || impl_->Inspect() == OpenStatus::Damaged) {
            if (def.readOnly)
                throw std::runtime_error(
                    fmt::format("PREFS: cannot open '{}': {}", def.path, impl_->problem));
            impl_->recovery = impl_->MoveAside();
        }
    }
    OpenStatus status = impl_->TryOpen();
    if (status == OpenStatus::Damaged && !def.readOnly && !impl_->recovery) {
        impl_->CloseDb();
        impl_->recovery = impl_->MoveAside();
        status = impl_->TryOpen();
    }
    if (status != OpenStatus::Ok) {
        const std::string why = impl_->problem;
        impl_->CloseDb();
        throw std::runtime_error(fmt::format("PREFS: cannot open '{}': {}", def.path, why));
    }
}

SqlitePrefs::~SqlitePrefs() = default;

std::optional<std::string> SqlitePrefs::GetString(std::string_view key) const {
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

std::optional<int32_t> SqlitePrefs::GetInt(std::string_view key) const {
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) return std::nullopt;
    if (const auto* i = std::get_if<int32_t>(&it->second)) return *i;
    return std::nullopt;
}

bool SqlitePrefs::HasKey(std::string_view key) const {
    return impl_->cache.find(key) != impl_->cache.end();
}

void SqlitePrefs::SetString(std::string_view key, std::string_view value) {
    sqlite3_stmt* s = impl_->upsert;
    impl_->BindKey(s, key);
    sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    impl_->Run(s, key, "save");
    impl_->writes.PutText(impl_->cache, key, value);
}

void SqlitePrefs::SetInt(std::string_view key, int32_t value) {
    sqlite3_stmt* s = impl_->upsert;
    impl_->BindKey(s, key);
    sqlite3_bind_int(s, 2, value);
    impl_->Run(s, key, "save");
    impl_->writes.PutInt(impl_->cache, key, value);
}

void SqlitePrefs::DeleteKey(std::string_view key) {
    impl_->BindKey(impl_->remove, key);
    impl_->Run(impl_->remove, key, "delete");
    auto it = impl_->cache.find(key);
    if (it != impl_->cache.end()) impl_->cache.erase(it);
}

void SqlitePrefs::DeleteAll() {
    impl_->Run(impl_->removeAll, "", "delete");
    impl_->cache.clear();
}

// --- bulk ---

std::vector<PrefsTextEntry> SqlitePrefs::TextEntries() const {
    std::vector<PrefsTextEntry> out;
    for (const auto& [key, value] : impl_->cache)
        if (const auto* text = std::get_if<std::string>(&value)) out.emplace_back(key, *text);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::pair<std::string, PrefsValue>> SqlitePrefs::Entries() const {
    std::vector<std::pair<std::string, PrefsValue>> out(impl_->cache.begin(), impl_->cache.end());
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return out;
}

void SqlitePrefs::ReplaceTextEntries(std::span<const PrefsTextEntry> entries,
                                     std::span<const PrefsIntEntry> integers) {
    Impl& d = *impl_;
    d.RequireWritable("", "replace");
    auto refuse = [&](const char* step) {
        const std::string why =
            d.db && sqlite3_errcode(d.db) != SQLITE_OK ? ErrorText(d.db) : d.problem;
        throw PrefsWriteError(
            "", fmt::format("PREFS: could not replace the text entries in '{}' ({}): {}",
                            d.def.path, step, why));
    };
    if (d.Exec("BEGIN IMMEDIATE") != SQLITE_OK) refuse("begin");
    try {
        if (d.Exec(kDeleteText) != SQLITE_OK) refuse("erase");
        for (const auto& [key, text] : entries) {
            d.BindKey(d.upsert, key);
            sqlite3_bind_text(d.upsert, 2, text.data(), static_cast<int>(text.size()),
                              SQLITE_STATIC);
            d.Run(d.upsert, key, "save");
        }
        for (const auto& [key, value] : integers) {
            d.BindKey(d.upsert, key);
            sqlite3_bind_int(d.upsert, 2, value);
            d.Run(d.upsert, key, "save");
        }
        if (d.Exec("COMMIT") != SQLITE_OK) refuse("commit");
    } catch (...) {
        d.Exec("ROLLBACK");
        throw;
    }
    // The copy in memory follows only once the file has the new entries.
    std::erase_if(d.cache,
                  [](const auto& kv) { return std::holds_alternative<std::string>(kv.second); });
    for (const auto& [key, text] : entries) d.writes.PutText(d.cache, key, text);
    for (const auto& [key, value] : integers) d.writes.PutInt(d.cache, key, value);
}

void SqlitePrefs::Flush() {
    Impl& d = *impl_;
    if (d.def.readOnly || d.fileReadOnly) return;  // nothing of ours to make durable
    const int rc =
        sqlite3_wal_checkpoint_v2(d.db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw PrefsWriteError("", fmt::format("PREFS: could not flush '{}' to disk: {}", d.def.path,
                                              ErrorText(d.db)));
}

bool SqlitePrefs::writable() const {
    return !impl_->def.readOnly && !impl_->fileReadOnly;
}

void SqlitePrefs::SetDefaultApplicationId(int32_t id) {
    g_defaultApplicationId = id != 0 ? id : 0x454E4750;
}

const std::string& SqlitePrefs::path() const {
    return impl_->def.path;
}

const std::optional<PrefsRecovery>& SqlitePrefs::recovery() const {
    return impl_->recovery;
}

size_t SqlitePrefs::size() const {
    return impl_->cache.size();
}

}  // namespace eng
