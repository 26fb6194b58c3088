#include "engine/prefs/store_files.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs_store.hpp"

namespace engine::prefs_detail {

namespace fs = std::filesystem;

void prepareFolder(const fs::path& folder) {
    auto refuse = [&](const std::string& reason) {
        throw PrefsError("cannot write saved progress to " + folder.string() + ": " + reason);
    };
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) refuse(ec.message());
    if (!fs::is_directory(folder, ec)) refuse(std::generic_category().message(ENOTDIR));
    // SQLite needs to create its -wal and -shm files here; a plain message now beats an
    // obscure one from SQLite later.
    std::string probe = (folder / ".write-check-XXXXXX").string();
    int fd = mkstemp(probe.data());
    if (fd < 0) refuse(std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
}

FolderLock::FolderLock(const fs::path& folder, int timeoutMs) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        throw PrefsError("cannot use saved progress in " + folder.string() + ": " +
                         std::strerror(errno));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EINTR) continue;
        if (err != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            ::close(fd_);
            if (err == EWOULDBLOCK)
                throw PrefsError("another copy of the game is running on the saved progress in " +
                                 folder.string() + "; close it first");
            throw PrefsError("cannot lock the saved progress folder " + folder.string() + ": " +
                             std::strerror(err));
        }
        // A copy that is only starting or ending holds it for a few milliseconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

FolderLock::~FolderLock() {
    ::close(fd_);  // releases the lock
}

fs::path withSuffix(const fs::path& p, const char* suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

bool isPresent(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

Companions Companions::of(const fs::path& file) {
    return {isPresent(withSuffix(file, "-wal")), isPresent(withSuffix(file, "-shm"))};
}

void Companions::removeAddedSince(const fs::path& file, const Companions& before) {
    std::error_code ec;
    if (!before.wal) fs::remove(withSuffix(file, "-wal"), ec);
    if (!before.shm) fs::remove(withSuffix(file, "-shm"), ec);
}

std::string headerProblem(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec || size == 0) return {};
    // The smallest database is one 512-byte page, starting with this text.
    static constexpr char kMagic[] = "SQLite format 3";
    char head[sizeof kMagic] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(head, sizeof head);
    if (in.gcount() != sizeof head || std::memcmp(head, kMagic, sizeof kMagic) != 0)
        return "it is not an SQLite database";
    if (size < 512) return "it is too short (" + std::to_string(size) + " bytes)";
    return {};
}

std::string printable(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return text;
}

namespace {

std::function<std::time_t()>& stampClock() {
    static std::function<std::time_t()> clock;
    return clock;
}

// Picks progress.db.damaged-<time>, adding -2, -3, ... while that name (or its -wal/-shm) is
// taken, so an earlier damaged file is never overwritten.
fs::path damagedName(const fs::path& file) {
    std::time_t now = stampClock() ? stampClock()() : std::time(nullptr);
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

}  // namespace

void setStampClock(std::function<std::time_t()> clock) {
    stampClock() = std::move(clock);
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
    // The reason may quote odd keys or multi-line checker output; the player gets one line.
    const std::string message =
        printable("saved progress " + file.string() + " could not be read (" + reason +
                  "); moved it to " + target.string() + " and starting with empty progress");
    // The log reaches standard error already; writing it there too showed it twice.
    log().warn("{}", message);
    return target;
}

}  // namespace engine::prefs_detail
