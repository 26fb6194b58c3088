/*
 * Turns SQLite's C result codes into thrown SqliteFailure values that carry the extended code and
 * a readable message. openDb yields the connection on which prepare, run and the two query helpers
 * work, and their failures go through fail. isPassingProblem sorts such a code into trouble that
 * may clear or not.
 */
#include "engine/prefs/internal/sqlite_handles.hpp"

#include <cstring>

namespace engine::prefs_detail {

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

// Reads the connection's latest error, so call it before any other SQLite call on db.
void fail(sqlite3* db) {
    throw SqliteFailure{sqlite3_extended_errcode(db), describe(db)};
}

DbHandle openDb(const std::filesystem::path& file, int flags, int busyTimeoutMs) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, flags | SQLITE_OPEN_EXRESCODE, nullptr);
    // Owned before rc is checked, because SQLite usually hands back a connection even when opening
    // fails, and that must be closed too.
    DbHandle db(raw);
    if (rc != SQLITE_OK) {
        if (!db) throw SqliteFailure{rc, sqlite3_errstr(rc)};
        fail(db.get());
    }
    sqlite3_busy_timeout(db.get(), busyTimeoutMs);
    return db;
}

Stmt prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) fail(db);
    return Stmt(raw);
}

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
    // No row reads as 0, just like a stored 0 or NULL.
    if (rc == SQLITE_DONE) return 0;
    fail(db);
}

std::string queryText(sqlite3* db, const char* sql) {
    Stmt stmt = prepare(db, sql);
    int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        // The byte count keeps text after an embedded NUL.
        return text ? std::string(text, sqlite3_column_bytes(stmt.get(), 0)) : std::string();
    }
    if (rc == SQLITE_DONE) return {};
    fail(db);
}

bool isPassingProblem(int code) {
    // The low byte is the primary code: SQLITE_IOERR_READ, 266, becomes 10, SQLITE_IOERR.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_INTERRUPT:
        case SQLITE_READONLY:
            return true;
        default:
            return false;
    }
}

}  // namespace engine::prefs_detail
