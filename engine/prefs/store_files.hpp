#pragma once
// The files around saved progress: the folder (made, proven writable, locked while a copy of
// the game opens its store), the -wal and -shm companions, and moving an unreadable file aside.
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

namespace engine::prefs_detail {

// Makes the folder and proves a file can be created in it. Throws PrefsError.
void prepareFolder(const std::filesystem::path& folder);

// Held by one copy of the game for as long as its store is open, so that copies started
// together take turns (none sees another's half-made file) and a second copy does not work on
// values the first is changing. An flock on the folder itself: it leaves no file behind, does
// not touch SQLite's own locks on the database, and goes with the process however it ends.
class FolderLock {
  public:
    // Waits up to `timeoutMs`; throws PrefsError saying another copy is running otherwise.
    FolderLock(const std::filesystem::path& folder, int timeoutMs);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int fd_ = -1;
};

std::filesystem::path withSuffix(const std::filesystem::path& p, const char* suffix);
bool isPresent(const std::filesystem::path& p);

// Which of the database's -wal and -shm files exist.
struct Companions {
    bool wal = false;
    bool shm = false;
    static Companions of(const std::filesystem::path& file);
    // Removes the companions that exist now but are not in `before`: SQLite made them for our
    // own look at a file that we are not keeping open.
    static void removeAddedSince(const std::filesystem::path& file, const Companions& before);
};

// Why an existing file's first bytes show it cannot be an SQLite database; empty when they
// could be (an empty file counts as a fresh store).
std::string headerProblem(const std::filesystem::path& file);

// The text with control characters (newlines from checker output, odd keys) made spaces, so
// that a message stays on one line.
std::string printable(std::string text);

// Moves the file (with its -wal and -shm) to progress.db.damaged-<time>[-N], never over an
// earlier one, and warns once naming both paths. Throws PrefsError when the move fails.
// <time> is the local time from the stamp clock: std::time unless a test set its own
// (an empty function goes back to std::time).
std::filesystem::path moveAside(const std::filesystem::path& file, const std::string& reason);
void setStampClock(std::function<std::time_t()> clock);

}  // namespace engine::prefs_detail
