#include "engine/prefs/prefs_store.hpp"

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/prefs/internal/row_checksum.hpp"
#include "engine/prefs/internal/sqlite_handles.hpp"
#include "engine/prefs/store_files.hpp"

namespace engine {

namespace fs = std::filesystem;
using namespace prefs_detail;

namespace {

// "STMP" read as a big-endian number, so the file header shows our name at offset 68.
constexpr std::int32_t kApplicationId = 0x53544D50;
static_assert(kApplicationId == 1398033744, "keep the PRAGMA literal below in step");
// 1: key and value. 2: a checksum per row.
constexpr int kFormatVersion = 2;

// Another running copy of the game may hold the write lock for a moment; wait that long, but
// not so long that a frame visibly stalls.
constexpr int kBusyTimeoutMs = 250;
// At start there is no frame to stall: wait out another copy's write.
constexpr int kOpenTimeoutMs = 10000;

// Written and removed at open to prove the store takes writes; the leading NUL keeps it apart
// from every key the game uses.
const std::string kProbeKey("\0stomptown.write-probe", 22);

using Values = std::map<std::string, int, std::less<>>;

constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, value, sum) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value, sum = excluded.sum";

// The file is not ours or is damaged as a whole: it goes aside.
struct Damaged {
    std::string reason;
};
// The store is ours but takes no writes: refused like an unwritable folder.
struct WriteRefused {
    std::string reason;
};

struct TxGuard {
    sqlite3* db;
    ~TxGuard() {
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
};

void bindEntry(sqlite3_stmt* stmt, std::string_view key, int value) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(stmt, 2, value);
    sqlite3_bind_int64(stmt, 3, rowChecksum(key, value));
}

void stepDone(sqlite3* db, sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) fail(db);
}

// A format-1 store: give every row its checksum, in the open transaction. Rows that cannot be
// ours keep a checksum of 0 and are dropped by the reading that follows.
void addChecksums(sqlite3* db) {
    run(db, "ALTER TABLE prefs ADD COLUMN sum INTEGER NOT NULL DEFAULT 0");
    Stmt rows = prepare(db, "SELECT key, value FROM prefs");
    std::vector<std::pair<std::string, int>> sound;
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT ||
            sqlite3_column_type(rows.get(), 1) != SQLITE_INTEGER)
            continue;
        const std::int64_t value = sqlite3_column_int64(rows.get(), 1);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            continue;
        sound.emplace_back(
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0)),
                        sqlite3_column_bytes(rows.get(), 0)),
            static_cast<int>(value));
    }
    if (rc != SQLITE_DONE) fail(db);
    Stmt update = prepare(db, "UPDATE prefs SET sum = ?3 WHERE key = ?1 AND value = ?2");
    for (const auto& [key, value] : sound) {
        bindEntry(update.get(), key, value);
        stepDone(db, update.get());
    }
    run(db, "PRAGMA user_version = 2");
}

// Reads every row; a row that fails its checksum (or could never have been written by us) is
// dropped from the file with one warning, and the rest are kept.
Values readRows(sqlite3* db, const fs::path& file) {
    Values values;
    std::vector<sqlite3_value*> bad;
    Stmt rows = prepare(db, "SELECT key, value, sum FROM prefs");
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        sqlite3_stmt* r = rows.get();
        std::string key = "a key that is not text";
        std::string why;
        if (sqlite3_column_type(r, 0) == SQLITE_TEXT) {
            key = std::string(reinterpret_cast<const char*>(sqlite3_column_text(r, 0)),
                              sqlite3_column_bytes(r, 0));
            if (key == kProbeKey) why = "left by an interrupted start";
        } else {
            why = "the key is not text";
        }
        const std::int64_t value = sqlite3_column_int64(r, 1);
        if (!why.empty()) {
        } else if (sqlite3_column_type(r, 1) != SQLITE_INTEGER) {
            why = "the value is not a whole number";
        } else if (value < std::numeric_limits<int>::min() ||
                   value > std::numeric_limits<int>::max()) {
            why = "the value " + std::to_string(value) + " is out of range";
        } else if (sqlite3_column_type(r, 2) != SQLITE_INTEGER ||
                   sqlite3_column_int64(r, 2) != rowChecksum(key, static_cast<int>(value))) {
            why = "its checksum does not match";
        }
        if (why.empty()) {
            values.emplace(std::move(key), static_cast<int>(value));
            continue;
        }
        bad.push_back(sqlite3_value_dup(sqlite3_column_value(r, 0)));
        if (key != kProbeKey)
            log().warn("saved progress {}: dropped the damaged entry '{}' ({}); the rest is kept",
                       file.string(), printable(key), why);
    }
    rows.reset();
    std::optional<SqliteFailure> failure;
    if (rc != SQLITE_DONE) failure = SqliteFailure{sqlite3_extended_errcode(db), describe(db)};
    Stmt drop = prepare(db, "DELETE FROM prefs WHERE key = ?1");
    for (sqlite3_value* key : bad) {
        if (!failure) {
            sqlite3_bind_value(drop.get(), 1, key);
            if (sqlite3_step(drop.get()) != SQLITE_DONE)
                failure = SqliteFailure{sqlite3_extended_errcode(db), describe(db)};
            sqlite3_reset(drop.get());
        }
        sqlite3_value_free(key);
    }
    if (failure) {
        // The reading went wrong, or dropping a row did: the store refuses writes.
        if (rc != SQLITE_DONE || isPassingProblem(failure->code)) throw *failure;
        throw WriteRefused{failure->message};
    }
    return values;
}

// Writes, changes and removes a row and commits: a store whose writes fail (a trigger, a
// medium that refuses them) is found now, not after a session of lost progress.
void probeWrites(sqlite3* db) {
    try {
        Stmt upsert = prepare(db, kUpsertSql);
        for (int value : {1, 2}) {
            bindEntry(upsert.get(), kProbeKey, value);
            stepDone(db, upsert.get());
        }
        Stmt drop = prepare(db, "DELETE FROM prefs WHERE key = ?1");
        sqlite3_bind_text(drop.get(), 1, kProbeKey.data(), static_cast<int>(kProbeKey.size()),
                          SQLITE_STATIC);
        stepDone(db, drop.get());
        run(db, "COMMIT");
    } catch (const SqliteFailure& e) {
        throw WriteRefused{e.message};
    }
}

// Examines the file and, when it is fresh, creates the table, all in one transaction that
// holds SQLite's write lock, and proves the store takes writes. Throws Damaged, WriteRefused
// or (for passing problems) SqliteFailure.
Values examineAndPrepare(sqlite3* db, const fs::path& file) {
    TxGuard guard{db};
    try {
        run(db, "BEGIN IMMEDIATE");
        const std::int64_t appId = queryInt(db, "PRAGMA application_id");
        std::int64_t version = queryInt(db, "PRAGMA user_version");
        const std::int64_t objects = queryInt(db, "SELECT count(*) FROM sqlite_schema");
        if (appId == 0 && version == 0 && objects == 0) {
            run(db,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL, "
                "sum INTEGER NOT NULL) WITHOUT ROWID");
            run(db, "PRAGMA application_id = 1398033744");
            run(db, "PRAGMA user_version = 2");
            version = kFormatVersion;
        } else if (appId != kApplicationId) {
            char buf[96];
            std::snprintf(buf, sizeof buf,
                          "it is an SQLite database of another program (application id 0x%08x)",
                          static_cast<unsigned>(appId));
            throw Damaged{buf};
        }
        if (version != 1 && version != kFormatVersion)
            throw Damaged{"it has format version " + std::to_string(version) +
                          ", this game reads version " + std::to_string(kFormatVersion)};
        std::string check = queryText(db, "PRAGMA quick_check");
        if (check != "ok") {
            const std::string_view banner = "*** in database main ***\n";
            if (check.starts_with(banner)) check.erase(0, banner.size());
            throw Damaged{"the integrity check failed: " + check};
        }
        if (queryText(db, "SELECT type FROM sqlite_schema WHERE name = 'prefs'") != "table")
            throw Damaged{"it has no prefs table"};
        if (version == 1) {
            try {
                addChecksums(db);
            } catch (const SqliteFailure& e) {
                if (isPassingProblem(e.code)) throw;
                throw WriteRefused{e.message};
            }
        }
        // Preparing our own write proves the table has the columns we need.
        prepare(db, kUpsertSql);
        Values values = readRows(db, file);
        probeWrites(db);
        return values;
    } catch (const SqliteFailure& e) {
        if (isPassingProblem(e.code)) throw;
        throw Damaged{e.message};
    }
}

// What the player is told while changes wait in memory.
std::string reasonForScreen(int code) {
    switch (code & 0xff) {
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program holds the file";
        case SQLITE_READONLY:
            return "the file is read-only";
        default:
            return "the disk refuses the write";
    }
}

}  // namespace

struct PrefsStore::Db {
    std::unique_ptr<FolderLock> lock;
    DbHandle handle;
    Stmt upsert, remove, begin, commit, rollback;
};

PrefsStore PrefsStore::open(const fs::path& folder, std::chrono::milliseconds waitForOtherCopy) {
    prepareFolder(folder);
    // Held from here for as long as the store is open.
    auto lock = std::make_unique<FolderLock>(folder, static_cast<int>(waitForOtherCopy.count()));
    // Absolute, so that a folder named like "file:..." can never be read as an SQLite URI.
    fs::path file = fs::absolute(folder / "progress.db");

    auto cannotUse = [&](const std::string& reason) {
        return PrefsError("cannot use saved progress " + file.string() + ": " + reason);
    };
    auto cannotWrite = [&](const std::string& reason) {
        return PrefsError("cannot write saved progress " + file.string() + ": " + reason);
    };

    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw cannotUse("it is not a regular file");
    if (!fs::exists(status) && isPresent(withSuffix(file, "-wal"))) {
        // SQLite would replay a stray log into a new, empty file; keep it out of the way.
        moveAside(file, "its write-ahead log was found without the database");
    } else if (std::string problem = fs::exists(status) ? headerProblem(file) : "";
               !problem.empty()) {
        moveAside(file, problem);
    }

    // At most twice: a file found damaged is moved aside and a fresh one made in its place.
    for (int attempt = 0;; ++attempt) {
        const Companions before = Companions::of(file);
        auto db = std::make_unique<Db>();
        std::optional<Damaged> damage;
        Values values;
        try {
            db->handle = openDb(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kOpenTimeoutMs);
            sqlite3* h = db->handle.get();
            if (sqlite3_db_readonly(h, "main") == 1) throw WriteRefused{"the file is read-only"};
            values = examineAndPrepare(h, file);
        } catch (const Damaged& d) {
            damage = d;
        } catch (const WriteRefused& w) {
            db.reset();
            Companions::removeAddedSince(file, before);
            throw cannotWrite(w.reason);
        } catch (const SqliteFailure& e) {
            db.reset();
            Companions::removeAddedSince(file, before);
            throw cannotUse(e.message);
        }
        if (damage) {
            // Leave a file that is not ours exactly as it was: no checkpoint into it, and no
            // log files of our making travelling with it.
            if (db->handle)
                sqlite3_db_config(db->handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            db.reset();
            Companions::removeAddedSince(file, before);
            if (attempt > 0) throw cannotUse(damage->reason);
            moveAside(file, damage->reason);
            continue;
        }
        try {
            sqlite3* h = db->handle.get();
            std::string mode = queryText(h, "PRAGMA journal_mode = WAL");
            if (mode != "wal")
                log().warn(
                    "saved progress {} runs in journal mode '{}' (WAL is not available here)",
                    file.string(), mode);
            // FULL syncs the log on every commit: a write survives power loss, not only a crash.
            run(h, "PRAGMA synchronous = FULL");
            sqlite3_busy_timeout(h, kBusyTimeoutMs);
            db->upsert = prepare(h, kUpsertSql);
            db->remove = prepare(h, "DELETE FROM prefs WHERE key = ?1");
            db->begin = prepare(h, "BEGIN IMMEDIATE");
            db->commit = prepare(h, "COMMIT");
            db->rollback = prepare(h, "ROLLBACK");
        } catch (const SqliteFailure& e) {
            throw cannotUse(e.message);
        }
        db->lock = std::move(lock);
        return PrefsStore(std::move(file), std::move(db), std::move(values));
    }
}

PrefsStore::PrefsStore(fs::path file, std::unique_ptr<Db> db, Values values)
    : file_(std::move(file)), db_(std::move(db)), values_(std::move(values)) {}

PrefsStore::PrefsStore(PrefsStore&&) noexcept = default;

PrefsStore& PrefsStore::operator=(PrefsStore&& other) noexcept {
    if (this == &other) return *this;
    // The store replaced gets its last chance to write, as when it is destroyed.
    PrefsStore old(std::move(*this));
    file_ = std::move(other.file_);
    db_ = std::move(other.db_);
    values_ = std::move(other.values_);
    unsaved_ = std::move(other.unsaved_);
    unsavedReason_ = std::move(other.unsavedReason_);
    sinceRetry_ = other.sinceRetry_;
    fullDisk_ = other.fullDisk_;
    return *this;
}
PrefsStore::~PrefsStore() {
    if (!db_ || unsaved_.empty()) return;
    // The last chance for what a full disk held back.
    retry();
    if (!unsaved_.empty())
        log().error("saved progress {}: {} change(s) could not be written and are lost ({})",
                    file_.string(), unsaved_.size(), unsavedReason_);
}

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

    const bool wasSaved = unsavedReason_.empty();
    std::string error;
    if (writeUnsaved(error)) return;
    if (!wasSaved) {
        log().debug("still cannot save '{}' = {}: {}", std::string(key), value, error);
        return;
    }
    log().error(
        "could not save '{}' = {} to {}: {}; keeping it in memory and trying again with each "
        "change and every {:g} s",
        std::string(key), value, file_.string(), error, kRetrySeconds);
}

void PrefsStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (unsaved_.find(key) == unsaved_.end()) unsaved_.emplace(key);
    const bool wasSaved = unsavedReason_.empty();
    std::string error;
    if (writeUnsaved(error) || !wasSaved) return;
    log().error("could not remove '{}' from {}: {}; trying again with each change and every {:g} s",
                std::string(key), file_.string(), error, kRetrySeconds);
}

void PrefsStore::advance(float seconds) {
    if (unsaved_.empty()) {
        sinceRetry_ = 0.0f;
        return;
    }
    sinceRetry_ += seconds;
    if (sinceRetry_ < kRetrySeconds) return;
    retry();
}

void PrefsStore::retry() {
    std::string error;
    if (!writeUnsaved(error)) log().debug("still cannot save progress: {}", error);
}

// Writes every value still waiting in one transaction; on failure leaves them all waiting.
bool PrefsStore::writeUnsaved(std::string& error) {
    sinceRetry_ = 0.0f;
    sqlite3* h = db_->handle.get();
    int failedCode = SQLITE_OK;
    auto step = [&](sqlite3_stmt* stmt) {
        bool done = sqlite3_step(stmt) == SQLITE_DONE;
        if (!done && error.empty()) {
            error = describe(h);
            failedCode = sqlite3_extended_errcode(h);
        }
        sqlite3_reset(stmt);
        return done;
    };
    auto giveUp = [&] {
        if (!sqlite3_get_autocommit(h)) step(db_->rollback.get());
        sqlite3_clear_bindings(db_->upsert.get());
        sqlite3_clear_bindings(db_->remove.get());
        unsavedReason_ = reasonForScreen(failedCode);
        return false;
    };

    if (fullDisk_) {
        error = sqlite3_errstr(SQLITE_FULL);
        failedCode = SQLITE_FULL;
        return giveUp();
    }
    if (!step(db_->begin.get())) return giveUp();
    sqlite3_stmt* upsert = db_->upsert.get();
    sqlite3_stmt* remove = db_->remove.get();
    for (const std::string& key : unsaved_) {
        // A key waiting without a value was removed.
        if (auto v = values_.find(key); v != values_.end()) {
            bindEntry(upsert, key, v->second);
            if (!step(upsert)) return giveUp();
        } else {
            sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_TRANSIENT);
            if (!step(remove)) return giveUp();
        }
    }
    if (!step(db_->commit.get())) return giveUp();
    sqlite3_clear_bindings(upsert);
    sqlite3_clear_bindings(remove);
    if (!unsavedReason_.empty())
        log().info("saved progress {}: written again ({} change(s) that had waited)",
                   file_.string(), unsaved_.size());
    unsaved_.clear();
    unsavedReason_.clear();
    return true;
}

}  // namespace engine
