// Damage that the file's structure does not show: flipped bytes inside rows, files too short
// to be a database, stores that refuse writes, and the clutter our own checks must not leave.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include <optional>
#include <string>

#include "engine/prefs/prefs_store.hpp"
#include "prefs_fixture.hpp"

namespace engine {
namespace {

using PrefsIntegrity = PrefsStoreTest;

// Reads one integer straight from the file, outside the store. The result is -1 when the statement
// yields no row, so it cannot be told from a stored -1. Failed checks are recorded but do not stop
// the caller.
std::int64_t queryInt(const fs::path& file, const char* statement) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, statement, -1, &stmt, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    std::int64_t value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
    // SQLite refuses to close a connection that still has a live statement, so finalizing comes
    // first.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// Companion files in the folder: none should exist once every connection is closed.
int companions(const fs::path& folder) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The `||` yields a single bool, so each entry adds 0 or 1. Moved-aside files count too:
        // progress.db.damaged-...-wal ends in -wal just as progress.db-wal does.
        n += name.ends_with("-wal") || name.ends_with("-shm");
    }
    return n;
}

TEST_F(PrefsIntegrity, AFileTooShortToBeADatabaseIsKeptAside) {
    // Both lengths, 1 and 99 bytes, fall short of SQLite's 100-byte header. Each gets a folder
    // named after its length, so one case's moved file cannot be counted in the other's.
    for (const std::string& bytes : {std::string("x"), std::string(99, '\x01')}) {
        SCOPED_TRACE(bytes.size());
        fs::path folder = root_ / std::to_string(bytes.size());
        fs::create_directories(folder);
        writeBytes(folder / "progress.db", bytes);
        PrefsStore store = PrefsStore::open(folder);
        auto moved = damagedFiles(folder);
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(readBytes(moved[0]), bytes);
    }
}

TEST_F(PrefsIntegrity, AnEmptyFileIsAFreshStore) {
    // SQLite takes a zero-length file for a new, empty database, so there is nothing in it worth
    // keeping aside.
    writeBytes(root_ / "progress.db", "");
    PrefsStore store = PrefsStore::open(root_);
    store.setInt("coins", 3);
    EXPECT_TRUE(damagedFiles(root_).empty());
    EXPECT_TRUE(store.allSaved());
}

// A value whose bytes are easy to find in the file: 0x11223344 is stored big-endian in 4 bytes.
constexpr int kMarked = 0x11223344;

TEST_F(PrefsIntegrity, AFlippedByteInARowDropsThatRowOnly) {
    {
        // The inner scope closes the store, which brings the logged writes into progress.db
        // itself. The raw bytes are searched there next, and the marker has to be in that file.
        PrefsStore store = PrefsStore::open(root_);
        for (int i = 0; i < 20; ++i) store.setInt("level." + std::to_string(i), i);
        store.setInt("coins", kMarked);
    }
    std::string bytes = readBytes(root_ / "progress.db");
    const std::string marker = "\x11\x22\x33\x44";
    const auto at = bytes.find(marker);
    ASSERT_NE(at, std::string::npos);
    // The marker must occur once only; otherwise the flip could land outside the value of `coins`
    // and test something else.
    ASSERT_EQ(bytes.find(marker, at + 1), std::string::npos);
    // The last byte goes from 0x44 to 0x45, turning the value into 0x11223345. That is still a
    // well-formed 32-bit integer in an intact page, so only the row's checksum can give it away.
    bytes[at + 3] ^= 0x01;
    writeBytes(root_ / "progress.db", bytes);

    LogCapture capture;
    PrefsStore store = PrefsStore::open(root_);
    EXPECT_FALSE(store.hasKey("coins"));
    // The default of -1 lies outside the stored range 0 to 19, so a neighbour lost along with the
    // bad row would fail here.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(store.getInt("level." + std::to_string(i), -1), i);
    EXPECT_EQ(capture.count("'coins'"), 1) << ::testing::PrintToString(capture.lines());
    EXPECT_TRUE(damagedFiles(root_).empty());
    // A dropped key must stay usable: writing it again has to reach the disk like any new key.
    store.setInt("coins", 5);
    EXPECT_TRUE(store.allSaved());
}

TEST_F(PrefsIntegrity, RowsThatCannotBeOursAreDroppedOnceAndTheRestKept) {
    {
        PrefsStore store = PrefsStore::open(root_);
        store.setInt("coins", 10);
        store.setInt("kept", 1);
    }
    // Changed behind the store's back: a value without its checksum, a key that is not text,
    // a value that is not a whole number, one beyond 32 bits.
    sql(root_ / "progress.db",
        "UPDATE prefs SET value = 11 WHERE key = 'coins';"
        "INSERT INTO prefs(key, value, sum) VALUES(x'ff00fe', 1, 0);"
        "INSERT INTO prefs(key, value, sum) VALUES('name', 'rex', 0);"
        "INSERT INTO prefs(key, value, sum) VALUES('huge', 5000000000, 0);");
    {
        LogCapture capture;
        PrefsStore store = PrefsStore::open(root_);
        EXPECT_FALSE(store.hasKey("coins"));
        EXPECT_FALSE(store.hasKey("name"));
        EXPECT_FALSE(store.hasKey("huge"));
        EXPECT_EQ(store.getInt("kept"), 1);
        // One warning for each bad row: `coins` with 11 beside the checksum made for 10, the blob
        // key, the text value, and 5000000000, which exceeds 2147483647.
        EXPECT_EQ(capture.count("dropped"), 4) << ::testing::PrintToString(capture.lines());
        EXPECT_EQ(capture.count("'coins'"), 1) << ::testing::PrintToString(capture.lines());
    }
    // Dropped from the file too, so the warning is not repeated on every start.
    LogCapture capture;
    // A second open reads what the first one left in the file. An empty log shows that the bad
    // rows were deleted there and not just skipped in memory.
    PrefsStore store = PrefsStore::open(root_);
    EXPECT_EQ(store.getInt("kept"), 1);
    EXPECT_TRUE(capture.lines().empty()) << ::testing::PrintToString(capture.lines());
    EXPECT_TRUE(damagedFiles(root_).empty());
}

TEST_F(PrefsIntegrity, AStoreWithoutChecksumsIsMigratedWithNothingLost) {
    // Builds the older layout by hand: user_version 1 and a table with no `sum` column. The rows
    // cover a negative number, the empty key and the largest int, plus one value too big for an
    // int.
    sql(root_ / "progress.db",
        "PRAGMA application_id = 1398033744; PRAGMA user_version = 1;"
        "PRAGMA journal_mode = WAL;"
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;"
        "INSERT INTO prefs VALUES('level', 2), ('coins', -5), ('', 7), ('max', 2147483647),"
        "('huge', 5000000000);");
    {
        LogCapture capture;
        PrefsStore store = PrefsStore::open(root_);
        EXPECT_EQ(store.getInt("level"), 2);
        EXPECT_EQ(store.getInt("coins"), -5);
        // The default is 1 here, so a 7 can only come from the row with the empty key.
        EXPECT_EQ(store.getInt("", 1), 7);
        EXPECT_EQ(store.getInt("max"), 2147483647);
        // The one row a version-1 store could never have written is dropped, alone.
        EXPECT_FALSE(store.hasKey("huge"));
        EXPECT_EQ(capture.count("dropped"), 1) << ::testing::PrintToString(capture.lines());
        // Writing right after the migration shows that the converted table takes updates; the
        // reopened store below must read 3, not the migrated 2.
        store.setInt("level", 3);
    }
    EXPECT_TRUE(damagedFiles(root_).empty());
    // Read once the store is closed, so the number comes from the file: the migration has to
    // record version 2.
    EXPECT_EQ(queryInt(root_ / "progress.db", "PRAGMA user_version"), 2);
    LogCapture capture;
    PrefsStore store = PrefsStore::open(root_);
    EXPECT_EQ(store.getInt("level"), 3);
    EXPECT_EQ(store.getInt("coins"), -5);
    // Silence on this open means the migrated rows carry checksums that the store accepts.
    EXPECT_TRUE(capture.lines().empty()) << ::testing::PrintToString(capture.lines());
}

TEST_F(PrefsIntegrity, AStoreThatRefusesWritesIsAnErrorAtOpen) {
    { PrefsStore::open(root_).setInt("coins", 1); }
    // The triggers leave the file's structure sound and reading unharmed, and fail only when a row
    // is inserted or updated. An open that merely read the table would therefore succeed.
    sql(root_ / "progress.db",
        "CREATE TRIGGER no_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;"
        "CREATE TRIGGER no_update BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;");
    try {
        PrefsStore::open(root_);
        ADD_FAILURE() << "open succeeded";
    } catch (const PrefsError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("cannot write saved progress"), std::string::npos) << what;
        EXPECT_NE(what.find((root_ / "progress.db").string()), std::string::npos) << what;
    }
    // Refused, not moved aside: the file is the player's.
    EXPECT_TRUE(damagedFiles(root_).empty());
    // The failed open has to close its connection as well, or its -wal and -shm files would stay
    // behind.
    EXPECT_EQ(companions(root_), 0);
}

TEST_F(PrefsIntegrity, AForeignDatabaseGoesAsideWithoutLogsOfOurMaking) {
    sql(root_ / "progress.db",
        "PRAGMA application_id = 1145128264; PRAGMA journal_mode = WAL;"
        "CREATE TABLE scores(name TEXT, points INTEGER);"
        "INSERT INTO scores VALUES('coins', 99);");
    // The database is in WAL mode, so opening it can create companions. There must be none
    // beforehand, or the check at the end could not tell who left them.
    ASSERT_EQ(companions(root_), 0);
    const std::string original = readBytes(root_ / "progress.db");
    {
        PrefsStore store = PrefsStore::open(root_);
        auto moved = damagedFiles(root_);
        ASSERT_EQ(moved.size(), 1u);
        // Byte equality shows that the store did not alter the foreign file while finding out that
        // it was not its own.
        EXPECT_EQ(readBytes(moved[0]), original);
    }
    EXPECT_EQ(companions(root_), 0);
}

// Runs `body` as a user without special rights: permission bits do not stop root, so under
// root it runs in a child process that has given its rights up. Returns what went wrong.
std::string withoutRootRights(const fs::path& folder, const std::function<std::string()>& body) {
    if (::geteuid() != 0) return body();
    // The folder was made by root, and the child needs to create files in it after giving up its
    // rights.
    fs::permissions(folder, fs::perms::all);
    pid_t child = ::fork();
    if (child == 0) {
        // The group has to change first: once the user id is no longer root's, setgid would be
        // refused. Code 2 keeps this failure apart from a failed check, which exits with 1.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        const std::string problem = body();
        // Only an exit code gets back to the parent, so the text is printed here. The child then
        // leaves through _exit, which skips the test runner's own cleanup.
        if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
        ::_exit(problem.empty() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // True when a signal ended the child, in which case there is no exit code to read.
    if (!WIFEXITED(status)) return "the child did not finish";
    if (WEXITSTATUS(status) == 2) return "could not give up root rights";
    return WEXITSTATUS(status) == 0 ? "" : "the check failed (see above)";
}

TEST_F(PrefsIntegrity, SomeoneElsesReadOnlyStoreIsRefusedWithoutLeavingLogsBehind) {
    // Problems come back as strings because a gtest failure recorded in a forked child would never
    // reach the parent's results.
    const std::string problem = withoutRootRights(root_, [&]() -> std::string {
        // The store creates this folder itself, so it belongs to whichever user runs the body.
        const fs::path folder = root_ / "shared";
        { PrefsStore::open(folder).setInt("coins", 1); }
        // Only the file becomes read-only. The folder stays writable, so creating logs or renaming
        // the store would still be possible, and the checks below mean something.
        if (::chmod((folder / "progress.db").c_str(), 0444) != 0) return "chmod failed";
        try {
            PrefsStore::open(folder);
            return "a read-only store was opened";
        } catch (const PrefsError& e) {
            if (std::string(e.what()).find("read-only") == std::string::npos)
                return std::string("unexpected refusal: ") + e.what();
        }
        if (companions(folder) != 0) return "log files were left behind";
        if (!damagedFiles(folder).empty()) return "the store was moved aside";
        return {};
    });
    EXPECT_EQ(problem, "");
}

}  // namespace
}  // namespace engine
