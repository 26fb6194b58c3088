/*
 * Drives the saved-progress store through ordinary use, sudden death, damaged files, unusable
 * folders and failing writes. The usual pattern is to write through one PrefsStore, close it or
 * kill its process, then open the same folder again, since only a fresh open shows what reached
 * the disk. Helpers supply the trouble: runThenKill9 ends a child with its store open, WriteLock
 * and simulateFullDisk make writes fail, and FixedStampClock fixes the names of files moved aside.
 * A store must be closed before its folder is opened again, hence the inner blocks.
 */
#include "engine/prefs/prefs_store.hpp"

#include <cctype>
#include <climits>
#include <csignal>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/save_retry.hpp"
#include "engine/prefs/store_files.hpp"
#include "prefs_fixture.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST_F(PrefsStoreTest, AbsentKeysReadTheDefaultUntilWritten) {
    // None of the three levels exists yet, so open has to create the whole path.
    fs::path folder = root_ / "not" / "there" / "yet";
    PrefsStore store = PrefsStore::open(folder);
    EXPECT_EQ(store.file(), fs::absolute(folder / "progress.db"));
    EXPECT_TRUE(fs::is_regular_file(store.file()));

    EXPECT_EQ(store.getInt("coins"), 0);
    EXPECT_EQ(store.getInt("coins", 42), 42);
    // Reading with a default must not create the key.
    EXPECT_FALSE(store.hasKey("coins"));

    // 0 is also what an absent key reads as, so a stored 0 must be told apart from no value: the
    // default of 42 no longer applies.
    store.setInt("coins", 0);
    EXPECT_TRUE(store.hasKey("coins"));
    EXPECT_EQ(store.getInt("coins", 42), 0);
    // Keys match whole, so a prefix of an existing key is still absent.
    EXPECT_FALSE(store.hasKey("coin"));
    EXPECT_TRUE(store.allSaved());
}

// A removed key reads as absent again, on disk too; a removal the disk refuses waits like a
// write and is made once the disk takes writes again.
TEST_F(PrefsStoreTest, ARemovedKeyStaysRemovedAfterReopening) {
    for (const bool fullDiskFirst : {false, true}) {
        SCOPED_TRACE(fullDiskFirst ? "the disk refuses the removal at first" : "plain removal");
        const fs::path folder = root_ / (fullDiskFirst ? "full" : "plain");
        {
            PrefsStore store = PrefsStore::open(folder);
            store.setInt("coins", 40);
            store.setInt("level", 2);
            store.simulateFullDisk(fullDiskFirst);
            store.deleteKey("coins");
            // Removing a key that was never written is harmless and must not leave a change
            // waiting.
            store.deleteKey("never.there");
            EXPECT_FALSE(store.hasKey("coins"));
            EXPECT_EQ(store.getInt("coins", 9), 9);
            // With the disk full, the removal shows in memory at once but still counts as unsaved.
            EXPECT_EQ(store.allSaved(), !fullDiskFirst);
            store.simulateFullDisk(false);
            // A full interval makes the retry due; in the plain run nothing is waiting and this
            // changes nothing.
            store.advance(PrefsStore::kRetrySeconds);
            EXPECT_TRUE(store.allSaved());
        }
        PrefsStore again = PrefsStore::open(folder);
        EXPECT_FALSE(again.hasKey("coins"));
        EXPECT_EQ(again.getInt("level"), 2);
    }
}

TEST_F(PrefsStoreTest, ValuesSurviveOverwritingMovingAndReopening) {
    // The values cover both ends of int, and the keys cover the empty string, SQL punctuation,
    // multi-byte text and an embedded NUL. The last key is built with its length of 10, because a
    // plain literal would stop at the NUL.
    const std::vector<std::pair<std::string, int>> values = {
        {"level.1.stars", 3},
        {"lowest", INT_MIN},
        {"highest", INT_MAX},
        {"minus.one", -1},
        {"", 17},
        {"it's\"; DROP TABLE prefs; --", 5},
        {"ünïcödé ★", 8},
        {std::string("nul\0inside", 10), 9},
    };
    {
        PrefsStore store = PrefsStore::open(root_);
        for (const auto& [key, value] : values) store.setInt(key, value);
        store.setInt("coins", 10);
        store.setInt("coins", 250);
        store.setInt("coins", -250);
        store.setInt("coins", -250);
        EXPECT_EQ(store.getInt("coins"), -250);

        // Moves the store out and back again, so both the move constructor and assignment into a
        // moved-from store must carry the open database along, with writes working after each.
        PrefsStore moved = std::move(store);
        moved.setInt("after.move", 1);
        store = std::move(moved);
        store.setInt("after.move", 2);
        EXPECT_TRUE(store.allSaved());
    }
    // The second round shows that opening, reading and closing changed nothing on disk.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        PrefsStore store = PrefsStore::open(root_);
        for (const auto& [key, value] : values) {
            EXPECT_TRUE(store.hasKey(key)) << key;
            EXPECT_EQ(store.getInt(key, 1234), value) << key;
        }
        EXPECT_EQ(store.getInt("coins"), -250);
        EXPECT_EQ(store.getInt("after.move"), 2);
        // A key cut off at its NUL would turn up under this name.
        EXPECT_FALSE(store.hasKey("nul"));
    }
}

// Opens the store in a child process, runs the body on it, then kills the child with SIGKILL
// while the store is still open: no destructors, no flushing, no closing of the database.
void runThenKill9(const fs::path& folder, const std::function<void(PrefsStore&)>& body) {
    // The store is opened only in the child, because an SQLite connection must not be carried
    // across a fork.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            PrefsStore store = PrefsStore::open(folder);
            body(store);
            ::raise(SIGKILL);
        } catch (...) {
        }
        ::_exit(3);  // only reached when something threw
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // An exit status of 3, from a store that did not open or a body that threw, ends up here.
    // WTERMSIG means something only once WIFSIGNALED holds.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with status " << status;
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

TEST_F(PrefsStoreTest, WritesSurviveKill9RightAfterThem) {
    // The temporary store is closed at the end of this statement, so the child below can open the
    // folder.
    PrefsStore::open(root_).setInt("level", 1);

    runThenKill9(root_, [](PrefsStore& store) { store.setInt("level", 2); });
    // The killed process left its log behind: nothing was checkpointed or cleaned up.
    EXPECT_TRUE(fs::exists(root_ / "progress.db-wal"));
    EXPECT_EQ(PrefsStore::open(root_).getInt("level"), 2);

    runThenKill9(root_, [](PrefsStore& store) {
        // Values run from -7 for key.0 to 48993 for key.49, so a lost or swapped write shows up as
        // a wrong number.
        for (int i = 0; i < 50; ++i) store.setInt("key." + std::to_string(i), i * 1000 - 7);
        store.setInt("level", 3);
        store.setInt("last", INT_MIN);
    });
    EXPECT_TRUE(fs::exists(root_ / "progress.db-wal"));
    PrefsStore store = PrefsStore::open(root_);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(store.getInt("key." + std::to_string(i)), i * 1000 - 7);
    EXPECT_EQ(store.getInt("level"), 3);
    EXPECT_EQ(store.getInt("last"), INT_MIN);
    EXPECT_TRUE(store.hasKey("last"));
}

// One kind of bad progress.db. make returns the file's bytes, and an empty result means that the
// case could not be built, which fails the test.
struct DamageCase {
    const char* name;
    // Makes the bad file's bytes; may use the scratch folder to build a database first.
    std::function<std::string(const fs::path& scratch)> make;
    // Also leave a write-ahead log beside the bad file, which must travel with it.
    bool withLog = false;
};

// A real saved-progress file with enough keys to span several pages.
std::string realDatabase(const fs::path& scratch) {
    {
        // The inner block closes the store before the file is read. SQLite then folds the
        // write-ahead log into the main file, so progress.db alone holds all the keys.
        PrefsStore store = PrefsStore::open(scratch);
        for (int i = 0; i < 400; ++i) store.setInt("level." + std::to_string(i) + ".best", i);
        // The damaged-file test expects coins to be absent afterwards, so data carried over from
        // the bad file would be noticed.
        store.setInt("coins", 99);
    }
    return readBytes(scratch / "progress.db");
}

const DamageCase kDamageCases[] = {
    {"GarbageBytes",
     [](const fs::path&) {
         std::string bytes;
         // The bytes follow a formula, so each run gets the same garbage: it starts 13, 252.
         for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((i * 7919 + 13) % 256);
         return bytes;
     }},
    {"GarbageWithLog", [](const fs::path&) { return std::string("coins=99\nlevel=3\n"); }, true},
    {"ZeroFilled4KiB", [](const fs::path&) { return std::string(4096, '\0'); }},
    {"TruncatedDatabase",
     [](const fs::path& scratch) {
         std::string bytes = realDatabase(scratch);
         // The first half keeps a valid SQLite header, but pages that the header counts are gone.
         return bytes.substr(0, bytes.size() / 2);
     }},
    {"ScribbledPage",
     [](const fs::path& scratch) {
         std::string bytes = realDatabase(scratch);
         // The middle of page 4 (of 4 KiB pages) holds table rows. Reading the table may still
         // work after this; only the integrity check notices.
         if (bytes.size() < 5 * 4096) return std::string();
         // Overwrites offsets 13312 to 15359, the middle 2048 bytes of the page that spans 12288
         // to 16383. The margin of 1024 bytes leaves the page's own header at its start intact.
         for (std::size_t i = 3 * 4096 + 1024; i < 4 * 4096 - 1024; ++i) bytes[i] = '\x5a';
         return bytes;
     }},
    {"ForeignDatabase",
     [](const fs::path& scratch) {
         // SQLite creates a missing file but not a missing folder. The result is a healthy
         // database, so only its contents can tell that it does not belong to the store.
         fs::create_directories(scratch);
         sql(scratch / "other.db",
             "PRAGMA application_id = 1145128264;"
             "CREATE TABLE scores(name TEXT, points INTEGER);"
             "INSERT INTO scores VALUES('coins', 99);");
         return readBytes(scratch / "other.db");
     }},
};

// Joins the per-test folder of PrefsStoreTest with a DamageCase parameter, so the one test body
// runs once for each entry of kDamageCases.
class DamagedFileTest : public PrefsStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, IsMovedAsideAndPlayStartsFresh) {
    fs::path folder = root_ / "saves";
    fs::create_directories(folder);
    // The scratch folder lies beside saves, so whatever is left from building the bytes does not
    // show up in the search for moved files.
    const std::string original = GetParam().make(root_ / "scratch");
    ASSERT_FALSE(original.empty());
    writeBytes(folder / "progress.db", original);
    const std::string log = "not a log, only bytes";
    if (GetParam().withLog) writeBytes(folder / "progress.db-wal", log);

    // An optional lets the store outlive the block with the log capture and still be closed by
    // reset before the folder is opened again.
    std::optional<PrefsStore> store;
    {
        LogCapture capture;
        ASSERT_NO_THROW(store.emplace(PrefsStore::open(folder)));
        EXPECT_FALSE(store->hasKey("coins"));
        EXPECT_FALSE(store->hasKey("level"));

        auto moved = damagedFiles(folder);
        ASSERT_EQ(moved.size(), 1u);
        // The file must be moved byte for byte, with no attempt at repair, so that its contents
        // can still be recovered.
        EXPECT_EQ(readBytes(moved[0]), original);
        if (GetParam().withLog) {
            // SQLite finds a log by the database's name plus -wal, so the moved log must take the
            // moved file's new name to stay paired with it.
            fs::path movedLog = moved[0];
            movedLog += "-wal";
            EXPECT_EQ(readBytes(movedLog), log);
        }
        // Exactly one log line gives the new path, and the original path must appear in the log as
        // well.
        EXPECT_EQ(capture.count(moved[0].string()), 1) << ::testing::PrintToString(capture.lines());
        EXPECT_TRUE(capture.contains(store->file().string()));
    }

    store->setInt("coins", 7);
    EXPECT_TRUE(store->allSaved());
    store.reset();

    // Opening the fresh file again must be silent and move nothing more aside; the one damaged
    // file is still the first.
    LogCapture capture;
    PrefsStore again = PrefsStore::open(folder);
    EXPECT_EQ(again.getInt("coins"), 7);
    EXPECT_EQ(damagedFiles(folder).size(), 1u);
    EXPECT_TRUE(capture.lines().empty()) << ::testing::PrintToString(capture.lines());
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Prefs, DamagedFileTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::string damagedNameAt(std::time_t when) {
    std::tm local{};
    // The stamp is in local time, so the expected name is worked out here and not written as a
    // constant, which would hold in one time zone only.
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string("progress.db.damaged-") + stamp;
}

// Sets the clock that stamps damaged files' names for as long as it lives.
class FixedStampClock {
  public:
    explicit FixedStampClock(std::time_t when) {
        prefs_detail::setStampClock([when] { return when; });
    }
    ~FixedStampClock() { prefs_detail::setStampClock({}); }
    // A copy's destructor would take the fixed clock away while the original still relied on it.
    FixedStampClock(const FixedStampClock&) = delete;
    FixedStampClock& operator=(const FixedStampClock&) = delete;
};

TEST_F(PrefsStoreTest, AnEarlierDamagedFileIsNeverOverwritten) {
    // The stamp's name is taken, and so are its -2 and (by a left-over log) its -3: the store
    // must go on to -4.
    const std::time_t when = 1700000000;
    // Must be in place before open, which is when the bad file is moved and its name chosen.
    const FixedStampClock clock(when);
    const std::string name = damagedNameAt(when);
    const std::vector<fs::path> earlier{root_ / name, root_ / (name + "-2"),
                                        root_ / (name + "-3-wal")};
    for (std::size_t i = 0; i < earlier.size(); ++i)
        writeBytes(earlier[i], "earlier " + std::to_string(i));
    writeBytes(root_ / "progress.db", "this is not saved progress");
    PrefsStore store = PrefsStore::open(root_);

    for (std::size_t i = 0; i < earlier.size(); ++i)
        EXPECT_EQ(readBytes(earlier[i]), "earlier " + std::to_string(i));
    EXPECT_EQ(readBytes(root_ / (name + "-4")), "this is not saved progress");
    // damagedFiles skips names ending in -wal, so the left-over log of -3 is not counted.
    EXPECT_EQ(damagedFiles(root_).size(), 3u) << "the stamp, its -2 and the new -4";
}

TEST_F(PrefsStoreTest, AFolderThatCannotBeMadeIsAnError) {
    fs::path blocker = root_ / "blocker";
    writeBytes(blocker, "a file where a folder should be");
    // The blocker stands as the direct parent, further up the path and as the folder itself; each
    // error must name the folder asked for and the system's reason.
    for (const fs::path& folder : {blocker / "saves", blocker / "deep" / "saves", blocker}) {
        SCOPED_TRACE(folder.string());
        try {
            PrefsStore::open(folder);
            ADD_FAILURE() << "open succeeded";
        } catch (const PrefsError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(folder.string()), std::string::npos) << what;
            EXPECT_NE(what.find("Not a directory"), std::string::npos) << what;
        }
    }
    EXPECT_EQ(readBytes(blocker), "a file where a folder should be");
}

// Runs `check` in a child process, as the unprivileged user nobody when the test runs as root
// (permission bits do not stop root, and CI runs as root). What it returns ("" when all is
// well) comes back through a pipe.
std::string inUnprivilegedChild(const std::function<std::string()>& check) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string out;
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            // Without an entry for nobody, the id 65534 is used for both user and group.
            const uid_t uid = nobody ? nobody->pw_uid : 65534;
            const gid_t gid = nobody ? nobody->pw_gid : 65534;
            // The order matters: groups and gid are dropped while the process is still root,
            // because after setuid it may no longer change them.
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                out = "could not become the user nobody";
        }
        // A check run as root would pass the permission bits and prove nothing, so that case is
        // reported as a problem.
        if (out.empty() && ::geteuid() == 0) out = "still root";
        if (out.empty()) out = check();
        const ssize_t written = ::write(pipeEnds[1], out.data(), out.size());
        ::_exit(written == static_cast<ssize_t>(out.size()) ? 0 : 4);
    }
    ::close(pipeEnds[1]);
    std::string out;
    char buffer[512];
    // read returns 0 only once every write end is closed, which is why the parent closes its own
    // first. Reading to the end before waitpid also keeps a child with a long report from blocking
    // on a full pipe.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    // A child that crashed or could not send its whole report adds text here, so an empty result
    // always means that the check ran and found nothing.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        out += " (the child ended with status " + std::to_string(status) + ")";
    return out;
}

TEST_F(PrefsStoreTest, AReadOnlyFolderIsAnError) {
    fs::path locked = root_ / "locked";
    fs::create_directories(locked);
    // Mode 0555 allows listing and entering but no writing, not even for the owner, so neither the
    // database nor a subfolder can be made.
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    const std::string problems = inUnprivilegedChild([&] {
        std::string out;
        for (const fs::path& folder : {locked, locked / "saves"}) {
            try {
                PrefsStore::open(folder);
                out += folder.string() + ": open succeeded\n";
            } catch (const PrefsError& e) {
                const std::string what = e.what();
                if (what.find(folder.string()) == std::string::npos ||
                    what.find("Permission denied") == std::string::npos)
                    out += folder.string() + ": " + what + "\n";
            }
        }
        return out;
    });
    EXPECT_EQ(problems, "");
    EXPECT_TRUE(fs::is_empty(locked)) << "nothing was made in the read-only folder";
    ::chmod(locked.c_str(), 0755);
}

// A second connection holding the write lock, as another running copy of the game could; the
// store's commit then fails the way it would on a full or failing disk.
class WriteLock {
  public:
    explicit WriteLock(const fs::path& file) {
        // These are EXPECT checks because the fatal ASSERT macros return from the function, which
        // a constructor does not allow.
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        // EXCLUSIVE takes the write lock at once, where a plain BEGIN would wait for the first
        // statement that needs it.
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Rolling back releases the lock, so writes can succeed again from the end of the enclosing
    // block.
    ~WriteLock() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

  private:
    sqlite3* db_ = nullptr;
};

TEST_F(PrefsStoreTest, AFailedWriteIsLoggedKeptAndRetried) {
    {
        PrefsStore store = PrefsStore::open(root_);
        store.setInt("coins", 1);
        {
            WriteLock lock(store.file());
            LogCapture capture;
            store.setInt("coins", 2);
            EXPECT_EQ(capture.count("'coins'"), 1) << ::testing::PrintToString(capture.lines());
            EXPECT_TRUE(capture.contains("locked")) << ::testing::PrintToString(capture.lines());
            // The new value is read from memory although the disk still holds 1.
            EXPECT_EQ(store.getInt("coins"), 2);
            EXPECT_FALSE(store.allSaved());
        }
        // Writing the same value again must not be skipped while it is still unsaved.
        LogCapture capture;
        store.setInt("coins", 2);
        EXPECT_TRUE(store.allSaved());

        {
            WriteLock lock(store.file());
            store.setInt("gems", 5);
            EXPECT_FALSE(store.allSaved());
        }
        // Any later change carries the waiting one with it.
        store.setInt("stars", 3);
        EXPECT_TRUE(store.allSaved());
        // This capture began after the failure on coins, so the one line belongs to gems.
        EXPECT_EQ(capture.count("could not save"), 1) << ::testing::PrintToString(capture.lines());
    }
    PrefsStore store = PrefsStore::open(root_);
    EXPECT_EQ(store.getInt("coins"), 2);
    EXPECT_EQ(store.getInt("gems"), 5);
    EXPECT_EQ(store.getInt("stars"), 3);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A disk that fills during play and frees up again: every change the game was told about
// (setInt returned) is read back from memory meanwhile and is on disk once writes succeed,
// whether a later change, the retry every few seconds or the close writes it.
TEST_F(PrefsStoreTest, NothingAcknowledgedIsLostWhileTheDiskIsFull) {
    // What the game was told, filled in only after setInt has returned. Both the store in use and
    // the reopened one are checked against it.
    std::map<std::string, int> told;
    auto set = [&](PrefsStore& store, const std::string& key, int value) {
        store.setInt(key, value);
        told[key] = value;
    };
    enum class Freed { ByAChange, ByTheRetry, ByTheClose };
    for (Freed freed : {Freed::ByAChange, Freed::ByTheRetry, Freed::ByTheClose}) {
        SCOPED_TRACE(static_cast<int>(freed));
        // Each way of recovering starts without a saved file, so values from the round before
        // cannot hide a loss.
        fs::remove_all(root_);
        told.clear();
        {
            PrefsStore store = PrefsStore::open(root_);
            set(store, "coins", 100);
            set(store, "level", 1);
            LogCapture capture;
            store.simulateFullDisk(true);
            set(store, "coins", 600);  // a reward shown as paid
            set(store, "level", 2);
            set(store, "level", 1);  // back to the value on disk: still a change to write
            set(store, "gems", 5);
            EXPECT_FALSE(store.allSaved());
            EXPECT_EQ(store.unsavedNotice(), "progress cannot be saved: the disk is full");
            for (const auto& [key, value] : told) EXPECT_EQ(store.getInt(key), value) << key;
            // Four changes fail in a row here, yet only the first may log an error.
            EXPECT_EQ(capture.count("could not save"), 1)
                << "one error for the run of failures: "
                << ::testing::PrintToString(capture.lines());
            // The failed retry also starts a new wait, which the retry case below relies on.
            store.advance(PrefsStore::kRetrySeconds);  // a retry that fails again
            EXPECT_FALSE(store.allSaved());

            store.simulateFullDisk(false);
            switch (freed) {
                case Freed::ByAChange:
                    set(store, "stars", 3);
                    EXPECT_TRUE(store.allSaved());
                    break;
                case Freed::ByTheRetry:
                    // 0.9 of the interval is too early; the next 0.2 brings the total to 1.1 and
                    // makes the retry due.
                    store.advance(PrefsStore::kRetrySeconds * 0.9f);
                    EXPECT_FALSE(store.allSaved()) << "not before the retry is due";
                    store.advance(PrefsStore::kRetrySeconds * 0.2f);
                    EXPECT_TRUE(store.allSaved());
                    break;
                // Nothing to do: leaving the block closes the store, and that close has to write
                // the waiting changes.
                case Freed::ByTheClose:
                    break;
            }
            // In the close case the changes are still waiting at this point, so there is no
            // recovery to check yet.
            if (freed != Freed::ByTheClose) {
                EXPECT_EQ(store.unsavedNotice(), "");
                EXPECT_TRUE(capture.contains("written again")) << "the recovery is logged";
            }
        }
        PrefsStore store = PrefsStore::open(root_);
        for (const auto& [key, value] : told) EXPECT_EQ(store.getInt(key), value) << key;
    }
}

TEST_F(PrefsStoreTest, TheEngineRetriesInRealTimeWhileTheGameIsPaused) {
    Engine engine;
    auto& store = engine.addService<PrefsStore>(PrefsStore::open(root_));
    engine.addService<SaveRetry>(engine, store);
    // Game time stands still at this scale, so a retry counted in scaled time would never come
    // due.
    engine.setTimeScale(0.0f);
    store.simulateFullDisk(true);
    store.setInt("coins", 7);
    // The disk is free again before the first frame, so only the wait for the retry keeps coins
    // unsaved.
    store.simulateFullDisk(false);
    // One frame more than the interval needs at 60 per second. An interval of 2 seconds, say,
    // would give 121: after 119 frames the change must still be waiting, and after 121 it must be
    // saved. The slack on either side absorbs the rounding from adding up sixtieths.
    const int framesDue = static_cast<int>(PrefsStore::kRetrySeconds * 60.0f) + 1;
    for (int f = 0; f < framesDue - 2; ++f) engine.frame(1.0f / 60.0f);
    EXPECT_FALSE(store.allSaved());
    for (int f = 0; f < 2; ++f) engine.frame(1.0f / 60.0f);
    EXPECT_TRUE(store.allSaved());
}

}  // namespace
}  // namespace engine
