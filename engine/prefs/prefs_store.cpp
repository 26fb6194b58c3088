#include "engine/prefs/prefs_store.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/log.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

// "STMP" read as a big-endian number, so the file header shows our name at offset 68.
constexpr std::int32_t kApplicationId = 0x53544D50;
static_assert(kApplicationId == 1398033744, "keep the PRAGMA literal below in step");
constexpr int kFormatVersion = 1;

// Another running copy of the game may hold the write lock for a moment; wait that long, but
// not so long that a frame visibly stalls.
constexpr int kBusyTimeoutMs = 250;

using Values = std::map<std::string, int, std::less<>>;

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStmt {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using DbHandle = std::unique_ptr<sqlite3, CloseDb>;
using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

// An SQLite call failed; code is the extended result code.
struct SqliteFailure {
    int code;
    std::string message;
};

std::string describe(sqlite3* db) {
    std::string message = sqlite3_errmsg(db);
    // SQLite's words for file trouble are vague ("unable to open database file"); add the
    // system's reason when there is one.
    switch (sqlite3_errcode(db) & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_PERM:
            if (int err = sqlite3_system_errno(db))
                message += std::string(": ") + std::strerror(err);
            break;
        default:
            break;
    }
    return message;
}

[[noreturn]] void fail(sqlite3* db) {
    throw SqliteFailure{sqlite3_extended_errcode(db), describe(db)};
}

DbHandle openDb(const fs::path& file, int flags) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, flags | SQLITE_OPEN_EXRESCODE, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK) {
        if (!db) throw SqliteFailure{rc, sqlite3_errstr(rc)};
        fail(db.get());
    }
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    return db;
}

Stmt prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) fail(db);
    return Stmt(raw);
}

// Runs a statement to completion; only for statements without results that matter.
void run(sqlite3* db, const char* sql) {
    Stmt stmt = prepare(db, sql);
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) fail(db);
}

std::int64_t queryInt(sqlite3* db, const char* sql) {
    Stmt stmt = prepare(db, sql);
    int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW) return sqlite3_column_int64(stmt.get(), 0);
    if (rc == SQLITE_DONE) return 0;
    fail(db);
}

std::string queryText(sqlite3* db, const char* sql) {
    Stmt stmt = prepare(db, sql);
    int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        return text ? std::string(text, sqlite3_column_bytes(stmt.get(), 0)) : std::string();
    }
    if (rc == SQLITE_DONE) return {};
    fail(db);
}

constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// Problems of the machine rather than of the file: the file may be perfectly good, so it must
// not be moved aside for them.
bool isPassingProblem(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_INTERRUPT:
            return true;
        default:
            return false;
    }
}

struct Verdict {
    enum Kind { Fresh, Ours, Damaged } kind = Fresh;
    std::string reason;  // why a file counts as damaged
    Values values;
};

Verdict damaged(std::string reason) {
    return Verdict{Verdict::Damaged, std::move(reason), {}};
}

// Reads an existing file without changing it, so a file that turns out not to be ours is moved
// aside with the bytes it had. Throws SqliteFailure for problems that are not the file's fault.
Verdict examineWith(const fs::path& file, int flags) {
    DbHandle db = openDb(file, flags);
    try {
        std::int64_t appId = queryInt(db.get(), "PRAGMA application_id");
        std::int64_t version = queryInt(db.get(), "PRAGMA user_version");
        std::int64_t objects = queryInt(db.get(), "SELECT count(*) FROM sqlite_schema");
        if (appId == 0 && version == 0 && objects == 0) return Verdict{};
        if (appId != kApplicationId) {
            char buf[96];
            std::snprintf(buf, sizeof buf,
                          "it is an SQLite database of another program (application id 0x%08x)",
                          static_cast<unsigned>(appId));
            return damaged(buf);
        }
        if (version != kFormatVersion)
            return damaged("it has format version " + std::to_string(version) +
                           ", this game reads version " + std::to_string(kFormatVersion));
        std::string check = queryText(db.get(), "PRAGMA quick_check");
        if (check != "ok") {
            const std::string_view banner = "*** in database main ***\n";
            if (check.starts_with(banner)) check.erase(0, banner.size());
            return damaged("the integrity check failed: " + check);
        }
        if (queryText(db.get(), "SELECT type FROM sqlite_schema WHERE name = 'prefs'") != "table")
            return damaged("it has no prefs table");
        // Preparing our own write proves the table has the key and value columns we need.
        prepare(db.get(), kUpsertSql);

        Verdict result{Verdict::Ours, {}, {}};
        Stmt rows = prepare(db.get(), "SELECT key, value FROM prefs");
        int rc;
        while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
            if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT)
                return damaged("it holds a key that is not text");
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0)),
                            sqlite3_column_bytes(rows.get(), 0));
            if (sqlite3_column_type(rows.get(), 1) != SQLITE_INTEGER)
                return damaged("the value of '" + key + "' is not a whole number");
            std::int64_t value = sqlite3_column_int64(rows.get(), 1);
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
                return damaged("the value of '" + key +
                               "' is out of range: " + std::to_string(value));
            result.values.emplace(std::move(key), static_cast<int>(value));
        }
        if (rc != SQLITE_DONE) fail(db.get());
        return result;
    } catch (const SqliteFailure& e) {
        if (isPassingProblem(e.code) || (e.code & 0xff) == SQLITE_READONLY) throw;
        return damaged(e.message);
    }
}

Verdict examine(const fs::path& file) {
    try {
        return examineWith(file, SQLITE_OPEN_READONLY);
    } catch (const SqliteFailure& e) {
        // A read-only connection cannot recover a log left by a crash; a writing one can.
        if ((e.code & 0xff) != SQLITE_READONLY) throw;
    }
    return examineWith(file, SQLITE_OPEN_READWRITE);
}

bool isPresent(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

fs::path withSuffix(const fs::path& p, const char* suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

// Picks progress.db.damaged-<time>, adding -2, -3, ... while that name (or its -wal/-shm) is
// taken, so an earlier damaged file is never overwritten.
fs::path damagedName(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    fs::path base = withSuffix(file, (std::string(".damaged-") + stamp).c_str());
    fs::path candidate = base;
    for (int n = 2; isPresent(candidate) || isPresent(withSuffix(candidate, "-wal")) ||
                    isPresent(withSuffix(candidate, "-shm"));
         ++n) {
        // Appended rather than "-" + to_string(n): GCC 12 warns falsely on that at -O3.
        std::string counter = "-";
        counter += std::to_string(n);
        candidate = withSuffix(base, counter.c_str());
    }
    return candidate;
}

fs::path moveAside(const fs::path& file, const std::string& reason) {
    fs::path target = damagedName(file);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = withSuffix(file, suffix);
        if (!isPresent(from)) continue;
        std::error_code ec;
        fs::rename(from, withSuffix(target, suffix), ec);
        if (ec)
            throw PrefsError("cannot move damaged saved progress " + from.string() +
                             " aside: " + ec.message());
    }
    std::string message = "saved progress " + file.string() + " could not be read (" + reason +
                          "); moved it to " + target.string() + " and starting with empty progress";
    // The reason may quote odd keys or multi-line checker output; the player gets one line.
    for (char& c : message)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    log().warn("{}", message);
    std::string line = "stomptown: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    return target;
}

// Makes the folder and proves a file can be created in it: SQLite needs that for its -wal and
// -shm files, and a plain message here beats an obscure one from SQLite later.
void prepareFolder(const fs::path& folder) {
    auto refuse = [&](const std::string& reason) {
        throw PrefsError("cannot write saved progress to " + folder.string() + ": " + reason);
    };
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) refuse(ec.message());
    if (!fs::is_directory(folder, ec)) refuse(std::generic_category().message(ENOTDIR));
    std::string probe = (folder / ".write-check-XXXXXX").string();
    int fd = mkstemp(probe.data());
    if (fd < 0) refuse(std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
}

}  // namespace

struct PrefsStore::Db {
    DbHandle handle;
    Stmt upsert, begin, commit, rollback;
};

PrefsStore PrefsStore::open(const fs::path& folder) {
    prepareFolder(folder);
    // Absolute, so that a folder named like "file:..." can never be read as an SQLite URI.
    fs::path file = fs::absolute(folder / "progress.db");

    auto cannotUse = [&](const std::string& reason) {
        return PrefsError("cannot use saved progress " + file.string() + ": " + reason);
    };

    Verdict found;
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) throw cannotUse("it is not a regular file");
        try {
            found = examine(file);
        } catch (const SqliteFailure& e) {
            throw cannotUse(e.message);
        }
    } else if (isPresent(withSuffix(file, "-wal"))) {
        // SQLite would replay a stray log into a new, empty file; keep it out of the way.
        found = damaged("its write-ahead log was found without the database");
    }
    if (found.kind == Verdict::Damaged) {
        moveAside(file, found.reason);
        found = Verdict{};
    }

    try {
        auto db = std::make_unique<Db>();
        db->handle = openDb(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        sqlite3* h = db->handle.get();
        if (sqlite3_db_readonly(h, "main") == 1) throw cannotUse("the file is read-only");
        std::string mode = queryText(h, "PRAGMA journal_mode = WAL");
        if (mode != "wal")
            log().warn("saved progress {} runs in journal mode '{}' (WAL is not available here)",
                       file.string(), mode);
        // FULL syncs the log on every commit: a write survives power loss, not only a crash.
        run(h, "PRAGMA synchronous = FULL");
        if (found.kind == Verdict::Fresh) {
            // One transaction, so a crash half-way leaves a file that still reads as fresh.
            run(h, "BEGIN IMMEDIATE");
            run(h,
                "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL) "
                "WITHOUT ROWID");
            run(h, "PRAGMA application_id = 1398033744");
            run(h, "PRAGMA user_version = 1");
            run(h, "COMMIT");
        }
        db->upsert = prepare(h, kUpsertSql);
        db->begin = prepare(h, "BEGIN IMMEDIATE");
        db->commit = prepare(h, "COMMIT");
        db->rollback = prepare(h, "ROLLBACK");
        return PrefsStore(std::move(file), std::move(db), std::move(found.values));
    } catch (const SqliteFailure& e) {
        throw cannotUse(e.message);
    }
}

PrefsStore::PrefsStore(fs::path file, std::unique_ptr<Db> db, Values values)
    : file_(std::move(file)), db_(std::move(db)), values_(std::move(values)) {}

PrefsStore::PrefsStore(PrefsStore&&) noexcept = default;
PrefsStore& PrefsStore::operator=(PrefsStore&&) noexcept = default;
PrefsStore::~PrefsStore() = default;

int PrefsStore::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool PrefsStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PrefsStore::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value && unsaved_.find(key) == unsaved_.end()) return;
    if (it == values_.end())
        values_.emplace(std::string(key), value);
    else
        it->second = value;
    if (unsaved_.find(key) == unsaved_.end()) unsaved_.emplace(key);

    std::string error;
    if (writeUnsaved(error)) return;
    std::string waiting;
    if (unsaved_.size() > 1) waiting = " (" + std::to_string(unsaved_.size()) + " changes waiting)";
    log().error(
        "could not save '{}' = {} to {}: {}; keeping it in memory and trying again with the "
        "next change{}",
        std::string(key), value, file_.string(), error, waiting);
}

// Writes every value still waiting in one transaction; on failure leaves them all waiting.
bool PrefsStore::writeUnsaved(std::string& error) {
    sqlite3* h = db_->handle.get();
    auto step = [&](sqlite3_stmt* stmt) {
        bool done = sqlite3_step(stmt) == SQLITE_DONE;
        if (!done && error.empty()) error = describe(h);
        sqlite3_reset(stmt);
        return done;
    };
    auto giveUp = [&] {
        if (!sqlite3_get_autocommit(h)) step(db_->rollback.get());
        sqlite3_clear_bindings(db_->upsert.get());
        return false;
    };

    if (!step(db_->begin.get())) return giveUp();
    sqlite3_stmt* upsert = db_->upsert.get();
    for (const std::string& key : unsaved_) {
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert, 2, values_.find(key)->second);
        if (!step(upsert)) return giveUp();
    }
    if (!step(db_->commit.get())) return giveUp();
    sqlite3_clear_bindings(upsert);
    unsaved_.clear();
    return true;
}

}  // namespace engine
