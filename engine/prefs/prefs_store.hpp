#pragma once
// The player's saved progress: whole numbers under text keys.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Saved progress cannot be kept at all (the folder cannot be made or written, or the file
// cannot be opened). The message names the folder or file and the reason in plain words.
class PrefsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads are served from memory; every change is on disk before setInt returns, so a crash or
// a kill right after a write keeps it. The file is <folder>/progress.db (SQLite, WAL mode).
//
// A file that is not our saved progress, or is damaged, is never fatal: it is moved aside to
// progress.db.damaged-<YYYYMMDD-HHMMSS>[-N] (with its -wal and -shm files), one warning naming
// both paths is logged, and play starts from empty progress. A file whose structure is sound
// but some of whose rows fail their checksum keeps the other rows; each dropped row is logged
// once and removed from the file.
//
// One copy of the game at a time: an open store holds a lock on its folder (an flock, gone
// with the process however it ends). A second copy waits briefly for the first (which may
// only be starting or finishing) and is then refused with a PrefsError saying another copy is
// running, rather than working on values the other copy is changing under it.
//
// Not thread-safe: use one store from one thread.
class PrefsStore {
  public:
    // Creates the folder (with parents) if needed. Throws PrefsError when the folder cannot be
    // created or written, or when the file exists but cannot be read for reasons other than
    // damage (permissions, a lock held too long, an I/O error), so that good progress is never
    // moved aside because of a passing problem, when a probe write at open fails (the store
    // cannot be written, like an unwritable folder), and when another copy of the game keeps
    // the folder's store open for longer than `waitForOtherCopy`.
    static PrefsStore open(const std::filesystem::path& folder,
                           std::chrono::milliseconds waitForOtherCopy = kWaitForOtherCopy);
    static constexpr std::chrono::milliseconds kWaitForOtherCopy{2000};

    PrefsStore(PrefsStore&&) noexcept;
    PrefsStore& operator=(PrefsStore&&) noexcept;
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;
    // A moved-from store may only be destroyed or assigned to.
    ~PrefsStore();

    int getInt(std::string_view key, int defaultValue = 0) const;
    bool hasKey(std::string_view key) const;
    // Every key and its value, in key order.
    const std::map<std::string, int, std::less<>>& values() const { return values_; }

    // Stores the value in memory and commits it to disk before returning. Setting the value a
    // key already holds does not touch the disk.
    //
    // When the disk write fails (disk full, the file locked by another process for too long,
    // an I/O error) the game goes on: the new value stays in memory and is read back by getInt,
    // and every value waiting is written again with the next setInt of any key, every
    // kRetrySeconds of advance(), and when the store closes. The first failure of a run of them
    // is logged as an error naming the key; the write that succeeds again is logged too.
    // allSaved() and unsavedReason() tell the screen whether anything is still waiting.
    void setInt(std::string_view key, int value);
    // Removes the key, so that it reads as absent again; kept waiting like a write when the
    // disk refuses it.
    void deleteKey(std::string_view key);

    // False while some value in memory failed to reach the disk.
    bool allSaved() const { return unsaved_.empty(); }
    // Why the waiting values cannot be written, in words for the screen ("the disk is full");
    // empty while everything is saved.
    const std::string& unsavedReason() const { return unsavedReason_; }
    // The lasting notice the window shows meanwhile ("progress cannot be saved: the disk is
    // full"); empty while everything is saved.
    std::string unsavedNotice() const {
        return unsaved_.empty() ? std::string() : "progress cannot be saved: " + unsavedReason_;
    }

    // Counts `seconds` of play; while values wait, tries them again each kRetrySeconds.
    // The engine calls it every frame through SaveRetry.
    void advance(float seconds);
    static constexpr float kRetrySeconds = 5.0f;

    // A seam for tests: while on, every write fails as it does on a full disk.
    void simulateFullDisk(bool on) { fullDisk_ = on; }

    // <folder>/progress.db, made absolute.
    const std::filesystem::path& file() const { return file_; }

  private:
    struct Db;
    PrefsStore(std::filesystem::path file, std::unique_ptr<Db> db,
               std::map<std::string, int, std::less<>> values);
    bool writeUnsaved(std::string& error);
    void retry();

    std::filesystem::path file_;
    std::unique_ptr<Db> db_;
    std::map<std::string, int, std::less<>> values_;
    std::set<std::string, std::less<>> unsaved_;
    std::string unsavedReason_;
    float sinceRetry_ = 0.0f;
    bool fullDisk_ = false;
};

}  // namespace engine
