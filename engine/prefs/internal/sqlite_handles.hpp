#pragma once
// Small owning wrappers around SQLite's C interface, shared by the saved-progress files.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <sqlite3.h>

namespace engine::prefs_detail {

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

// SQLite's message, with the system's reason added for file trouble.
std::string describe(sqlite3* db);
[[noreturn]] void fail(sqlite3* db);

DbHandle openDb(const std::filesystem::path& file, int flags, int busyTimeoutMs);
Stmt prepare(sqlite3* db, const char* sql);
// Runs a statement to completion; only for statements without results that matter.
void run(sqlite3* db, const char* sql);
std::int64_t queryInt(sqlite3* db, const char* sql);
std::string queryText(sqlite3* db, const char* sql);

// Problems of the machine rather than of the file: the file may be perfectly good, so it must
// not be moved aside for them.
bool isPassingProblem(int code);

}  // namespace engine::prefs_detail
